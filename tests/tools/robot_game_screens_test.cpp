// The robot game's screens (Robby/game.xml, Robby/load.xml) as a child sees
// them, held by the layout rules of tests/tools/ScreenLayout.h.
//
// The game draws the scene's own layers first (the backdrop, the control
// pad, the add-robot and in-game menu buttons), then the map and its robots,
// then the menus over everything, each with its own full-screen background:
// - the loading screen;
// - the main menu (arrows, four buttons with their captions);
// - the map's information (return and start with their captions);
// - the instructions, page 1 to 5: the pages stand a screen apart and the
//   layer's page slides to the place of the first; the left arrow pops in
//   from the second page, the right one shows up to the fourth;
// - the play screen: the pad, the add-robot button with its caption, the
//   in-game menu's button with its caption;
// - the in-game menu open: the play screen dimmed under its five buttons,
//   slid in with their captions, the return button with its caption;
// - the add-robot menu: the play screen dimmed under the add-robot button,
//   its caption and the arrows popped in beside the robots to choose.
// The map, its command strip and the robots are drawn by the game, not from
// these files.

#include "tests/support/SampleContent.h"
#include "tests/tools/PlaceholderWords.h"
#include "tests/tools/ScreenLayout.h"
#include "tests/tools/ScreenPictures.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

namespace robot_game_screens {

using namespace screen_layout;

const char* const kGame = "Robby/game.xml";
constexpr int kInstructionPages = 5;
constexpr double kPageWidth = 1920;

struct Listed {
  const char* title;
  std::vector<std::string> globs;
  std::size_t objects;  // how many the globs must find
};

std::vector<std::string> playScreen(std::vector<std::string> more) {
  std::vector<std::string> globs = {"game/background", "controller/*", "add_menu/add_robot_button",
                                    "add_menu/robby_text"};
  globs.insert(globs.end(), more.begin(), more.end());
  return globs;
}

std::vector<Screen> robotScreens(const fs::path& data, PictureCache& pictures) {
  const std::vector<std::string> gameMenuItems = {
      "game_menu/instruction_button*", "game_menu/show_history*", "game_menu/show_path_button*",
      "game_menu/close_button*",       "game_menu/description_button*"};
  // The menus that open over the play screen dim it first: what shows is
  // the backdrop under the dimming and the menu's own objects over it.
  std::vector<std::string> menuOpen = {"game/background", "game_menu/return_text", "game_menu/return_button"};
  menuOpen.insert(menuOpen.end(), gameMenuItems.begin(), gameMenuItems.end());
  const Listed table[] = {
      {"the main menu",
       {"main_menu/background", "main_menu/left_button", "main_menu/right_button", "main_menu/button_*",
        "main_menu/label_*"},
       11},
      {"the map's information", {"info_map_menu/*"}, 5},
      {"the play screen", playScreen({"game_menu/menu_text", "game_menu/game_menu_button"}), 19},
      {"the in-game menu open", menuOpen, 13},
      {"the add-robot menu", {"game/background", "add_menu/*"}, 5},
  };
  std::vector<Screen> screens;
  screens.push_back(screenOf(data, pictures, "Robby/load.xml", "the loading screen", {"load/*"}));
  EXPECT_EQ(screens.back().objects.size(), 3u);
  for (const Listed& l : table) {
    screens.push_back(screenOf(data, pictures, kGame, l.title, l.globs));
    std::string found;
    for (const Shown& o : screens.back().objects) found += " " + o.what;
    EXPECT_EQ(screens.back().objects.size(), l.objects) << l.title << ":" << found;
  }
  for (int page = 1; page <= kInstructionPages; ++page) {
    std::vector<std::string> globs = {"instruction_menu/background", "instruction_menu/" + std::to_string(page),
                                      "instruction_menu/button_*", "instruction_menu/label_*"};
    if (page > 1) globs.push_back("instruction_menu/left_button");
    if (page < kInstructionPages) globs.push_back("instruction_menu/right_button");
    Screen screen =
        screenOf(data, pictures, kGame, "the instructions' page " + std::to_string(page), globs);
    int pages = 0;
    for (Shown& o : screen.objects) {
      if (o.what != "instruction_menu/" + std::to_string(page)) continue;
      o.x -= (page - 1) * kPageWidth;
      ++pages;
    }
    EXPECT_EQ(pages, 1) << screen.title;
    EXPECT_EQ(screen.objects.size(), page == 1 || page == kInstructionPages ? 9u : 10u) << screen.title;
    screens.push_back(screen);
  }
  return screens;
}

}  // namespace robot_game_screens

TEST(RobotGameScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace robot_game_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  const std::vector<Screen> screens = robotScreens(data, pictures);
  EXPECT_EQ(screens.size(), 11u);
  std::size_t labels = 0;
  const std::string lines = screenFaults(screens, pictures, {}, labels);
  EXPECT_GT(labels, 30u);
  EXPECT_TRUE(lines.empty()) << lines;
}

namespace robot_game_screens {

// The objects under `folder` whose picture says the object's own name.
std::vector<std::string> picturesSayingTheirNames(const fs::path& data, const std::string& folder, int& read) {
  std::vector<std::string> found;
  PictureCache pictures(data);
  placeholder_words::WordCheck words(pictures);
  for (const fs::path& file : filesUnder(data / folder, ".xml")) {
    TiXmlDocument doc;
    if (!doc.LoadFile(file.string().c_str()) || doc.RootElement() == nullptr) continue;
    const TiXmlElement* o = doc.RootElement();
    const std::string name = childText(o, "name"), type = childText(o, "type_resource"),
                      picture = childText(o, "fileName");
    if (type != "image" && type != "opacity_button" && type != "animation_sprite") continue;
    if (pictures.picture(picture).empty() || pictures.ink(picture).empty()) continue;
    ++read;
    const int frame = type == "animation_sprite" ? std::atoi(childText(o, "frame_size").c_str()) : 0;
    if (words.says(picture, name, frame)) found.push_back(fs::relative(file, data).string() + " says \"" + name + "\"");
  }
  return found;
}

}  // namespace robot_game_screens

// What the robots, their signs and the menus' parts show are words and
// marks a child reads, not the names the game knows them by.
TEST(RobotGameScreens, NoPictureOfTheRobotsOrTheMenusRobotSaysItsObjectsName) {
  using namespace robot_game_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  std::string lines;
  for (const char* folder : {"Robby/objects", "mainMenuZR/objects"}) {
    int read = 0;
    for (const std::string& f : picturesSayingTheirNames(data, folder, read)) lines += "  " + f + "\n";
    EXPECT_GE(read, 20) << folder;
  }
  EXPECT_TRUE(lines.empty()) << lines;
}
