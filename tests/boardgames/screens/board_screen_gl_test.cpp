// The chess and checkers screens' GL side in this process, drawing into a
// 1920 x 1080 frame buffer of an off-screen context, on the generated sample
// content: the loading screen first and input ignored until the game scene
// has loaded, the start menu with the game's title plate, the area refitted
// on a resize and input mapped through it, touches picked on the 3D board
// (piece, then cell) becoming the core's moves, in windows of other shapes
// too (the board drawn as for the window, its fitted part in the screen's
// frame buffer), the checkers black overlay
// covering the board while it turns, and closing right after the computer
// has started to think.

#include "boardgames/menus/ParamsMenu.h"
#include "boardgames/menus/StartMenu.h"
#include "boardgames/model/BoardGameModel.h"
#include "boardgames/model/PieceBoard.h"
#include "boardgames/screens/CheckersGame.h"
#include "boardgames/screens/ChessGame.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofOffscreenContext.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Backdrop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace boardgames;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

::testing::Environment* const kContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers"));

ofVec3f cellCentre(int row, int column) {
  return ofVec3f(PieceBoard::kOriginX + PieceBoard::kCellSize * column, 0,
                 PieceBoard::kOriginZ + PieceBoard::kCellSize * row);
}

bool near(const ofColor& c, const Rgba& want, int tolerance = 4) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

class BoardScreenGl : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!ofOffscreenContext::make(&why)) GTEST_SKIP() << "no GL context: " << why;
    setenv("TESMIRA_PROGRAMDATA", work.path().c_str(), 1);
    ofFbo::Settings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.useDepth = true;
    fbo.allocate(settings);
  }

  // One frame as the loop runs it, into the frame buffer; `drawn` false
  // updates only.
  void frame(BoardGameScreen& screen, bool drawn = true) {
    fbo.begin();
    screen.update();
    if (drawn) screen.draw();
    fbo.end();
  }
  // Frames until the condition holds; false after five minutes of frames, a
  // bound against a hang only: on a loaded two-core machine the scene's
  // loading alone has taken over a minute. While the game scene loads (in
  // update) one frame in 30 is drawn: a whole frame on software GL costs
  // more than the update and takes the cores the loader threads need.
  bool frames(BoardGameScreen& screen, const std::function<bool()>& done) {
    const auto limit = Clock::now() + std::chrono::seconds(300);
    for (int i = 0; !done(); ++i) {
      if (Clock::now() > limit) return false;
      frame(screen, screen.session().isReady() || i % 30 == 0);
    }
    return true;
  }
  ofColor pixel(int x, int y) {
    ofPixels pixels;
    fbo.readToPixels(pixels);
    return pixels.getColor(x, y);
  }
  // A touch at a window pixel: press (the pick reads the frame buffer), release.
  void touch(BoardGameScreen& screen, const ofVec3f& p) {
    fbo.begin();
    screen.mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    fbo.end();
    screen.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  static void say(BoardGameSession& session, std::string word) { session.onMenuEvent(word); }
  // Starts a game from the words the menus raise, and runs until the board
  // takes presses (the game view has arrived).
  void startGame(BoardGameScreen& screen, bool onePlayer) {
    BoardGameSession& session = screen.session();
    say(session, onePlayer ? "select_one_player" : "select_two_player");
    ASSERT_TRUE(frames(screen, [&] { return session.paramsMenu().getState() == MENU_SHOWN; }));
    say(session, "select_play_game");
    ASSERT_TRUE(frames(screen, [&] { return session.canBoardPress(); }));
  }
  ofVec3f window(BoardGameScreen& screen, const ofVec3f& world) {
    return screen.session().boardScene().worldToWindow(world, kWidth, kHeight);
  }

  TempFolder work;
  ofFbo fbo;
};

TEST_F(BoardScreenGl, LoadingScreenFirstThenTheStartMenuWithTheGamesOwnTitle) {
  for (const char* type : {"chess", "checkers"}) {
    SCOPED_TRACE(type);
    const bool chess = std::string(type) == "chess";
    std::unique_ptr<BoardGameScreen> screen;
    if (chess) {
      screen = std::make_unique<chess::ChessGame>();
    } else {
      screen = std::make_unique<CheckersGame>();
    }
    BoardGameSession& session = screen->session();
    ASSERT_FALSE(session.isReady()) << "the game scene loads behind the loading screen";
    EXPECT_EQ(screen->area, ofRectangle(0, 0, kWidth, kHeight));
    // Before the scene has loaded: the loading screen in the game's colour;
    // a resize keeps the fit; a tap on play does nothing.
    fbo.begin();
    screen->draw();
    fbo.end();
    EXPECT_TRUE(near(pixel(20, 20), backdropColour(type))) << pixel(20, 20);
    screen->windowResized(2560, 1080);
    EXPECT_EQ(screen->area, ofRectangle(0, 0, kWidth, kHeight));
    screen->mouseReleased(960, 520, 0);

    ASSERT_TRUE(frames(*screen, [&] { return session.isReady() && session.startMenu().getState() == MENU_SHOWN; }));
    frame(*screen);
    // The title plate (660, 60, 600 x 140) in the game's colour, over the
    // start menu's black.
    EXPECT_TRUE(near(pixel(700, 80), backdropColour(type))) << pixel(700, 80);
    EXPECT_TRUE(near(pixel(20, 20), Rgba{0, 0, 0, 255})) << pixel(20, 20);
    EXPECT_EQ(session.playerMenu().getState(), MENU_HIDDEN) << "the early tap reached nothing";
  }
}

