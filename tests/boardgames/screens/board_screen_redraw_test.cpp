// The chess and checkers screens under the window loop draw only frames that
// change the picture: the start menu, a game waiting for the child's move
// and a lesson whose tutor stands draw nothing, and a tap, a move (the
// child's or the computer's) and a running clock bring frames again. Each
// time the screen comes to wait for a touch it says so once ("Chess: game
// at rest"), a running clock not counting as moving; a running lesson says
// when its controls take touches.
// Headless on the stepped clock at 60 frames a second, on the sample
// content; frames are counted by the loop (getFramesRun, getFramesDrawn).

#include "board_screen_support.h"
#include "boardgames/hud/BoardHud.h"
#include "boardgames/menus/GameMenu.h"
#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/menus/StartMenu.h"
#include "boardgames/model/BoardGameModel.h"
#include "boardgames/model/Piece.h"
#include "boardgames/scene3d/BoardPick.h"
#include "boardgames/screens/CheckersGame.h"
#include "boardgames/screens/ChessGame.h"
#include "lessons/core/LessonPiece.h"
#include "lessons/menu/LearnMenu.h"
#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/SampleContent.h"
#include "tests/support/ScreenLoop.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UntilReady.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using namespace boardgames;

namespace {

test_support::SampleContent* const kContent = static_cast<test_support::SampleContent*>(
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers")));

using ScreenApp = test_support::ScreenApp<BoardGameScreen>;

class BoardRedraw : public ::testing::TestWithParam<BoardGameKind> {
 protected:
  void SetUp() override {
    ofSeedRandom(17);
    clock.fixFrameRate(60);
    screen = board_screen_test::makeScreen(GetParam(), work.path(), kContent->data().string());
    app = std::make_unique<ScreenApp>(*screen);
    loop = std::make_unique<test_support::ScreenLoop>(*app, clock);
    window = &loop->window();
    // The scenes are read by their loader thread in real time while the
    // stepped clock stands: a bound of frames against a hang only.
    test_support::stepUntilReady([&] { return session().isReady(); }, [&](int) { loopFrame(); });
    ASSERT_TRUE(session().isReady());
    ASSERT_TRUE(until([&] { return session().startMenu().getState() == MENU_SHOWN; }));
  }
  void TearDown() override {
    loop.reset();
    app.reset();
    screen.reset();
    unsetenv("TESMIRA_PROGRAMDATA");
  }

  BoardGameSession& session() { return screen->session(); }
  bool loopFrame() { return loop->frame(); }
  bool until(const std::function<bool()>& done, int limit = 3000) { return loop->until(done, limit); }
  int framesUntilRest() { return loop->framesUntilRest(); }
  int drawnIn(int frames) { return loop->drawnIn(frames); }
  // A tap through the window at the middle of a scene object (the window is
  // the scene's 1920 x 1080 frame headless).
  void tap(const std::string& layer, const std::string& name) {
    ofxInteractive& scene = session().gameScene();
    ofxInteractiveObject* object = scene.findObject(layer, name);
    ASSERT_NE(object, nullptr) << layer << ":" << name;
    const ofVec3f p = object->getPosition() + scene.getLayer(layer)->getPosition();
    const int x = static_cast<int>(p.x + object->getSize().x / 2), y = static_cast<int>(p.y + object->getSize().y / 2);
    window->injectMousePressed(x, y, 0);
    window->injectMouseReleased(x, y, 0);
  }
  // A tap through the window at a point of the scene.
  void tapAt(float x, float y) {
    window->injectMousePressed(static_cast<int>(x), static_cast<int>(y), 0);
    window->injectMouseReleased(static_cast<int>(x), static_cast<int>(y), 0);
  }
  void say(std::string word) { session().onMenuEvent(word); }
  // A game from the parameters menu's words, until the board takes presses.
  void startGame(bool onePlayer, bool onTime) {
    say(onePlayer ? "select_one_player" : "select_two_player");
    ASSERT_TRUE(until([&] { return session().paramsMenu().getState() == MENU_SHOWN; }));
    ParamsMenu& params = session().paramsMenu();
    params.gameOnTime = onTime;
    params.setTimeMode(3);
    params.setRotationAndBlackout(false);
    say("select_play_game");
    ASSERT_TRUE(until([&] { return session().canBoardPress(); }));
  }
  // The mover's piece on a square; then the cell: the picks a touch makes.
  void move(const std::string& text) {
    const BoardGameModel& model = session().model();
    Piece* piece = model.getPlayer(model.getPlayerToMove()).findAt('8' - text[1], text[0] - 'a');
    ASSERT_NE(piece, nullptr) << text;
    ASSERT_TRUE(session().canBoardPress()) << text;
    session().boardPress(decodePickValue(piece->getId() - 1));
    session().boardPress(decodePickValue(cellCode('8' - text[3], text[2] - 'a')));
  }

  ofManualClock clock{1000};
  TempFolder work;
  std::unique_ptr<BoardGameScreen> screen;
  std::unique_ptr<ScreenApp> app;
  std::unique_ptr<test_support::ScreenLoop> loop;
  ofAppGlutWindow* window = nullptr;
};

std::string kindName(const ::testing::TestParamInfo<BoardGameKind>& info) {
  return info.param == BoardGameKind::Chess ? "Chess" : "Checkers";
}

INSTANTIATE_TEST_SUITE_P(Games, BoardRedraw, ::testing::Values(BoardGameKind::Chess, BoardGameKind::Checkers),
                         kindName);

TEST_P(BoardRedraw, TheStartMenuAtRestDrawsNothingAndATapDrawsUntilTheNextMenuRests) {
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0) << "the board orbits under the menu's opaque black";

  tap("start_menu", "play");
  ASSERT_TRUE(until([&] { return session().playerMenu().getState() == MENU_SHOWN; }));
  const int drawn = framesUntilRest();
  ASSERT_GE(drawn, 0);
  EXPECT_EQ(drawnIn(300), 0) << "the player menu waits";
  EXPECT_GT(window->getFramesDrawn(), 20u) << "the buttons' click and the menus' slides were drawn";
}

// Without a GL context (as here) the pieces' motions advance all the same:
// each moved piece comes to stand and its move ends.
TEST_P(BoardRedraw, AGameWaitingDrawsNothingAndEachMoveIsDrawnUntilItsPieceStands) {
  const bool chess = GetParam() == BoardGameKind::Chess;
  startGame(true, false);
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0) << "waiting for the child's move";

