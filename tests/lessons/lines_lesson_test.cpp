// Lesson 2, lines on the board, over both lesson bases (LearnTask_2 and
// CheckersTask_2) on the generated content and the stepped clock: the
// counting demonstration, the tapping tasks, the building tasks, the single
// completion per task, stage repeats and changes, and the twins' own script
// files and console lines.

#include "BoardLessonFixture.h"
#include "lessons/checkers/CheckersTask_2.h"
#include "lessons/chess/LearnTask_2.h"

using lesson_test::BoardLessonFixture;
using lessons::CheckersTask_2;
using lessons::LearnTask_2;
using lessons::LessonPiece;

namespace {

template <class Lesson>
class LinesLessonTest : public BoardLessonFixture<Lesson> {
 protected:
  // Waits for the building task of that kind with its eight toys beside the board.
  void waitForBuilding(int kind) {
    ASSERT_TRUE(this->until([&] {
      return this->lesson->lineKind == kind && this->lesson->pieces.size() == 8 && this->presentPieces() == 8 &&
             this->lesson->pieces[0]->column == 10;
    }));
  }
  // Drags toy i of the list onto a cell.
  void place(size_t i, int column, int row) {
    LessonPiece* toy = this->lesson->pieces[i];
    this->dragCell(toy->column, toy->row, static_cast<float>(column), static_cast<float>(row));
  }
  // Taps every present piece until the task's "...Done" plays.
  void tapAll() {
    std::vector<LessonPiece*> list = this->lesson->pieces;
    for (LessonPiece* p : list) this->tapCell(p->column, p->row);
  }
};

using LineLessons = ::testing::Types<LearnTask_2, CheckersTask_2>;
TYPED_TEST_SUITE(LinesLessonTest, LineLessons);

}  // namespace

TYPED_TEST(LinesLessonTest, StageOneCountsEightVerticalsEightHorizontalsAndTwentySixDiagonals) {
  auto& lesson = *this->lesson;
  // Column 0 lights up cell by cell from the top.
  ASSERT_TRUE(this->until([&] { return this->markedCells() == 8; }));
  for (const ofVec2f& c : lesson.board->markedCells) EXPECT_EQ(c.x, 0);
  // Each count marks one whole column; the voice says its number.
  ASSERT_TRUE(this->until([&] { return lesson.scriptPlayer.isPlaying("vert_num"); }));
  int columnsShown = 0;
  ASSERT_TRUE(this->until([&] {
    if (this->markedCells() == 8 && lesson.board->markedCells.front().x == columnsShown &&
        lesson.board->markedCells.back().x == columnsShown) {
      ++columnsShown;
    }
    return lesson.scriptPlayer.isPlaying("eightVerts");
  }));
  EXPECT_EQ(columnsShown, 8);
  // The twenty-six diagonals: each count lights one diagonal.
  ASSERT_TRUE(this->until([&] { return lesson.scriptPlayer.isPlaying("diagonal_1"); }, 3000));
  std::vector<size_t> sizes;
  int lastCounter = lesson.counter;
  ASSERT_TRUE(this->until(
      [&] {
        if (lesson.counter != lastCounter && lesson.counter <= 26) {
          lastCounter = lesson.counter;
          sizes.push_back(this->markedCells());
        }
        return lesson.scriptPlayer.isPlaying("allDiagonal");
      },
      3000));
  EXPECT_EQ(sizes, (std::vector<size_t>{2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2}));
  ASSERT_TRUE(this->panelOpens());
  EXPECT_EQ(this->missingAnimations(), std::vector<std::string>{});
}

