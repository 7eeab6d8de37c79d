/*
 * Builds the core sample content of the robot game, with writeRobotContent driving the run. The
 * kRobotLooks table feeds the robots' objects, their pictures, Robby/robots.xml and, through
 * robotKinds, their sounds, so these stay in step. Layers start as plain descriptions, are
 * completed with picture files and the screen's extra sounds, and are then moved into the shared
 * scene, so anything added to a layer has to come before that move. The map archives take their
 * own path: sampleMaps describes them, and writeArchive draws their pictures in a staging folder
 * and packs them.
 */
#include "tools/robot_game/RobotContent.h"

#include <Poco/DateTime.h>
#include <Poco/Path.h>
#include <Poco/Zip/Compress.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tools/content/ObjectLooks.h"
#include "tools/content/Placeholder.h"
#include "tools/robot_game/CheckpointBadge.h"
#include "tools/robot_game/RobotScreenContent.h"

namespace fs = std::filesystem;

namespace robot_content {
namespace {

const Rgba kBlue{70, 130, 220, 255};
const Rgba kGreen{90, 190, 110, 255};
const Rgba kRed{220, 80, 80, 255};
const Rgba kOrange{249, 137, 12, 255};
const Rgba kGrey{150, 150, 160, 255};
const Rgba kYellow{250, 220, 90, 255};
const Rgba kWhite{250, 250, 250, 255};
const Rgba kDark{60, 70, 80, 255};

// A robot kind: its picture (a sprite strip when it has frames), the word on
// it, the box the game draws its number in and its name in the add-robot
// menu. The rotate button pops up on a touched robot's middle (70 pixels
// across, 80 at its click), so the middle carries no words: the number
// stands above it, the word below it, spanning `wordLeft` to `wordRight` on
// `baseline`; a strip's running lights cross the middle, under the button.
// The checkpoint's badge leaves the robot's middle in sight out to its ring,
// which the words keep inside (writeCheckpointBadge).
struct RobotLook {
  // The key of a kind: it becomes the object's name, the element's name in robots.xml, the
  // picture's file name and, with "_sound" added, the sound's name. SampleMap::defaultRobot spells
  // it again, so a renamed kind must be renamed there too.
  const char* kind;
  const char* caption;
  const char* word;
  int w, h;  // a frame
  // Above 1 the robot is a sprite object with a strip picture, at 1 a plain image with a single
  // panel. robotCoreLayers and writeRobotPictures make the same test, so object and picture agree.
  int frames;  // 1: a still picture
  int frameDuration;
  Rgba fill;
  int numberX, numberY, numberW, numberH;
  double wordLeft, wordRight, baseline;
};

const RobotLook kRobotLooks[] = {
    {"robot_blue", "Синий робот", "Синий", 180, 180, 4, 100, kBlue, 62, 20, 56, 40, 50, 130, 150},
    {"robot_green", "Зелёный робот", "Зелёный", 160, 200, 6, 80, kGreen, 62, 20, 56, 40, 30, 130, 160},
    {"robot_red", "Красный робот", "Красный", 180, 150, 1, 0, kRed, 62, 4, 56, 36, 50, 130, 130},
};

// Starts as a plain image one frame wide and is then turned into an animated sprite, so the width
// given to image() is that of a frame, not of the whole strip.
ObjectDesc sprite(const std::string& name, int frameSize, int h, int frames, int duration, Rgba fill) {
  ObjectDesc o = ObjectDesc::image(name, 0, 0, frameSize, h, fill);
  o.type = "animation_sprite";
  o.frameSize = frameSize;
  o.frames = frames;
  o.frameDuration = duration;
  return transparent(o);
}

// ---- map archives -----------------------------------------------------------

struct Tile {
  // Counted from 0: in the first map, 4 columns by 3 rows, the finish in the lower right corner is
  // {3, 2}. In the sample maps type 0 goes with the grass picture, 1 with the rock, 2 with the
  // star, 3 with the flag and 4 with the finish.
  int column, row, type;
  // The bare name: mapXml writes it as it stands and writeArchive adds the folder for the archive
  // entry, so a prefix stored here would be doubled.
  std::string file;  // under "tiles/"; empty: none
};

struct SampleMap {
  std::string fileName;
  std::string name;
  std::string description;
  int cols, rows;
  std::string background;  // entry name; empty: none
  std::string defaultRobot;
  std::vector<Tile> tiles;
  Rgba iconColour;
};

// Binary mode keeps picture bytes unchanged. A file that cannot be opened gives an empty string,
// not an exception.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Builds the tree in memory and prints it to a string, so map.xml needs no staging file.
// LinkEndChild hands each node to its parent, and the document deletes the whole tree at the end
// of its scope.
std::string mapXml(const SampleMap& m) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("map");
  doc.LinkEndChild(root);
  auto text = [&](const char* tag, const std::string& value) {
    TiXmlElement* e = new TiXmlElement(tag);
    e->LinkEndChild(new TiXmlText(value));
    root->LinkEndChild(e);
  };
  text("name", m.name);
  text("description", m.description);
  text("cols", std::to_string(m.cols));
  text("rows", std::to_string(m.rows));
  if (!m.background.empty()) {
    TiXmlElement* bg = new TiXmlElement("background");
    bg->SetAttribute("file", m.background);
    root->LinkEndChild(bg);
  }
  if (!m.defaultRobot.empty()) text("default_robby", m.defaultRobot);
  for (const Tile& t : m.tiles) {
    // The cell's place is in the tag itself: {3, 2, 4, "finish.png"} becomes tile_3_2 with type 4
    // and file finish.png. Two tiles on one cell would give two elements of the same name.
    TiXmlElement* e = new TiXmlElement("tile_" + std::to_string(t.column) + "_" + std::to_string(t.row));
    e->SetAttribute("type", t.type);
    if (!t.file.empty()) e->SetAttribute("file", t.file);
    root->LinkEndChild(e);
  }
  TiXmlPrinter printer;
  doc.Accept(&printer);
  return printer.CStr();
}

// Tile pictures by name: what each one shows.
std::pair<std::string, Rgba> tilePicture(const std::string& file) {
  if (file == "rock.png") return {"камень", kDark};
  if (file == "star.png") return {"*", kYellow};
  if (file == "flag.png") return {"флаг", kGreen};
  if (file == "finish.png") return {"финиш", kRed};
  return {"", kGrey};
}

// Packs one map: map.xml, the icon, the background if there is one, then the tile pictures. Each
// picture is drawn to a file in `staging` and read back, as the placeholder writer takes a path
// and `add` takes bytes; the next map overwrites files of the same name.
void writeArchive(const fs::path& archivePath, const fs::path& staging, const SampleMap& m, int64_t unixTime) {
  const Poco::DateTime stamp(Poco::Timestamp::fromEpochTime(static_cast<std::time_t>(unixTime)));
  std::ofstream out(archivePath, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + archivePath.string());
  // The `true` tells Poco that the stream can seek, so it may go back and complete an entry's
  // header once the data is written.
  Poco::Zip::Compress zip(out, true);
  // Entry names are parsed as Unix paths, so "tiles/rock.png" splits into folder and file on any
  // platform. The XML is deflated; the pictures are in compressed formats already and are stored
  // as they are.
  auto add = [&](const std::string& entry, const std::string& bytes, bool deflate) {
    std::istringstream in(bytes);
    zip.addFile(in, stamp, Poco::Path(entry, Poco::Path::PATH_UNIX),
                deflate ? Poco::Zip::ZipCommon::CM_DEFLATE : Poco::Zip::ZipCommon::CM_STORE);
  };
  add("map.xml", mapXml(m), true);
  fs::path icon = staging / "icon.jpg";
  writePlaceholderImage(icon.string(), 350, 350, m.name, m.iconColour, PlaceholderShape::Rectangle);
  add("icon.jpg", readFile(icon), false);
  if (!m.background.empty()) {
    fs::path bg = staging / "background.png";
    writePlaceholderImage(bg.string(), 1080, 1080, " ", Rgba{215, 230, 215, 255}, PlaceholderShape::Rectangle);
    add(m.background, readFile(bg), false);
  }
  // Names of the tile pictures already packed. The second map names rock.png on three cells and
  // gets one tiles/rock.png, while its map.xml still names the file on all three.
  std::vector<std::string> written;
  for (const Tile& t : m.tiles) {
    if (t.file.empty()) continue;
    bool seen = false;
    for (const std::string& w : written) seen = seen || w == t.file;
    if (seen) continue;
    written.push_back(t.file);
    fs::path tile = staging / t.file;
    auto [label, colour] = tilePicture(t.file);
    writePlaceholderImage(tile.string(), 128, 128, label, colour, PlaceholderShape::Rectangle);
    add("tiles/" + t.file, readFile(tile), false);
  }
  // Closing the zip writes its central directory, which readers need to find the entries. The
  // stream is closed before the times are set, because a later flush would change the modification
  // time again.
  zip.close();
  out.close();
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(unixTime);
  times[0].tv_nsec = times[1].tv_nsec = 0;
  utimensat(AT_FDCWD, archivePath.c_str(), times, 0);
}

std::vector<SampleMap> sampleMaps() {
  std::vector<SampleMap> maps;
  maps.push_back({"01_first_steps.zip",
                  "Первые шаги",
                  "Доведи робота до финиша в правом нижнем углу.",
                  4,
                  3,
                  "",
                  "robot_blue",
                  {{3, 2, 4, "finish.png"}},
                  kBlue});
  maps.push_back({"02_tall_corridor.zip",
                  "Высокий коридор",
                  "Узкое поле из трёх столбцов и пяти строк. Обойди камни.",
                  3,
                  5,
                  "",
                  "",
                  {{1, 1, 1, "rock.png"}, {0, 3, 1, "rock.png"}, {2, 3, 1, "rock.png"}, {1, 4, 4, "finish.png"}},
                  kGreen});
  maps.push_back({"03_stars.zip",
                  "Звёздное небо",
                  "Собери все звёзды.",
                  6,
                  4,
                  "",
                  "robot_green",
                  {{1, 0, 2, ""}, {3, 1, 2, ""}, {5, 2, 2, ""}, {2, 3, 2, ""}, {4, 3, 1, "rock.png"}},
                  kYellow});
  maps.push_back({"04_checkpoint.zip",
                  "Контрольная точка",
                  "Сначала заедь на контрольную точку, потом на финиш.",
                  5,
                  5,
                  "background.png",
                  "",
                  {{2, 2, 3, "flag.png"}, {4, 0, 4, "finish.png"}, {1, 3, 1, "rock.png"}, {3, 3, 1, "rock.png"}},
                  kOrange});
  // The meadow lists each of its 8 x 6 cells. The outer loop runs over columns, so cell (c, r)
  // stands at c * 6 + r: index 2 * 6 + 1 = 13 is column 2, row 1. The special tiles replace
  // entries in place, which keeps one tile to a cell.
  std::vector<Tile> big;
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 6; ++r) big.push_back({c, r, 0, "grass.png"});
  }
  big[2 * 6 + 1] = {2, 1, 1, "rock.png"};
  big[5 * 6 + 4] = {5, 4, 1, "rock.png"};
  big[3 * 6 + 3] = {3, 3, 2, "star.png"};
  big[6 * 6 + 1] = {6, 1, 3, "flag.png"};
  big[7 * 6 + 5] = {7, 5, 4, "finish.png"};
  maps.push_back({"05_meadow.zip", "Большой луг", "Поле восемь на шесть с фоном и плитками.", 8, 6, "background.png",
                  "robot_red", big, kGreen});
  maps.push_back({"06_everything.zip",
                  "Всё сразу",
                  "Камни, звёзды, контрольная точка и финиш.",
                  7,
                  5,
                  "background.png",
                  "",
                  {{1, 1, 1, "rock.png"},
                   {2, 3, 2, "star.png"},
                   {4, 1, 2, "star.png"},
                   {5, 3, 3, "flag.png"},
                   {6, 4, 4, "finish.png"},
                   {3, 2, 7, ""}},
                  kRed});
  return maps;
}

