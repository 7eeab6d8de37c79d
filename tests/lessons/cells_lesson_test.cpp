// Lesson 1, the board and its cells, over both lesson bases (LearnTask_1 and
// CheckersTask_1) on the generated content and the stepped clock: every
// stage from its set-up to its end panel with taps and drags, stage repeats
// and changes mid-stage, and what differs between the twins.

#include "BoardLessonFixture.h"
#include "lessons/checkers/CheckersTask_1.h"
#include "lessons/chess/LearnTask_1.h"

using lesson_test::BoardLessonFixture;
using lessons::CheckersTask_1;
using lessons::LearnTask_1;
using lessons::LessonPiece;

namespace {

template <class Lesson>
class CellsLessonTest : public BoardLessonFixture<Lesson> {
 protected:
  using Fixture = BoardLessonFixture<Lesson>;
  // The pieces (not hidden) standing on light or on dark cells.
  std::vector<LessonPiece*> present(bool light) {
    std::vector<LessonPiece*> found;
    for (LessonPiece* p : this->lesson->pieces) {
      bool isLight = (static_cast<int>(p->column) + static_cast<int>(p->row)) % 2 == 0;
      if (!p->isHidden() && isLight == light) found.push_back(p);
    }
    return found;
  }
  void tapPiece(const LessonPiece* p) { this->tapCell(p->column, p->row); }
  // Runs stage 1 (index 1) up to the given sub-task with its six pieces out.
  void reachSubTask(int subTask) {
    this->goToStage(1);
    ASSERT_TRUE(this->until([&] { return this->lesson->subTask == 1 && this->lesson->pieces.size() == 6; }));
    for (int task = 1; task < subTask; ++task) {
      if (task == 1) {
        for (size_t i = 0; i < 6; ++i) tapPiece(this->lesson->pieces[i]);
      } else {
        for (LessonPiece* p : present(true)) tapPiece(p);
      }
      ASSERT_TRUE(this->until([&] { return this->lesson->subTask == task + 1 && this->presentPieces() == 6; }));
    }
  }
};

using Lessons = ::testing::Types<LearnTask_1, CheckersTask_1>;
TYPED_TEST_SUITE(CellsLessonTest, Lessons);

}  // namespace

TYPED_TEST(CellsLessonTest, StageOneLightsTheLightThenTheDarkCellsAndEndsWithThePanel) {
  auto& lesson = *this->lesson;
  EXPECT_TRUE(this->printed("LearnTask_1 stage 0 setup"));
  EXPECT_TRUE(this->printed("LearnTask_1 stage 0 setuped"));
  this->tapCell(3, 3);  // no task in this stage
  ASSERT_TRUE(this->until([&] { return this->markedCells() == 32; }));
  for (const ofVec2f& c : lesson.board->markedCells) EXPECT_EQ((static_cast<int>(c.x + c.y)) % 2, 0);
  ASSERT_TRUE(this->until([&] { return this->markedCells() == 0; }));
  ASSERT_TRUE(this->until([&] { return this->markedCells() == 32; }));
  for (const ofVec2f& c : lesson.board->markedCells) EXPECT_EQ((static_cast<int>(c.x + c.y)) % 2, 1);
  // The near right corner (h1) lights up, then the panel opens.
  ASSERT_TRUE(this->until([&] { return this->markedCells() == 1; }));
  EXPECT_EQ(lesson.board->markedCells.front(), ofVec2f(7, 7));
  ASSERT_TRUE(this->panelOpens());
  EXPECT_TRUE(lesson.pieces.empty());
  EXPECT_EQ(this->missingAnimations(), std::vector<std::string>{});
}

// Stage 1 is a demonstration without a task: its end panel opens by itself
// when "end_stage_0" ends, once; the one opening writes its console line
// twice (the line is written twice by design) and nothing opens it again
// while it waits for the child.
TYPED_TEST(CellsLessonTest, StageOneEndPanelOpensByItselfOnce) {
  auto& lesson = *this->lesson;
  int panelBackgrounds = 0;
  int endsOfTheStage = 0;
  auto countBase = [&](Animation& a) { panelBackgrounds += a.name == "show_end_task_bgr"; };
  auto countScript = [&](Animation& a) {
    // Runs after the lesson's own listener: the stage's end has opened it.
    if (a.name == "end_stage_0") {
      ++endsOfTheStage;
      EXPECT_TRUE(lesson.endPanelOpen);
    }
  };
  EXPECT_FALSE(lesson.endPanelOpen);
  struct Counter {
    std::function<void(Animation&)> f;
    void on(Animation& a) { f(a); }
  } base{countBase}, script{countScript};
  ofAddListener(lesson.basePlayer.endEvent, &base, &Counter::on);
  ofAddListener(lesson.scriptPlayer.endEvent, &script, &Counter::on);
  ASSERT_TRUE(this->panelOpens());
  EXPECT_EQ(endsOfTheStage, 1);
  this->frames(1200);  // twenty seconds with the panel waiting
  ofRemoveListener(lesson.basePlayer.endEvent, &base, &Counter::on);
  ofRemoveListener(lesson.scriptPlayer.endEvent, &script, &Counter::on);
  EXPECT_TRUE(lesson.endPanelOpen);
  EXPECT_EQ(endsOfTheStage, 1);
  EXPECT_EQ(panelBackgrounds, 1);
  EXPECT_EQ(this->printedCount("show_end_task_bgr\nshow_end_task_bgr\n"), 1u);
  EXPECT_EQ(this->printedCount("show_end_task_bgr"), 2u);
}

