// The effects' screens as a child sees them, held by the layout rules of
// tests/tools/ScreenLayout.h. The effects read settings files rather than
// scenes, so each screen is placed from those files, as they read them:
// - the fish pond: its loading picture, then the pond ("Fish/settings.xml");
//   the fish carry no label;
// - the paint: each picture pair's top picture with the two buttons flown
//   in to the last point of "showPrevButton" and "showNextButton"
//   ("Paint/settings.xml", "Paint/animations.xml");
// - the particle demo and the colour paint: the panel of preset and tool
//   buttons, at posX and posY in hundredths of the frame
//   ("particles/particlesDemo.xml", "particles/color_paint.xml");
// - the two-player options panel ("GUI/gameOptions/WarmUp/layers.xml"): the
//   buttons its first showing shows, over its text panel.

#include "tests/support/SampleContent.h"
#include "tests/tools/PlaceholderWords.h"
#include "tests/tools/ScreenLayout.h"
#include "tests/tools/ScreenPictures.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

namespace effects_screens {

using namespace screen_layout;

constexpr double kFrameWidth = 1920, kFrameHeight = 1080;

Shown picture(const std::string& what, const std::string& file, double x, double y) {
  Shown s;
  s.what = what;
  s.file = file;
  s.x = x;
  s.y = y;
  return s;
}

// The texts of the root-less settings file's elements named `tag`.
std::vector<std::string> settings(const fs::path& file, const char* tag) {
  std::vector<std::string> texts;
  TiXmlDocument doc;
  if (!doc.LoadFile(file.string().c_str())) return texts;
  for (const TiXmlElement* e = doc.FirstChildElement(tag); e; e = e->NextSiblingElement(tag)) {
    if (e->GetText() != nullptr) texts.push_back(e->GetText());
  }
  return texts;
}

// The last point of a 2D sequence of a root-less animation file.
bool lastPoint(const fs::path& file, const std::string& name, double& x, double& y) {
  TiXmlDocument doc;
  if (!doc.LoadFile(file.string().c_str())) return false;
  for (const TiXmlElement* seq = doc.FirstChildElement("animationSeq2D"); seq;
       seq = seq->NextSiblingElement("animationSeq2D")) {
    if (seq->Attribute("name") == nullptr || seq->Attribute("name") != name) continue;
    bool found = false;
    for (const TiXmlElement* p = seq->FirstChildElement("point"); p; p = p->NextSiblingElement("point")) {
      x = attributeOf(p, "x", 0);
      y = attributeOf(p, "y", 0);
      found = true;
    }
    return found;
  }
  return false;
}

// The picture file an object file names.
std::string objectPicture(const fs::path& data, const std::string& objectFile) {
  TiXmlDocument doc;
  if (!doc.LoadFile((data / objectFile).string().c_str()) || doc.RootElement() == nullptr) return "";
  return childText(doc.RootElement(), "fileName");
}

std::vector<Screen> fishScreens(const fs::path& data) {
  std::vector<Screen> screens;
  for (const char* tag : {"load", "background"}) {
    Screen screen;
    screen.title = std::string("Fish/settings.xml: the ") + tag;
    for (const std::string& file : settings(data / "Fish/settings.xml", tag)) {
      screen.objects.push_back(picture(tag, file, 0, 0));
    }
    EXPECT_EQ(screen.objects.size(), 1u) << screen.title;
    screens.push_back(screen);
  }
  return screens;
}

std::vector<Screen> paintScreens(const fs::path& data) {
  std::vector<Screen> screens;
  const fs::path file = data / "Paint/settings.xml";
  TiXmlDocument doc;
  EXPECT_TRUE(doc.LoadFile(file.string().c_str()));
  const std::vector<std::string> prev = settings(file, "prev_button"), next = settings(file, "next_button");
  EXPECT_EQ(prev.size(), 1u);
  EXPECT_EQ(next.size(), 1u);
  if (prev.empty() || next.empty()) return screens;
  double px = 0, py = 0, nx = 0, ny = 0;
  EXPECT_TRUE(lastPoint(data / "Paint/animations.xml", "showPrevButton", px, py));
  EXPECT_TRUE(lastPoint(data / "Paint/animations.xml", "showNextButton", nx, ny));
  for (const TiXmlElement* image = doc.FirstChildElement("image"); image;
       image = image->NextSiblingElement("image")) {
    Screen screen;
    const std::string top = childText(image, "top");
    screen.title = "Paint/settings.xml: the picture " + top;
    screen.objects.push_back(picture("top", top, 0, 0));
    screen.objects.push_back(picture("prev_button", objectPicture(data, prev.front()), px, py));
    screen.objects.push_back(picture("next_button", objectPicture(data, next.front()), nx, ny));
    // The picture is what the child uncovers, edge to edge, with no frame
    // of its own (its middle is the picture's name): the frame checked
    // below is the screen's.
    screens.push_back(screen);
  }
  return screens;
}

std::vector<Screen> particlePanels(const fs::path& data) {
  std::vector<Screen> screens;
  for (const char* panel : {"particles/particlesDemo.xml", "particles/color_paint.xml"}) {
    Screen screen;
    screen.title = std::string(panel) + ": the panel";
    TiXmlDocument doc;
    EXPECT_TRUE(doc.LoadFile((data / panel).string().c_str())) << panel;
    const TiXmlElement* root = doc.RootElement();
    for (const TiXmlElement* b = root ? root->FirstChildElement("button") : nullptr; b;
         b = b->NextSiblingElement("button")) {
      const char* image = b->Attribute("image");
      const char* type = b->Attribute("type");
      const std::string file = image != nullptr  ? image
                               : type != nullptr ? std::string("particles/button_") + type + ".png"
                                                 : "particles/button.png";
      screen.objects.push_back(picture(image != nullptr ? b->Attribute("effect") : type ? type : "button", file,
                                       attributeOf(b, "posX", 0) / 100 * kFrameWidth,
                                       attributeOf(b, "posY", 0) / 100 * kFrameHeight));
    }
    EXPECT_EQ(screen.objects.size(), 10u) << panel;
    screens.push_back(screen);
  }
  return screens;
}

}  // namespace effects_screens