// Writes the robots' pictures (found by name in the layer), their words
// off the middle, and gives those objects their files.
void writeRobotPictures(const ContentFolder& folder, LayerDesc& layer) {
  // The objects have their sizes from the same table already, through robotCoreLayers. Objects
  // whose name is no robot kind are left as they are.
  for (ObjectDesc& o : layer.objects) {
    for (const RobotLook& look : kRobotLooks) {
      if (o.name != look.kind) continue;
      o.fileName = "Robby/img/" + o.name + ".png";
      const std::vector<PlaceholderLine> words = {{look.word, look.wordLeft, look.wordRight, look.baseline}};
      if (look.frames > 1) {
        writeSpriteStripPanel(folder.prepare(o.fileName), look.w, look.h, look.frames, look.fill, words, 0.5);
      } else {
        writePlaceholderPanel(folder.prepare(o.fileName), look.w, look.h, look.fill, PlaceholderShape::Rounded,
                              words);
      }
    }
  }
}

void writeRobotsXml(const ContentFolder& folder) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = new TiXmlElement("robots");
  doc.LinkEndChild(root);
  // Grows by 4 with each kind, so the table's order gives 0, 4 and 8.
  int offsetX = 0;
  for (const RobotLook& look : kRobotLooks) {
    TiXmlElement* e = new TiXmlElement(look.kind);
    e->SetAttribute("name", look.caption);
    e->SetAttribute("offsetX", offsetX);
    e->SetAttribute("offsetY", 0);
    e->SetAttribute("x", look.numberX);
    e->SetAttribute("y", look.numberY);
    e->SetAttribute("w", look.numberW);
    e->SetAttribute("h", look.numberH);
    root->LinkEndChild(e);
    offsetX += 4;
  }
  if (!doc.SaveFile(folder.prepare("Robby/robots.xml"))) throw std::runtime_error("cannot write Robby/robots.xml");
}

}  // namespace
}  // namespace robot_content

