// The stage runner on a lesson without a script of its own: the records a
// stage starts (its first or its repeat record, then the further ones under
// their own templates, in order) and a stage that stops its names whole.

#include "StubLesson.h"
#include "lessons/core/LessonStages.h"
#include "ofLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using lessons::LessonStage;
using lessons::StageRunner;
using lessons::stageStoppingNames;

namespace {

// Keeps every message whatever its level, so that a test can ask afterwards whether a template was
// reported as missing.
class LogLines : public ofBaseLoggerChannel {
 public:
  void log(ofLogLevel, const std::string&, const std::string& message) override { lines.push_back(message); }
  std::vector<std::string> lines;
};

class StageRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousLogger = ofGetLoggerChannel();
    logs = std::make_shared<LogLines>();
    // Set before the templates are fetched and the tests play anything, so that no message is
    // missed.
    ofSetLoggerChannel(logs);
    // Templates the stages below play; "a" has none of its own.
    for (const char* name : {"first", "again", "templateOfA", "b"}) lesson.scriptPlayer.getTemplate(name);
  }
  // The logger channel is global: without this, later tests would go on writing into the lines of
  // this one.
  void TearDown() override {
    if (previousLogger) ofSetLoggerChannel(previousLogger);
  }

  // Keeps the player's own order, on which the checks of the starting order rest.
  std::vector<std::string> running() const {
    std::vector<std::string> names;
    for (const Animation& animation : lesson.scriptPlayer.getAnimations()) names.push_back(animation.name);
    return names;
  }
  // Compares whole lines, so the text here must stay the same as the player's message word for
  // word. The tests expect only false from it and would not notice a difference.
  bool reportedMissing(const std::string& templateName) const {
    return std::find(logs->lines.begin(), logs->lines.end(), "Not found animation: " + templateName) !=
           logs->lines.end();
  }

  lesson_test::ChessStub lesson;
  // Built from lesson, which therefore has to be declared first: members are constructed in the
  // order of their declaration.
  StageRunner runner{lesson, ""};
  std::shared_ptr<ofBaseLoggerChannel> previousLogger;
  std::shared_ptr<LogLines> logs;
};

}  // namespace

TEST_F(StageRunnerTest, AStageStartsItsFirstRecordThenTheFurtherOnesUnderTheirTemplates) {
  LessonStage withFirst = stageStoppingNames("first", {});
  withFirst.onRepeat = "again";
  withFirst.alsoStarted = {{"a", "templateOfA"}, {"b", ""}};
  // An empty first name and no repeat record: both ways of starting this stage must give the
  // further records alone.
  LessonStage onlyFurther = stageStoppingNames("", {});
  onlyFurther.alsoStarted = withFirst.alsoStarted;
  runner.setStages({withFirst, onlyFurther});
  struct Case {
    int stage;
    bool entry;
    std::vector<std::string> started;
  } const cases[] = {
      {0, false, {"first", "a", "b"}},
      {0, true, {"again", "a", "b"}},
      {1, false, {"a", "b"}},
      {1, true, {"a", "b"}},
      {2, false, {}},
  };
  for (const Case& c : cases) {
    // Emptied for each case, as the records of the case before would otherwise be listed too.
    // Stage 2 lies past the two stages set and must start nothing.
    lesson.scriptPlayer.getAnimations().clear();
    runner.start(c.stage, c.entry);
    EXPECT_EQ(running(), c.started) << "stage " << c.stage << (c.entry ? " repeated" : "");
  }
  // "a" played its own template, "b" the one of its name; an empty first
  // record is not played.
  for (const char* name : {"a", "templateOfA", "b", "first", "again", ""}) EXPECT_FALSE(reportedMissing(name)) << name;
}

TEST_F(StageRunnerTest, AStageStoppingItsNamesWholeStopsEveryRecordOfThoseNamesAndNoOther) {
  runner.setStages({stageStoppingNames("first", {"a", "b"})});
  // All six play the same template, so only their names can tell them apart: "c" stays although
  // its template is "b", and "ab" stays although it begins with "a". Names that occur twice must
  // go both times.
  for (const char* name : {"a", "b", "a", "ab", "c", "b"}) lesson.scriptPlayer.play(name, "b");
  runner.stop(0);
  EXPECT_EQ(running(), (std::vector<std::string>{"ab", "c"}));
  runner.stop(1);  // no such stage: nothing stops
  EXPECT_EQ(running(), (std::vector<std::string>{"ab", "c"}));
}

TEST_F(StageRunnerTest, TaskRowsSayTheirVoiceLayTheirBoardAndSetTheirStep) {
  lessons::ScriptRows rows;
  std::vector<std::pair<int, int>> laid;  // task, step while laying
  // Tasks 3 to 5, both included, make three rows, and 6 is added to the task to get its step, so
  // task 3 sets step 9. The callback notes the step it sees while laying the board.
  lessons::addTaskRows(rows, lesson, "topic_3_", 3, 5, 6, [&](int task) { laid.push_back({task, lesson.step}); });
  ASSERT_EQ(rows.size(), 3u);
  struct Case {
    size_t row;
    const char* name;
    int task;
  } const cases[] = {{0, "topic_3_3_start", 3}, {1, "topic_3_4_start", 4}, {2, "topic_3_5_start", 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(rows[c.row].name, c.name);
    // Back to 0, so that the 0 noted by the callback proves the board is laid before the row sets
    // its step. Otherwise the step of the row before would show.
    lesson.step = 0;
    laid.clear();
    rows[c.row].act();
    EXPECT_EQ(laid, (std::vector<std::pair<int, int>>{{c.task, 0}})) << c.name;
    EXPECT_EQ(lesson.step, c.task + 6) << c.name;
  }
}

TEST_F(StageRunnerTest, RowsThatEndInFurtherRecordsStartThemInTheirOrder) {
  struct Case {
    lessons::ScriptRow row;
    std::vector<std::string> started;
  } const cases[] = {
      {lessons::sayThenPlay(lesson, "x", "voice", false, "b"), {"b"}},
      {lessons::sayThenPlayAll(lesson, "x", "voice", true, {"b", "first", "again"}), {"b", "first", "again"}},
      {lessons::hideThenPlay(lesson, "x", "again"), {"again"}},
  };
  for (const Case& c : cases) {
    lesson.scriptPlayer.getAnimations().clear();
    // The row's own name "x" must not appear among the running records: acting starts just the
    // further ones, in the order given.
    c.row.act();
    EXPECT_EQ(running(), c.started);
  }
}
