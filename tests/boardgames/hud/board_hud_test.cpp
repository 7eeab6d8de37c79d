// The players' panels, headless: names shortened to fit, status messages,
// the clock on the stepped loop clock, the board text of a black player and
// the tap that zooms a panel (also turned and right-hand panels).

#include "boardgames/hud/BoardHud.h"
#include "ofLoopClock.h"
#include "tests/boardgames/hud/HudTestSupport.h"

#include <gtest/gtest.h>

using boardgames::BoardHud;
using boardgames::PlayerClock;
using hud_test::ChessScene;

namespace {

// Registering at namespace scope puts the sample content in place before the first test: this
// initialiser runs ahead of the test run, and googletest sets up its environments before the
// tests. It also takes ownership of the object, so nothing here deletes it.
const auto* const kContent = ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers"));

class BoardHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ChessScene::get().isLoaded());
    ASSERT_NE(ChessScene::layer(), nullptr);
    // A fixed rate makes the easing predictable: a fade or zoom covers 9 / 90 = 0.1 of its
    // remaining way per frame, the tenth that the expected values below are built on.
    clock.fixFrameRate(90);
  }
  // A panel on the left (or right), 400 pixels down.
  void setupPanel(BoardHud& hud, bool right = false, bool black = false, const std::string& background = "board1") {
    hud.setup(ChessScene::layer(), ChessScene::object(background), hud_test::smallBoardRect(), right, 400, black);
  }
  // Frames as the loop runs them: update, then draw.
  void drawFrames(BoardHud& hud, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the update, so each frame sees new time; with a standing clock a
      // running player clock would lose nothing.
      clock.stepFrame(90);
      frame(hud);
    }
  }
  // Runs one frame without moving the clock. Tests that advance the time themselves use it, so
  // that the remaining time can be compared to the exact microsecond.
  static void frame(BoardHud& hud) {
    hud.update();
    hud.draw();
  }
  ofManualClock clock{1000};
};

TEST_F(BoardHudTest, NamesAreShortenedFromTheEndToFitThePanel) {
  ofxFTGLFont font;
  // The test measures with the panel's own font and size; with another font the widths would say
  // nothing about where the panel cuts a name.
  ASSERT_TRUE(font.loadFont(BoardHud::kChessNameFont, BoardHud::kNameFontSize));
  struct Case {
    const char* background;
    std::wstring name;
    bool whole;
  } cases[] = {
      {"board1", L"Аня", true},
      {"board1", L"", true},
      {"board1", std::wstring(60, L'Ж'), false},
      {"board1", L"Александра Константиновна Преображенская", false},
      // A panel 60 pixels wide has (60 - 40) x 0.5 = 10 pixels for the name:
      // not even one letter with the dots.
      {"wpp", L"Аня", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.background) + " " + std::to_string(c.name.size()));
    BoardHud hud;
    setupPanel(hud, false, false, c.background);
    hud.setName(c.name);
    EXPECT_EQ(hud.getName(), c.name);
    const std::wstring shown = hud.shownName();
    // A panel starts at scale 0.5, so the room for the name is half of the background's width less
    // 40.
    const float available = (ChessScene::object(c.background)->getSize().x - 40) * 0.5f;
    if (c.whole) {
      EXPECT_EQ(shown, c.name);
      continue;
    }
    ASSERT_GE(shown.size(), 3u);
    ASSERT_EQ(shown.substr(shown.size() - 3), L"...");
    const std::wstring kept = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(c.name.compare(0, kept.size(), kept), 0) << "a beginning of the name";
    // With no letter kept only the dots remain, and those may be wider than the room, so the upper
    // limit holds only for names that kept at least one letter.
    if (!kept.empty()) {
      EXPECT_LE(font.stringWidth(shown), available);
    }
    // One more letter would not fit.
    EXPECT_GT(font.stringWidth(c.name.substr(0, kept.size() + 1) + L"..."), available);
  }
  // A zoomed panel has room for more of the name.
  BoardHud hud;
  setupPanel(hud);
  // Sixty wide letters are cut at the small scale, which leaves the zoomed panel something to
  // gain; a name that fitted whole would have the same length at both scales.
  hud.setName(std::wstring(60, L'Ж'));
  const std::size_t small = hud.shownName().size();
  hud.touch(10, 410);
  // After 200 frames the gap of 0.3 has shrunk by 0.9 to the power of 200, far below the tolerance
  // of 0.001.
  drawFrames(hud, 200);
  EXPECT_NEAR(hud.getScale(), 0.8f, 1e-3f);
  EXPECT_GT(hud.shownName().size(), small);
}

