// The seasons game over sample content that lacks a layer or an object: the
// steps that need it are skipped, the game plays on, and the scene names the
// missing thing once.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ofDataPath.h"
#include "tests/games/action/seasons/SeasonsFixture.h"
#include "tests/support/LogRecorder.h"

using namespace action::seasons;
using seasons_test::SeasonsGameTest;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SeasonsMissingContentTest : public SeasonsGameTest {
 protected:
  // Each case opens its own game over the content it changed.
  void SetUp() override {}
  void TearDown() override {
    game.reset();
    for (const auto& [path, text] : saved) std::ofstream(path, std::ios::binary) << text;
    forgetCache();
  }
  // Takes the line naming `entry` out of the data file `file`; false when
  // the file does not name it.
  bool drop(const std::string& file, const std::string& entry) {
    const std::string path = ofToDataPath(file, true);
    std::string text = readFile(path);
    const std::size_t at = text.find(entry);
    if (at == std::string::npos) return false;
    saved.emplace_back(path, text);
    const std::size_t begin = text.rfind('\n', at), end = text.find('\n', at);
    text.erase(begin, end - begin);
    std::ofstream(path, std::ios::binary) << text;
    return true;
  }
  // The scene's zip cache would still hold the files as they were.
  static void forgetCache() {
    std::error_code error;
    std::filesystem::remove(ofToDataPath("SeasonsGame/game.zip", true), error);
  }

  std::vector<std::pair<std::string, std::string>> saved;
};

// Without the lake, the summer's taps on its place make no sound and the
// water has no border; without the winter layer, winter runs on without its
// voices, sounds, background and ice; without the duck, spring's flowers
// still end it.
TEST_F(SeasonsMissingContentTest, AMissingLayerOrObjectIsSkippedAndNamedOnce) {
  struct Case {
    const char* file;
    const char* entry;
    const char* logged;
    SeasonsMenu::Button button;
    Season season;
  };
  const Case cases[] = {
      {"SeasonsGame/layers/common.xml", "objects/common/lake.xml", "no object \"lake\" in layer \"common\"",
       SeasonsMenu::Summer, Season::Summer},
      {"SeasonsGame/game.xml", "layers/winter_background.xml", "no layer \"winter_background\"", SeasonsMenu::Winter,
       Season::Winter},
      {"SeasonsGame/layers/layer_spring_background.xml", "objects/layer_spring_background/duck.xml",
       "no object \"duck\" in layer \"layer_spring_background\"", SeasonsMenu::Spring, Season::Spring},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    game.reset();
    forgetCache();
    ASSERT_TRUE(drop(c.file, c.entry));
    LogRecorder log;
    open(45);
    if (HasFatalFailure()) return;
    choose(c.button);
    if (c.season == Season::Spring) {
      playSpring();
    } else {
      if (c.season == Season::Summer) {
        ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
        for (int i = 0; i < 3; ++i) tap(ofVec2f(940, 577));  // where the lake was
      }
      collect(c.season);
    }
    if (HasFatalFailure()) return;
    EXPECT_NE(game->season(), c.season) << "the season has ended";
    EXPECT_EQ(log.count(c.logged), 1) << ::testing::PrintToString(log.lines());
    TearDown();
    saved.clear();
  }
}

}  // namespace