  // The child's move, then the computer's: no input reaches the window, the
  // pieces' slides alone ask for frames. The computer's search is joined
  // before each frame (its move may come at once or much later): the frames
  // of each slide are told apart by the moves played before them.
  move(chess ? "e2e4" : "c3d4");
  int slideFrames[3] = {0, 0, 0}, undrawnSlideFrames = 0;
  for (int i = 0; i < 6000; ++i) {
    session().waitForSearch();
    const size_t played = std::min<size_t>(session().moves().size(), 2);
    const bool moving = session().boardScene().anyPieceMoving();
    const bool drawn = loopFrame();
    if (moving) {
      ++slideFrames[played];
      if (!drawn) ++undrawnSlideFrames;
    }
    if (!drawn && played == 2 && session().aiMoveApplied() && !moving) break;
  }
  EXPECT_GE(slideFrames[1], 10) << "the child's piece slides over several frames";
  EXPECT_GE(slideFrames[2], 10) << "the computer's piece slides";
  EXPECT_EQ(undrawnSlideFrames, 0) << "every frame of a slide is drawn";
  ASSERT_TRUE(until([&] { return session().canBoardPress(); }));
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0) << "waiting for the child's next move";
}

TEST_P(BoardRedraw, ARunningClockDrawsOnceASecond) {
  startGame(false, true);
  BoardHud& clockOwner = session().hudPlayer1();
  ASSERT_TRUE(clockOwner.getClock().isRunning());
  ASSERT_GE(framesUntilRest(), 0);
  const int64_t before = clockOwner.getRemainingTime();
  const uint64_t start = ofGetElapsedTimeMicros();
  // Ten seconds: each turn of the shown second is one frame, and the loop
  // draws the frame after it too.
  const int drawn = drawnIn(600);
  EXPECT_GE(drawn, 9);
  EXPECT_LE(drawn, 22);
  // The clock steps in every update, drawn or not: it has counted the whole
  // time the frames took.
  const int64_t spent = before - clockOwner.getRemainingTime();
  EXPECT_GT(spent, 9000000);
  EXPECT_EQ(spent, int64_t(ofGetElapsedTimeMicros() - start));
}

TEST_P(BoardRedraw, EachWaitForATouchIsSaidOnceAndARunningClockDoesNotRepeatIt) {
  LogRecorder log;
  const std::string game = GetParam() == BoardGameKind::Chess ? "Chess: " : "Checkers: ";
  auto said = [&](const std::string& state) { return log.count(game + state + " at rest"); };
  tap("start_menu", "play");
  ASSERT_TRUE(until([&] { return said("player menu") == 1; }));
  EXPECT_EQ(session().playerMenu().getState(), MENU_SHOWN);
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(said("player menu"), 1) << "said once";

  startGame(true, true);
  ASSERT_TRUE(until([&] { return said("game") == 1; }));
  ASSERT_TRUE(session().hudPlayer1().getClock().isRunning());
  loop->drawnIn(300);
  EXPECT_EQ(said("game"), 1) << "the clock's seconds are no new wait";

  // The child's move and the computer's answer: the next wait is said again.
  move(GetParam() == BoardGameKind::Chess ? "e2e4" : "c3d4");
  ASSERT_TRUE(until([&] {
    session().waitForSearch();
    return session().moves().size() == 2 && said("game") == 2;
  }));
  EXPECT_TRUE(session().canBoardPress());
}

