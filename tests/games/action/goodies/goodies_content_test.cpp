// The goodies game on sample content with a piece missing: a pill model, a
// sequence of the animation file, a scene object or a whole glutton layer.
// The missing piece is named in one warning or error line, the game still
// starts with its four pills, and a match is played from the menu through
// every mouth to the result and back to the menu.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "ofDataPath.h"
#include "tests/games/action/goodies/GoodiesFixture.h"
#include "tests/support/LogRecorder.h"

using namespace action::goodies;

namespace {

// Takes a content file away (or puts other text in its place) for one case,
// and puts it back after.
class MissingPiece {
 public:
  explicit MissingPiece(const std::string& path) : path_(ofToDataPath(path)), aside_(path_ + ".aside") {
    std::filesystem::rename(path_, aside_);
  }
  MissingPiece(const std::string& path, const std::string& text) : MissingPiece(path) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~MissingPiece() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    std::filesystem::rename(aside_, path_);
  }
  MissingPiece(const MissingPiece&) = delete;
  MissingPiece& operator=(const MissingPiece&) = delete;

 private:
  std::string path_, aside_;
};

// The scene's zip cache goes while it lives and after, so the scene is read
// from its files (as they are for this case) and the next one too.
class NoSceneCache {
 public:
  NoSceneCache() { clear(); }
  ~NoSceneCache() { clear(); }
  NoSceneCache(const NoSceneCache&) = delete;
  NoSceneCache& operator=(const NoSceneCache&) = delete;

 private:
  static void clear() {
    std::error_code ignored;
    std::filesystem::remove(ofToDataPath("goodies/game.zip"), ignored);
  }
};

// The text of a content file with every match of `pattern` taken out.
std::string without(const std::string& path, const std::string& pattern) {
  std::ifstream in(ofToDataPath(path), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return std::regex_replace(text, std::regex(pattern), "");
}

// The pattern of one sequence of the animation file.
std::string sequence(const std::string& name) { return "<animationSeq name=\"" + name + "\"[^]*?</animationSeq>"; }

// The warning and error lines that contain `text`.
std::vector<std::string> linesNaming(const LogRecorder& log, const std::string& text) {
  std::vector<std::string> found;
  for (const LogRecorder::Entry& e : log.entries()) {
    const std::string line = ofFormatLogLine(e.level, e.module, e.message);
    if (e.level >= OF_LOG_WARNING && line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

class GoodiesMissingContentTest : public goodies_test::GameFixture {
 protected:
  // Each case opens its own screen.
  void SetUp() override { start(46); }
};

TEST_F(GoodiesMissingContentTest, AMatchIsPlayedToTheEndWithAPieceMissing) {
  const struct {
    const char* what;
    const char* file;
    std::string cut;    // taken out of the file; empty: the file goes
    const char* layer;  // set: the scene object (layer, name) is then absent
    const char* name;
    const char* named;  // how the one line that reports it names it
  } cases[] = {
      {"the red pill's model", "goodies/content/pill_red.DAE", "", nullptr, nullptr, "pill_red.DAE"},
      {"the fall's height", "goodies/animations.xml", sequence("daintyFallZ"), nullptr, nullptr, "\"daintyFallZ\""},
      {"the fall's alpha", "goodies/animations.xml", sequence("daintyFallAlpha"), nullptr, nullptr,
       "\"daintyFallAlpha\""},
      {"the gluttons' show", "goodies/animations.xml", sequence("gluttonShow"), nullptr, nullptr, "\"gluttonShow\""},
      {"the gluttons' hiding", "goodies/animations.xml", sequence("gluttonHide"), nullptr, nullptr,
       "\"gluttonHide\""},
      {"the menu's hiding", "goodies/animations.xml", sequence("hideMenu"), nullptr, nullptr, "\"hideMenu\""},
      {"the result", "goodies/animations.xml", sequence("win"), nullptr, nullptr, "\"win\""},
      {"a mouth frame", "goodies/layers/gluttonRed.xml", "<obj>goodies/objects/gluttonRed/9.xml</obj>", "gluttonRed",
       "9", "\"9\""},
      {"the pill shadow", "goodies/layers/shadow.xml", "<obj>goodies/objects/shadow/daintyShadow.xml</obj>", "shadow",
       "daintyShadow", "\"daintyShadow\""},
      {"the fading cover", "goodies/layers/background.xml", "<obj>goodies/objects/background/opacity.xml</obj>",
       "background", "opacity", "\"opacity\""},
      {"the result panel", "goodies/layers/win.xml", "<obj>goodies/objects/win/win.xml</obj>", "win", "win",
       "\"win\""},
      {"a whole glutton layer", "goodies/game.xml", "<layer>goodies/layers/gluttonBlue.xml</layer>", "gluttonBlue",
       "hatch", "\"gluttonBlue\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string changed = c.cut.empty() ? std::string() : without(c.file, c.cut);
    if (!c.cut.empty()) {
      ASSERT_NE(changed, without(c.file, "^$")) << "the sample has it";
    }
    const NoSceneCache fromFiles;
    const MissingPiece piece = c.cut.empty() ? MissingPiece(c.file) : MissingPiece(c.file, changed);
    const LogRecorder log;
    openScreen([](Goodies& g) { g.windowResized(1920, 1080); });
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    // The sample content has one set of four pills, red first.
    const auto& pills = match().pills()->pills();
    ASSERT_EQ(pills.size(), 4u);
    if (c.layer != nullptr) {
      ASSERT_EQ(game->gameScene()->findObject(c.layer, c.name), nullptr);
    } else if (c.cut.empty()) {
      ASSERT_EQ(pills[0]->colour, 0);
      ASSERT_FALSE(pills[0]->model.isLoaded());
    }
    play();
    feedAll();
    ASSERT_EQ(match().state(), GoodiesState::Result);
    EXPECT_TRUE(until([&] { return match().state() == GoodiesState::Menu; }));
    const std::vector<std::string> lines = linesNaming(log, c.named);
    EXPECT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
  }
}

}  // namespace