// Filled on the first call, in the table's order; the reference stays valid until the program
// ends.
const std::vector<std::string>& robotKinds() {
  using namespace robot_content;
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> names;
    for (const RobotLook& look : kRobotLooks) names.push_back(look.kind);
    return names;
  }();
  return kinds;
}

// The order of the returned list counts: writeRobotContent numbers the layers by position, 300,
// 310 and so on, and finds three of them by name to complete them.
std::vector<LayerDesc> robotCoreLayers() {
  using namespace robot_content;
  LayerDesc robots("robots");
  // The robots say their colour on every frame, as the add-robot menu names
  // them; a light runs along as they drive. Their pictures are drawn apart
  // (writeRobotPictures).
  for (const RobotLook& look : kRobotLooks) {
    robots.objects.push_back(look.frames > 1
                                 ? sprite(look.kind, look.w, look.h, look.frames, look.frameDuration, look.fill)
                                 : transparent(ObjectDesc::image(look.kind, 0, 0, look.w, look.h, look.fill)));
    robots.objects.back().label = look.word;
  }

  LayerDesc controls("robots_controls");
  // The first letter tells the two apart below: 'r' is the rotate button, anything else gets the
  // delete button's look.
  for (const char* name : {"rotate_robot", "del_robot"}) {
    ObjectDesc b = transparent(ObjectDesc::button(name, 0, 0, 70, 70, name[0] == 'r' ? kOrange : kRed));
    b.shape = PlaceholderShape::Disc;
    b.label = name[0] == 'r' ? "↻" : "X";
    controls.objects.push_back(b);
  }

  LayerDesc events("map_event_animation");
  ObjectDesc stopBackground =
      transparent(ObjectDesc::image("stop_background", 0, 0, 1080, 1080, Rgba{220, 60, 60, 120}));
  stopBackground.shape = PlaceholderShape::Rectangle;
  stopBackground.label = " ";
  ObjectDesc finishBackground =
      transparent(ObjectDesc::image("finish_background", 0, 0, 1080, 1080, Rgba{90, 200, 110, 120}));
  finishBackground.shape = PlaceholderShape::Rectangle;
  finishBackground.label = " ";
  events.objects.push_back(stopBackground);
  events.objects.push_back(finishBackground);
  // What a robot's arrival shows: rays behind a sign, the sign saying what
  // happened. The checkpoint's badge stands on the robot, which stays in
  // sight through it: its pictures are drawn apart (writeCheckpointBadge).
  for (auto [name, size, colour, label] :
       {std::tuple{"finish_rays", 600, kYellow, " "}, std::tuple{"finish_like", 300, kGreen, "Финиш!"},
        std::tuple{"stop", 200, kRed, "Стоп"}, std::tuple{"checkpont_rays", 240, kYellow, " "},
        std::tuple{"checkpont_like", 240, kOrange, " "}}) {
    // The 240 of the two checkpoint objects is set again by writeCheckpointBadge from its own
    // constant, so a new badge size has to be made there.
    ObjectDesc o = transparent(ObjectDesc::image(name, 0, 0, size, size, colour));
    o.shape = PlaceholderShape::Disc;
    o.label = label;
    events.objects.push_back(o);
  }
  ObjectDesc star = sprite("star", 120, 120, 8, 70, kYellow);
  star.label = "★";
  events.objects.push_back(star);

  LayerDesc history("history_icons");
  // Parallel arrays: icons[i] shows marks[i]. A new icon needs an entry in both and a higher loop
  // limit.
  const char* icons[] = {"icon_left", "icon_right", "icon_up", "icon_down", "icon_pause"};
  const char* marks[] = {"<", ">", "^", "v", "||"};
  for (int i = 0; i < 5; ++i) {
    ObjectDesc o = transparent(ObjectDesc::image(icons[i], 0, 0, 78, 78, kOrange));
    o.label = marks[i];
    history.objects.push_back(o);
  }

  LayerDesc sounds("sounds");
  const std::pair<const char*, double> tones[] = {{"start_game_sound", 523},   {"forbidden_cell_sound", 220},
                                                  {"checkpoint_sound", 659},   {"finish_robby_sound", 784},
                                                  {"star_sound", 1046},        {"button_click", 880},
                                                  {"delete_robby_sound", 330}, {"robby_commands_complete_sound", 698}};
  for (auto [name, hz] : tones) sounds.objects.push_back(ObjectDesc::sound(name, hz, 150));
  // The robots' tones climb in the order of the kinds: 392, 432 and 472.
  double hz = 392;
  for (const std::string& kind : robotKinds()) {
    sounds.objects.push_back(ObjectDesc::sound(kind + "_sound", hz, 400));
    hz += 40;
  }
  return {robots, controls, events, history, sounds};
}

