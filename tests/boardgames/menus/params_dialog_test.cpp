// The parameters menu and the yes/no dialog on the generated chess scene:
// getters read the lit options, mode and clock choices, the colour switch,
// name boxes and the touch keyboard (a fake); the dialog's words per kind,
// its caption layout, taps before it is shown, the later answer and turned taps.

#include "MenuTestSupport.h"
#include "boardgames/menus/DialogWindow.h"
#include "boardgames/menus/ParamsMenu.h"
#include "ofKeyCodes.h"
#include "ofxFTGLFont.h"

using boardgames::DialogWindow;
using boardgames::MENU_HIDDEN;
using boardgames::MENU_SHOWN;
using boardgames::NameBox;
using boardgames::ParamsMenu;

namespace {

// Counts the calls and keeps the on-screen state apart from them, so a test can clear onScreen
// itself to act as a user who closed the keyboard without the menu's doing.
struct FakeKeyboard : boardgames::TouchKeyboard {
  int opened = 0, closed = 0;
  bool onScreen = false;
  void open() override {
    ++opened;
    onScreen = true;
  }
  void close() override {
    ++closed;
    onScreen = false;
  }
  bool isOpen() override { return onScreen; }
};

class Params : public menu_test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    auto fake = std::make_unique<FakeKeyboard>();
    // The menu takes ownership of the fake below, so a plain pointer is kept first for the tests
    // to read the counts through.
    keyboard = fake.get();
    menu.setTouchKeyboard(std::move(fake));
    menu.setup(scene.get());
    perFrame = [this] { menu.update(); };
  }
  void show(bool onePlayer) {
    menu.show(onePlayer);
    ASSERT_TRUE(until([&] { return menu.getState() == MENU_SHOWN; }));
    settle();
  }
  // Taps an option as drawn (its line's offset is 0 once shown).
  void tap(const std::string& name) {
    ofVec2f c = centre("params_menu", name);
    menu.mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y));
    // A refused tap starts no pulse, so this wait is over at once and the helper also serves for
    // taps that must do nothing.
    ASSERT_TRUE(until([&] { return !menu.isAnimating(name + "_click"); }));
    settle();
  }
  // Reads the colour the option is heading for, so the result does not depend on how far a fade
  // has come.
  int alpha(const std::string& name) { return object("params_menu", name)->getTargetColor().a; }

  ParamsMenu menu;
  FakeKeyboard* keyboard = nullptr;
};

// The level and the tempo are not set through the menu here but by lighting objects, which shows
// that the getters work from the colours alone. With nothing lit the level falls back to 1 and the
// time mode to 0. A lit grandmaster counts as 3 only when that level is allowed, otherwise it also
// gives 1.
TEST_F(Params, GettersReadTheLitOptions) {
  show(true);
  struct Case {
    std::vector<const char*> lit;
    int levelWithGrandmaster, levelWithout, timeMode;
  };
  const char* all[] = {"level_easy",   "level_medium", "level_hard", "level_grandmaster",
                       "time_classic", "time_fast",    "time_blitz"};
  for (const Case& c :
       {Case{{}, 1, 1, 0}, Case{{"level_easy"}, 0, 0, 0}, Case{{"level_hard", "time_fast"}, 2, 2, 2},
        Case{{"level_grandmaster", "time_blitz"}, 3, 1, 3}, Case{{"level_medium", "time_classic"}, 1, 1, 1}}) {
    // Everything is dimmed first, so that options lit by the menu or by the case before do not
    // leak into this one.
    for (const char* name : all) object("params_menu", name)->setTargetColor(scene::whiteWithAlpha(100), true);
    for (const char* name : c.lit) object("params_menu", name)->setTargetColor(scene::whiteWithAlpha(255), true);
    EXPECT_EQ(menu.getLevel(true), c.levelWithGrandmaster);
    EXPECT_EQ(menu.getLevel(false), c.levelWithout);
    EXPECT_EQ(menu.getTimeMode(), c.timeMode);
  }
  menu.setLevel(3);
  EXPECT_EQ(menu.getLevel(true), 3);
  // Choosing a level lights the caption along with the button.
  EXPECT_EQ(alpha("level_grandmaster_text"), 255);
  EXPECT_EQ(alpha("level_easy"), 100);
}

