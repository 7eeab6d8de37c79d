// A tap acts once, for the control it pressed, on the screen that took it,
// in the chess screen's core, driven as the screen drives it (a press, its
// drags, a release that carries where it went down), on the stepped clock:
//  - two controls of one screen tapped two frames apart (the mouse clicked
//    twice, 30 ms apart): the one whose click ends first acts, the other
//    never does, however long the next screen is watched;
//  - a stroke begun elsewhere (the menu's background, another button, the
//    board) and lifted on a control presses nothing;
//  - a finger held on a control for three seconds, trembling by a pixel now
//    and then, acts once on its lift.
// The game menu and the history panel, tapped together once the game is
// over, never open together (neither would take a tap again).

#include "core_session_support.h"
#include "lessons/menu/LearnMenu.h"
#include "ofEvents.h"

#include <functional>
#include <string>
#include <vector>

using namespace core_test;
using boardgames::MENU_HIDDEN;
using boardgames::MENU_SHOWN;
using boardgames::MenuCore;

namespace {

bool still(MenuCore& menu, int state = MENU_SHOWN) { return menu.getState() == state && !menu.isMoving(); }

// Every word the menus, the dialog and the lesson chooser raise, and every
// application message ("exit"), in order.
class Heard {
 public:
  explicit Heard(BoardGameSession& s) {
    for (ofEvent<std::string>* event :
         {&s.startMenu().actionEvent, &s.playerMenu().actionEvent, &s.paramsMenu().actionEvent,
          &s.gameMenuLeft().actionEvent, &s.gameMenuRight().actionEvent, &s.historyMenuLeft().actionEvent,
          &s.historyMenuRight().actionEvent, &s.dialog().actionEvent, &s.chessLearnMenu()->menuEvent}) {
      listeners_.push_back(event->newListener([this](std::string& word) { words.push_back(word); }));
    }
    listeners_.push_back(ofEvents().messageEvent.newListener([this](ofMessage& m) { words.push_back("message " + m.message); }));
  }
  std::vector<std::string> words;

 private:
  std::vector<ofEventListener> listeners_;
};

// The chess core with its menus, driven as the screen drives it.
class Taps : public Harness {
 public:
  Taps() : Harness(BoardGameKind::Chess) { settleMenus(); }

  ofVec2f at(const std::string& layer, const std::string& name) { return centre(layer, name); }
  void press(ofVec2f p) { session().mousePressed(int(p.x), int(p.y), 0); }
  void drag(ofVec2f p) { session().mouseDragged(int(p.x), int(p.y), 0); }
  void release(ofVec2f p, ofVec2f down) { session().mouseReleased(int(p.x), int(p.y), 0, int(down.x), int(down.y)); }
  // A click of the mouse: down and up in one frame.
  void click(ofVec2f p) {
    press(p);
    release(p, p);
  }
  // A stroke from one point to another in ten steps, a frame each.
  void stroke(ofVec2f from, ofVec2f to) {
    press(from);
    frame();
    for (int i = 1; i <= 10; ++i) {
      drag(from + (to - from) * (i / 10.0f));
      frame();
    }
    release(to, from);
  }
  // Three seconds down, a pixel off now and then (as a finger held still
  // does), lifted a pixel off.
  void hold(ofVec2f p) {
    press(p);
    for (int i = 0; i < 180; ++i) {
      frame();
      if (i % 12 == 5) drag(p + ofVec2f(i % 24 == 5 ? 1.0f : -1.0f, i % 36 == 5 ? 1.0f : 0.0f));
    }
    release(p + ofVec2f(1, 0), p);
  }

