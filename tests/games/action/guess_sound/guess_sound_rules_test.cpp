// The rules of guess-the-sound that need no scene: which key a category
// name takes, a picture's name from its path, which files of a category's
// folder are its pictures, the cross-fade step at a frame rate, and the
// stages' transitions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/action/guess_sound/GuessSoundPictures.h"
#include "games/action/guess_sound/GuessSoundStage.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/MixedPictureFolder.h"

using namespace action::guess_sound;

namespace {

TEST(GuessSoundRules, TheFirstKeyOccurringInTheNameWins) {
  struct Case {
    const char* name;
    const char* key;  // null: none
    const char* particles;
    const char* prompt;
    int variants;
  };
  const Case cases[] = {
      {"birds", "birds", "particles_sprite/pero", "first_soundA", 3},
      {"domestic_animals", "domestic", "particles_sprite/leaves", "first_soundA", 3},
      {"wild_animals", "wild", "particles_sprite/el", "first_soundA", 3},
      {"hot_animals", "hot", "particles_sprite/palm", "first_soundA", 3},
      {"house_electro", "house", "particles_sprite/bitovie_pribori", "first_soundT", 4},
      {"music", "music", "particles_sprite/notes", "first_soundT", 4},
      {"toys", "toys", "particles_sprite/lents", "first_soundT", 4},
      {"transport", "transport", "particles_sprite/car_particles", "first_soundT", 4},
      {"tools", "tools", "particles_sprite/tools", "first_soundT", 4},
      // Substrings in table order: "toys" comes before "tools" and "hot".
      {"hot_toys_tools", "toys", "particles_sprite/lents", "first_soundT", 4},
      {"xbirdsx", "birds", "particles_sprite/pero", "first_soundA", 3},
      {"animals", nullptr, nullptr, nullptr, 0},
      {"", nullptr, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GuessSoundKey* key = findGuessSoundKey(c.name);
    if (c.key == nullptr) {
      EXPECT_EQ(key, nullptr);
      continue;
    }
    ASSERT_NE(key, nullptr);
    EXPECT_STREQ(key->key, c.key);
    EXPECT_EQ(std::string(key->particles), std::string("games_data/GuessSound/") + c.particles);
    EXPECT_STREQ(key->firstSound, c.prompt);
    EXPECT_EQ(key->firstSoundVariants, c.variants);
  }
}

TEST(GuessSoundRules, APictureIsNamedByItsFileNameUpToTheFirstDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"games_data/GuessSound/categories/birds/owl.png", "owl"},
      {"C:\\data\\categories\\birds\\owl.big.jpg", "owl"},
      {"categories/music\\drum.png", "drum"},
      {"owl", "owl"},
      {"birds/.hidden.png", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(guessSoundPictureName(path), name) << path;
}

// A category's folder gives its pictures only: the files that are no
// picture are passed over without a word; a picture that cannot be read is
// left out with the loader's word on it.
TEST(GuessSoundRules, TheCategoryFolderGivesItsPicturesAndPassesOverOtherFiles) {
  test_support::MixedPictureFolder folder(8, 8);
  ASSERT_TRUE(folder.written);
  LogRecorder log;
  GuessSoundPictures pictures;
  ASSERT_EQ(pictures.load(folder.path()), 3u);
  EXPECT_EQ((std::vector<std::string>{pictures.name(0), pictures.name(1), pictures.name(2)}),
            (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(folder.quietAboutOthers(log.lines(), true));
}

TEST(GuessSoundRules, TheCrossFadeStepFollowsTheFrameRate) {
  const std::pair<float, float> cases[] = {{90, 0.05f}, {60, 0.05f}, {30, 0.1f}, {20, 0.15f}, {10, 0.3f}, {5, 0.3f}};
  for (const auto& [rate, step] : cases) EXPECT_NEAR(guessSoundCrossFadeStep(rate), step, 1e-6) << rate;
}

TEST(GuessSoundRules, StagesMoveOnlyAlongTheirTransitions) {
  using S = GuessSoundStage;
  using E = GuessSoundEvent;
  struct Case {
    S from;
    E event;
    S to;
  };
  const Case cases[] = {
      {S::Loading, E::Loaded, S::Panel},        {S::Panel, E::CategoryStarted, S::Entering},
      {S::Entering, E::BlackShown, S::Playing}, {S::Playing, E::Leave, S::Leaving},
      {S::Leaving, E::BlackShown, S::Panel},    {S::Panel, E::Close, S::Closing},
      // A second fade ending on the panel starts no category.
      {S::Panel, E::BlackShown, S::Panel},      {S::Entering, E::Leave, S::Entering},
      {S::Playing, E::Close, S::Playing},       {S::Closing, E::CategoryStarted, S::Closing},
      {S::Leaving, E::Leave, S::Leaving},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nextGuessSoundStage(c.from, c.event), c.to)
        << guessSoundStageName(c.from) << " + " << static_cast<int>(c.event);
  }
}

}  // namespace