TEST_P(BoardRedraw, ALessonDrawsWhileItsTutorHoversAndNothingOnceItStands) {
  tap("start_menu", "learn");
  auto lessonRunning = [&] {
    return GetParam() == BoardGameKind::Chess ? session().chessLearnMenu()->lesson != nullptr
                                              : session().checkersLearnMenu()->lesson != nullptr;
  };
  auto chooserActive = [&] {
    return GetParam() == BoardGameKind::Chess ? session().chessLearnMenu()->state == 2
                                              : session().checkersLearnMenu()->state == 2;
  };
  ASSERT_TRUE(until(chooserActive));
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(300), 0) << "the lesson cards wait";

  // The first card starts its lesson.
  const ofRectangle card = GetParam() == BoardGameKind::Chess ? session().chessLearnMenu()->tape.drawnRect(0)
                                                              : session().checkersLearnMenu()->tape.drawnRect(0);
  window->injectMousePressed(static_cast<int>(card.getCenter().x), static_cast<int>(card.getCenter().y), 0);
  window->injectMouseReleased(static_cast<int>(card.getCenter().x), static_cast<int>(card.getCenter().y), 0);
  ASSERT_TRUE(until(lessonRunning));
  EXPECT_EQ(drawnIn(120), 120) << "the tutor hovers and blinks";

  // The tutor stands still: the lesson waits for the child.
  lessons::LessonBase& lesson = GetParam() == BoardGameKind::Chess
                                    ? static_cast<lessons::LessonBase&>(*session().chessLearnMenu()->lesson)
                                    : static_cast<lessons::LessonBase&>(*session().checkersLearnMenu()->lesson);
  auto quietTutor = [&] {
    lesson.tutor.player.getAnimations().clear();
    lesson.tutor.eyes.holdStill();
  };
  quietTutor();
  ASSERT_TRUE(until([&] {
    quietTutor();
    return !lesson.isMoving();
  }));
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(600), 0) << "a lesson waiting for a touch";

  // A toy on the board: drawn while it fades in and steps its frames, and
  // until it has faded out again.
  auto* toy = new lessons::LessonPiece(lesson.scene, "");
  lesson.pieces.push_back(toy);  // the lesson owns its pieces
  toy->setCell(2, 2);
  toy->show();
  EXPECT_GE(drawnIn(120), 10) << "the toy comes";
  toy->hide();
  // The fade is drawn in whole alpha steps: frames come until it is out.
  ASSERT_TRUE(until([&] { return toy->opacity < 1; }));
  ASSERT_GE(framesUntilRest(), 0);
  EXPECT_EQ(drawnIn(300), 0) << "the toy has gone";
}

// The lesson tape is said at rest once its strip stands (a tap at a card's
// place then chooses it), a lesson once its controls take touches, and an
// open game menu once its lines have come in: each next tap acts at once.
TEST_P(BoardRedraw, TheTapeALessonsControlsAndTheGameMenuSayWhenTheyTakeATap) {
  LogRecorder log;
  const bool chess = GetParam() == BoardGameKind::Chess;
  const std::string game = chess ? "Chess: " : "Checkers: ";
  auto said = [&](const std::string& state) { return log.count(game + state + " at rest"); };
  lessons::LearnMenuTapes& tape =
      chess ? session().chessLearnMenu()->tape : session().checkersLearnMenu()->tape;
  auto lessonRunning = [&] {
    return chess ? session().chessLearnMenu()->lesson != nullptr : session().checkersLearnMenu()->lesson != nullptr;
  };
  tap("start_menu", "learn");
  ASSERT_TRUE(until([&] { return said("learn menu") == 1; }));
  EXPECT_EQ(tape.offset, tape.targetOffset) << "the strip stands on its page";
  const ofVec3f card = tape.drawnRect(0).getCenter();
  tapAt(card.x, card.y);
  ASSERT_TRUE(lessonRunning()) << "the one tap chose the card";
  ASSERT_TRUE(until([&] { return log.count("lesson: controls take input") == 1; }));
  tap("learn", "exit_learn_task_btn");
  ASSERT_TRUE(until([&] { return said("learn menu") == 2; }));
  EXPECT_FALSE(lessonRunning()) << "the one tap left the lesson";
  EXPECT_EQ(log.count("lesson: controls take input"), 1);
  tap("player_menu", "back");
  ASSERT_TRUE(until([&] { return said("start menu") == 1; }));

  startGame(true, false);
  ASSERT_TRUE(until([&] { return said("game") == 1; }));
  tapAt(1840, 80);  // the game menu's button
  ASSERT_TRUE(until([&] { return said("game menu") == 1; }));
  EXPECT_EQ(session().gameMenuRight().getState(), MENU_SHOWN);
  EXPECT_FALSE(session().canBoardPress());
  tap("game_menu", "exit");  // its "exit" line
  ASSERT_TRUE(until([&] { return said("dialog") == 1; }));
  EXPECT_EQ(said("game menu"), 1);
}

}  // namespace
