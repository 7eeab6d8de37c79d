// A chess and a checkers lesson waiting for the child in a program window:
// the tutor hovers and blinks without end and is all that moves. Then the
// loop draws only the tutor's part of the window (the planned part lies
// around the tutor's layer and covers a small share of the window), at the
// tutor's own rate, and every frame drawn in part shows what the whole frame
// of the same state shows, pixel for pixel, as the X server shows the window
// (tests/support/PartialFrameCheck.h).
// Pieces sliding in a game against the computer, in the same window: only
// the boxes of what moved are drawn, and each such frame too shows what the
// whole frame shows.
// On the stepped clock at 60 frames a second, on the generated sample
// content.

#include "board_screen_support.h"
#include "boardgames/hud/BoardHud.h"
#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/menus/StartMenu.h"
#include "boardgames/model/PieceBoard.h"
#include "boardgames/scene3d/BoardScene.h"
#include "lessons/menu/LearnMenu.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/PartialFrameCheck.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UntilReady.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

using namespace boardgames;

namespace {

constexpr int kLessonWidth = 1920, kLessonHeight = 1080;

test_support::SampleContent* const kLessonContent = static_cast<test_support::SampleContent*>(
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers")));

test_support::PartialFrameCheck<BoardGameScreen>& check() {
  static test_support::PartialFrameCheck<BoardGameScreen> c(kLessonWidth, kLessonHeight);
  return c;
}

class LessonPartialFrames : public ::testing::TestWithParam<BoardGameKind> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(check().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ofSeedRandom(23);
    clock.fixFrameRate(60);
    screen = board_screen_test::makeScreen(GetParam(), work.path(), kLessonContent->data().string());
    check().app.screen = screen.get();
    // The way to the lesson is not drawn: its frames cost whole pictures
    // of the 3D board and prove nothing here.
    check().app.quiet = true;
    // The scenes are read by their loader thread in real time while the
    // stepped clock stands: a bound of frames against a hang only.
    test_support::stepUntilReady([&] { return screen->session().isReady(); }, [&](int) { check().frame(clock); });
    ASSERT_TRUE(screen->session().isReady());
    ASSERT_TRUE(until([&] { return screen->session().startMenu().getState() == MENU_SHOWN; }));
  }
  void TearDown() override {
    check().app.screen = nullptr;
    check().app.quiet = false;
    check().app.asked = nullptr;
    screen.reset();
    unsetenv("TESMIRA_PROGRAMDATA");
  }

  bool until(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) check().frame(clock);
    return done();
  }
  void click(float x, float y) {
    check().window().injectMousePressed(static_cast<int>(x), static_cast<int>(y), 0);
    check().window().injectMouseReleased(static_cast<int>(x), static_cast<int>(y), 0);
  }
  // Through the menus as a child taps them, so each leaves the screen:
  // play, one player, clocks on or off, play; until the board has turned
  // into place and takes a move.
  void startOnePlayerGame(bool onTime) {
    BoardGameSession& session = screen->session();
    ofxInteractive& scene = session.gameScene();
    const auto tap = [&](const char* layer, const char* name) {
      ofxInteractiveObject* button = scene.findObject(layer, name);
      ASSERT_NE(button, nullptr) << layer << "/" << name;
      const ofVec3f p = button->getPosition() + scene.getLayer(layer)->getPosition();
      click(p.x + button->getSize().x / 2, p.y + button->getSize().y / 2);
    };
    tap("start_menu", "play");
    ASSERT_TRUE(until([&] { return session.playerMenu().getState() == MENU_SHOWN; }));
    tap("player_menu", "one");
    ASSERT_TRUE(until([&] { return session.paramsMenu().getState() == MENU_SHOWN; }));
    session.paramsMenu().gameOnTime = onTime;
    tap("params_menu", "play");
    BoardScene& board = session.boardScene();
    // The menus slide away while the board turns into place.
    ASSERT_TRUE(until([&] {
      return session.canBoardPress() && board.view().getViewBlend() >= 1.0f && !board.view().isTurning() &&
             !session.controlsMoving();
    }));
  }
  bool chess() const { return GetParam() == BoardGameKind::Chess; }
  lessons::LearnMenuTapes& tape() {
    return chess() ? screen->session().chessLearnMenu()->tape : screen->session().checkersLearnMenu()->tape;
  }
  bool lessonRunning() {
    return chess() ? screen->session().chessLearnMenu()->lesson != nullptr
                   : screen->session().checkersLearnMenu()->lesson != nullptr;
  }
  bool chooserActive() {
    return chess() ? screen->session().chessLearnMenu()->state == 2
                   : screen->session().checkersLearnMenu()->state == 2;
  }
  // The tutor alone moves: its part of the scene, and its layer.
  bool tutorAlone(ofRectangle& box, const ofxInteractiveLayer*& layer) {
    return screen->session().tutorAloneMoves(box, layer);
  }

