// The puzzle board on its own: cutting, the seeded scatter, touches, the
// pull into cells, the score and its events. Pieces fly in on the stepped
// clock until the board takes touches.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/pictures/puzzles/PuzzleBoard.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/SampleContent.h"

namespace {

inline ::testing::Environment* const kContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("puzzles"));

using pictures::puzzles::PuzzleBoard;
using pictures::puzzles::PuzzlePiece;

class PuzzleBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    picture.allocate(1068, 1068, OF_IMAGE_COLOR);
    listeners.push_back(board.completed.newListener([this] { ++completed; }));
    listeners.push_back(board.pieceAttached.newListener([this] { ++attached; }));
    listeners.push_back(board.hidden.newListener([this] { ++hidden; }));
  }
  void setup(int side, unsigned seed = 5) {
    ofSeedRandom(seed);
    board.setup(&picture, nullptr, 426, 6, side, side, 1068, 1068, 1920, 1080);
  }
  void frame() {
    clock.stepFrame(60);
    board.update();
  }
  bool until(PuzzleBoard::State state, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && board.state() != state; ++i) frame();
    return board.state() == state;
  }
  void play(int side) {
    setup(side);
    board.start();
    ASSERT_TRUE(until(PuzzleBoard::State::Playing));
  }
  // Puts a piece at a place without a touch, as a drop would leave it.
  void place(PuzzlePiece& piece, float x, float y) {
    piece.x = piece.targetX = x;
    piece.y = piece.targetY = y;
    piece.rect.set(x, y, piece.width(), piece.height());
  }
  // Moves a piece by dragging it from its centre to its centre + d.
  void drag(int index, ofVec2f d, int id = 1) {
    const ofVec2f from = board.pieces()[index].centre();
    board.touchDown(from.x, from.y, id);
    frame();
    board.touchMoved(from.x + d.x, from.y + d.y, id);
    frame();
    board.touchUp(from.x + d.x, from.y + d.y, id);
  }
  const pictures::puzzles::PuzzleCell& cellOf(const PuzzlePiece& p) {
    for (const auto& c : board.cells()) {
      if (c.column == p.column && c.row == p.row) return c;
    }
    return board.cells().front();
  }

  ofManualClock clock;
  ofImage picture;
  PuzzleBoard board;
  std::vector<ofEventListener> listeners;
  int completed = 0, attached = 0, hidden = 0;
};

TEST_F(PuzzleBoardTest, EachLevelCutsItsGridWithItsSnapRadius) {
  struct Case {
    int side;
    float pieceSide, radius;
  };
  for (const Case& c : {Case{2, 534, 70}, Case{3, 356, 70}, Case{4, 267, 53.4f}, Case{6, 178, 35.6f}}) {
    SCOPED_TRACE(c.side);
    setup(c.side);
    EXPECT_FLOAT_EQ(board.pieceWidth(), c.pieceSide);
    EXPECT_NEAR(board.snapRadius(), c.radius, 1e-4);
    ASSERT_EQ(board.cells().size(), static_cast<size_t>(c.side * c.side));
    // Column-major: all rows of column 0 first; piece i belongs in cell i.
    EXPECT_EQ(board.cells()[1].column, 0);
    EXPECT_EQ(board.cells()[1].row, 1);
    EXPECT_FLOAT_EQ(board.cells().back().rect.x, 426 + (c.side - 1) * c.pieceSide);
    for (const PuzzlePiece& p : board.pieces()) {
      EXPECT_EQ(p.state, PuzzlePiece::State::Hidden);
      EXPECT_EQ(p.alpha, 0);
    }
  }
}

// The scatter by hand from the seed: set-up positions (x, then y, per
// piece), then the targets. A coordinate is drawn 200 px in from the area's
// edges, but never so far that the piece would hang off the area (on 1920 x
// 1080 only 6 x 6 pieces fit the whole 200..edge - 200 range); a target
// whose centre still leaves the area (a piece over twice the area's size)
// moves by a quarter of the area toward the top-left.
TEST_F(PuzzleBoardTest, TheScatterRepeatsWithTheSeedDrawingXBeforeY) {
  struct Case {
    int side, areaWidth;
    bool shifts;
  };
  auto spot = [](float area, float piece) {
    const float far = std::max(std::min(area - 200, area - piece), 0.0f);
    return ofRandom(std::min(200.0f, far), far);
  };
  for (const Case& c : {Case{6, 1920, false}, Case{3, 1920, false}, Case{2, 1920, false}, Case{1, 500, true}}) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.areaWidth));
    LogRecorder log;
    ofSeedRandom(42);
    board.setup(&picture, nullptr, 0, 0, c.side, c.side, 1068, 1068, c.areaWidth, 1080);
    board.start();
    const float size = 1068.0f / c.side, half = size / 2;
    ofSeedRandom(42);
    const int n = c.side * c.side;
    for (int i = 0; i < n; ++i) {
      const float x = spot(c.areaWidth, size), y = spot(1080, size);
      EXPECT_FLOAT_EQ(board.pieces()[i].x, x) << i;
      EXPECT_FLOAT_EQ(board.pieces()[i].y, y) << i;
    }
    int shifted = 0;
    for (int i = 0; i < n; ++i) {
      float x = spot(c.areaWidth, size), y = spot(1080, size);
      if (!(x + half > 0 && x + half < c.areaWidth && y + half > 0 && y + half < 1080)) {
        x -= c.areaWidth / 4, y -= 270;
        ++shifted;
      } else {
        EXPECT_LE(x + size, c.areaWidth) << i;
        EXPECT_LE(y + size, 1080) << i;
      }
      EXPECT_FLOAT_EQ(board.pieces()[i].targetX, x) << i;
      EXPECT_FLOAT_EQ(board.pieces()[i].targetY, y) << i;
    }
    EXPECT_EQ(shifted > 0, c.shifts);
    EXPECT_EQ(log.count("correct target pos! "), shifted);
  }
}