TEST_F(Params, LevelModeAndClockChoices) {
  show(true);
  tap("level_hard");
  EXPECT_EQ(menu.getLevel(true), 2);
  // Medium is lit when the menu opens, so its going dim shows that the levels exclude each other.
  EXPECT_EQ(alpha("level_medium"), 100);

  // The clock: on lights classic; a tempo while on; off dims all.
  tap("time");
  EXPECT_TRUE(menu.gameOnTime);
  EXPECT_EQ(menu.getTimeMode(), 1);
  tap("time_blitz");
  EXPECT_EQ(menu.getTimeMode(), 3);
  EXPECT_EQ(alpha("time_classic"), 100);
  tap("time");
  EXPECT_FALSE(menu.gameOnTime);
  EXPECT_EQ(menu.getTimeMode(), 0);
  tap("time_fast");  // clock off: nothing
  EXPECT_EQ(menu.getTimeMode(), 0);

  // Two players: a table mode switches the clock off; vertical hides turning
  // and blackout, horizontal shows them with turning lit.
  menu.show(false);
  // The menu was already shown before this call, so the wait is on the line's own animation and
  // not on the state.
  ASSERT_TRUE(until([&] { return !menu.isAnimating("show_params_line3"); }));
  settle();
  tap("time");
  // The clock is turned on first so that the table mode has something to switch off.
  EXPECT_TRUE(menu.gameOnTime);
  tap("mode_vertical");
  EXPECT_TRUE(menu.isVerticalMode());
  EXPECT_FALSE(menu.gameOnTime);
  EXPECT_EQ(menu.getTimeMode(), 0);
  // Three alphas are told apart here: 0 is hidden, 100 is dimmed but can be chosen, and 255 is
  // lit.
  EXPECT_EQ(alpha("turn"), 0);
  EXPECT_EQ(alpha("blackout"), 0);
  tap("mode_horizontal");
  EXPECT_FALSE(menu.isVerticalMode());
  EXPECT_EQ(alpha("turn"), 255);
  EXPECT_EQ(alpha("blackout"), 100);
  // Turning and blackout exclude each other, and the board turns only while "turn" is the lit one,
  // as the next taps show in both directions.
  EXPECT_TRUE(menu.isBoardRotationMode());
  tap("blackout");
  EXPECT_FALSE(menu.isBoardRotationMode());
  EXPECT_EQ(alpha("blackout"), 255);
  tap("turn");
  EXPECT_TRUE(menu.isBoardRotationMode());
}

// The knob runs from x 801 to 1035, with its middle at 918. From 801, a move of 60 ends at 861 and
// falls back to white, while 130 ends at 931 and goes on to black. Moves of 400 either way run
// into the ends.
TEST_F(Params, ColourSwitchStopsAtEitherEnd) {
  show(true);
  ofxInteractiveObject* knob = object("params_menu", "white");
  const ofVec2f grip = centre("params_menu", "white");
  struct Case {
    float moveBy;
    bool black;
    float x;
  };
  for (const Case& c : {Case{400, true, 1035}, Case{-400, false, 801}, Case{60, false, 801}, Case{130, true, 1035}}) {
    // The knob rests in a new place after each round, so the point to grab is read again.
    const ofVec2f from = centre("params_menu", "white");
    // The first drag event lands on the knob without moving it, which gives the second one a point
    // to measure from.
    menu.mouseDragged(static_cast<int>(from.x), static_cast<int>(from.y));
    menu.mouseDragged(static_cast<int>(from.x + c.moveBy), static_cast<int>(from.y));
    EXPECT_GE(knob->getPosition().x, 801);
    EXPECT_LE(knob->getPosition().x, 1035);
    // The release is far from the knob on purpose: the switch must still settle, wherever the
    // pointer is let go.
    menu.mouseReleased(0, 1079);
    EXPECT_EQ(menu.player1Black, c.black) << c.moveBy;
    settle();
    EXPECT_NEAR(knob->getPosition().x, c.x, 0.5) << c.moveBy;
  }
  (void)grip;
}

