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
//   slid in with their captions, the return button with its caption; the
//   same over the dimmed pad with both toggles off (drawn see-through);
// - the add-robot menu: the play screen dimmed under the add-robot button,
//   its caption and the arrows popped in beside the robots to choose.
// The map and its command strip are drawn by the game, not from these files;
// so are the robots, but a touched robot is listed too: each kind, frame and
// facing with its rotate and delete buttons popped out over it.

#include "tests/support/SampleContent.h"
#include "tests/tools/PlaceholderWords.h"
#include "tests/tools/ScreenLayout.h"
#include "tests/tools/ScreenPictures.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace robot_game_screens {

using namespace screen_layout;

const char* const kGame = "Robby/game.xml";
constexpr int kInstructionPages = 5;
constexpr double kPageWidth = 1920;
constexpr int kToggleOffAlpha = 100;  // the in-game menu's toggle while off

struct Listed {
  const char* title;
  std::vector<std::string> globs;
  std::size_t objects;  // how many the globs must find
};

struct Sprite {
  std::string what;
  std::string file;
  Picture picture;  // the whole strip
  int frameWidth = 0;
  double boxX = 0, boxY = 0, boxW = 0, boxH = 0;  // the number's box in a frame
};

// The object file's picture, frame width (the picture's width when it is no
// strip) and name.
bool readObject(const fs::path& file, PictureCache& pictures, Sprite& sprite) {
  TiXmlDocument doc;
  if (!doc.LoadFile(file.string().c_str()) || doc.RootElement() == nullptr) return false;
  const TiXmlElement* o = doc.RootElement();
  sprite.what = childText(o, "name");
  sprite.file = childText(o, "fileName");
  sprite.picture = pictures.picture(sprite.file);
  sprite.frameWidth = childText(o, "type_resource") == "animation_sprite"
                          ? std::atoi(childText(o, "frame_size").c_str())
                          : sprite.picture.w;
  return !sprite.picture.empty() && sprite.frameWidth > 0;
}

// The robot kinds of the content (the objects of layer "robots"), each with
// the box "Robby/robots.xml" gives its number; empty, with a failure, when
// one cannot be read.
std::vector<Sprite> readRobots(const fs::path& data, PictureCache& pictures) {
  TiXmlDocument kinds;
  if (!kinds.LoadFile((data / "Robby/robots.xml").string().c_str()) || kinds.RootElement() == nullptr) {
    ADD_FAILURE() << "Robby/robots.xml does not load";
    return {};
  }
  std::vector<Sprite> robots;
  for (const fs::path& file : filesUnder(data / "Robby/objects/robots", ".xml")) {
    Sprite robot;
    const TiXmlElement* kind = nullptr;
    if (readObject(file, pictures, robot)) kind = kinds.RootElement()->FirstChildElement(robot.what.c_str());
    if (kind == nullptr) {
      ADD_FAILURE() << file << ": no picture or no element in Robby/robots.xml";
      return {};
    }
    robot.boxX = attributeOf(kind, "x", 0);
    robot.boxY = attributeOf(kind, "y", 0);
    robot.boxW = attributeOf(kind, "w", 0);
    robot.boxH = attributeOf(kind, "h", 0);
    robots.push_back(robot);
  }
  return robots;
}

// A robot a child has touched, as the game shows it wherever it stands: its
// frame turned as the robot faces, centred on its middle; over it, unturned,
// its rotate button centred on its middle and its delete button a robot's
// width to the right of that (the game scales the robot and its buttons
// alike, so the robot is shown at its own size). The number the game draws
// on it is no picture: `numberBoxes` gets, for each screen, the middle half
// of the number's box as screen points.
struct TouchedRobots {
  std::vector<Screen> screens;
  std::vector<std::vector<std::pair<double, double>>> numberBoxes;
};