TEST_F(BoardHudTest, StatusZeroHidesAtOnceAndTheOthersFadeIn) {
  // The empty entry at index 0 only lets the status codes 1 to 5 index the array directly.
  const char* names[] = {"", "checkmate_text", "win_text", "stalemate_text", "draw_text", "check_text"};
  for (int code = 1; code <= 5; ++code) {
    SCOPED_TRACE(code);
    BoardHud hud;
    setupPanel(hud);
    hud.setStatus(code);
    ASSERT_NE(hud.getStatusElement(), nullptr);
    EXPECT_EQ(hud.getStatusElement()->getName(), names[code]);
    EXPECT_EQ(hud.getStatusAlpha(), 0);
    drawFrames(hud, 1);
    EXPECT_NEAR(hud.getStatusAlpha(), 255 * 9.0f / 90, 1e-3f);
    drawFrames(hud, 1);
    // The second frame adds a tenth of what is left: 25.5 + 229.5 x 0.1 = 48.45.
    EXPECT_NEAR(hud.getStatusAlpha(), 25.5f + (255 - 25.5f) * 0.1f, 1e-3f);
    drawFrames(hud, 20);
    // After 22 frames the fade stands near 230, still short of 255, so both a restart from 0 and a
    // jump to the end would show up in the comparison.
    const float reached = hud.getStatusAlpha();
    // A new message fades on from where the previous one stood.
    hud.setStatus(code == 5 ? 1 : code + 1);
    EXPECT_EQ(hud.getStatusAlpha(), reached);
    hud.setStatus(0);
    EXPECT_EQ(hud.getStatusElement(), nullptr) << "nothing is drawn from now on";
    EXPECT_EQ(hud.getStatusTargetAlpha(), 0);
  }
  BoardHud hud;
  setupPanel(hud);
  // A code without a message leaves no element to draw, yet the target still goes to 255: only
  // code 0 sets it to 0. Whether something is shown therefore depends on the element too.
  hud.setStatus(9);
  EXPECT_EQ(hud.getStatusElement(), nullptr);
  EXPECT_EQ(hud.getStatusTargetAlpha(), 255);
}

TEST_F(BoardHudTest, FadesNeverOvershootOnSlowFrames) {
  clock.fixFrameRate(4);  // 9 / 4 would be 2.25
  BoardHud hud;
  setupPanel(hud);
  hud.setStatus(5);
  hud.setClock(60);
  hud.toggleClock();
  frame(hud);
  // The step is limited to 1, so one slow frame lands exactly on the target; an unlimited 2.25
  // would carry the fade to 573.75.
  EXPECT_EQ(hud.getStatusAlpha(), 255);
  EXPECT_EQ(hud.getClock().alpha(), 255);
}