  // From the start menu at rest to each screen, at rest.
  void toPlayers() {
    click(at("start_menu", "play"));
    ASSERT_TRUE(until([&] { return still(session().playerMenu()); }));
  }
  void toParameters() {
    ASSERT_NO_FATAL_FAILURE(toPlayers());
    click(at("player_menu", "one"));
    ASSERT_TRUE(until([&] { return still(session().paramsMenu()); }));
  }
  // A one-player game, started through the menus.
  void toGame() {
    ASSERT_NO_FATAL_FAILURE(toParameters());
    click(at("params_menu", "play"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(until([&] { return session().canBoardPress() && !session().gameMenuRight().isMoving(); }));
  }
  void toGameMenu() {
    ASSERT_NO_FATAL_FAILURE(toGame());
    click(at("game_menu", "menu"));
    ASSERT_TRUE(until([&] { return still(session().gameMenuRight()); }));
  }
  void toExitQuestion() {
    ASSERT_NO_FATAL_FAILURE(toGame());
    word("show_exit_dialog");
    ASSERT_TRUE(until([&] { return still(session().dialog()); }));
  }
  void toGameOver() {
    ASSERT_NO_FATAL_FAILURE(toGame());
    humanMove("e2e4");
    word("yes_resign_dialog_window_right");
    ASSERT_TRUE(until([&] {
      return session().screenState() == BoardGameSession::kGameOver && still(session().gameMenuRight(), MENU_HIDDEN) &&
             still(session().historyMenuRight(), MENU_HIDDEN);
    }));
  }
  void toHistory() {
    ASSERT_NO_FATAL_FAILURE(toGameOver());
    click(at("history_menu", "menu"));
    ASSERT_TRUE(until([&] { return still(session().historyMenuRight()); }));
  }
  void toLessons() {
    click(at("start_menu", "learn"));
    ASSERT_TRUE(until([&] { return session().chessLearnMenu()->waitsForACard(); }));
  }
  void toLesson() {
    ASSERT_NO_FATAL_FAILURE(toLessons());
    click(kFirstCard);
    ASSERT_TRUE(until([&] { return lessonTakesTaps(); }));
  }
  bool lessonTakesTaps() {
    const auto& lesson = session().chessLearnMenu()->lesson;
    return lesson != nullptr && lesson->controlsTakeInput() && lesson->basePlayer.getAnimations().empty();
  }
  // A control of the running lesson's layer "learn".
  ofVec2f lessonControl(const std::string& name) { return at("learn", name); }

  // The first card of the generated chess tape, where it stands.
  const ofVec2f kFirstCard{310, 315};
};

std::string joined(const std::vector<std::string>& words) {
  std::string all;
  for (const std::string& w : words) all += (all.empty() ? "" : ", ") + w;
  return "[" + all + "]";
}

// ---- two controls of one screen tapped together --------------------------------

struct Pair {
  const char* name;
  std::function<void(Taps&)> before;
  const char *layer, *first, *second;
  // All that is heard from the first click on: the first's action alone.
  std::vector<std::string> heard;
  // The next screen stands at rest.
  std::function<bool(BoardGameSession&)> next;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.name; }

class TwoControlsTappedTogether : public ::testing::TestWithParam<Pair> {};

TEST_P(TwoControlsTappedTogether, TheFirstActsAndTheOtherNeverDoes) {
  const Pair& pair = GetParam();
  Taps t;
  ASSERT_NO_FATAL_FAILURE(pair.before(t));
  Heard heard(t.session());
  t.click(t.at(pair.layer, pair.first));
  t.frames(2);
  t.click(t.at(pair.layer, pair.second));
  ASSERT_TRUE(t.until([&] { return pair.next(t.session()); })) << joined(heard.words);
  // Long after every click of the screen that gave way would have ended.
  t.frames(240);
  EXPECT_EQ(heard.words, pair.heard) << "heard " << joined(heard.words);
}

bool startMenuOnly(BoardGameSession& s) { return still(s.startMenu()) && !s.playerMenu().isMoving(); }

const Pair kPairs[] = {
    {"StartPlayThenExit", [](Taps&) {}, "start_menu", "play", "exit", {"select_play"},
     [](BoardGameSession& s) { return still(s.playerMenu()); }},
    {"StartExitThenPlay", [](Taps&) {}, "start_menu", "exit", "play", {"message exit"}, startMenuOnly},
    {"StartLearnThenExit", [](Taps&) {}, "start_menu", "learn", "exit", {"select_learn"},
     [](BoardGameSession& s) { return s.chessLearnMenu()->waitsForACard(); }},
    {"PlayersOneThenBack", [](Taps& t) { t.toPlayers(); }, "player_menu", "one", "back", {"select_one_player"},
     [](BoardGameSession& s) { return still(s.paramsMenu()); }},
    {"PlayersBackThenTwo", [](Taps& t) { t.toPlayers(); }, "player_menu", "back", "two", {"select_back_start_menu"},
     startMenuOnly},
    {"ParametersPlayThenBack", [](Taps& t) { t.toParameters(); }, "params_menu", "play", "back", {"select_play_game"},
     [](BoardGameSession& s) { return s.canBoardPress() && !s.gameMenuRight().isMoving(); }},
    {"QuestionYesThenNo", [](Taps& t) { t.toExitQuestion(); }, "dialog_window", "yes", "no",
     {"yes_exit_dialog_window"}, startMenuOnly},
    {"QuestionNoThenYes", [](Taps& t) { t.toExitQuestion(); }, "dialog_window", "no", "yes",
     {"no_exit_dialog_window"},
     [](BoardGameSession& s) { return s.canBoardPress() && still(s.dialog(), MENU_HIDDEN); }},
    {"GameMenuExitThenRestart", [](Taps& t) { t.toGameMenu(); }, "game_menu", "exit", "restart", {"show_exit_dialog"},
     [](BoardGameSession& s) { return still(s.dialog()); }},
    {"GameMenuBackThenExit", [](Taps& t) { t.toGameMenu(); }, "game_menu", "back", "exit", {},
     [](BoardGameSession& s) { return s.canBoardPress() && still(s.gameMenuRight(), MENU_HIDDEN); }},
};

INSTANTIATE_TEST_SUITE_P(Chess, TwoControlsTappedTogether, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

TEST(GameOverPanels, TheGameMenuAndTheHistoryTappedTogetherOpenOneAndTheOtherStillOpensAfter) {
  for (bool gameMenuFirst : {true, false}) {
    SCOPED_TRACE(gameMenuFirst ? "game menu first" : "history first");
    Taps t;
    ASSERT_NO_FATAL_FAILURE(t.toGameOver());
    boardgames::GameMenu& menu = t->gameMenuRight();
    boardgames::HistoryMenu& history = t->historyMenuRight();
    const ofVec2f menuButton = t.at("game_menu", "menu"), historyButton = t.at("history_menu", "menu");
    t.click(gameMenuFirst ? menuButton : historyButton);
    t.frames(2);
    t.click(gameMenuFirst ? historyButton : menuButton);
    MenuCore& opened = gameMenuFirst ? static_cast<MenuCore&>(menu) : history;
    MenuCore& other = gameMenuFirst ? static_cast<MenuCore&>(history) : menu;
    ASSERT_TRUE(t.until([&] { return still(opened); }));
    t.frames(120);
    EXPECT_EQ(other.getState(), MENU_HIDDEN) << "both panels open: neither takes a tap any more";
    // Its back line closes it; the other's button then opens the other.
    t.click(t.at(gameMenuFirst ? "game_menu" : "history_menu", "back"));
    ASSERT_TRUE(t.until([&] { return still(opened, MENU_HIDDEN); }));
    t.click(gameMenuFirst ? historyButton : menuButton);
    EXPECT_TRUE(t.until([&] { return still(other); })) << "the other panel's button takes no tap";
  }
}

// A question that comes over the game (the other player's menu asked it)
// while a line of an open menu pulses: that line acts no more.
TEST(QuestionOverTheGame, EndsTheClicksUnderWayInTheMenus) {
  Taps t;
  ASSERT_NO_FATAL_FAILURE(t.toGameMenu());
  Heard heard(t.session());
  t.click(t.at("game_menu", "help"));
  ASSERT_TRUE(t->gameMenuRight().isAnimating("help_click"));
  t.frame();
  t.word("show_exit_dialog_vertical");
  ASSERT_TRUE(t.until([&] { return still(t->dialog()); }));
  t.frames(120);
  EXPECT_EQ(joined(heard.words), "[]") << "move help was switched under the question";
  EXPECT_FALSE(t->gameMenuRight().isAnimating("help_click"));
}

// ---- a stroke begun elsewhere -----------------------------------------------------

struct Stroke {
  const char* name;
  std::function<void(Taps&)> before;
  std::function<ofVec2f(Taps&)> from, to;
  // Something acted (besides the words heard).
  std::function<bool(Taps&)> acted;
};

void PrintTo(const Stroke& stroke, std::ostream* out) { *out << stroke.name; }

class StrokeBegunElsewhere : public ::testing::TestWithParam<Stroke> {};

TEST_P(StrokeBegunElsewhere, PressesNothingWhereItLifts) {
  const Stroke& stroke = GetParam();
  Taps t;
  ASSERT_NO_FATAL_FAILURE(stroke.before(t));
  Heard heard(t.session());
  t.stroke(stroke.from(t), stroke.to(t));
  t.frames(240);
  EXPECT_EQ(joined(heard.words), "[]");
  EXPECT_FALSE(stroke.acted(t)) << "the control lifted on acted";
}

auto point(float x, float y) {
  return [x, y](Taps&) { return ofVec2f(x, y); };
}
auto object(const char* layer, const char* name) {
  return [layer, name](Taps& t) { return t.at(layer, name); };
}
bool nothing(Taps&) { return false; }

const Stroke kStrokes[] = {
    {"BackgroundToStartExit", [](Taps&) {}, point(960, 950), object("start_menu", "exit"), nothing},
    {"StartLearnToPlay", [](Taps&) {}, object("start_menu", "learn"), object("start_menu", "play"), nothing},
    {"BackgroundToOnePlayer", [](Taps& t) { t.toPlayers(); }, point(960, 950), object("player_menu", "one"), nothing},
    {"BackgroundToParametersPlay", [](Taps& t) { t.toParameters(); }, point(1500, 1040), object("params_menu", "play"), nothing},
    {"CaptionToQuestionYes", [](Taps& t) { t.toExitQuestion(); }, point(960, 300), object("dialog_window", "yes"),
     nothing},
    {"BoardToGameMenuButton",
     [](Taps& t) {
       t.toGame();
       ASSERT_TRUE(t.touchPiece("e2"));  // the board press picks a piece
     },
     point(900, 800), object("game_menu", "menu"),
     [](Taps& t) { return t->gameMenuRight().getState() != MENU_HIDDEN; }},
    {"BoardToPlayersPanel", [](Taps& t) { t.toGame(); }, point(900, 800),
     [](Taps& t) {
       const ofRectangle panel = t->hudPlayer1().panelRect();
       return ofVec2f(panel.getCenter().x, panel.getCenter().y);
     },
     [](Taps& t) { return t->hudPlayer1().getTargetScale() != BoardHud::kSmallScale; }},
    {"PanelToGameMenuExit", [](Taps& t) { t.toGameMenu(); }, point(1800, 1040), object("game_menu", "exit"),
     [](Taps& t) { return t->gameMenuRight().getState() != MENU_SHOWN; }},
    {"BoardToHistoryButton", [](Taps& t) { t.toGameOver(); }, point(900, 800), object("history_menu", "menu"),
     [](Taps& t) { return t->historyMenuRight().getState() != MENU_HIDDEN; }},
    {"BelowTheCardsToTheFirstCard", [](Taps& t) { t.toLessons(); }, point(310, 900), point(310, 315),
     [](Taps& t) { return t->chessLearnMenu()->lesson != nullptr; }},
    {"FirstCardToTheTapesBackButton", [](Taps& t) { t.toLessons(); }, point(310, 315),
     object("player_menu", "back"), [](Taps& t) { return t->chessLearnMenu()->state != lessons::LearnMenu::kActive; }},
    {"LessonBoardToItsExit", [](Taps& t) { t.toLesson(); }, point(960, 1000),
     [](Taps& t) { return t.lessonControl("exit_learn_task_btn"); },
     // Leaving hides the tutor; the lesson goes once it has hidden.
     [](Taps& t) { return t->chessLearnMenu()->lesson == nullptr || !t->chessLearnMenu()->lesson->tutor.shown; }},
};

INSTANTIATE_TEST_SUITE_P(Chess, StrokeBegunElsewhere, ::testing::ValuesIn(kStrokes),
                         [](const ::testing::TestParamInfo<Stroke>& info) { return std::string(info.param.name); });

// ---- a finger held still ------------------------------------------------------------

struct Held {
  const char* name;
  std::function<void(Taps&)> before;
  std::function<ofVec2f(Taps&)> on;
  std::vector<std::string> heard;
  std::function<bool(Taps&)> acted;
};

void PrintTo(const Held& held, std::ostream* out) { *out << held.name; }

class HeldStill : public ::testing::TestWithParam<Held> {};

TEST_P(HeldStill, ActsOnceOnItsLift) {
  const Held& held = GetParam();
  Taps t;
  ASSERT_NO_FATAL_FAILURE(held.before(t));
  Heard heard(t.session());
  int selected = 0;
  ofEventListener selection = t->moveList().moveSelected.newListener([&](int&) { ++selected; });
  t.hold(held.on(t));
  ASSERT_TRUE(t.until([&] { return held.acted(t) || selected > 0; }, 600)) << "the held control did not act";
  t.frames(240);
  EXPECT_EQ(heard.words, held.heard) << joined(heard.words);
  EXPECT_LE(selected, 1);
}

const Held kHeld[] = {
    {"StartPlay", [](Taps&) {}, object("start_menu", "play"), {"select_play"},
     [](Taps& t) { return still(t->playerMenu()); }},
    {"FirstCard", [](Taps& t) { t.toLessons(); }, point(310, 315), {},
     [](Taps& t) { return t->chessLearnMenu()->lesson != nullptr; }},
    {"FirstHistoryRow",
     [](Taps& t) {
       t.toHistory();
       t->moveList().selectedIndex = -1;
     },
     [](Taps& t) {
       const boardgames::HistoryList& list = t->moveList();
       return ofVec2f(1245 + list.rect.x + 40, list.rect.y + 10);
     },
     {}, [](Taps& t) { return t->moveList().selectedIndex == 0; }},
};

INSTANTIATE_TEST_SUITE_P(Chess, HeldStill, ::testing::ValuesIn(kHeld),
                         [](const ::testing::TestParamInfo<Held>& info) { return std::string(info.param.name); });

}  // namespace