// Focus and keyboard go together: a tap in an active box takes the focus and opens the keyboard if
// it is not on screen, and a tap elsewhere gives up both.
TEST_F(Params, NameBoxesAndTheKeyboard) {
  show(true);
  const ofRectangle box1 = menu.nameBox1.rect, box2 = menu.nameBox2.rect;
  // Box 2 is inert for one player.
  menu.mouseReleased(static_cast<int>(box2.getCenter().x), static_cast<int>(box2.getCenter().y));
  // Only one player's name is needed in this mode, so neither focus nor keyboard may react.
  EXPECT_FALSE(menu.nameBox2.focused);
  EXPECT_EQ(keyboard->opened, 0);
  menu.mouseReleased(static_cast<int>(box1.getCenter().x), static_cast<int>(box1.getCenter().y));
  menu.mouseReleased(static_cast<int>(box1.getCenter().x) + 5, static_cast<int>(box1.getCenter().y));
  EXPECT_TRUE(menu.nameBox1.focused);
  // The second tap found the keyboard still on screen, so it was not opened again.
  EXPECT_EQ(keyboard->opened, 1);  // once
  menu.mouseReleased(960, 1000);
  EXPECT_EQ(keyboard->closed, 1);
  EXPECT_FALSE(menu.nameBox1.focused);
  // The user closed it: the next tap in a box opens it again.
  menu.mouseReleased(static_cast<int>(box1.getCenter().x), static_cast<int>(box1.getCenter().y));
  // Changes only the fake's state; close() is not called, so the menu has to ask isOpen() to find
  // out.
  keyboard->onScreen = false;
  menu.mouseReleased(static_cast<int>(box1.getCenter().x), static_cast<int>(box1.getCenter().y));
  // One opening from the first pair of taps, one after the tap outside, and one after the user
  // closed it.
  EXPECT_EQ(keyboard->opened, 3);

  // Box 1 still has the focus from the last tap, so the keys below go to it; emptying it leaves
  // only the typed text to compare.
  menu.nameBox1.setText(L"");
  const wchar_t* const typed = L"\u041c\u0430\u0448\u0430 2";  // Маша 2
  for (const wchar_t* c = typed; *c; ++c) menu.keyPressed(*c);
  for (int refused :
       std::initializer_list<int>{'!', '.', OF_KEY_ESC, OF_KEY_LEFT, OF_KEY_F1, '\t', 0x2603 /* snowman */})
    menu.keyPressed(refused);
  // Cyrillic letters, the space and the digit were taken, while punctuation, control and arrow
  // keys and the symbol left no trace.
  EXPECT_EQ(menu.getPlayer1Name(), L"\u041c\u0430\u0448\u0430 2");
  EXPECT_EQ(menu.getPlayer2Name(), L"\u0418\u0433\u0440\u043e\u043a 2");  // untouched
  menu.keyPressed(OF_KEY_BACKSPACE);
  // One backspace removes just the digit, so the space before it stays at the end.
  EXPECT_EQ(menu.getPlayer1Name(), L"\u041c\u0430\u0448\u0430 ");
}