// Under the start menu's opaque black the board's passes are not drawn (the
// screen's depth buffer stays as cleared), yet a piece's slide still runs to
// its end as the main pass would run it.
TEST_F(BoardScreenGl, UnderTheStartMenusBlackTheBoardIsNotDrawnYetItsMotionsRun) {
  chess::ChessGame screen;
  BoardGameSession& session = screen.session();
  ASSERT_TRUE(frames(screen, [&] { return session.isReady() && session.boardCovered(); }));
  std::vector<BoardMesh>& meshes = session.boardScene().meshes();
  ASSERT_GT(meshes.size(), 2u) << "the start position stands on the board";
  BoardMesh& piece = meshes[2];
  const ofVec3f to = piece.position() + ofVec3f(76, 0, 0);
  piece.slideTo(to.x, to.y, to.z);
  frame(screen);
  EXPECT_TRUE(screen.renderer().piecesMoving());
  ASSERT_TRUE(frames(screen, [&] { return !piece.isMoving(); }));
  frame(screen);
  EXPECT_FALSE(screen.renderer().piecesMoving());
  EXPECT_NEAR(piece.position().distance(to), 0, 1e-3f);
  ASSERT_TRUE(session.boardCovered());

  glBindFramebuffer(GL_FRAMEBUFFER, screen.frameBuffer()->getId());
  float depth = 0;
  glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  EXPECT_EQ(depth, 1.0f) << "no pass wrote the board's depth";
  EXPECT_TRUE(near(pixel(20, 20), Rgba{0, 0, 0, 255})) << pixel(20, 20);
}

TEST_F(BoardScreenGl, AResizeRefitsTheAreaAndInputIsMappedThroughIt) {
  chess::ChessGame screen;
  BoardGameSession& session = screen.session();
  ASSERT_TRUE(frames(screen, [&] { return session.isReady() && session.startMenu().getState() == MENU_SHOWN; }));
  screen.windowResized(2560, 1080);
  EXPECT_EQ(screen.area, ofRectangle(320, 0, 1920, 1080));
  EXPECT_EQ(screen.toNative(320 + 960, 520), ofVec2f(960, 520));
  EXPECT_EQ(screen.renderer().viewportWidth(), 2560);
  // The start menu's play button (780..1140 x 380..660) under the mapped
  // point: a tap there (a release alone, of a press the screen never took,
  // acts on nothing) ends in the player menu.
  touch(screen, ofVec3f(320 + 960, 520, 0));
  EXPECT_TRUE(frames(screen, [&] { return session.playerMenu().getState() == MENU_SHOWN; }));
  // A point left of the frame maps to no button: the release does nothing.
  screen.windowResized(1920, 1080);
  EXPECT_EQ(screen.area, ofRectangle(0, 0, 1920, 1080));
}

TEST_F(BoardScreenGl, ChessTouchesPickThePieceThenTheCellAndTheComputerAnswers) {
  chess::ChessGame screen;
  BoardGameSession& session = screen.session();
  ASSERT_TRUE(frames(screen, [&] { return session.isReady() && session.startMenu().getState() == MENU_SHOWN; }));
  ASSERT_NO_FATAL_FAILURE(startGame(screen, true));
  const int pawn = session.model().getIdAt(6, 4);  // e2
  ASSERT_GT(pawn, 0);
  // A touch on the e2 pawn selects its mesh; a touch on e4 plays e2-e4.
  touch(screen, window(screen, cellCentre(6, 4) + ofVec3f(0, 24, 0)));
  EXPECT_TRUE(session.boardScene().hasSelection());
  EXPECT_EQ(session.boardScene().selectedMesh(), pawn - 1);
  touch(screen, window(screen, cellCentre(4, 4)));
  ASSERT_EQ(session.moves(), std::vector<std::string>{"e2e4"});
  // The pawn slides, the computer thinks, its move is shown.
  ASSERT_TRUE(frames(screen, [&] {
    return session.moves().size() == 2 && session.aiMoveApplied() && !screen.renderer().piecesMoving();
  }));
  EXPECT_EQ(session.model().getIdAt(4, 4), pawn);
  // A touch beside the board (no cell, no piece) changes nothing.
  touch(screen, ofVec3f(5, 5, 0));
  EXPECT_EQ(session.moves().size(), 2u);
}

