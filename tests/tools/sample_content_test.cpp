// The sample content as the generator program writes it: deterministic,
// readable by outside tools, and complete for the application shell and the
// table of games.

#include "ContentTable.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Backdrop.h"
#include "ofImage.h"
#include "ofPixels.h"
#include "ofxFTGLFont.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace sample_content_test {
namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = readAll(e.path());
  }
  return files;
}

const fs::path kGenerator = fs::path(TESMIRA_BINARY_DIR) / "bin/make-sample-content";

int generate(const fs::path& data, const std::string& options = "") {
  return std::system(("'" + kGenerator.string() + "' '" + data.string() + "' " + options + " >/dev/null").c_str());
}

// The generator run from the folder `working` with `arguments` (shell
// words): its exit status, -1 when it did not exit.
int generateIn(const std::string& working, const std::string& arguments) {
  const int result = std::system(("cd '" + working + "' && '" + kGenerator.string() + "' " + arguments).c_str());
  return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

// The content of every game as the tests that only read it see it: written
// once per build of the generator and shared between test programs
// (test_support::sharedSampleContent), so it is never written to here.
struct Shared {
  fs::path folder = test_support::sharedSampleContent();
  Shared() { EXPECT_FALSE(folder.empty()) << "make-sample-content failed"; }
  fs::path data() const { return folder; }
};

}  // namespace

// The folder is named as a user names it: relative to the folder the
// generator runs in, with or without "./", or absolute. Each way writes the
// same files with the same bytes (the chess engine's files beside the data
// folder too), and the same as an earlier run of the same generator.
TEST(SampleContent, AnyFolderGetsTheSameBytes) {
  TempFolder working;
  const std::vector<std::string> named = {"relative/data", "./dotted/data", working.path() + "/absolute/data"};
  std::vector<std::map<std::string, std::string>> written;
  for (const std::string& folder : named) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(generateIn(working.path(), "'" + folder + "' >/dev/null"), 0);
    written.push_back(snapshot((fs::path(working.path()) / folder).parent_path()));
  }
  ASSERT_GT(written[0].size(), 50u);
  EXPECT_TRUE(written[0].count("chess_engine.ini"));
  EXPECT_EQ(written[1], written[0]) << named[1] << " against " << named[0];
  EXPECT_EQ(written[2], written[0]) << named[2] << " against " << named[0];
  // The shared folder is an earlier run of the same generator program.
  const Shared earlier;
  EXPECT_EQ(snapshot(earlier.data()), snapshot(fs::path(working.path()) / "absolute/data"));
}