TEST_F(PuzzleBoardTest, TouchesCountOnlyWhilePlayingAndBeforeTheScoreIsFull) {
  setup(2);
  board.start();
  frame();
  const ofVec2f at = board.pieces()[0].centre();
  board.touchDown(at.x, at.y, 1);
  EXPECT_EQ(board.touchCount(), 0u) << "pieces still fly in";
  board.touchUp(at.x, at.y, 1);
  ASSERT_TRUE(until(PuzzleBoard::State::Playing));
  for (PuzzlePiece& p : board.pieces()) {
    p.fresh = false;
    place(p, cellOf(p).rect.x, cellOf(p).rect.y);
  }
  frame();
  EXPECT_EQ(board.score(), 100);
  const ofVec2f c = board.pieces()[0].centre();
  board.touchDown(c.x, c.y, 2);
  EXPECT_EQ(board.touchCount(), 0u) << "the picture is made";
}

TEST_F(PuzzleBoardTest, AFreshPieceIsNeverPulledAndATouchEndsThatProtection) {
  play(2);
  PuzzlePiece& piece = board.pieces()[0];
  const auto& cell = cellOf(piece);
  place(piece, cell.rect.x + 30, cell.rect.y + 30);
  frame();
  EXPECT_FLOAT_EQ(piece.x, cell.rect.x + 30) << "never touched: stays";
  board.touchDown(piece.centre().x, piece.centre().y, 4);
  board.touchUp(piece.centre().x, piece.centre().y, 4);
  EXPECT_FALSE(piece.fresh);
  frame();
  EXPECT_LT(piece.x, cell.rect.x + 30) << "touched once: pulled in";
}

TEST_F(PuzzleBoardTest, ADropSixtyPixelsFromItsCellIsPulledInOnTwoByTwoButNotOnSixBySix) {
  for (int side : {2, 6}) {
    SCOPED_TRACE(side);
    play(side);
    PuzzlePiece& piece = board.pieces()[0];
    piece.fresh = false;
    const auto& cell = cellOf(piece);
    place(piece, cell.rect.x + 60, cell.rect.y);
    for (int i = 0; i < 60; ++i) frame();
    if (side == 2) {
      EXPECT_NEAR(piece.x, cell.rect.x, 0.05f);
    } else {
      EXPECT_FLOAT_EQ(piece.x, cell.rect.x + 60);
    }
  }
}

TEST_F(PuzzleBoardTest, PieceAttachedOncePerSettling) {
  play(2);
  PuzzlePiece& piece = board.pieces()[1];
  piece.fresh = false;
  const auto& cell = cellOf(piece);
  place(piece, cell.rect.x + 40, cell.rect.y + 20);
  for (int i = 0; i < 80; ++i) frame();
  EXPECT_EQ(attached, 1);
  // Dragged more than 2 px away and dropped back: settles, and fires again.
  drag(1, ofVec2f(45, 0));
  for (int i = 0; i < 80; ++i) frame();
  EXPECT_EQ(attached, 2);
}

TEST_F(PuzzleBoardTest, TheLastPieceOfThreeByThreeTurnsEightyEightIntoOneHundredOnce) {
  play(3);
  auto& pieces = board.pieces();
  for (size_t i = 0; i + 1 < pieces.size(); ++i) {
    pieces[i].fresh = false;
    place(pieces[i], cellOf(pieces[i]).rect.x, cellOf(pieces[i]).rect.y);
  }
  PuzzlePiece& last = pieces.back();
  place(last, 300, 300);
  last.fresh = false;
  frame();
  EXPECT_EQ(board.score(), 88);
  EXPECT_EQ(completed, 0);
  place(last, cellOf(last).rect.x, cellOf(last).rect.y);
  frame();
  EXPECT_EQ(board.score(), 100);
  EXPECT_EQ(board.state(), PuzzleBoard::State::Completed);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(completed, 1);
}

