// The picture puzzles' screens as a child sees them: the loading screen, the
// main menu with each level chosen, a board being played and won (every
// level cuts the same square board in the middle of the frame), and the
// add-image screen with its crop window and its question before a picture
// is dropped.
//
// Placed as the game places them: the carousel's first four thumbnails
// (350 x 350, 392 pixels apart) from (197, 70) on the menu and (197, 605)
// under the crop window, the chosen one's frame 22 pixels left of and 21
// above its thumbnail, each thumbnail's drop mark (the add screen's) in its top
// right corner; the board (the chosen picture, 1068 pixels square) in the
// middle of the frame; the crop window's picture 562 pixels square from
// (679, 21). The game's layer (its background faded in) covers the menu in
// play; the add screen's layer covers both.

#include "tests/tools/PictureScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace puzzles_screens {

using namespace picture_screens;

const char* const kScene = "Puzzles/game.xml";
const char* const kLevels[] = {"very_easy", "easy", "medium", "hard"};
// The sample pictures, as the carousel lists them (oldest first).
const char* const kPictures[] = {"Закат_quarngames_no_delete.png", "Зима.png", "Луг.png",
                                 "Мята_quarngames_no_delete.png"};

constexpr double kTileStep = 392, kThumbnailX = 197, kMenuRowY = 70, kAddRowY = 605;

// The carousel's visible row: on the menu with the first picture chosen, on
// the add screen with the drop marks of the pictures that may be dropped.
void addCarousel(ScreenList& list, Screen& screen, double top, bool drops) {
  if (!drops) list.draw(screen, "carousel/frame", "Puzzles/content/selectImage.png", kThumbnailX - 22, top - 21);
  for (int i = 0; i < 4; ++i) {
    const double x = kThumbnailX + kTileStep * i;
    list.draw(screen, std::string("carousel/") + kPictures[i],
              std::string("Puzzles/sample_store/images_thumbnail/") + kPictures[i], x, top);
    const bool keep = std::string(kPictures[i]).find("_no_delete") != std::string::npos;
    if (drops && !keep) list.draw(screen, "carousel/drop", "Puzzles/content/delete.png", x + 350 - 64, top);
  }
}

// The board with its pieces home, and the first piece's mark 15 pixels in
// and 20 down from its corner.
void addBoard(ScreenList& list, Screen& screen) {
  const double left = (1920 - 1068) / 2.0, top = (1080 - 1068) / 2.0;
  list.draw(screen, "board", std::string("Puzzles/sample_store/images/") + kPictures[0], left, top);
  list.draw(screen, "board/first piece's mark", "Puzzles/content/1.png", left + 15, top + 20);
}

const std::vector<std::string> kMenuButtons = {"main_menu/button_*_arrow", "main_menu/play", "main_menu/sound_*",
                                               "main_menu/button_add_image", "main_menu/exit"};

void listScreens(ScreenList& list) {
  list.add("Puzzles/load.xml", "loading", {"*"});
  for (const char* level : kLevels) {
    std::vector<std::string> globs = {"main_menu/backdrop", "main_menu/background",
                                      std::string("main_menu/level_selector_") + level, "main_menu/level_label_*"};
    globs.insert(globs.end(), kMenuButtons.begin(), kMenuButtons.end());
    addCarousel(list, list.add(kScene, std::string("menu, level ") + level + " chosen", globs), kMenuRowY, false);
  }
  addBoard(list, list.add(kScene, "a board in play", {"game/background", "game/button_hint"}));
  Screen& won = list.add(kScene, "a board won", {"game/background", "game/button_hint"});
  addBoard(list, won);
  list.place(won, kScene, "game/rays_win", 510, 90);
  list.place(won, kScene, "game/like_logo", 710, 390);
  addBoard(list, list.add(kScene, "a board won, the way back",
                          {"game/background", "game/button_hint", "game/button_exit_puzzle"}));
  const std::vector<std::string> add = {"add/background", "add/button_*"};
  Screen& crop = list.add(kScene, "the crop window", add);
  addCarousel(list, crop, kAddRowY, true);
  list.draw(crop, "crop window", std::string("Puzzles/sample_store/images/") + kPictures[1], 679, 21, 562.0 / 1068);
  Screen& question = list.add(kScene, "the question before a picture is dropped", add);
  addCarousel(list, question, kAddRowY, true);
  list.addFrom(question, kScene, {"add/background_del", "add/no_del", "add/yes_del"});
}

const std::vector<KnownFault> kKnownFaults = {
    {"*: the question before a picture is dropped", "*hidden by add/background_del",
     "the question dims the add screen under it on purpose"},
};

}  // namespace puzzles_screens

TEST(PuzzlesScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace puzzles_screens;
  checkScreens(listScreens, 10, 40, kKnownFaults);
}