TYPED_TEST(CellsLessonTest, StageTwoCollectsBatteriesThenTapsToysOnLightAndOnDarkCells) {
  auto& lesson = *this->lesson;
  this->goToStage(1);
  ASSERT_TRUE(this->until([&] { return lesson.subTask == 1 && lesson.pieces.size() == 6; }));
  EXPECT_EQ(this->present(true).size(), 3u);
  EXPECT_EQ(this->present(false).size(), 3u);
  // The ladder: each battery its praise, the sixth the praise rays.
  const char* first[] = {"take_battery_oh_0", "take_battery_good_", "take_battery_fine_", "take_battery_good_",
                         "take_battery_almost_"};
  for (int i = 0; i < 6; ++i) {
    this->stopSounds();
    this->tapCell(8, 3);  // beside the board: nothing
    LessonPiece* battery = lesson.pieces[static_cast<size_t>(i)];
    this->tapPiece(battery);
    EXPECT_TRUE(battery->isHidden());
    EXPECT_EQ(lesson.batteriesLeft, 5 - i);
    EXPECT_TRUE(this->soundPlaying("element"));
    if (i < 5) {
      bool said = false;
      for (const std::string& v : lessons::batteryVoices(6 - i)) said = said || this->soundPlaying(v);
      EXPECT_TRUE(said) << "battery " << i << " " << first[i];
    } else {
      EXPECT_TRUE(lesson.basePlayer.isPlaying("showRight"));
      EXPECT_TRUE(lesson.scriptPlayer.isPlaying("takeBatteryDone"));
    }
  }
  this->tapPiece(lesson.pieces[0]);  // a collected battery counts no more
  EXPECT_EQ(lesson.batteriesLeft, 0);

  ASSERT_TRUE(this->until([&] { return lesson.subTask == 2 && this->presentPieces() == 6; }));
  for (LessonPiece* dark : this->present(false)) {
    this->stopSounds();
    this->tapPiece(dark);
    EXPECT_TRUE(this->soundPlaying("wrong"));
    EXPECT_FALSE(dark->isHidden());
  }
  EXPECT_EQ(lesson.lightTargetsLeft, 3);
  for (LessonPiece* light : this->present(true)) this->tapPiece(light);
  EXPECT_EQ(lesson.lightTargetsLeft, 0);
  EXPECT_TRUE(lesson.scriptPlayer.isPlaying("toysWhiteCellsDone"));

  ASSERT_TRUE(this->until([&] { return lesson.subTask == 3 && this->presentPieces() == 6; }));
  this->stopSounds();
  this->tapPiece(this->present(true).front());
  EXPECT_TRUE(this->soundPlaying("wrong"));
  for (LessonPiece* dark : this->present(false)) this->tapPiece(dark);
  EXPECT_EQ(lesson.darkTargetsLeft, 0);
  ASSERT_TRUE(this->panelOpens());
  EXPECT_EQ(this->missingAnimations(), std::vector<std::string>{});
}

TYPED_TEST(CellsLessonTest, StageThreePlacesBugsOnDarkAndButterfliesOnLightCells) {
  auto& lesson = *this->lesson;
  this->goToStage(2);
  ASSERT_EQ(lesson.pieces.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(lesson.pieces[i]->sprite->getName(), i % 2 == 0 ? "bug" : "butterfly");
    EXPECT_FLOAT_EQ(lesson.pieces[i]->row, 1.2f * i);
  }
  LessonPiece* bug = lesson.pieces[0];
  // A bug on a light cell, and a bug off the board (below the tutor, clear
  // of the controls), jump back with "rebound".
  for (ofVec2f target : {this->cellPoint(0, 0), ofVec2f(460, 1040)}) {
    this->stopSounds();
    this->dragTo(bug->column, bug->row, target);
    EXPECT_TRUE(this->soundPlaying("rebound"));
    EXPECT_EQ(bug->column, 10);
    EXPECT_EQ(bug->row, 0);
    EXPECT_EQ(lesson.selectedPiece, nullptr);
  }
  const std::pair<int, int> dark[] = {{1, 0}, {3, 0}, {5, 0}}, light[] = {{0, 0}, {2, 0}, {4, 0}};
  for (int i = 0; i < 3; ++i) {
    LessonPiece* b = lesson.pieces[2 * i];
    LessonPiece* f = lesson.pieces[2 * i + 1];
    this->dragCell(b->column, b->row, dark[i].first, dark[i].second);
    EXPECT_EQ(b->column, dark[i].first);
    EXPECT_FALSE(lesson.endPanelOpen);
    this->dragCell(f->column, f->row, light[i].first, light[i].second);
    EXPECT_EQ(f->row, light[i].second);
  }
  EXPECT_EQ(lesson.darkTargetsLeft, 0);
  EXPECT_EQ(lesson.lightTargetsLeft, 0);
  // A placed animal can no longer be picked up.
  this->dragCell(1, 0, 7, 7);
  EXPECT_EQ(bug->column, 1);
  EXPECT_TRUE(lesson.scriptPlayer.isPlaying("bugs_and_butterfly_end"));
  ASSERT_TRUE(this->panelOpens());
  EXPECT_EQ(this->missingAnimations(), std::vector<std::string>{});
}

