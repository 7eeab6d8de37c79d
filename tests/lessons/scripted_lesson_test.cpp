// The scripted lesson's shared input and frame hooks, on a lesson of its own
// over the queen lesson's generated script: a press picks the first piece
// under the finger that the lesson takes, only while the lesson lets pieces
// move, and tells the lesson; a drag moves the picked piece only then; every
// frame of a running record reaches the lesson.

#include "PieceLessonTestSupport.h"
#include "lessons/chess/PieceLessonParts.h"
#include "lessons/core/ScriptedLesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lessons::LessonPiece;

namespace {

class HookLesson : public lessons::ScriptedLesson<lessons::LearnTask> {
 public:
  HookLesson() : ScriptedLesson("Chess/learns/tasks/animations_task8.xml", "", 1) {}

  bool moving = false;
  int takenKind = lessons::kKindWhiteRook;
  std::vector<LessonPiece*> picked;
  std::vector<std::string> frames;

 protected:
  bool dragRunning() const override { return moving; }
  bool pickable(const LessonPiece& piece) const override { return piece.kind == takenKind; }
  void pickedUp(LessonPiece& piece) override { picked.push_back(&piece); }
  void scriptUpdated(Animation& animation) override { frames.push_back(animation.name); }
};

class ScriptedLessonHooks : public lesson_test::PieceLessonFixture<HookLesson> {
 protected:
  void press(float column, float row) {
    const ofVec2f p = cellPoint(column, row);
    lesson->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  void dragTo(float column, float row) {
    const ofVec2f p = cellPoint(column, row);
    lesson->mouseDragged(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
};

}  // namespace

TEST_F(ScriptedLessonHooks, APressPicksTheFirstTakenPieceUnderTheFingerOnlyWhilePiecesMove) {
  // Two pieces drawn on one cell, the knight first in the list.
  LessonPiece* knight = lessons::setPiece(*lesson, "whiteKnight", lessons::kKindWhiteKnight, 4, 4);
  LessonPiece* rook = lessons::setPiece(*lesson, "whiteRook", lessons::kKindWhiteRook, 4, 4);
  struct Case {
    bool moving;
    int taken;
    float column;
    LessonPiece* picked;
  } const cases[] = {
      {false, lessons::kKindWhiteRook, 4, nullptr}, {true, lessons::kKindWhiteRook, 4, rook},
      {true, lessons::kKindWhiteKnight, 4, knight}, {true, lessons::kKindWhiteQueen, 4, nullptr},
      {true, lessons::kKindWhiteRook, 0, nullptr},
  };
  for (const Case& c : cases) {
    lesson->selectedPiece = nullptr;
    lesson->picked.clear();
    lesson->moving = c.moving;
    lesson->takenKind = c.taken;
    press(c.column, 4);
    EXPECT_EQ(lesson->selectedPiece, c.picked) << c.moving << " " << c.taken << " " << c.column;
    EXPECT_EQ(lesson->picked, c.picked ? std::vector<LessonPiece*>{c.picked} : std::vector<LessonPiece*>{});
  }
}

TEST_F(ScriptedLessonHooks, ADragMovesThePickedPieceOnlyWhilePiecesMove) {
  LessonPiece* rook = lessons::setPiece(*lesson, "whiteRook", lessons::kKindWhiteRook, 4, 4);
  lesson->moving = true;
  press(4, 4);
  ASSERT_EQ(lesson->selectedPiece, rook);
  dragTo(6, 2);
  EXPECT_NEAR(rook->column, 6, 1);
  EXPECT_NEAR(rook->row, 2, 1);
  const float column = rook->column, row = rook->row;
  lesson->moving = false;
  dragTo(1, 7);
  EXPECT_EQ(rook->column, column);
  EXPECT_EQ(rook->row, row);
}

TEST_F(ScriptedLessonHooks, EveryFrameOfARunningRecordReachesTheLesson) {
  lesson->scriptPlayer.play("queen_2_1_show", "queen_2_1_show");
  ASSERT_TRUE(until([&] { return !lesson->scriptPlayer.isPlaying("queen_2_1_show", false); }));
  ASSERT_FALSE(lesson->frames.empty());
  for (const std::string& name : lesson->frames) EXPECT_EQ(name, "queen_2_1_show");
}
