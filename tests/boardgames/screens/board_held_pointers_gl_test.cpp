// A press belongs to the screen it pressed: in the chess screen, each place
// where one screen gives way to another (a menu to the next, the parameters
// to the game, the in-game menu to its question, a question to the start
// menu or to the game's end, a lesson's end to the lesson tape) is forced
// with a slow second tap: a tap makes the screen give way, the next press
// goes down at once where the coming screen has a button, and lifts only
// once that screen stands at rest. Nothing of the coming screen takes that
// release; the next tap there acts as always. The mouse through the screen
// (the base's pointers) in this process with a GL context: the board picks
// what a press hits in the frame buffer it draws. On the stepped clock and
// the generated sample content.

#include "board_screen_support.h"
#include "boardgames/menus/DialogWindow.h"
#include "boardgames/menus/GameMenu.h"
#include "boardgames/menus/HistoryMenu.h"
#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/menus/StartMenu.h"
#include "lessons/menu/LearnMenu.h"
#include "ofFbo.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

using namespace boardgames;

namespace held_pointers_test {

test_support::SampleContent* const kHeldContent = static_cast<test_support::SampleContent*>(
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers")));

// Design-frame points of the generated menus (tools/boardgames/
// BoardMenuContent.cpp, tools/lessons/LessonContent.cpp): button middles.
const ofVec2f kStartLearn{540, 520}, kStartPlay{960, 520}, kOnePlayer{740, 520}, kParamsPlay{1745, 960};
const ofVec2f kGameMenuButton{1840, 80}, kGameMenuExit{1340, 860}, kDialogYes{800, 605};
const ofVec2f kHistoryButton{1840, 200}, kFirstCard{310, 315}, kLessonExit{400, 425}, kTapeBack{100, 100};

class HeldPointers;

struct Place {
  const char* name;
  // From the start menu at rest to the screen that gives way, at rest.
  std::function<void(HeldPointers&)> before;
  ofVec2f tap;   // makes it give way
  ofVec2f held;  // the next press, held, over a button of the coming screen
  // The coming screen stands at rest (taps would act).
  std::function<bool(BoardGameSession&)> came;
  // Right after a release: the coming screen took it.
  std::function<bool(BoardGameSession&)> acted;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

bool still(MenuCore& menu, int state = MENU_SHOWN) { return menu.getState() == state && !menu.isMoving(); }

class HeldPointers : public ::testing::TestWithParam<Place> {
 public:
  void SetUp() override {
    std::string why;
    if (!ofOffscreenContext::make(&why)) GTEST_SKIP() << "no GL context: " << why;
    ofSeedRandom(88);
    clock.fixFrameRate(60);
    ofFbo::Settings settings;
    settings.width = 1920;
    settings.height = 1080;
    settings.useDepth = true;
    fbo.allocate(settings);
    screen = board_screen_test::makeScreen(BoardGameKind::Chess, work.path(), kHeldContent->data().string());
    ASSERT_TRUE(until([&] { return screen->isReady() && still(session().startMenu()); }, 200000));
  }
  void TearDown() override {
    screen.reset();
    unsetenv("TESMIRA_PROGRAMDATA");
  }

  BoardGameSession& session() { return screen->session(); }
  // One frame as the loop runs it, drawn into the window's stand-in when
  // the screen asks, one frame in three (a whole picture of the 3D board
  // costs a software renderer far more than the update; the render pass
  // advances the pieces' motions by the clock, and a pick draws its own).
  void frame() {
    clock.stepFrame(60);
    fbo.begin();
    screen->updateInteraction();
    screen->update();
    if (++frameCount % 3 == 0 && screen->needsDraw()) screen->draw();
    fbo.end();
  }
  bool until(const std::function<bool()>& done, int limit = 3000) {
    const auto wallLimit = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    for (int i = 0; i < limit && std::chrono::steady_clock::now() < wallLimit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  // The mouse at a window pixel (the frame fills the window).
  void press(ofVec2f at) {
    fbo.begin();
    screen->mouseMoved(static_cast<int>(at.x), static_cast<int>(at.y));
    screen->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    fbo.end();
  }
  void release(ofVec2f at) { screen->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0); }
  void tap(ofVec2f at) {
    press(at);
    frame();
    release(at);
    frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void say(std::string word) { session().onMenuEvent(word); }
  // Taps through the menus to the player menu, the parameters, a one-player
  // game whose board takes presses; each at rest.
  void toPlayers() {
    tap(kStartPlay);
    ASSERT_TRUE(until([&] { return still(session().playerMenu()); }));
  }
  void toParameters() {
    ASSERT_NO_FATAL_FAILURE(toPlayers());
    tap(kOnePlayer);
    ASSERT_TRUE(until([&] { return still(session().paramsMenu()); }));
  }
  void toGame() {
    ASSERT_NO_FATAL_FAILURE(toParameters());
    tap(kParamsPlay);
    ASSERT_TRUE(until([&] { return session().canBoardPress() && !session().gameMenuRight().isMoving(); }));
  }
  // The first lesson, its controls taking taps.
  void toLesson() {
    tap(kStartLearn);
    ASSERT_TRUE(until([&] { return session().chessLearnMenu()->waitsForACard(); }));
    tap(kFirstCard);
    ASSERT_TRUE(until([&] {
      const auto& lesson = session().chessLearnMenu()->lesson;
      return lesson != nullptr && lesson->controlsTakeInput() && lesson->basePlayer.getAnimations().empty();
    }));
  }
  void toQuestion(const char* word) {
    ASSERT_NO_FATAL_FAILURE(toGame());
    say(word);
    ASSERT_TRUE(until([&] { return still(session().dialog()); }));
  }

  ofManualClock clock{1000};
  int frameCount = 0;
  TempFolder work;
  ofFbo fbo;
  std::unique_ptr<BoardGameScreen> screen;
};

TEST_P(HeldPointers, APressHeldWhileTheScreenGivesWayActsOnlyWhenMadeAgain) {
  const Place& place = GetParam();
  ASSERT_NO_FATAL_FAILURE(place.before(*this));
  tap(place.tap);
  press(place.held);
  frame();
  ASSERT_TRUE(until([&] { return place.came(session()); })) << "the screen did not give way";
  release(place.held);
  EXPECT_FALSE(place.acted(session())) << "the press made before the screen came acted on it";
  frames(30);
  ASSERT_TRUE(until([&] { return place.came(session()); }));
  tap(place.held);
  EXPECT_TRUE(place.acted(session())) << "the next tap did not act";
}

// A release carries where its pointer went down through the screen: a press
// on the board (the board's pick takes it), slid onto the game menu's button
// and lifted there, opens nothing; a tap on the button does.
TEST_F(HeldPointers, AStrokeFromTheBoardLiftedOnTheMenuButtonOpensNothing) {
  ASSERT_NO_FATAL_FAILURE(toGame());
  const ofVec2f board(960, 600);
  press(board);
  frame();
  for (int i = 1; i <= 10; ++i) {
    const ofVec2f p = board + (kGameMenuButton - board) * (i / 10.0f);
    screen->mouseDragged(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    frame();
  }
  release(kGameMenuButton);
  frames(90);
  EXPECT_EQ(session().gameMenuRight().getState(), MENU_HIDDEN);
  tap(kGameMenuButton);
  EXPECT_TRUE(until([&] { return session().gameMenuRight().getState() != MENU_HIDDEN; }));
}

lessons::LearnMenu& lessonsOf(BoardGameSession& s) { return *s.chessLearnMenu(); }

const Place kPlaces[] = {
    {"StartMenuToPlayers", [](HeldPointers&) {}, kStartPlay, kOnePlayer,
     [](BoardGameSession& s) { return still(s.playerMenu()); },
     [](BoardGameSession& s) { return s.playerMenu().isMoving(); }},
    {"PlayersToParameters", [](HeldPointers& t) { t.toPlayers(); }, kOnePlayer, kParamsPlay,
     [](BoardGameSession& s) { return still(s.paramsMenu()); },
     [](BoardGameSession& s) { return s.paramsMenu().isMoving(); }},
    {"ParametersToGame", [](HeldPointers& t) { t.toParameters(); }, kParamsPlay, kGameMenuButton,
     [](BoardGameSession& s) { return s.canBoardPress() && !s.gameMenuRight().isMoving(); },
     [](BoardGameSession& s) { return s.gameMenuRight().isMoving(); }},
    {"InGameMenuToQuestion",
     [](HeldPointers& t) {
       ASSERT_NO_FATAL_FAILURE(t.toGame());
       t.tap(kGameMenuButton);
       ASSERT_TRUE(t.until([&] { return still(t.session().gameMenuRight()); }));
     },
     kGameMenuExit, kDialogYes, [](BoardGameSession& s) { return still(s.dialog()); },
     [](BoardGameSession& s) { return s.dialog().isMoving(); }},
    {"QuestionToStartMenu", [](HeldPointers& t) { t.toQuestion("show_exit_dialog_right"); }, kDialogYes, kStartPlay,
     [](BoardGameSession& s) { return s.screenState() == BoardGameSession::kMenus && still(s.startMenu()); },
     [](BoardGameSession& s) { return s.startMenu().isMoving(); }},
    {"QuestionToGameOver", [](HeldPointers& t) { t.toQuestion("show_resign_dialog_right"); }, kDialogYes,
     kHistoryButton,
     [](BoardGameSession& s) {
       return s.screenState() == BoardGameSession::kGameOver && still(s.dialog(), MENU_HIDDEN) &&
              !s.historyMenuRight().isMoving();
     },
     [](BoardGameSession& s) { return s.historyMenuRight().isMoving(); }},
    {"LessonEndToTheTape", [](HeldPointers& t) { t.toLesson(); }, kLessonExit, kFirstCard,
     [](BoardGameSession& s) { return lessonsOf(s).waitsForACard(); },
     [](BoardGameSession& s) { return lessonsOf(s).lessonRunning != 0; }},
    {"LessonEndToTheTapesBackButton", [](HeldPointers& t) { t.toLesson(); }, kLessonExit, kTapeBack,
     [](BoardGameSession& s) { return lessonsOf(s).waitsForACard(); },
     [](BoardGameSession& s) { return lessonsOf(s).player.isPlaying("back_click"); }},
};

INSTANTIATE_TEST_SUITE_P(Places, HeldPointers, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace held_pointers_test