TEST(EffectsScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace effects_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::vector<Screen> screens = fishScreens(data);
  for (Screen& s : paintScreens(data)) screens.push_back(std::move(s));
  for (Screen& s : particlePanels(data)) screens.push_back(std::move(s));
  screens.push_back(screenOf(data, pictures, "GUI/gameOptions/WarmUp/layers.xml", "the first showing",
                             {"games_menu_background/background_text_obj", "games_menu_buttons/btn_one_player_0",
                              "games_menu_buttons/btn_two_player_1", "games_menu_buttons/btn_time_inf_1",
                              "games_menu_buttons/btn_time_60_0", "games_menu_buttons/btn_time_30_0",
                              "games_menu_buttons/btn_run_game", "games_menu_buttons/btn_close"}));
  EXPECT_EQ(screens.back().objects.size(), 8u);
  EXPECT_EQ(screens.size(), 8u);
  for (const Screen& screen : screens) {
    for (const Shown& o : screen.objects) EXPECT_FALSE(pictures.picture(o.file).empty()) << screen.title << ": " << o.file;
  }
  // Every picture lies whole on the screen.
  for (const Screen& screen : screens) {
    for (const Shown& o : screen.objects) {
      const Picture& p = pictures.picture(o.file);
      EXPECT_TRUE(o.x >= 0 && o.y >= 0 && o.x + p.w * o.scaleX <= kFrameWidth && o.y + p.h * o.scaleY <= kFrameHeight)
          << screen.title << ": " << o.what << " at (" << o.x << ", " << o.y << ")";
    }
  }
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, {}, labels);
  EXPECT_GT(labels, 20u);
  EXPECT_TRUE(lines.empty()) << lines;
}

// The particle panels' tool buttons say what they do, not their type.
TEST(EffectsScreens, TheParticlePanelsToolsDoNotShowTheirType) {
  using namespace effects_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  placeholder_words::WordCheck words(pictures);
  int tools = 0;
  std::string lines;
  for (const Screen& panel : particlePanels(data)) {
    for (const Shown& o : panel.objects) {
      if (o.file.rfind("particles/button_", 0) != 0) continue;  // a preset's own picture
      ++tools;
      if (words.says(o.file, o.what)) lines += "  " + o.file + " says \"" + o.what + "\"\n";
    }
  }
  EXPECT_EQ(tools, 6);
  EXPECT_TRUE(lines.empty()) << lines;
}

// The pond's and the paint's pictures say what they show in the child's
// words, not the names of their files, nor the English words the pond's
// pictures were first written with.
TEST(EffectsScreens, TheFullScreenPicturesDoNotShowTheirFilesNames) {
  using namespace effects_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  placeholder_words::WordCheck words(pictures);
  std::vector<std::pair<std::string, std::vector<std::string>>> shown = {
      {"Fish/background.jpg", {"background", "pond"}}, {"Fish/load.jpg", {"load", "loading"}}};
  for (const Screen& screen : paintScreens(data)) {
    const std::string top = screen.objects.front().file;
    const std::string stem = fs::path(top).stem().string();
    shown.push_back({top, {stem, stem.substr(0, stem.rfind("_top"))}});
  }
  EXPECT_EQ(shown.size(), 5u);
  std::string lines;
  for (const auto& [file, names] : shown) {
    EXPECT_FALSE(pictures.picture(file).empty()) << file;
    for (const std::string& name : names) {
      if (words.says(file, name)) lines += "  " + file + " says \"" + name + "\"\n";
    }
  }
  EXPECT_TRUE(lines.empty()) << lines;
}