TouchedRobots touchedRobots(const fs::path& data, PictureCache& pictures) {
  TouchedRobots touched;
  Sprite rotate, remove;
  EXPECT_TRUE(readObject(data / "Robby/objects/robots_controls/rotate_robot.xml", pictures, rotate));
  EXPECT_TRUE(readObject(data / "Robby/objects/robots_controls/del_robot.xml", pictures, remove));
  const double cx = 960, cy = 540;
  for (const Sprite& robot : readRobots(data, pictures)) {
    const int w = robot.frameWidth, h = robot.picture.h;
    for (int frame = 0; frame < robot.picture.w / w; ++frame) {
      for (int quarters = 0; quarters < 4; ++quarters) {
        const std::string title = "a touched " + robot.what + ", frame " + std::to_string(frame + 1) + ", facing " +
                                  std::to_string(quarters * 90);
        Picture shown = turned(spriteFrame(robot.picture, w, frame), quarters);
        const double left = cx - shown.w / 2.0, top = cy - shown.h / 2.0;
        pictures.hold(title, std::move(shown));
        Screen screen;
        screen.title = std::string(kGame) + ": " + title;
        screen.objects.push_back(pictureAt(pictures, "robots/" + robot.what, title, left, top));
        screen.objects.push_back(pictureAt(pictures, "robots_controls/rotate_robot", rotate.file,
                                           cx - rotate.picture.w / 2.0, cy - rotate.picture.h / 2.0));
        screen.objects.push_back(pictureAt(pictures, "robots_controls/del_robot", remove.file,
                                           cx + w - remove.picture.w / 2.0, cy - remove.picture.h / 2.0));
        std::vector<std::pair<double, double>> box;
        for (double y = robot.boxY + robot.boxH / 4 + 0.5; y < robot.boxY + robot.boxH * 3 / 4; ++y) {
          for (double x = robot.boxX + robot.boxW / 4 + 0.5; x < robot.boxX + robot.boxW * 3 / 4; ++x) {
            double dx = x - w / 2.0, dy = y - h / 2.0;
            for (int q = 0; q < quarters; ++q) dx = -std::exchange(dy, dx);
            box.emplace_back(cx + dx, cy + dy);
          }
        }
        touched.screens.push_back(screen);
        touched.numberBoxes.push_back(box);
      }
    }
  }
  return touched;
}

// Where a touched robot's buttons hide the middle of its number's box, a
// line each.
std::string numbersHidden(const TouchedRobots& touched, PictureCache& pictures) {
  std::string lines;
  for (std::size_t i = 0; i < touched.screens.size(); ++i) {
    const Screen& screen = touched.screens[i];
    for (std::size_t j = 1; j < screen.objects.size(); ++j) {
      std::size_t hidden = 0;
      for (const auto& [x, y] : touched.numberBoxes[i]) hidden += hides(screen.objects[j], pictures, x, y);
      if (hidden > 0) {
        lines += "  " + screen.title + ": " + std::to_string(hidden) + " of the " +
                 std::to_string(touched.numberBoxes[i].size()) + " middle pixels of its number's box hidden by " +
                 screen.objects[j].what + "\n";
      }
    }
  }
  return lines;
}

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
  // The in-game menu over the pad it dims, with both its toggles off: the
  // game draws them see-through then (alpha 100), and nothing that reads on
  // the pad may show through them.
  std::vector<std::string> overPad = {"game/background", "controller/*"};
  overPad.insert(overPad.end(), menuOpen.begin() + 1, menuOpen.end());
  screens.push_back(screenOf(data, pictures, kGame, "the in-game menu open over the pad, its toggles off", overPad));
  int toggles = 0;
  for (Shown& o : screens.back().objects) {
    if (o.what != "game_menu/show_path_button" && o.what != "game_menu/show_history") continue;
    o.alpha = kToggleOffAlpha;
    ++toggles;
  }
  EXPECT_EQ(toggles, 2);
  EXPECT_EQ(screens.back().objects.size(), 27u);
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
  std::vector<Screen> screens = robotScreens(data, pictures);
  EXPECT_EQ(screens.size(), 12u);
  // The blue robot's four frames, the green one's six, the red one's
  // picture, each facing four ways.
  const TouchedRobots touched = touchedRobots(data, pictures);
  EXPECT_EQ(touched.screens.size(), (4 + 6 + 1) * 4u);
  screens.insert(screens.end(), touched.screens.begin(), touched.screens.end());
  std::size_t labels = 0;
  const std::vector<KnownFault> known = {
      {"*in-game menu open over the pad*", "controller/*hidden by game_menu/*",
       "the open menu's buttons and captions stand over the dimmed pad on purpose"}};
  const std::string lines = screenFaults(screens, pictures, known, labels) + numbersHidden(touched, pictures);
  EXPECT_GT(labels, 30u + touched.screens.size());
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

namespace robot_game_screens {

// Whether a badge picture drawn centred on the robot's middle at `scale`,
// turned by `degrees`, covers the point (dx, dy) from that middle.
bool badgeCovers(const Picture& badge, double scale, double degrees, double dx, double dy) {
  const double a = -degrees * M_PI / 180;
  const double u = (dx * std::cos(a) - dy * std::sin(a)) / scale + badge.w / 2.0,
               v = (dx * std::sin(a) + dy * std::cos(a)) / scale + badge.h / 2.0;
  if (u < 0 || v < 0 || u >= badge.w || v >= badge.h) return false;
  return badge.alpha(static_cast<int>(u), static_cast<int>(v)) >= kOpaqueAlpha;
}

}  // namespace robot_game_screens