TEST_F(BoardHudTest, AClockRunsDownOnlyWhileRunningAndUpdated) {
  BoardHud hud;
  setupPanel(hud);
  // The clock is set in seconds but counts in microseconds, so 300 becomes 300000000. The text
  // reads hours:minutes,seconds.
  hud.setClock(300);
  EXPECT_TRUE(hud.isClockEnabled());
  EXPECT_EQ(hud.getClock().text(), "00:05,00");
  drawFrames(hud, 30);
  EXPECT_EQ(hud.getRemainingTime(), 300000000) << "a stopped clock keeps its time";
  EXPECT_EQ(hud.getClock().alpha(), 0) << "and is not shown";

  hud.toggleClock();
  clock.advanceSeconds(10);
  EXPECT_EQ(hud.getRemainingTime(), 300000000) << "not updated yet";
  frame(hud);
  EXPECT_EQ(hud.getRemainingTime(), 290000000);
  EXPECT_EQ(hud.getClock().text(), "00:04,50");
  EXPECT_GT(hud.getClock().alpha(), 0);
  clock.advanceMillis(1500);
  frame(hud);
  // 290 s less 1.5 s leaves 288.5 s, and the fraction is dropped: 4 minutes 48.
  EXPECT_EQ(hud.getClock().text(), "00:04,48");

  hud.stopClock();
  const float shown = hud.getClock().alpha();
  clock.advanceSeconds(5);
  drawFrames(hud, 5);
  EXPECT_EQ(hud.getRemainingTime(), 288500000);
  EXPECT_LT(hud.getClock().alpha(), shown) << "a stopped clock fades out";
  // Toggled on again, it counts from the toggle, not from its last stop.
  clock.advanceSeconds(7);
  hud.toggleClock();
  clock.advanceMillis(500);
  frame(hud);
  // Only the 500 ms after the toggle are taken off: 288.5 s becomes 288 s. The twelve seconds and
  // the few frames spent stopped cost the player nothing.
  EXPECT_EQ(hud.getRemainingTime(), 288000000);
  EXPECT_FALSE(hud.isTimeUp());
}

// Drawing shows what the last update left and moves nothing: drawn twice
// with time gone by, the clock, the zoom and the status fade stand; and the
// panel asks for a draw only while what it shows differs from the last one.
TEST_F(BoardHudTest, DrawingMovesNothingAndTheNextDrawIsAskedForOnlyOnAChange) {
  BoardHud hud;
  setupPanel(hud);
  EXPECT_FALSE(hud.changesWhenDrawn()) << "a new panel shows what nothing drew";
  hud.setClock(60);
  hud.toggleClock();
  hud.setStatus(5);
  hud.touch(10, 410);
  clock.advanceMillis(500);
  // Half a second has passed and the clock, fade and zoom all have somewhere to go, but without an
  // update both draws must leave them at their starting values.
  hud.draw();
  hud.draw();
  EXPECT_EQ(hud.getRemainingTime(), 60000000);
  EXPECT_EQ(hud.getScale(), 0.5f);
  EXPECT_EQ(hud.getStatusAlpha(), 0);
  EXPECT_EQ(hud.getClock().alpha(), 0);
  frame(hud);
  // The update takes the whole 500 ms at once, including the time that went by before the two
  // draws.
  EXPECT_EQ(hud.getRemainingTime(), 59500000);
  EXPECT_GT(hud.getScale(), 0.5f);
  EXPECT_GT(hud.getStatusAlpha(), 0);
  EXPECT_GT(hud.getClock().alpha(), 0);
  EXPECT_FALSE(hud.changesWhenDrawn()) << "just drawn";
  ofRectangle box;
  clock.stepFrame(90);
  hud.update();
  EXPECT_TRUE(hud.changesWhenDrawn());
  EXPECT_FALSE(hud.onlyClockTextChanges(box)) << "the zoom and the fade still ease";
  // Until they have eased to their ends.
  for (int i = 0; i < 1000 && hud.changesWhenDrawn(); ++i) {
    // Drawing records the present state as shown, and the following update decides whether
    // anything differs from it. The limit of 1000 rounds turns a panel that never settles into a
    // failed assertion instead of a hang.
    hud.draw();
    clock.stepFrame(90);
    hud.update();
  }
  ASSERT_FALSE(hud.changesWhenDrawn());
  // Settled, a running clock changes once its shown second turns, and then
  // only its text, in a box below the panel across its width.
  clock.advanceSeconds(1);
  hud.update();
  ASSERT_TRUE(hud.changesWhenDrawn());
  ASSERT_TRUE(hud.onlyClockTextChanges(box));
  const ofRectangle panel = hud.panelRect();
  EXPECT_GT(box.y, panel.y);
  EXPECT_GT(box.getBottom(), panel.getBottom() + 60) << "around the text's line, 60 below the panel";
  EXPECT_LT(box.x, panel.getCenter().x);
  EXPECT_GT(box.getRight(), panel.getCenter().x);
  // The text's box must stay below a fiftieth of the frame, 41472 pixels, so that a turning second
  // costs only a small redraw.
  EXPECT_LT(box.width * box.height, 1920 * 1080 / 50);
  hud.draw();
  EXPECT_FALSE(hud.changesWhenDrawn());
  // Turned, the box turns with the panel about the frame's centre.
  hud.setFlipped(true);
  clock.advanceSeconds(1);
  hud.update();
  ofRectangle turnedBox;
  ASSERT_TRUE(hud.onlyClockTextChanges(turnedBox));
  // A half turn sends x to 1920 - x and y to 1080 - y, so the plain box's left and top edges
  // become the turned box's right and bottom edges.
  EXPECT_FLOAT_EQ(turnedBox.getRight(), 1920 - box.x);
  EXPECT_FLOAT_EQ(turnedBox.getBottom(), 1080 - box.y);
}