TYPED_TEST(LinesLessonTest, StageTwoTapsAVerticalAHorizontalAndADiagonal) {
  auto& lesson = *this->lesson;
  this->goToStage(1);
  ASSERT_TRUE(this->until([&] { return lesson.lineKind == 1 && lesson.pieces.size() == 8; }));
  const float column = lesson.pieces[0]->column;
  for (LessonPiece* p : lesson.pieces) EXPECT_EQ(p->column, column);
  for (int i = 0; i < 8; ++i) {
    this->stopSounds();
    LessonPiece* p = lesson.pieces[static_cast<size_t>(i)];
    this->tapCell(p->column, p->row);
    EXPECT_EQ(lesson.counter, 7 - i);
    if (i < 7) {
      bool said = false;
      for (const std::string& v : lessons::lineTapVoices(8 - i)) said = said || this->soundPlaying(v);
      EXPECT_TRUE(said) << i;
    }
  }
  EXPECT_TRUE(lesson.scriptPlayer.isPlaying("takeBatteryVerticalDone"));
  this->tapCell(lesson.pieces[0]->column, lesson.pieces[0]->row);  // a ninth tap finds nothing
  EXPECT_EQ(lesson.counter, 0);

  ASSERT_TRUE(this->until([&] { return lesson.lineKind == 2 && this->presentPieces() == 8; }));
  const float row = lesson.pieces[0]->row;
  for (LessonPiece* p : lesson.pieces) EXPECT_EQ(p->row, row);
  this->tapAll();
  EXPECT_TRUE(lesson.scriptPlayer.isPlaying("takeBatteryHorizontalDone"));

  ASSERT_TRUE(this->until([&] { return lesson.lineKind == 3 && this->presentPieces() > 0; }));
  EXPECT_EQ(static_cast<size_t>(lesson.counter), lesson.pieces.size());
  EXPECT_EQ(this->presentPieces(), lesson.pieces.size()) << "hideToys ended before the diagonal was built";
  this->tapAll();
  EXPECT_TRUE(lesson.scriptPlayer.isPlaying("takeBatteryDiagonalDone"));
  ASSERT_TRUE(this->panelOpens());
  EXPECT_EQ(this->missingAnimations(), std::vector<std::string>{});
}

TYPED_TEST(LinesLessonTest, ADiagonalTaskOfThreeCellsStartsAtGood) {
  auto& lesson = *this->lesson;
  this->goToStage(1);
  lesson.stage = 1;
  this->fireEnd("rechargingDiagonalStart");
  // Whatever diagonal was drawn, a task of three starts at "good" and ends after three taps.
  lesson.clearPieces();
  lesson.counter = 3;
  lesson.lineKind = 3;
  for (int j = 0; j < 3; ++j) {
    auto* toy = new LessonPiece(this->scene.get(), "");
    lesson.pieces.push_back(toy);
    lesson.board->placePiece(toy, j, 2 - j);
    toy->show();
  }
  this->stopSounds();
  this->tapCell(0, 2);
  EXPECT_TRUE(this->soundPlaying("take_battery_good_0") || this->soundPlaying("take_battery_good_1"));
  this->tapCell(1, 1);
  EXPECT_TRUE(this->soundPlaying("take_battery_almost_0") || this->soundPlaying("take_battery_almost_1"));
  this->tapCell(2, 0);
  EXPECT_EQ(lesson.counter, 0);
  EXPECT_TRUE(lesson.scriptPlayer.isPlaying("takeBatteryDiagonalDone"));
  EXPECT_TRUE(lesson.basePlayer.isPlaying("showRight"));
}