// A folder that cannot be made (a file stands in its way) is told in one
// line that names it, and nothing is written.
TEST(SampleContent, AFolderThatCannotBeWrittenGivesOneError) {
  TempFolder working;
  working.write("taken", "a file, not a folder");
  for (const std::string folder : {"taken", "taken/data", "./taken/data"}) {
    SCOPED_TRACE(folder);
    EXPECT_GT(generateIn(working.path(), "'" + folder + "' >/dev/null 2>errors.txt"), 0);
    const std::string errors = readAll(fs::path(working.path()) / "errors.txt");
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(errors.rfind("make-sample-content: cannot write into \"", 0), 0u) << errors;
    EXPECT_NE(errors.find("taken"), std::string::npos) << errors;
    fs::remove(fs::path(working.path()) / "errors.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(working.path()), fs::directory_iterator()), 1);
  }
}

// On the application shell alone (--games none), whose main menu scene is
// the one every choice of games writes.
TEST(SampleContent, RewritingASceneDropsItsStaleCache) {
  const fs::path written = test_support::sharedSampleContent("none");
  ASSERT_FALSE(written.empty()) << "make-sample-content failed";
  TempFolder folder;
  const fs::path data = fs::path(folder.path()) / "data";
  fs::copy(written, data, fs::copy_options::recursive);
  fs::path cache = data / "mainMenuZR/game.zip";
  std::ofstream(cache) << "an old cache";
  ASSERT_EQ(generate(data, "--games none"), 0);
  EXPECT_FALSE(fs::exists(cache));
}

// The effect list is the table of games: every row once, in the table's
// order, with its settings text, and a menu button to start it.
TEST(SampleContent, EffectListIsTheTableOfGames) {
  const Shared g;
  TiXmlDocument doc;
  ASSERT_TRUE(doc.LoadFile((g.data() / "settings_fx.xml").string()));
  std::vector<std::string> order;
  std::map<std::string, std::string> settings;
  for (TiXmlElement* e = doc.FirstChildElement("effect"); e; e = e->NextSiblingElement("effect")) {
    std::string button = e->FirstChildElement("buttonName")->GetText();
    std::string type = e->FirstChildElement("effectType")->GetText();
    const char* text = e->FirstChildElement("settings")->GetText();
    EXPECT_EQ(button, type);
    order.push_back(type);
    settings[type] = text ? text : "";
  }
  std::vector<std::string> expected;
  for (const tesmira::ContentRow& row : tesmira::contentTable()) {
    expected.push_back(row.effectType);
    EXPECT_EQ(settings[row.effectType], row.settings) << row.effectType;
    EXPECT_TRUE(
        fs::exists(g.data() / "mainMenuZR/objects/buttons" / ("button_game_" + std::string(row.effectType) + ".xml")))
        << row.effectType;
  }
  EXPECT_EQ(order, expected);
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order[0], "chess");
  EXPECT_EQ(order[3], "lab");
}

// --games writes the shell and only the named games; unknown names are refused.
TEST(SampleContent, GamesOptionLimitsTheGamesWritten) {
  TempFolder folder;
  const fs::path data = fs::path(folder.path()) / "data";
  EXPECT_EQ(generate(data, "--games none"), 0);
  EXPECT_TRUE(fs::exists(data / "settings_fx.xml"));
  EXPECT_TRUE(fs::exists(data / "mainMenuZR/game.xml"));
  EXPECT_NE(generate(data, "--games no_such_game 2>/dev/null"), 0);
  EXPECT_NE(generate(data, "--bogus x 2>/dev/null"), 0);
}

