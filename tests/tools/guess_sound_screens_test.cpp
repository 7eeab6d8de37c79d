// Guess-the-sound's screens as the game shows them, read from the files the
// game reads: its loading screen, the category panel over its backdrop,
// each picture of each category while its sound plays (the particles that
// cover the picture until a child chases them away are left out: they hide
// it on purpose) with the repeat button, and the win over the last picture.
//
// The game draws its scene (games_data/GuessSound/layers.xml: the backdrop),
// the current picture (categories/<category>/<picture>.png over the whole
// frame), the playing layer and then the options panel's own scene
// (GUI/gameOptions/GuessSound/layers.xml): the category buttons and the
// close button while the panel shows, the repeat button alone once a
// category is chosen.

#include "tests/support/SampleContent.h"
#include "tests/tools/ScreenLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace guess_sound_screens {

namespace fs = std::filesystem;
using namespace screen_layout;

const char* const kScene = "games_data/GuessSound/layers.xml";
const char* const kPanel = "GUI/gameOptions/GuessSound/layers.xml";

void append(Screen& screen, const Screen& more) {
  screen.objects.insert(screen.objects.end(), more.objects.begin(), more.objects.end());
}

// The category pictures: "categories/<category>/<picture>.png".
std::vector<std::string> categoryPictures(const fs::path& data) {
  std::vector<std::string> files;
  const fs::path folder = data / "games_data/GuessSound/categories";
  if (!fs::is_directory(folder)) return files;
  for (const fs::path& file : screen_pictures::filesUnder(folder, ".png")) {
    files.push_back(fs::relative(file, data).string());
  }
  return files;
}

std::vector<Screen> guessSoundScreens(const fs::path& data, PictureCache& pictures,
                                      std::vector<std::string>& unmatched) {
  std::vector<Screen> screens;
  Screen loading =
      screenOfLooks(data, pictures, "games_data/loader/layers_guess_sound.xml", "loading", {{"*"}}, unmatched);
  markBackdrop(loading, pictures);
  screens.push_back(loading);

  Screen panel = screenOfLooks(data, pictures, kScene, "the category panel", {{"background/background1"}}, unmatched);
  append(panel, screenOfLooks(data, pictures, kPanel, "the category panel",
                              {{"games_menu_buttons/btn_category_*", 1}, {"games_menu_buttons/btn_close", 1}},
                              unmatched));
  markBackdrop(panel, pictures);
  screens.push_back(panel);

  const std::vector<std::string> files = categoryPictures(data);
  if (files.empty()) unmatched.push_back("no category pictures");
  for (const std::string& file : files) {
    Screen turn = screenOfLooks(data, pictures, kScene, file + " while its sound plays", {{"background/background1"}},
                                unmatched);
    turn.objects.push_back(pictureAt(pictures, "picture/" + fs::path(file).stem().string(), file, 0, 0));
    append(turn, screenOfLooks(data, pictures, kScene, "",
                               {{"playing_sound_layer/background_playing_sound"}, {"playing_sound_layer/playing_sound"}},
                               unmatched));
    append(turn, screenOfLooks(data, pictures, kPanel, "", {{"games_menu_buttons/btn_repeat_sound", 1}}, unmatched));
    markBackdrop(turn, pictures);
    screens.push_back(turn);
  }

  if (!files.empty()) {
    Screen won = screenOfLooks(data, pictures, kScene, "won over the last picture", {{"background/background1"}},
                               unmatched);
    won.objects.push_back(pictureAt(pictures, "picture/last", files.back(), 0, 0));
    append(won, screenOfLooks(data, pictures, kScene, "",
                              {{"playing_sound_layer/win_rays", 1}, {"playing_sound_layer/win", 1}}, unmatched));
    markBackdrop(won, pictures);
    screens.push_back(won);
  }
  return screens;
}

}  // namespace guess_sound_screens

// Every object of the game's scenes shows a picture of its own, and the
// loading screen shows the game's title.
TEST(GuessSoundScreens, EachObjectHasAPictureOfItsOwnAndTheLoadingScreenItsTitle) {
  using namespace screen_layout;
  const std::filesystem::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  const std::vector<std::string> scenes{"games_data/loader/layers_guess_sound.xml", "games_data/GuessSound/layers.xml", "GUI/gameOptions/GuessSound/layers.xml"};
  EXPECT_EQ(ownPicturesAndTitleFaults(data, scenes), "");
}

TEST(GuessSoundScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace guess_sound_screens;
  const fs::path data = test_support::sharedSampleContent();
  ASSERT_FALSE(data.empty()) << "make-sample-content failed";
  PictureCache pictures(data);
  std::vector<std::string> unmatched;
  const std::vector<Screen> screens = guessSoundScreens(data, pictures, unmatched);
  EXPECT_TRUE(unmatched.empty()) << ::testing::PrintToString(unmatched);
  const std::size_t pictureCount = categoryPictures(data).size();
  EXPECT_GE(pictureCount, 9u);
  EXPECT_EQ(screens.size(), 3u + pictureCount);
  for (const Screen& screen : screens) EXPECT_GE(screen.backdrop, 0) << screen.title << " has no backdrop";
  std::size_t labels = 0;
  const std::vector<KnownFault> known = {
      {"*won over the last picture", "picture/last: * hidden by playing_sound_layer/win*",
       "the win celebrates over the last picture once every picture is guessed"}};
  const std::string lines = screenFaults(screens, pictures, known, labels);
  EXPECT_GT(labels, 2 * pictureCount);
  EXPECT_TRUE(lines.empty()) << lines;
}