// A robot that stops on a checkpoint gets the checkpoint's badge for about
// two seconds, drawn over it and centred on it: the turning rays and, on
// top, the sign. The robot stays in sight through the badge: its words and
// the middle of its number's box are never covered, and most of it shows, on
// the cells of every board size, at the badge's rest and overshoot scales and
// at every turn of the rays.
TEST(RobotGameScreens, TheCheckpointBadgeLeavesTheRobotOnTheFlagInSight) {
  using namespace robot_game_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  Sprite rays, sign;
  ASSERT_TRUE(readObject(data / "Robby/objects/map_event_animation/checkpont_rays.xml", pictures, rays));
  ASSERT_TRUE(readObject(data / "Robby/objects/map_event_animation/checkpont_like.xml", pictures, sign));
  const std::vector<Sprite> robots = readRobots(data, pictures);
  ASSERT_EQ(robots.size(), 3u);
  // Cell sides of boards from 4 x 3 to 10 x 8; the game scales a robot to
  // its cell (never up) and the badge to 216-pixel cells (never up); the
  // badge pops to 1.2 before it rests at 1.
  const double kCells[] = {270, 216, 180, 154, 135, 120, 108};
  std::string faults;
  for (const Sprite& robot : robots) {
    const Picture& p = robot.picture;
    for (int frame = 0; frame < p.w / robot.frameWidth; ++frame) {
      // The frame's words, the middle half of its number's box, all of it.
      std::vector<std::pair<double, double>> words, number, body;
      for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < robot.frameWidth; ++x) {
          const int u = frame * robot.frameWidth + x;
          const double dx = x + 0.5 - robot.frameWidth / 2.0, dy = y + 0.5 - p.h / 2.0;
          const std::uint8_t* c = p.at(u, y);
          if (c[3] >= kOpaqueAlpha && (x + y) % 3 == 0) body.emplace_back(dx, dy);
          if (c[3] == 255 && ((c[0] == 0 && c[1] == 0 && c[2] == 0) || (c[0] == 255 && c[1] == 255 && c[2] == 255)))
            words.emplace_back(dx, dy);
          if (std::abs(x + 0.5 - (robot.boxX + robot.boxW / 2)) <= robot.boxW / 4 &&
              std::abs(y + 0.5 - (robot.boxY + robot.boxH / 2)) <= robot.boxH / 4)
            number.emplace_back(dx, dy);
        }
      }
      ASSERT_FALSE(words.empty()) << robot.what << " frame " << frame + 1 << " shows no words";
      for (const double cell : kCells) {
        const double rs = std::min(1.0, p.h >= robot.frameWidth ? cell / p.h : cell / robot.frameWidth);
        const double badge = std::min(1.0, cell / 216);
        for (const double pop : {1.0, 1.2}) {
          const double s = badge * pop;
          double worstBody = 0;
          int wordsHidden = 0, numberHidden = 0;
          for (int degrees = 0; degrees < 360; degrees += 10) {
            const auto covered = [&](double dx, double dy) {
              return badgeCovers(rays.picture, s, degrees, dx * rs, dy * rs) ||
                     badgeCovers(sign.picture, s, 0, dx * rs, dy * rs);
            };
            for (const auto& [dx, dy] : words) wordsHidden += covered(dx, dy);
            for (const auto& [dx, dy] : number) numberHidden += covered(dx, dy);
            if (degrees % 30 == 0) {
              int hidden = 0;
              for (const auto& [dx, dy] : body) hidden += covered(dx, dy);
              worstBody = std::max(worstBody, static_cast<double>(hidden) / body.size());
            }
          }
          std::ostringstream line;
          line << robot.what << " frame " << frame + 1 << " on a " << cell << "-pixel cell, the badge at " << pop
               << ":";
          if (wordsHidden > 0) line << " " << wordsHidden << " ink pixels of its words covered;";
          if (numberHidden > 0) line << " " << numberHidden << " pixels of its number's box covered;";
          if (worstBody > 0.3) line << " " << static_cast<int>(worstBody * 100) << " % of it covered;";
          if (wordsHidden > 0 || numberHidden > 0 || worstBody > 0.3) faults += "  " + line.str() + "\n";
        }
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << faults;
}