  ofManualClock clock{1000};
  TempFolder work;
  std::unique_ptr<BoardGameScreen> screen;
};

std::string kindName(const ::testing::TestParamInfo<BoardGameKind>& info) {
  return info.param == BoardGameKind::Chess ? "Chess" : "Checkers";
}

INSTANTIATE_TEST_SUITE_P(Games, LessonPartialFrames,
                         ::testing::Values(BoardGameKind::Chess, BoardGameKind::Checkers), kindName);

TEST_P(LessonPartialFrames, AWaitingLessonDrawsOnlyItsTutorAndShowsWhatWholeFramesShow) {
  ofxInteractive& scene = screen->session().gameScene();
  ofxInteractiveObject* learn = scene.findObject("start_menu", "learn");
  ASSERT_NE(learn, nullptr);
  const ofVec3f p = learn->getPosition() + scene.getLayer("start_menu")->getPosition();
  click(p.x + learn->getSize().x / 2, p.y + learn->getSize().y / 2);
  ASSERT_TRUE(until([&] { return chooserActive() && !tape().isMoving(); }));
  const ofRectangle card = tape().drawnRect(0);
  click(card.getCenter().x, card.getCenter().y);
  ASSERT_TRUE(until([&] { return lessonRunning(); }));

  // The lesson's opening plays; then it waits, and its tutor alone moves.
  ofRectangle tutorBox;
  const ofxInteractiveLayer* tutorLayer = nullptr;
  ASSERT_TRUE(until([&] { return tutorAlone(tutorBox, tutorLayer); }));
  ASSERT_NE(tutorLayer, nullptr);
  check().app.quiet = false;
  check().window().requestRedraw();

  int drawn = 0, inPart = 0, checkedArea = 0;
  const int frames = 120;
  // Where the tutor changes in the state each frame shows (the window is
  // the scene's frame here, one to one).
  ofRectangle box;
  const ofxInteractiveLayer* layer = nullptr;
  bool alone = false;
  check().app.asked = [&] { alone = tutorAlone(box, layer); };
  for (int frame = 0; frame < frames; ++frame) {
    alone = false;
    const auto step = check().step(clock);
    if (!step.drawn) continue;
    ++drawn;
    EXPECT_EQ(step.differing, 0) << "frame " << frame;
    if (step.plan.kind != ofFramePlan::kPart) continue;
    ++inPart;
    // The part is the tutor's box (with the pixels the scaled copy
    // filters), a small share of the window.
    const int top = kLessonHeight - step.plan.y - step.plan.height;
    EXPECT_LT(step.plan.width * step.plan.height, kLessonWidth * kLessonHeight / 10) << "frame " << frame;
    ASSERT_TRUE(alone) << "frame " << frame;
    EXPECT_EQ(layer, tutorLayer);
    ASSERT_FALSE(scene::isEmptyBox(box));
    ++checkedArea;
    EXPECT_LE(step.plan.x, box.x);
    EXPECT_LE(top, box.y);
    EXPECT_GE(step.plan.x + step.plan.width, box.getRight());
    EXPECT_GE(top + step.plan.height, box.getBottom());
    EXPECT_LE(box.x - step.plan.x, 4) << "frame " << frame;
    EXPECT_LE(box.y - top, 4) << "frame " << frame;
    EXPECT_LE(step.plan.x + step.plan.width - box.getRight(), 4) << "frame " << frame;
    EXPECT_LE(top + step.plan.height - box.getBottom(), 4) << "frame " << frame;
  }
  check().app.asked = nullptr;
  // The tutor is drawn at its own rate, not at the loop's, and in part.
  EXPECT_GE(inPart, frames * BoardGameScreen::kTutorFrameRate / 60 / 2);
  EXPECT_LE(drawn, frames * BoardGameScreen::kTutorFrameRate / 60 + 2);
  EXPECT_EQ(checkedArea, inPart);
}