TEST_F(BoardHudTest, ATimeRunOutShowsZeroAndIsUpAfterTheResetAtMinusOneSecond) {
  BoardHud hud;
  setupPanel(hud);
  hud.setClock(2);
  hud.toggleClock();
  clock.advanceMillis(2500);
  frame(hud);
  EXPECT_EQ(hud.getRemainingTime(), -500000);
  EXPECT_EQ(hud.getClock().text(), "00:00,00") << "never a negative time";
  EXPECT_FALSE(hud.isTimeUp()) << "only within a millisecond of zero";
  // Together with the 2.5 s before, 3.1 s are gone from a clock of 2 s. At -1.1 s it has passed
  // minus one second, so the update sets it back to zero, which is what makes the time count as
  // up.
  clock.advanceMillis(600);
  frame(hud);
  EXPECT_EQ(hud.getRemainingTime(), 0);
  EXPECT_TRUE(hud.isTimeUp());
  EXPECT_EQ(hud.getClock().text(), "00:00,00");

  // Landing exactly on zero is up at once.
  BoardHud exact;
  setupPanel(exact);
  exact.setClock(1);
  exact.toggleClock();
  clock.advanceSeconds(1);
  frame(exact);
  EXPECT_TRUE(exact.isTimeUp());

  // Part seconds are cut, not rounded, so 999999 microseconds still read as zero, and negative
  // times are held at zero.
  struct {
    int64_t micros;
    const char* text;
  } formats[] = {{0, "00:00,00"},          {999999, "00:00,00"},     {59000000, "00:00,59"},
                 {3600000000, "01:00,00"}, {3599000000, "00:59,59"}, {-2000000, "00:00,00"}};
  for (const auto& f : formats) EXPECT_EQ(PlayerClock::formatTime(f.micros), f.text) << f.micros;
}

TEST_F(BoardHudTest, ToggleOnADisabledClockChangesNothingVisible) {
  BoardHud hud;
  setupPanel(hud);
  hud.setComputerPlayer();
  hud.toggleClock();
  clock.advanceSeconds(3);
  drawFrames(hud, 10);
  EXPECT_FALSE(hud.isClockEnabled());
  EXPECT_FALSE(hud.isTimeUp()) << "a panel without a clock never runs out";
  EXPECT_EQ(hud.getClock().alpha(), 0);
  EXPECT_EQ(hud.getRemainingTime(), 0);
}

