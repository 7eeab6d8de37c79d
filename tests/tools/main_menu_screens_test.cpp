// The main menu's screens and the shell's own panels as a child sees them,
// held by the layout rules of tests/tools/ScreenLayout.h: every label whole
// on its own picture and uncovered, nothing running into the backdrop's
// frame.
//
// The menu (mainMenuZR/game.xml) shows:
// - the intro: the logo alone, before the backdrop fades in;
// - the first page: the backdrop, the close button, the four game buttons,
//   the heading at its landing place (y 60), and the robot grown to 1.1 of
//   its size about each part's middle, its eyes where it puts them as it
//   grows (their middle, less a tenth of their half and 11 pixels), hovering
//   between its place and 15 pixels up;
// - the robot talking: the same with its mouth shown;
// - the laboratory loading: its indicator under the buttons;
// - the pause: the tabs slid in at the left and right edges;
// - the second page (opened by the robot's "i" button): the buttons layer
//   moved a screen left, the return button shown; the robot goes with the
//   page, out of sight.
// The loading screen (games_data/loader/layers.xml) shows its one picture,
// above the percentage.
// The button sounds (GUI/sounds/sound_layers.xml) draw nothing.

#include "tests/support/SampleContent.h"
#include "tests/tools/PlaceholderWords.h"
#include "tests/tools/ScreenLayout.h"
#include "tests/tools/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace main_menu_screens {

using namespace screen_layout;

const char* const kMenu = "mainMenuZR/game.xml";
// The robot's size once it has grown in, and how far up it hovers.
constexpr double kRobotScale = 1.1;
constexpr double kHoverTop = -15;
// The heading's landing place and the second page's move.
constexpr double kHeadingY = 60;
constexpr double kPageWidth = 1920;

// The robot's parts as the menu shows them, hovering `hover` pixels down:
// grown about their middles, the eyes where the growing put them; the mouth
// only while it talks.
std::vector<Shown> robot(const std::vector<SceneObject>& objects, PictureCache& pictures, double hover, bool talking) {
  std::vector<Shown> parts;
  for (const SceneObject& o : objects) {
    if (o.layer != "bolvik" || (o.name == "mouth" && !talking)) continue;
    SceneObject at = o;
    at.scaleX = at.scaleY = kRobotScale;
    if (o.name.find("eye") != std::string::npos) {
      const Picture& p = pictures.picture(o.file);
      at.x = o.x - 0.1 * p.w / 2 - 11;
      at.y = o.y - 0.1 * p.h / 2 - 11;
    }
    parts.push_back(shownAt(at, pictures, 0, hover));
  }
  return parts;
}

// The objects of the menu named `what` ("layer/object"), placed by their
// files, moved by `dx`; the heading at its landing place, the pause tabs
// slid in to the screen's edges.
std::vector<Shown> named(const std::vector<SceneObject>& objects, PictureCache& pictures,
                         const std::vector<std::string>& what, double dx = 0) {
  std::vector<Shown> found;
  for (const std::string& w : what) {
    for (const SceneObject& o : objects) {
      if (o.layer + "/" + o.name != w) continue;
      SceneObject at = o;
      if (o.name == "head_text") at.y = kHeadingY;
      if (o.name == "pause_left") at.x = 0;
      if (o.name == "pause_right") at.x = kPageWidth - pictures.picture(o.file).w;
      found.push_back(shownAt(at, pictures, o.layer == "buttons" ? dx : 0));
    }
  }
  return found;
}

struct MenuScreen {
  const char* title;
  std::vector<std::string> before;  // drawn before the robot (backdrop first)
  bool robotShown;
  bool talking;
  std::vector<std::string> after;  // drawn after the robot
  double pageMove;                 // of the buttons layer
};

std::vector<Screen> menuScreens(const fs::path& data, PictureCache& pictures, std::size_t& secondPageButtons) {
  const std::vector<SceneObject> objects = pictureObjects(data, kMenu);
  const std::vector<std::string> firstPage = {
      "main/mainBackground",         "main/button_close",          "buttons/button_game_lab",
      "buttons/button_game_robby",   "buttons/button_game_checkers", "buttons/button_game_chess",
      "buttons/head_text"};
  std::vector<std::string> withLoading = firstPage;
  withLoading.push_back("buttons/lab_load");
  std::vector<std::string> secondPage = {"main/mainBackground", "main/button_close"};
  secondPageButtons = 0;
  for (const SceneObject& o : objects) {
    const bool gameButton = o.layer == "buttons" && o.name.rfind("button_game_", 0) == 0;
    if (gameButton && !o.hidden) {  // the first page's four pop in
      secondPage.push_back("buttons/" + o.name);
      ++secondPageButtons;
    }
  }
  const MenuScreen table[] = {
      {"the intro's logo", {"main/logo"}, false, false, {}, 0},
      {"the first page", firstPage, true, false, {}, 0},
      {"the robot talking", firstPage, true, true, {}, 0},
      {"the laboratory loading", withLoading, true, false, {}, 0},
      {"the pause", firstPage, true, false, {"pause/pause_left", "pause/pause_right"}, 0},
      {"the second page", secondPage, false, false, {"main/button_return"}, -kPageWidth},
  };
  std::vector<Screen> screens;
  for (const MenuScreen& s : table) {
    for (double hover : s.robotShown ? std::vector<double>{0, kHoverTop} : std::vector<double>{0}) {
      Screen screen;
      screen.title = std::string(kMenu) + ": " + s.title;
      if (s.robotShown) screen.title += hover == 0 ? ", the robot low" : ", the robot high";
      screen.objects = named(objects, pictures, s.before, s.pageMove);
      EXPECT_EQ(screen.objects.size(), s.before.size()) << screen.title;
      if (s.robotShown) {
        const std::vector<Shown> parts = robot(objects, pictures, hover, s.talking);
        EXPECT_EQ(parts.size(), s.talking ? 9u : 8u) << screen.title;
        screen.objects.insert(screen.objects.end(), parts.begin(), parts.end());
      }
      const std::vector<Shown> after = named(objects, pictures, s.after, s.pageMove);
      EXPECT_EQ(after.size(), s.after.size()) << screen.title;
      screen.objects.insert(screen.objects.end(), after.begin(), after.end());
      if (!screen.objects.empty() && screen.objects.front().what == "main/mainBackground") screen.backdrop = 0;
      screens.push_back(screen);
    }
  }
  return screens;
}