// A game against the computer without clocks: white's first move (e2-e4 or
// c3-d4) touched through the window, then the piece slides to its cell, and
// then the computer's answer. While a piece alone changes, the frames are
// drawn in part, all parts together a small share of the window, and every
// frame, in part or whole, shows what the whole frame of that state shows.
TEST_P(LessonPartialFrames, ASlidingPieceDrawsOnlyItsBoxAndShowsWhatWholeFramesShow) {
  BoardGameSession& session = screen->session();
  ASSERT_NO_FATAL_FAILURE(startOnePlayerGame(false));
  BoardScene& board = session.boardScene();
  const auto onCell = [&](int row, int column, float height) {
    return board.worldToWindow(ofVec3f(PieceBoard::kOriginX + PieceBoard::kCellSize * column, height,
                                       PieceBoard::kOriginZ + PieceBoard::kCellSize * row),
                               kLessonWidth, kLessonHeight);
  };
  const ofVec3f piece = chess() ? onCell(6, 4, 24) : onCell(5, 2, 8);
  const ofVec3f cell = chess() ? onCell(4, 4, 0) : onCell(4, 3, 0);
  // The pick reads the frame buffer the screen draws into: one frame first.
  check().app.quiet = false;
  check().window().requestRedraw();
  check().frame(clock);
  const size_t before = session.moves().size();
  click(piece.x, piece.y);
  ASSERT_TRUE(until([&] { return board.hasSelection(); }, 120));
  click(cell.x, cell.y);
  ASSERT_TRUE(until([&] { return board.anyPieceMoving(); }, 120));
  ASSERT_EQ(session.moves().size(), before + 1);

  // Frames as long as a software renderer's while a piece slides (a
  // fifteenth of a second): between two draws the piece goes on by far more
  // than a pixel.
  int drawn = 0, inPart = 0;
  long largestPart = 0;
  for (int frame = 0; frame < 60 && (board.anyPieceMoving() || screen->renderer().piecesMoving()); ++frame) {
    clock.advanceMicros(50000);
    const auto step = check().step(clock);
    if (!step.drawn) continue;
    ++drawn;
    EXPECT_EQ(step.differing, 0) << "frame " << frame;
    if (step.plan.kind != ofFramePlan::kPart) continue;
    ++inPart;
    long pixels = 0;
    for (const ofFramePlan::Box& b : step.plan.parts) pixels += static_cast<long>(b.width) * b.height;
    largestPart = std::max(largestPart, pixels);
  }
  EXPECT_FALSE(board.anyPieceMoving());
  // The pass after the slide's end is drawn too: it tells the game that the
  // piece stands.
  EXPECT_FALSE(screen->renderer().piecesMoving());
  // The slide takes a second: its frames are drawn in part, each a small
  // share of the window.
  EXPECT_GE(inPart, drawn - 2);
  EXPECT_GE(inPart, 10);
  EXPECT_LT(largestPart, long(kLessonWidth) * kLessonHeight / 6);
  // Then the computer answers: its piece slides in part too, and the
  // panel's small board, which takes the position when a move has ended,
  // is drawn as whole frames show it.
  const auto answer = check().steps(clock, 3000, [&] {
    return session.moves().size() == before + 2 && !board.anyPieceMoving() && !screen->renderer().piecesMoving();
  });
  EXPECT_EQ(session.moves().size(), before + 2);
  EXPECT_GE(answer.inPart, 10);
  // After it, whatever the game does next, frames still agree.
  check().steps(clock, 120);
}

// A game on time waiting for the child's first move: the child's clock runs
// and its text turns once a second, all that changes. Each turn is drawn in
// part, the clock's box alone, and shows what the whole frame shows.
TEST_P(LessonPartialFrames, ARunningClockDrawsOnlyItsBoxAndShowsWhatWholeFramesShow) {
  BoardGameSession& session = screen->session();
  ASSERT_NO_FATAL_FAILURE(startOnePlayerGame(true));
  ASSERT_TRUE(session.hudPlayer1().isClockEnabled());
  ASSERT_TRUE(session.hudPlayer1().getClock().isRunning());
  check().app.quiet = false;
  check().window().requestRedraw();
  check().frame(clock);
  // Until the clock's fade-in has settled, whole frames may come.
  ASSERT_TRUE(until([&] { return !session.hudPlayer1().changesWhenDrawn(); }));
  const std::string before = session.hudPlayer1().getClock().text();
  const auto run = check().steps(clock, 600);
  EXPECT_NE(session.hudPlayer1().getClock().text(), before) << "ten seconds went by";
  // A draw for each second turned, each the clock's box.
  EXPECT_GE(run.drawn, 9);
  EXPECT_EQ(run.inPart, run.drawn);
  EXPECT_LT(run.largestPart, long(kLessonWidth) * kLessonHeight / 40);
}

}  // namespace
