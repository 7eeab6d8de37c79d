// Two players' panels drawn from the generated content at 1920x1080, the
// second turned for the player on the far side of the table: the piece
// icons stand in their small-board cells (read back from GL), the names are
// drawn in their yellow, the clock in its green.

#include "boardgames/hud/BoardHud.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "tests/boardgames/hud/HudTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include "ofImage.h"

using boardgames::BoardHud;
using hud_test::ChessScene;

namespace {

const auto* const kContent = ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers"));

const std::string kPosition =
    "r...k..r"
    "pp.n.ppp"
    "..p.b..."
    "...qP..."
    "..B....."
    ".....N.."
    "PPP..PPP"
    "R..Q.RK.";

bool near(const ofColor& a, const ofColor& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// How much of the rectangle's middle (a 60% square) shows the colour.
float shareOf(const ofPixels& px, const ofRectangle& r, const ofColor& colour) {
  int hits = 0, all = 0;
  for (int y = int(r.y + r.height * 0.2f); y < int(r.y + r.height * 0.8f); ++y) {
    for (int x = int(r.x + r.width * 0.2f); x < int(r.x + r.width * 0.8f); ++x) {
      ++all;
      hits += near(px.getColor(x, y), colour, 12);
    }
  }
  return all ? float(hits) / all : 0;
}

int countIn(const ofPixels& px, const ofRectangle& r, const ofColor& colour, int tolerance) {
  int hits = 0;
  for (int y = std::max(0, int(r.y)); y < std::min(int(px.getHeight()), int(r.getBottom())); ++y) {
    for (int x = std::max(0, int(r.x)); x < std::min(int(px.getWidth()), int(r.getRight())); ++x) {
      hits += near(px.getColor(x, y), colour, tolerance);
    }
  }
  return hits;
}

// Name pixels: the name's yellow, or (at the antialiased edges) that yellow
// over the transparent black of the frame. Returns how many, and the
// brightest one.
std::pair<int, ofColor> yellowIn(const ofPixels& px, const ofRectangle& r) {
  int count = 0;
  ofColor brightest(0, 0, 0);
  for (int y = int(r.y); y < int(r.getBottom()); ++y) {
    for (int x = int(r.x); x < int(r.getRight()); ++x) {
      const ofColor c = px.getColor(x, y);
      if (c.a < 40 || c.r < 2 * c.b || c.g < 2 * c.b || std::abs(c.r - c.g) > 30) continue;
      ++count;
      if (c.r + c.g > brightest.r + brightest.g) brightest = c;
    }
  }
  return {count, brightest};
}

// The rectangle turned by 180 degrees about (960, 540).
ofRectangle turned(const ofRectangle& r) {
  return ofRectangle(1920 - r.getRight(), 1080 - r.getBottom(), r.width, r.height);
}

TEST(BoardHudDrawing, TwoPanelsShowTheirPiecesNamesAndClock) {
  std::string why;
  ASSERT_TRUE(ofOffscreenContext::make(&why)) << why;
  ofManualClock clock(1000);
  clock.fixFrameRate(90);
  ASSERT_TRUE(ChessScene::get().isLoaded());
  BoardHud white, black;
  white.setup(ChessScene::layer(), ChessScene::object("board1"), hud_test::smallBoardRect(), false, 420, false);
  black.setup(ChessScene::layer(), ChessScene::object("board2"), hud_test::smallBoardRect(), false, 420, true);
  black.setFlipped(true);
  white.setName(L"Аня");
  black.setName(L"Борис");
  white.setBoardText(kPosition);
  black.setBoardText(kPosition);
  white.setClock(300);
  white.toggleClock();
  // Let the clock fade in; the panels stay at scale 0.5.
  for (int i = 0; i < 60; ++i) {
    clock.stepFrame(90);
    white.update();
    ofRenderToPixels(8, 8, [&] { white.draw(); });
  }

  ofPixels px = ofRenderToPixels(1920, 1080, [&] {
    white.draw();
    black.draw();
  });
  ASSERT_TRUE(px.isAllocated());

  for (int cell = 0; cell < 64; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const char own = white.getBoardText()[cell];
    const char theirs = black.getBoardText()[cell];
    const ofRectangle whiteCell = white.cellIconRect(cell);
    const ofRectangle blackCell = turned(black.cellIconRect(cell));
    EXPECT_GT(blackCell.x, 960) << "the turned panel stands on the right";
    if (own != '.') {
      EXPECT_GT(shareOf(px, whiteCell,
                        ofColor(boardcontent::pieceIconFill(own).r, boardcontent::pieceIconFill(own).g,
                                boardcontent::pieceIconFill(own).b)),
                0.5f)
          << own;
    }
    if (theirs != '.') {
      const Rgba fill = boardcontent::pieceIconFill(theirs);
      EXPECT_GT(shareOf(px, blackCell, ofColor(fill.r, fill.g, fill.b)), 0.5f) << theirs;
    }
  }
  // Black's own pieces stand at the bottom of its small board, as the player
  // across the table sees it: the black king (e8) is cell 59 of the reversed
  // text, drawn turned near the top of the picture.
  EXPECT_EQ(black.getBoardText()[59], 'k');

  // Names in (235, 241, 81), above each panel (turned for black).
  const ofRectangle whiteName(0, 420 - 50, 260, 40);
  for (const ofRectangle& band : {whiteName, turned(whiteName)}) {
    const auto [count, brightest] = yellowIn(px, band);
    EXPECT_GT(count, 30);
    EXPECT_TRUE(near(brightest, ofColor(235, 241, 81), 12)) << brightest;
  }
  EXPECT_EQ(yellowIn(px, ofRectangle(700, 0, 520, 1080)).first, 0) << "nothing in the middle";
  // The running clock under the white panel, in its green; black has none.
  const ofColor green(45, 200, 10);
  const float panelBottom = 420 + white.panelRect().height;
  EXPECT_GT(countIn(px, ofRectangle(0, panelBottom + 20, 260, 60), green, 40), 20);
  EXPECT_EQ(countIn(px, turned(ofRectangle(0, panelBottom + 20, 260, 60)), green, 40), 0);
}

}  // namespace