TEST_F(BoardHudTest, ABlackPlayersBoardTextIsReversed) {
  const std::string text = "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR";
  BoardHud white, black;
  setupPanel(white);
  setupPanel(black, false, true);
  white.setBoardText(text);
  black.setBoardText(text);
  EXPECT_EQ(white.getBoardText(), text);
  EXPECT_EQ(black.getBoardText(), std::string(text.rbegin(), text.rend()));
  // Reversing all 64 characters mirrors the files as well as the ranks, which is why king and
  // queen change places; swapping whole rows alone would leave "rnbqkbnr".
  EXPECT_EQ(black.getBoardText().substr(56), "rnbkqbnr") << "black's back row at the bottom";
}

TEST_F(BoardHudTest, ATapTogglesTheScaleOnPlainTurnedAndRightHandPanels) {
  const float width = ChessScene::object("board1")->getSize().x;
  const float height = ChessScene::object("board1")->getSize().y;
  ASSERT_GT(width, 0);
  // Touches arrive in screen coordinates, so a turned panel is hit at the point mirrored about the
  // frame's centre: (10, 410) becomes (1910, 670). The points lie close to the panel's edges to
  // catch a wrong side or width.
  struct Case {
    const char* name;
    bool right, flipped;
    ofVec2f inside, outside;  // touch points at scale 0.5
  } cases[] = {
      {"left", false, false, {10, 410}, {width * 0.5f + 10, 410}},
      {"left turned", false, true, {1910, 670}, {10, 410}},
      {"right", true, false, {1920 - width * 0.5f + 5, 400 + height * 0.5f - 5}, {1920 - width * 0.5f - 5, 410}},
      {"right turned", true, true, {width * 0.5f - 5, 675}, {1910, 410}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardHud hud;
    setupPanel(hud, c.right);
    hud.setFlipped(c.flipped);
    // The rectangle is given as for an unturned panel; turning changes where touches land, not
    // this position.
    EXPECT_EQ(hud.panelRect().x, c.right ? 1920 - width * 0.5f : 0);
    hud.touch(c.outside.x, c.outside.y);
    EXPECT_EQ(hud.getTargetScale(), 0.5f);
    hud.touch(c.inside.x, c.inside.y);
    EXPECT_EQ(hud.getTargetScale(), 0.8f);
    drawFrames(hud, 1);
    EXPECT_NEAR(hud.getScale(), 0.5f + 0.3f * 0.1f, 1e-5f) << "the scale eases by a tenth a frame";
    drawFrames(hud, 200);
    EXPECT_NEAR(hud.getScale(), 0.8f, 1e-3f);
    EXPECT_EQ(hud.panelRect().x, c.right ? 1920 - width * hud.getScale() : 0);
    // The panel grows away from its own side of the frame, so the point that hit it at 0.5 still
    // lies inside at 0.8 and the second tap shrinks it again.
    hud.touch(c.inside.x, c.inside.y);
    EXPECT_EQ(hud.getTargetScale(), 0.5f);
  }
}

TEST_F(BoardHudTest, MissingObjectsAreSkipped) {
  ofxInteractiveLayer* empty = ChessScene::get().getLayer("sounds");
  BoardHud hud;
  // Neither a background nor the status elements are to be found here, so every later call,
  // including update and draw, has to cope with null objects.
  hud.setup(empty, nullptr, hud_test::smallBoardRect(), true, 0, false);
  hud.setName(L"Аня");
  hud.setBoardText("rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
  hud.setStatus(5);
  EXPECT_EQ(hud.getStatusElement(), nullptr);
  hud.touch(1900, 10);
  drawFrames(hud, 3);
  hud.setComputerPlayer();
  drawFrames(hud, 3);
  EXPECT_EQ(hud.panelRect().width, 0);
}

}  // namespace
