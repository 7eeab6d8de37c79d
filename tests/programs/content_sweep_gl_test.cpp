// Every built game of the table of games on its own generated sample
// content, in this process with a GL context (GameRunFixture.h): started as
// the program starts it, its scenes loaded fully, then a few frames with
// mouse taps and touches spread over the screen. A game whose content writer and class disagree names a layer,
// object or animation the content lacks, and the log says so: any
// "no layer", "no object", "Not found animation" or "Unknown effect" line
// fails the game's case.

#include "tests/programs/GameRunFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game_run::builtTypes;

// Lines that mean the content and the code disagree.
const char* const kMismatches[] = {"no layer", "no object", "Not found animation", "Unknown effect"};

class ContentSweepBase : public game_run::GameRunFixture {
 protected:
  // The game started, loaded, tapped; the lines where the content lacked
  // what it asked for.
  std::vector<std::string> sweep(const std::string& type) {
    LogRecorder log;
    start(type);
    if (::testing::Test::HasFatalFailure()) return {};
    EXPECT_TRUE(loadFully()) << "the scenes did not finish loading";
    frames(30);
    // A tap may open a screen with scenes of its own (a lesson, a map).
    tapAround();
    return mismatches(log);
  }

  std::vector<std::string> mismatches(const LogRecorder& log) const {
    std::vector<std::string> found;
    for (const std::string& line : log.lines()) {
      for (const char* text : kMismatches) {
        if (line.find(text) != std::string::npos) {
          found.push_back(line);
          break;
        }
      }
    }
    return found;
  }
};

}  // namespace

class ContentSweep : public ContentSweepBase, public ::testing::WithParamInterface<std::string> {};

TEST_P(ContentSweep, LoadsItsScenesAndTakesTapsWithEveryNameItUsesInItsContent) {
  ASSERT_NO_FATAL_FAILURE(prepare(GetParam()));
  const std::vector<std::string> found = sweep(GetParam());
  std::string lines;
  for (const std::string& line : found) lines += "  " + line + "\n";
  EXPECT_TRUE(found.empty()) << GetParam() << ": the content lacks what the game asks for:\n" << lines;
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, ContentSweep, ::testing::ValuesIn(builtTypes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The sweep sees a mismatch: the robot game's content without one of the
// layers its class looks up.
TEST_F(ContentSweepBase, ALayerTheContentLacksIsReported) {
  ASSERT_NO_FATAL_FAILURE(prepare("robby", "Robby/layers/main_menu.xml"));
  const std::vector<std::string> found = sweep("robby");
  ASSERT_FALSE(found.empty());
  EXPECT_NE(found.front().find("no layer \"main_menu\""), std::string::npos) << found.front();
}