// How many of `a`'s opaque pixels (every second row and column) the picture
// of `b` hides.
int overlap(const Shown& a, const Shown& b, PictureCache& pictures) {
  const Picture& p = pictures.picture(a.file);
  int n = 0;
  for (int y = 0; y < p.h; y += 2) {
    for (int x = 0; x < p.w; x += 2) {
      if (p.alpha(x, y) >= kOpaqueAlpha && hides(b, pictures, a.x + (x + 0.5) * a.scaleX, a.y + (y + 0.5) * a.scaleY)) ++n;
    }
  }
  return n;
}

// The controls of a screen and the robot's outer parts each stand clear of
// one another: a button whose edge runs under another looks like part of
// it. The robot's eyes and mouth are drawn on its body, on purpose.
std::string crowded(const Screen& screen, PictureCache& pictures) {
  auto apart = [](const Shown& o) {
    return o.what.rfind("buttons/", 0) == 0 || o.what.rfind("pause/", 0) == 0 || o.what == "main/button_close" ||
           o.what == "main/button_return" || o.what == "bolvik/body" || o.what == "bolvik/button_info" ||
           o.what == "bolvik/light" || o.what.rfind("bolvik/fire_", 0) == 0;
  };
  std::string lines;
  for (std::size_t i = 0; i < screen.objects.size(); ++i) {
    for (std::size_t j = i + 1; j < screen.objects.size(); ++j) {
      const Shown &a = screen.objects[i], &b = screen.objects[j];
      if (!apart(a) || !apart(b)) continue;
      if (const int n = overlap(a, b, pictures); n > 0) {
        lines += "  " + screen.title + ": " + a.what + " runs under " + b.what + " (" + std::to_string(n) + ")\n";
      }
    }
  }
  return lines;
}

}  // namespace main_menu_screens

TEST(MainMenuScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace main_menu_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::size_t secondPageButtons = 0;
  std::vector<Screen> screens = menuScreens(data, pictures, secondPageButtons);
  EXPECT_GE(secondPageButtons, 12u);
  screens.push_back(
      screenOf(data, pictures, "games_data/loader/layers.xml", "the loading picture", {"video_load/*"}));
  ASSERT_EQ(screens.back().objects.size(), 1u);
  // The colouring game's own picture, clear of the percentage that the
  // loading screen writes about the middle of the frame (24-pixel text).
  const Shown& loading = screens.back().objects[0];
  EXPECT_EQ(loading.what, "video_load/loading_picture");
  int underThePercentage = 0;
  for (double x = 920; x <= 1010; x += 2) {
    for (double y = 520; y <= 556; y += 2) underThePercentage += covers(loading, pictures, x, y);
  }
  EXPECT_EQ(underThePercentage, 0) << loading.what << " lies under the percentage";
  EXPECT_TRUE(pictureObjects(data, "GUI/sounds/sound_layers.xml").empty()) << "the button sounds draw nothing";
  EXPECT_EQ(screens.size(), 11u);
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, {}, labels);
  EXPECT_GT(labels, 15u);
  EXPECT_TRUE(lines.empty()) << lines;
  // The robot's body, lamp, signal fires and mouth are pictures, not words.
  const std::vector<SceneObject> objects = pictureObjects(data, kMenu);
  int blank = 0;
  for (const SceneObject& o : objects) {
    if (o.layer != "bolvik" ||
        !(o.name == "body" || o.name == "light" || o.name == "mouth" || o.name.rfind("fire_", 0) == 0)) {
      continue;
    }
    ++blank;
    EXPECT_TRUE(pictures.ink(o.file).empty()) << o.name << " carries a label";
  }
  EXPECT_EQ(blank, 6);
  std::string touching;
  for (const Screen& screen : screens) touching += crowded(screen, pictures);
  EXPECT_TRUE(touching.empty()) << touching;
}

// A game button says which game it opens in the menu's words, not the
// game's type.
TEST(MainMenuScreens, GameButtonsDoNotShowTheGamesType) {
  using namespace main_menu_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  placeholder_words::WordCheck words(pictures);
  int buttons = 0;
  std::string lines;
  for (const SceneObject& o : pictureObjects(data, kMenu)) {
    if (o.layer != "buttons" || o.name.rfind("button_game_", 0) != 0) continue;
    ++buttons;
    const std::string type = o.name.substr(std::string("button_game_").size());
    if (words.says(o.file, type)) lines += "  " + o.name + " says \"" + type + "\"\n";
  }
  EXPECT_GE(buttons, 16);
  EXPECT_TRUE(lines.empty()) << lines;
}