std::vector<AnimationDesc> robotCoreAnimations() {
  using namespace robot_content;
  // A key holds a value, its time in seconds and, for some, a curve. Times count from the start of
  // the entry, not from the key before: clickButton is at 1.15 after 0.1 s and back at 1 at 0.2 s.
  // pauseRobot stays at 0 throughout, so just its length of 0.5 s matters.
  return {
      // Robot motions: a step and a turn rise 0 -> 1, a bump leaves and comes back.
      {"moveRobot", {{0, 0}, {1, 0.5f, "EASE_IN_EASE_OUT"}}},
      {"rotateRobot", {{0, 0}, {1, 0.4f, "EASE_IN_EASE_OUT"}}},
      {"collisionMove", {{0, 0}, {0.25f, 0.2f, "EASE_OUT"}, {0, 0.4f, "EASE_IN"}}},
      {"pauseRobot", {{0, 0}, {0, 0.5f}}},
      // Buttons of a robot: a click pulse, pop in and out, the hide timer.
      {"clickButton", {{1, 0}, {1.15f, 0.1f, "EASE_OUT"}, {1, 0.2f, "EASE_IN"}}},
      {"showRotateButton", {{0, 0}, {1.1f, 0.2f, "EASE_OUT"}, {1, 0.3f, "EASE_IN"}}},
      {"hideRotateButton", {{1, 0}, {0, 0.25f, "EASE_IN"}}},
      {"showDeleteButton", {{0, 0}, {1.1f, 0.2f, "EASE_OUT"}, {1, 0.3f, "EASE_IN"}}},
      {"hideDeleteButton", {{1, 0}, {0, 0.25f, "EASE_IN"}}},
      {"hideButtonTimer", {{0, 0}, {1, 2.0f}}},
      // Markers: overlay alphas, icon scales, the star's fade.
      {"animationNoSpriteBlink", {{0, 0}, {160, 0.15f}, {0, 0.3f}, {160, 0.45f}, {0, 0.6f}}},
      {"showBackgroundFinish", {{0, 0}, {160, 0.3f}, {160, 1.7f}, {0, 2.0f}}},
      {"showIconStop", {{0, 0}, {1.2f, 0.2f, "EASE_OUT"}, {1, 0.3f}, {1, 1.0f}, {0, 1.2f, "EASE_IN"}}},
      {"showIconCheckPoint", {{0, 0}, {1.2f, 0.2f, "EASE_OUT"}, {1, 0.3f}, {1, 1.6f}, {0, 1.8f, "EASE_IN"}}},
      {"showIconsFinish", {{0, 0}, {1.1f, 0.3f, "EASE_OUT"}, {1, 0.4f}, {1, 1.8f}, {0, 2.0f, "EASE_IN"}}},
      {"hideStar", {{1, 0}, {0, 0.6f, "EASE_IN"}}},
  };
}