TYPED_TEST(LinesLessonTest, StageThreeBuildsAVerticalAHorizontalAndADiagonal) {
  auto& lesson = *this->lesson;
  this->goToStage(2);
  this->waitForBuilding(1);
  // Off the board, and onto a taken cell: back home with "rebound".
  this->stopSounds();
  this->dragTo(10, 0, ofVec2f(200, 500));
  EXPECT_TRUE(this->soundPlaying("rebound"));
  EXPECT_EQ(lesson.pieces[0]->column, 10);
  this->place(0, 2, 0);
  this->stopSounds();
  this->place(1, 2, 0);
  EXPECT_TRUE(this->soundPlaying("rebound"));
  EXPECT_EQ(lesson.pieces[1]->column, 11);
  // A toy on the board moves again to another free cell.
  this->place(0, 3, 0);
  EXPECT_EQ(lesson.pieces[0]->column, 3);
  EXPECT_EQ(lesson.board->pieceAt(2, 0).piece, nullptr);
  // Eight toys over two columns are no vertical.
  for (size_t i = 1; i < 8; ++i) this->place(i, i < 4 ? 3 : 4, static_cast<int>(i < 4 ? i : i - 4));
  EXPECT_FALSE(lesson.scriptPlayer.isPlaying("setToysOnVerticalDone"));
  // Moving the toys of column 4 to column 3 fills it: one completion only.
  for (size_t i = 4; i < 8; ++i) this->place(i, 3, static_cast<int>(i));
  EXPECT_EQ(this->running("setToysOnVerticalDone"), 1u);
  EXPECT_TRUE(lesson.lineDone);
  this->place(7, 5, 5);  // moved out and back while "...Done" runs: no second completion
  this->place(7, 3, 7);
  EXPECT_EQ(this->running("setToysOnVerticalDone"), 1u);

  this->waitForBuilding(2);
  EXPECT_FALSE(lesson.lineDone);
  for (size_t i = 0; i < 8; ++i) this->place(i, static_cast<int>(i), 5);
  EXPECT_EQ(this->running("setToysOnHorizontalDone"), 1u);

  this->waitForBuilding(3);
  // (0, 1) and (1, 0) complete a diagonal at once; the other toys vanish.
  this->place(2, 5, 5);
  this->place(0, 0, 1);
  this->place(1, 1, 0);
  EXPECT_EQ(this->running("setToysOnDiagonalDone"), 1u);
  EXPECT_FALSE(lesson.pieces[0]->isHidden());
  EXPECT_FALSE(lesson.pieces[1]->isHidden());
  for (size_t i = 2; i < 8; ++i) EXPECT_TRUE(lesson.pieces[i]->isHidden()) << i;
  ASSERT_TRUE(this->panelOpens());
  EXPECT_EQ(this->missingAnimations(), std::vector<std::string>{});
}

TYPED_TEST(LinesLessonTest, RepeatsAndChangesLeaveNothingOfTheFormerRun) {
  auto& lesson = *this->lesson;
  // Stage 3, vertical done, then repeated while "setToysOnVerticalDone" runs.
  this->goToStage(2);
  this->waitForBuilding(1);
  for (size_t i = 0; i < 8; ++i) this->place(i, 6, static_cast<int>(i));
  ASSERT_EQ(this->running("setToysOnVerticalDone"), 1u);
  this->goToStage(2);
  for (const std::string& name : TypeParam::stageNames(2)) {
    EXPECT_EQ(this->running(name), name == "setToysOnVerticalStart" ? 1u : 0u) << name;
  }
  EXPECT_TRUE(lesson.pieces.empty());
  this->waitForBuilding(1);
  this->frames(120);
  EXPECT_EQ(lesson.lineKind, 1) << "no old end started the horizontal task";
  EXPECT_EQ(this->presentPieces(), 8u);

  // Stage 1 mid-demonstration, changed to stage 2: the old names are stopped and change nothing.
  this->goToStage(0);
  this->frames(200);
  this->goToStage(1);
  for (const std::string& name : TypeParam::stageNames(0)) EXPECT_EQ(this->running(name), 0u) << name;
  for (const std::string& name : TypeParam::stageNames(0)) this->fireEnd(name);
  for (const std::string& name : TypeParam::stageNames(2)) this->fireEnd(name);
  EXPECT_EQ(this->markedCells(), 0u);
  EXPECT_TRUE(lesson.pieces.empty());
  EXPECT_FALSE(lesson.endPanelOpen);
}

TYPED_TEST(LinesLessonTest, TwinsReadTheirOwnScriptAndNameThemselves) {
  constexpr bool checkers = TestFixture::kCheckers;
  auto& lesson = *this->lesson;
  EXPECT_TRUE(this->printed(checkers ? "CheckersTask_2::setupStage 0" : "LearnTask_2::setupStage 0"));
  EXPECT_FALSE(this->printed(checkers ? "LearnTask_2::setupStage" : "CheckersTask_2::setupStage"));
  // The checkers file paces the lesson more slowly than the chess file.
  AnimationPlayer chessScript;
  chessScript.load("Chess/learns/tasks/animations_task2.xml");
  const int chessLength = chessScript.getTemplate("helloLasts").getDuration();
  EXPECT_GT(chessLength, 0);
  EXPECT_EQ(lesson.scriptPlayer.getTemplate("helloLasts").getDuration() > chessLength, checkers);
}