// Starts at 28 characters so that one key reaches the limit of 29 and the next one tries to pass
// it.
TEST(NameBoxKeys, TwentyNinthCharacterIsTheLast) {
  NameBox box;
  box.focused = true;
  box.setText(std::wstring(28, L'a'));
  box.keyPressed('b');
  EXPECT_EQ(box.getText().size(), 29u);
  box.keyPressed('c');  // the 30th is refused
  EXPECT_EQ(box.getText(), std::wstring(28, L'a') + L"b");
  box.keyPressed(OF_KEY_BACKSPACE);  // still works at 29
  EXPECT_EQ(box.getText(), std::wstring(28, L'a'));
  box.focused = false;
  box.keyPressed('z');
  // Without the focus the key is ignored, though there is room for it at 28.
  EXPECT_EQ(box.getText().size(), 28u);
}

TEST_F(Params, PlayAndBackAreRaisedAfterHiding) {
  for (const auto& [button, word] :
       {std::pair<const char*, const char*>{"play", "select_play_game"}, {"back", "select_back_player_menu"}}) {
    menu_test::Words words(menu.actionEvent);
    // The second round opens the same menu again after it has hidden, so this also covers showing
    // it more than once.
    show(false);
    ofVec2f c = centre("params_menu", button);
    menu.mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y));
    ASSERT_TRUE(until([&] { return menu.getState() == boardgames::MENU_HIDING; }));
    EXPECT_TRUE(words.heard.empty());
    ASSERT_TRUE(until([&] { return menu.getState() == MENU_HIDDEN; }));
    EXPECT_EQ(words.heard, std::vector<std::string>{word});
  }
}

class Dialog : public menu_test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    dialog.setup(scene.get());
    perFrame = [this] { dialog.update(); };
  }
  // Unlike the helper for the parameters menu, this one does not wait for the pulse, so a test can
  // look at the box or tap again while it runs. The turned flag has to match dialog.rotated, or
  // the tap lands on the opposite side.
  void tap(const std::string& name, bool turned = false) {
    ofVec2f c = centre("dialog_window", name);
    if (turned) c = ofVec2f(1920 - c.x, 1080 - c.y);
    dialog.mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  DialogWindow dialog;
};