void writeSampleMaps(const ContentFolder& folder, const std::string& relativeFolder) {
  using namespace robot_content;
  // prepare() is given a file's path, so a name inside the folder stands in and its parent is what
  // gets used. Removing the file does nothing if it is not there.
  fs::path target = folder.prepare(relativeFolder + "/.keep");
  fs::remove(target);
  fs::path dir = target.parent_path();
  // Creating this folder also creates missing parents, so `dir` exists before the first archive is
  // opened. It goes again, with its pictures, once the last map is packed.
  fs::path staging = dir / ".staging";
  fs::create_directories(staging);
  // 2020-09-01 00:00 UTC and a day between maps: the carousel shows them in
  // this order (oldest first).
  const int64_t kFirst = 1598918400;
  int64_t stamp = kFirst;
  for (const SampleMap& m : sampleMaps()) {
    writeArchive(dir / m.fileName, staging, m, stamp);
    // One day in seconds. The sixth map gets 1598918400 + 5 * 86400 = 1599350400, which is
    // 2020-09-06 00:00 UTC.
    stamp += 86400;
  }
  fs::remove_all(staging);
}

void writeRobotContent(ContentBuild& build) {
  using namespace robot_content;
  const ContentFolder& folder = build.folder();
  folder.copyFirstExisting("Robby/font/Digital Regular.ttf",
                           {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
                            "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf"});
  writeRobotsXml(folder);
  std::vector<AnimationDesc> animations = robotCoreAnimations();
  for (AnimationDesc& entry : robotScreenAnimations()) animations.push_back(std::move(entry));
  writeAnimationFile(folder, "Robby/animations.xml", animations);
  int order = kRobotCoreLayerOrder;
  for (LayerDesc& layer : robotCoreLayers()) {
    // The layer is moved into the scene at the end of this loop, so files and sounds must be
    // filled in before that.
    if (layer.name == "robots") writeRobotPictures(folder, layer);
    if (layer.name == "map_event_animation") writeCheckpointBadge(folder, layer);
    if (layer.name == "sounds") {
      // The screen's sounds join the core's layer, which keeps a single "sounds" layer in the
      // scene.
      for (ObjectDesc& sound : robotScreenSounds()) layer.objects.push_back(std::move(sound));
    }
    build.scenes().addLayer("Robby/game.xml", order, std::move(layer));
    order += 10;
  }
  writeRobotScreenContent(build);
  writeSampleMaps(folder);
}