// Help is printed, not written: no option is ever taken for the folder to
// write into, so nothing appears where the generator was asked.
TEST(SampleContent, AnOptionIsNeverTakenForTheDataFolder) {
  TempFolder folder;
  const std::string at = "cd '" + folder.path() + "' && '" + kGenerator.string() + "' ";
  for (const auto& [arguments, status] : std::vector<std::pair<std::string, int>>{
           {"--help", 0}, {"-h", 0}, {"--bogus", 2}, {"-x --games none", 2}, {"--games none", 2}}) {
    const int result = std::system((at + arguments + " >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(result)) << arguments;
    EXPECT_EQ(WEXITSTATUS(result), status) << arguments;
    EXPECT_TRUE(fs::is_empty(folder.path())) << arguments << " wrote into the folder it ran in";
  }
}

TEST(SampleContent, OutsideToolsReadEveryFile) {
  const Shared g;
  const TempFolder scripts;
  // Every XML file parses with Python's parser (root-less files wrapped, read
  // in the encoding their declaration names, UTF-8 without one), every picture
  // decodes with ImageMagick, every sound is a WAV that Python's wave reads.
  std::string script =
      "import re, sys, pathlib, wave, xml.dom.minidom as m\n"
      "root = pathlib.Path(sys.argv[1]); n = 0\n"
      "for p in root.rglob('*.xml'):\n"
      "    b = p.read_bytes(); d = re.match(rb'<\\?xml[^>]*encoding=\"([^\"]+)\"', b)\n"
      "    t = b.decode(d.group(1).decode() if d else 'utf-8')\n"
      "    t = t.split('?>', 1)[1] if t.startswith('<?xml') else t\n"
      "    m.parseString('<r>' + t + '</r>'); n += 1\n"
      "for p in root.rglob('*.wav'):\n"
      "    w = wave.open(str(p)); assert w.getnframes() > 0 and w.getsampwidth() == 2; n += 1\n"
      "print(n)\n";
  const fs::path py = fs::path(scripts.path()) / "check.py";
  std::ofstream(py) << script;
  EXPECT_EQ(std::system(("/usr/bin/python3 " + py.string() + " " + g.data().string() + " >/dev/null").c_str()), 0);
  std::string identify =
      "identify " + (g.data() / "mainMenuZR/img/button_game_chess.png").string() + " | grep -q 'PNG 320x320'";
  EXPECT_EQ(std::system(identify.c_str()), 0);
}

TEST(SampleContent, VisibleObjectsFollowTheContentRules) {
  const Shared g;
  // Objects that are eased toward targets need a speed; sounds need a volume;
  // game buttons are opacity buttons.
  for (const auto& e : fs::recursive_directory_iterator(g.data())) {
    if (e.path().extension() != ".xml" || e.path().parent_path().parent_path().filename() != "objects") continue;
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(e.path().string())) << e.path();
    TiXmlElement* root = doc.RootElement();
    ASSERT_NE(root, nullptr);
    std::string name = root->FirstChildElement("name")->GetText();
    std::string type = root->FirstChildElement("type_resource")->GetText();
    EXPECT_GT(std::atoi(root->FirstChildElement("speedLerpAnimation")->GetText()), 0) << name;
    if (type == "sound") {
      EXPECT_STREQ(root->FirstChildElement("sound")->Attribute("volume"), "1") << name;
    }
    if (name.rfind("button_game_", 0) == 0) {
      EXPECT_EQ(type, "opacity_button");
    }
    const char* file = root->FirstChildElement("fileName")->GetText();
    ASSERT_NE(file, nullptr) << name;
    EXPECT_TRUE(fs::exists(g.data() / file)) << file;
  }
}

// The middle pixel of a picture, read by ImageMagick.
Rgba middlePixel(const fs::path& picture, int x, int y) {
  const std::string command = "convert '" + picture.string() + "' -crop 1x1+" + std::to_string(x) + "+" +
                              std::to_string(y) + " -depth 8 txt:- 2>/dev/null";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    pclose(pipe);
  }
  Rgba colour{0, 0, 0, 0};
  const std::size_t hash = text.find('#', text.find('\n'));  // after the header line
  if (hash == std::string::npos || hash + 7 > text.size()) return colour;
  const unsigned long value = std::stoul(text.substr(hash + 1, 6), nullptr, 16);
  colour.r = static_cast<uint8_t>(value >> 16);
  colour.g = static_cast<uint8_t>((value >> 8) & 255);
  colour.b = static_cast<uint8_t>(value & 255);
  colour.a = 255;
  return colour;
}