TEST_F(PuzzleBoardTest, TwoTouchesOnOnePieceTheSecondHoldsNothingButLiftsIt) {
  play(3);
  // Two pieces on one place: the later in draw order is on top.
  auto& pieces = board.pieces();
  place(pieces[2], 600, 300);
  place(pieces[5], 600, 300);
  const ofVec2f c = pieces[5].centre();
  board.touchDown(c.x, c.y, 1);
  EXPECT_TRUE(pieces[5].held);
  EXPECT_FALSE(pieces[2].fresh) << "every piece under the point loses its protection";
  board.touchDown(c.x, c.y, 2);
  EXPECT_EQ(board.grabCount(), 1u);
  board.touchMoved(c.x + 50, c.y, 2);
  frame();
  EXPECT_FLOAT_EQ(pieces[5].x, 600) << "the second touch moves nothing";
  EXPECT_EQ(board.zOrder().back(), 5);
}

TEST_F(PuzzleBoardTest, ADragStepThatWouldCarryTheCentreOutIsDroppedAndAQuickReleaseKeepsTheMotion) {
  play(2);
  PuzzlePiece& piece = board.pieces()[static_cast<size_t>(board.zOrder().back())];  // on top
  place(piece, 1300, 300);
  const ofVec2f c = piece.centre();  // (1567, 567)
  board.touchDown(c.x, c.y, 1);
  frame();
  board.touchMoved(c.x + 400, c.y, 1);  // the centre would leave at 1967
  frame();
  EXPECT_FLOAT_EQ(piece.x, 1300);
  board.touchMoved(c.x + 300, c.y, 1);  // -100 from there: inside
  frame();
  EXPECT_FLOAT_EQ(piece.x, 1200);
  // Motion given and released before the next update is not lost.
  board.touchMoved(c.x + 200, c.y, 1);
  board.touchUp(c.x + 150, c.y, 1);
  EXPECT_FLOAT_EQ(piece.x, 1050);
}

// A press, its moves and the release can all come between two updates: the
// board still counts as moving through the next update, so that the screen
// draws the piece where it was let go (and reports its rest afresh after).
TEST_F(PuzzleBoardTest, AWholeDragBetweenTwoUpdatesIsShownByTheNextFrame) {
  play(2);
  PuzzlePiece& piece = board.pieces()[static_cast<size_t>(board.zOrder().back())];
  place(piece, 1300, 300);  // far from every cell: nothing pulls it afterwards
  frame();
  ASSERT_FALSE(board.moving());
  const ofVec2f c = piece.centre();
  board.touchDown(c.x, c.y, 1);
  board.touchMoved(c.x + 20, c.y, 1);
  board.touchUp(c.x + 40, c.y, 1);
  EXPECT_FLOAT_EQ(piece.x, 1340);
  frame();
  EXPECT_TRUE(board.moving()) << "the frame after the drag must be drawn";
  frame();
  EXPECT_FALSE(board.moving());
}

// A touch still down when a new game is cut must not drag a piece of it.
// The same level again reuses the pieces' storage, where a stale grab would
// land on a new piece; another level cuts anew.
TEST_F(PuzzleBoardTest, SetupDropsTouchesAndGrabsOfTheLastGame) {
  for (int next : {2, 3}) {
    SCOPED_TRACE(next);
    play(2);
    const ofVec2f c = board.pieces()[0].centre();
    board.touchDown(c.x, c.y, 3);
    ASSERT_EQ(board.grabCount(), 1u);
    setup(next);
    EXPECT_EQ(board.touchCount(), 0u);
    EXPECT_EQ(board.grabCount(), 0u);
    board.start();
    ASSERT_TRUE(until(PuzzleBoard::State::Playing));
    std::vector<ofVec2f> before;
    for (const PuzzlePiece& p : board.pieces()) before.emplace_back(p.x, p.y);
    board.touchMoved(c.x + 10, c.y, 3);
    frame();  // a stale grab would move a piece of the new game
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(ofVec2f(board.pieces()[i].x, board.pieces()[i].y), before[i]) << "piece " << i << " moved";
    }
  }
}

TEST_F(PuzzleBoardTest, StopGathersThePiecesAndRaisesHiddenOnceAllHaveGone) {
  play(2);
  board.stop();
  ASSERT_TRUE(until(PuzzleBoard::State::Idle));
  EXPECT_EQ(hidden, 1);
  for (const PuzzlePiece& p : board.pieces()) EXPECT_EQ(p.state, PuzzlePiece::State::Hidden);
  board.start();
  EXPECT_EQ(board.state(), PuzzleBoard::State::FlyingIn) << "a board flown out starts again";
  board.start();
  EXPECT_EQ(board.state(), PuzzleBoard::State::FlyingIn);
}

TEST_F(PuzzleBoardTest, TheHintTogglesOnlyWhenItHasSettled) {
  setup(2);
  board.toggleHint();
  frame();
  const float fading = board.hintValue();
  board.toggleHint();  // while fading in: no change
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_GT(board.hintValue(), 0.95f);
  EXPECT_GT(fading, 0);
  board.toggleHint();
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_LT(board.hintValue(), 0.05f);
}

}  // namespace