TYPED_TEST(CellsLessonTest, ARepeatedStageStartsFreshAndLeavesNoOldEndRunning) {
  auto& lesson = *this->lesson;
  this->frames(20);
  this->goToStage(0);  // repeat stage 1 mid-way
  for (const std::string& name : TypeParam::stageNames(0)) {
    EXPECT_LE(this->running(name), 1u) << name;
  }
  EXPECT_EQ(this->running("end_stage_0"), 1u);
  EXPECT_EQ(this->running("rightBoard"), 1u);

  // Stage 2 after the last battery: its end ("takeBatteryDone") is stopped with the stage.
  this->goToStage(1);
  ASSERT_TRUE(this->until([&] { return lesson.subTask == 1 && lesson.pieces.size() == 6; }));
  for (size_t i = 0; i < 6; ++i) this->tapPiece(lesson.pieces[i]);
  ASSERT_EQ(this->running("takeBatteryDone"), 1u);
  this->goToStage(1);
  EXPECT_EQ(this->running("takeBatteryDone"), 0u);
  ASSERT_TRUE(this->until([&] { return lesson.subTask == 1 && lesson.pieces.size() == 6; }));
  this->frames(120);
  EXPECT_EQ(lesson.subTask, 1) << "no old end built the toys' board";
  EXPECT_EQ(lesson.pieces.size(), 6u);
}

TYPED_TEST(CellsLessonTest, AfterAStageChangeTheOldStagesNamesChangeNothing) {
  auto& lesson = *this->lesson;
  this->frames(60);
  this->goToStage(2);
  for (const std::string& name : TypeParam::stageNames(0)) EXPECT_EQ(this->running(name), 0u) << name;
  for (const std::string& name : TypeParam::stageNames(1)) this->fireEnd(name);
  for (const std::string& name : TypeParam::stageNames(0)) this->fireEnd(name);
  EXPECT_EQ(this->markedCells(), 0u);
  EXPECT_FALSE(lesson.endPanelOpen);
  EXPECT_EQ(lesson.subTask, 0);
  ASSERT_EQ(lesson.pieces.size(), 6u);
  EXPECT_EQ(lesson.pieces[5]->sprite->getName(), "butterfly");
}

TYPED_TEST(CellsLessonTest, TwinDifferences) {
  auto& lesson = *this->lesson;
  constexpr bool checkers = TestFixture::kCheckers;
  // Both read the chess lesson's script.
  EXPECT_TRUE(lesson.scriptPlayer.hasTemplate("showWhiteCells"));
  EXPECT_TRUE(lesson.scriptPlayer.hasTemplate("bugsAndButterflyEnd"));
  this->goToStage(1);
  EXPECT_TRUE(this->printed("LearnTask_1 stage 0 destoy"));
  EXPECT_EQ(this->printed("LearnTask_1 stage 0 destoyed"), !checkers);
  // The praise rays turn with the family's own angle.
  lessons::LearnTask::winRaysAngle = 100;
  lessons::LearnTaskCheckers::winRaysAngle = 200;
  lesson.showRight();
  ASSERT_TRUE(this->until([&] { return lesson.winValue > 0; }));
  for (int i = 0; i < 30; ++i) {
    this->frame();
    lesson.draw();
  }
  EXPECT_NEAR(lessons::LearnTask::winRaysAngle, checkers ? 100 : 115, 0.01);
  EXPECT_NEAR(lessons::LearnTaskCheckers::winRaysAngle, checkers ? 215 : 200, 0.01);
}

TYPED_TEST(CellsLessonTest, BatteriesWithoutTheirPictureAreCollectedAsUsual) {
  auto& lesson = *this->lesson;
  lesson.learnLayer = nullptr;  // every object of layer "learn" missing for the lesson, "battery" among them
  this->goToStage(1);
  ASSERT_TRUE(this->until([&] { return lesson.subTask == 1 && lesson.pieces.size() == 6; }));
  for (LessonPiece* battery : lesson.pieces) {
    EXPECT_EQ(battery->element, nullptr);
    this->tapPiece(battery);
  }
  lesson.draw();  // nothing drawn for them, nothing dereferenced
  EXPECT_EQ(lesson.batteriesLeft, 0);
  ASSERT_TRUE(this->until([&] { return lesson.subTask == 2 && this->presentPieces() == 6; }));
}