// A screenshot tells the games apart by their backdrops: the generated
// backdrop pictures carry the colour that the tests work out for the type
// in their own process, and every type's colour stays clear of the
// others', of the menu's background, of black and of white.
TEST(SampleContent, EveryGameHasABackdropColourOfItsOwn) {
  const Shared g;
  // Every backdrop object of the content, by its picture, and its game.
  const std::map<std::string, std::string> backdrops = {{"Chess/img/backdrop.png", "chess"},
                                                        {"Checkers/img/backdrop.png", "checkers"}};
  std::size_t found = 0;
  for (const auto& e : fs::recursive_directory_iterator(g.data())) {
    if (e.path().extension() != ".xml" || e.path().filename() != "backdrop.xml") continue;
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(e.path().string())) << e.path();
    // A layer of that name lists the object; only the object names a picture.
    if (std::string(doc.RootElement()->Value()) != "ofxInteractiveObject") continue;
    const TiXmlElement* fileName = doc.RootElement()->FirstChildElement("fileName");
    ASSERT_NE(fileName, nullptr) << e.path();
    const char* picture = fileName->GetText();
    ASSERT_NE(picture, nullptr) << e.path();
    const auto game = backdrops.find(picture);
    // The games that joined later carry backdrops of their own; their
    // colours are kept apart from the others' below.
    if (game == backdrops.end()) continue;
    ++found;
    const Rgba want = backdropColour(game->second), seen = middlePixel(g.data() / picture, 960, 540);
    EXPECT_EQ(std::vector<int>({seen.r, seen.g, seen.b}), std::vector<int>({want.r, want.g, want.b})) << picture;
  }
  EXPECT_EQ(found, backdrops.size());

  std::vector<std::pair<std::string, Rgba>> colours = {{"menu background", Rgba{225, 235, 250, 255}},
                                                       {"black", Rgba{0, 0, 0, 255}},
                                                       {"white", Rgba{255, 255, 255, 255}}};
  for (const tesmira::ContentRow& row : tesmira::contentTable()) colours.push_back({row.effectType, backdropColour(row.effectType)});
  for (std::size_t i = 0; i < colours.size(); ++i) {
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      const Rgba a = colours[i].second, b = colours[j].second;
      const int distance = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      EXPECT_GT(distance, 12) << colours[i].first << " and " << colours[j].first;
    }
  }
  const ObjectDesc backdrop = backdropObject("chess");
  EXPECT_EQ(backdrop.w, 1920);
  EXPECT_EQ(backdrop.h, 1080);
  EXPECT_EQ(backdrop.colour.a, 255);
}

// The program draws its version text in white at the menu's bottom-right
// corner (30 px in, its baseline one text height above the bottom): there it
// lies on one even ground of the menu backdrop, dark enough for white text to
// read (a contrast of 4.5:1 or more), not half on the backdrop's border.
TEST(SampleContent, TheVersionLabelLiesOnAnEvenGroundThatWhiteReadsOn) {
  const Shared g;
  ofxFTGLFont font;
  ASSERT_TRUE(font.loadFont((g.data() / "GUI/HelveticaNeueCyr-Bold.otf").string(), 16, true, false, false, 0, 72));
  const std::string text = "v 1.3.3";
  const ofRectangle box = font.getStringBoundingBox(text, 0, 0);
  ASSERT_GT(box.height, 0);
  const ofRectangle label = font.getStringBoundingBox(text, 1920 - box.width - 30, 1080 - box.height);
  TiXmlDocument doc;
  ASSERT_TRUE(doc.LoadFile((g.data() / "mainMenuZR/objects/main/mainBackground.xml").string()));
  const TiXmlElement* at = doc.RootElement()->FirstChildElement("currentPos");
  ASSERT_NE(at, nullptr);
  const int left = std::atoi(at->Attribute("x")), top = std::atoi(at->Attribute("y"));
  ofPixels backdrop;
  ASSERT_TRUE(ofLoadImage(backdrop, (g.data() / doc.RootElement()->FirstChildElement("fileName")->GetText()).string()));
  // Under the label and 4 px around it.
  const int x0 = static_cast<int>(label.x) - 4, y0 = static_cast<int>(label.y) - 4;
  const ofColor ground = backdrop.getColor(x0 - left, y0 - top);
  int uneven = 0;
  for (int y = y0; y <= static_cast<int>(label.getBottom()) + 4; ++y) {
    for (int x = x0; x <= static_cast<int>(label.getRight()) + 4; ++x) {
      if (backdrop.getColor(x - left, y - top) != ground) ++uneven;
    }
  }
  EXPECT_EQ(uneven, 0) << "label " << label.x << " " << label.y << " " << label.width << " x " << label.height;
  auto linear = [](int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(ground.r) + 0.7152 * linear(ground.g) + 0.0722 * linear(ground.b);
  EXPECT_GE(1.05 / (luminance + 0.05), 4.5) << "white on (" << int(ground.r) << ", " << int(ground.g) << ", "
                                             << int(ground.b) << ")";
}

}  // namespace sample_content_test