// A window wider than the frame shows the middle of the window's picture,
// which for the board is the frame's own picture (the field of view stays
// that of 16:9); a narrower one shows the board smaller. Touches pick what
// is drawn under them in each, at the points the scene's maths give for the
// window.
TEST_F(BoardScreenGl, InWindowsOfOtherShapesTouchesPickWhatIsDrawnUnderThem) {
  chess::ChessGame screen;
  BoardGameSession& session = screen.session();
  ASSERT_TRUE(frames(screen, [&] { return session.isReady() && session.startMenu().getState() == MENU_SHOWN; }));
  ASSERT_NO_FATAL_FAILURE(startGame(screen, true));
  // The board takes touches while the camera still glides into the game's
  // view: the pictures are compared once an update leaves nothing to draw.
  ASSERT_TRUE(frames(screen, [&] {
    screen.update();
    return !screen.needsDraw();
  }));
  auto picture = [&] {
    frame(screen);
    ofPixels pixels;
    screen.frameBuffer()->readToPixels(pixels);
    return pixels;
  };
  const ofPixels frameShaped = picture();
  screen.windowResized(2560, 1080);
  const ofPixels wide = picture();
  ASSERT_EQ(wide.size(), frameShaped.size());
  size_t differ = 0;
  for (size_t i = 0; i < wide.size(); ++i) differ += std::abs(int(wide[i]) - int(frameShaped[i])) > 8;
  EXPECT_LT(differ, wide.size() / 200) << "the wide window's middle is the frame's picture";

  const struct {
    int width, height, column;  // the window, the pawn touched on row 6
  } windows[] = {{2560, 1080, 4}, {1440, 1080, 3}, {960, 540, 2}};
  for (const auto& w : windows) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    screen.windowResized(w.width, w.height);
    frame(screen);
    const int pawn = session.model().getIdAt(6, w.column);
    ASSERT_GT(pawn, 0);
    touch(screen, session.boardScene().worldToWindow(cellCentre(6, w.column) + ofVec3f(0, 24, 0), w.width, w.height));
    EXPECT_TRUE(session.boardScene().hasSelection());
    EXPECT_EQ(session.boardScene().selectedMesh(), pawn - 1);
  }
  // The last pawn (c2) to c4, in the half-size window.
  touch(screen, session.boardScene().worldToWindow(cellCentre(4, 2), 960, 540));
  EXPECT_EQ(session.moves(), std::vector<std::string>{"c2c4"});
}

TEST_F(BoardScreenGl, CheckersBlackOverlayCoversTheBoardWhileItTurns) {
  CheckersGame screen;
  BoardGameSession& session = screen.session();
  ASSERT_TRUE(frames(screen, [&] { return session.isReady() && session.startMenu().getState() == MENU_SHOWN; }));
  session.paramsMenu().setRotationAndBlackout(false);
  ASSERT_NO_FATAL_FAILURE(startGame(screen, false));
  frame(screen);
  EXPECT_FALSE(near(pixel(960, 540), Rgba{0, 0, 0, 255}, 10)) << "the board is seen before the move";
  EXPECT_EQ(session.boardScene().boardRotationDegrees(), 0);
  // White c3-d4 by two touches: the man (14 high), then the cell.
  touch(screen, window(screen, cellCentre(5, 2) + ofVec3f(0, 8, 0)));
  touch(screen, window(screen, cellCentre(4, 3)));
  ASSERT_EQ(session.moves(), std::vector<std::string>{"c3d4"});
  // At the blackout's peak the middle of the frame is black and the board
  // has turned to black's side.
  // (The last frame drawn is the one whose update reached the peak.)
  ASSERT_TRUE(frames(screen, [&] { return session.blackoutValue() >= 1.0f; }));
  EXPECT_TRUE(near(pixel(960, 540), Rgba{0, 0, 0, 255}, 2)) << pixel(960, 540);
  EXPECT_EQ(session.boardScene().view().getBoardTurn(), 1.0f);
  ASSERT_TRUE(frames(screen, [&] { return session.blackoutValue() == 0.0f; }));
  frame(screen);
  EXPECT_FALSE(near(pixel(960, 540), Rgba{0, 0, 0, 255}, 10)) << "the board is seen again";
  // Black f6-e5 on the turned board.
  touch(screen, window(screen, cellCentre(2, 5) + ofVec3f(0, 8, 0)));
  touch(screen, window(screen, cellCentre(3, 4)));
  EXPECT_EQ(session.moves(), (std::vector<std::string>{"c3d4", "f6e5"}));
}

TEST_F(BoardScreenGl, ClosingRightAfterTheComputerStartsWaitsForItsSearch) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto screen = std::make_unique<chess::ChessGame>();
    BoardGameSession& session = screen->session();
    ASSERT_TRUE(frames(*screen, [&] { return session.isReady() && session.startMenu().getState() == MENU_SHOWN; }));
    say(session, "select_one_player");
    ASSERT_TRUE(frames(*screen, [&] { return session.paramsMenu().getState() == MENU_SHOWN; }));
    session.paramsMenu().player1Black = true;  // the computer opens
    say(session, "select_play_game");
    EXPECT_FALSE(session.aiMoveApplied()) << "the computer's search has started";
    screen.reset();  // waits for the search, then everything goes
  }
}

}  // namespace