// The word is built from the answer and the kind, with the suffix added after an underscore when
// there is one: "yes", resign and "left" give "yes_resign_dialog_window_left". An unknown kind
// such as 7 still closes the box and raises one empty word.
TEST_F(Dialog, AnswersAreRaisedAfterClosingWithTheirKind) {
  struct Case {
    int kind;
    const char* answer;
    const char* suffix;
    bool turned;
    const char* word;
  };
  const Case cases[] = {
      {boardgames::DIALOG_CONTINUE, "yes", "", false, "yes_cont_dialog_window"},
      {boardgames::DIALOG_CONTINUE, "no", "", true, "no_cont_dialog_window"},
      {boardgames::DIALOG_DRAW, "yes", "", false, "yes_draw_dialog_window"},
      {boardgames::DIALOG_EXIT, "no", "", false, "no_exit_dialog_window"},
      {boardgames::DIALOG_RESTART, "yes", "", true, "yes_restart_dialog_window"},
      {boardgames::DIALOG_RESIGN, "yes", "left", false, "yes_resign_dialog_window_left"},
      {7, "yes", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    menu_test::Words words(dialog.actionEvent);
    dialog.open(
        c.kind,
        L"\u041d\u0410\u0427\u0410\u0422\u042c \u0418\u0413\u0420\u0423 \u0421\u041d\u0410\u0427\u0410\u041b\u0410?",
        c.suffix);
    dialog.rotated = c.turned;
    // Taps before "no_show_scale" has ended do nothing.
    tap(c.answer, c.turned);
    // The answer is refused while the box is still opening, so no pulse may have started.
    EXPECT_EQ(dialog.runningCount(std::string(c.answer) + "_click"), 0u);
    ASSERT_TRUE(until([&] { return dialog.getState() == MENU_SHOWN; }));
    EXPECT_FALSE(dialog.isAnimating("no_show_scale"));
    tap(c.answer, c.turned);
    ASSERT_TRUE(until([&] { return dialog.getState() == boardgames::MENU_HIDING; }));
    EXPECT_TRUE(words.heard.empty());
    ASSERT_TRUE(until([&] { return dialog.getState() == MENU_HIDDEN; }));
    // For kind 7 this expects a list with one empty string, which differs from an empty list.
    EXPECT_EQ(words.heard, std::vector<std::string>{c.word});
    settle();
  }
}

// Both answers tapped before either pulse ends: the first to end answers and
// closes the box; the other's pulse ends at once, at its size at rest, and
// answers nothing.
TEST_F(Dialog, TheFirstAnswerActsAndOpenIsIgnoredUnlessHidden) {
  menu_test::Words words(dialog.actionEvent);
  dialog.open(boardgames::DIALOG_EXIT, L"?", "");
  ASSERT_TRUE(until([&] { return dialog.getState() == MENU_SHOWN; }));
  dialog.open(boardgames::DIALOG_DRAW, L"!", "");  // ignored
  // The second call changed nothing, so the answer below still belongs to the exit question.
  EXPECT_EQ(dialog.dialogKind, boardgames::DIALOG_EXIT);
  tap("yes");
  // One frame between the taps gives "yes" a head start, so its pulse is the first to end.
  frame();
  tap("no");
  ASSERT_TRUE(dialog.isAnimating("no_click"));
  ASSERT_TRUE(until([&] { return dialog.getState() == boardgames::MENU_HIDING; }));
  EXPECT_FALSE(dialog.isAnimating("no_click"));
  // A pulse cut short must not leave the button enlarged for the next opening.
  EXPECT_FLOAT_EQ(object("dialog_window", "no")->getScale().x, 1.0f);
  ASSERT_TRUE(until([&] { return dialog.getState() == MENU_HIDDEN; }));
  EXPECT_EQ(words.heard, std::vector<std::string>{"yes_exit_dialog_window"});
}

TEST_F(Dialog, CaptionIsCentredInItsBox) {
  ofxInteractiveObject* caption = object("dialog_window", "caption");
  // The font is used directly below, so the test stops here if there is none.
  ASSERT_NE(caption->getFont(), nullptr);
  // A caption about 1000 pixels wide.
  std::wstring text =
      L"\u0423 \u0412\u0410\u0421 \u0415\u0421\u0422\u042c "
      L"\u041d\u0415\u0417\u0410\u041a\u041e\u041d\u0427\u0415\u041d\u041d\u0410\u042f \u0418\u0413\u0420\u0410";
  ofRectangle b = caption->getFont()->getStringBoundingBox(text, 0, 0);
  // The real font's widths are not fixed here, so letters are added until the caption is at least
  // 1000 wide.
  while (b.width < 1000) {
    text += L"\u0410";
    b = caption->getFont()->getStringBoundingBox(text, 0, 0);
  }
  dialog.open(boardgames::DIALOG_CONTINUE, text, "");
  // Centres the caption on x 960. With a width of 1000 and b.x at 0 it starts at 460, and the box
  // runs from 417 to 1503, which leaves 43 on each side.
  const float x = b.x + 960 - b.width * 0.5f;
  EXPECT_FLOAT_EQ(dialog.backgroundRect.x, x - 43);
  EXPECT_FLOAT_EQ(dialog.backgroundRect.y, 396);
  EXPECT_FLOAT_EQ(dialog.backgroundRect.width, b.width + 86);
  EXPECT_FLOAT_EQ(dialog.backgroundRect.height, 287);
  EXPECT_FLOAT_EQ(caption->getPosition().x, x);
  // The vertical place depends on the measured height: the text goes its own height plus 47 below
  // the box's top at 396.
  EXPECT_FLOAT_EQ(caption->getPosition().y, 396 + b.height + 47);
  EXPECT_EQ(caption->getText(), text);
}

}  // namespace
