// The picture puzzles' menu, game and win, headless on the sample content:
// what taps do in which phase, the level choice and the sound, a game played
// to its end and left, and the rays' turn at any frame rate.

#include "PuzzlesFixture.h"
#include "tests/support/LogRecorder.h"

namespace puzzles_test {
namespace {


class PuzzlesGameTest : public PuzzlesFixture {};

TEST_F(PuzzlesGameTest, TheFirstMenuSelectsTheOldestPictureAndTakesTapsOnlyOnceItIsIn) {
  EXPECT_EQ(game->screen(), PuzzlesScreen::Menu);
  EXPECT_EQ(game->phase(), PuzzlesPhase::MenuComingIn);
  // A tap while the buttons grow in does nothing.
  frame();
  tapButton("main_menu", "button_add_image");
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_FALSE(game->isAnimationRunning("button_add_image_menu_button_scale"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->phase(), PuzzlesPhase::Ready);
  EXPECT_EQ(carousel().selectedFileName, L"Закат_quarngames_no_delete.png");
  EXPECT_EQ(carousel().tileCount(), 6);
}

TEST_F(PuzzlesGameTest, ALevelSelectorTakesTheLevelAndFadesTheOthers) {
  ASSERT_TRUE(settle());
  const char* const selectors[] = {"level_selector_very_easy", "level_selector_easy", "level_selector_medium",
                                   "level_selector_hard"};
  for (int level : {2, 2, 1, 3, 0}) {
    tapButton("main_menu", selectors[level]);
    EXPECT_EQ(game->level(), level);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(object("main_menu", selectors[i])->getTargetColor().a, i == level ? 255 : 0) << level << " " << i;
    }
  }
}

TEST_F(PuzzlesGameTest, TheSoundButtonTurnsTheSoundOffAndShowsItsCross) {
  ASSERT_TRUE(settle());
  tapButton("main_menu", "sound_on");
  EXPECT_FALSE(game->soundEnabled());
  ASSERT_TRUE(settle());
  EXPECT_FLOAT_EQ(object("main_menu", "sound_off")->getTargetScale().x, 1);
  tapButton("main_menu", "sound_on");
  ASSERT_TRUE(settle());
  EXPECT_TRUE(game->soundEnabled());
  EXPECT_FLOAT_EQ(object("main_menu", "sound_off")->getTargetScale().x, 0);
}

// Every level, with the pieces flown in wholly on the screen (a 2 x 2
// piece is more than half as tall as it).
TEST_F(PuzzlesGameTest, EachLevelCutsItsBoardFromTheSelectedPicture) {
  const struct {
    const char* selector;
    int side;
  } cases[] = {{"level_selector_very_easy", 2}, {"level_selector_easy", 3}, {"level_selector_medium", 4},
               {"level_selector_hard", 6}};
  auto onScreen = [](const ofRectangle& r) {
    return r.x >= 0 && r.y >= 0 && r.getRight() <= 1920 && r.getBottom() <= 1080;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selector);
    // A game that did not start ends the test here: its board has no cells
    // to look at.
    ASSERT_NO_FATAL_FAILURE(startGame(c.selector));
    EXPECT_EQ(game->board().state(), PuzzleBoard::State::Playing);
    ASSERT_EQ(game->board().pieces().size(), static_cast<size_t>(c.side * c.side));
    ASSERT_EQ(game->board().cells().size(), static_cast<size_t>(c.side * c.side));
    EXPECT_EQ(game->picture().getWidth(), 1068);
    EXPECT_FLOAT_EQ(game->board().cells()[0].rect.x, 426);
    EXPECT_FLOAT_EQ(game->board().cells()[0].rect.y, 6);
    EXPECT_FLOAT_EQ(game->board().cells()[0].rect.width, 1068.0f / static_cast<float>(c.side));
    for (const PuzzlePiece& p : game->board().pieces()) {
      EXPECT_TRUE(onScreen(p.rect)) << "piece " << p.column << "," << p.row << " at " << p.rect.x << " "
                                         << p.rect.y << " size " << p.rect.width;
    }
    // The application's "exit" leaves the game; the exit button had not
    // appeared, so the menu comes back at once.
    EXPECT_TRUE(game->handlesExit());
    EXPECT_EQ(game->screen(), PuzzlesScreen::Menu);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(game->handlesExit()) << "in the menu the application closes the game";
  }
}

// The add screen's buttons come in one after another; on a slow machine
// several of their ends fall into one frame, and the last button can even
// land before the others. Whatever the order, the row moves under the crop
// window and the screen takes taps only with the row in place. The way in is
// the one a teacher takes: a 6 x 6 game left with ESC, "+ picture" tapped
// the moment the menu is at rest.
TEST_F(PuzzlesGameTest, TheAddScreensRowComesUnderTheCropWindowHoweverSlowTheFrames) {
  for (float fps : {60.0f, 9.0f, 4.0f, 1.0f}) {
    SCOPED_TRACE(fps);
    ASSERT_NO_FATAL_FAILURE(startGame("level_selector_hard"));
    ASSERT_TRUE(game->handlesExit());
    ASSERT_TRUE(settle());
    tapButton("main_menu", "button_add_image");
    // The menu leaves at the normal rate; the add screen's entrance on
    // frames of 1 / fps.
    ASSERT_TRUE(until([&] { return game->isAnimationRunning("add_button_del_image_scale"); }));
    bool readyWithoutRow = false;
    for (int i = 0; i < 600 && !(game->screen() == PuzzlesScreen::AddImage && game->atRest()); ++i) {
      readyWithoutRow |= game->phase() == PuzzlesPhase::Ready && carousel().viewRect.y != 595;
      frame(fps);
    }
    EXPECT_FALSE(readyWithoutRow) << "taps are taken before the row is in place";
    ASSERT_TRUE(game->screen() == PuzzlesScreen::AddImage && game->atRest());
    EXPECT_FLOAT_EQ(carousel().viewRect.y, 595);
    EXPECT_FLOAT_EQ(carousel().originY, 605);
    EXPECT_EQ(carousel().mode, CarouselManager::Mode::Shown);
    EXPECT_TRUE(carousel().findTile(2)->deleteMode);
    // ">" steps the row under the crop window.
    tapButton("add", "button_right_arrow");
    ASSERT_TRUE(settle());
    EXPECT_EQ(carousel().firstVisible, 1);
    tapButton("add", "button_exit");
    ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Menu && game->atRest(); }));
    EXPECT_FLOAT_EQ(carousel().viewRect.y, 60);
  }
}

TEST_F(PuzzlesGameTest, AWonGameShowsTheExitButtonWhichLeadsBackToTheMenu) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  PuzzleBoard& board = game->board();
  for (PuzzlePiece& p : board.pieces()) {
    p.fresh = false;
    const auto& cell = board.cells()[static_cast<size_t>(p.column * 2 + p.row)];
    p.x = p.targetX = cell.rect.x;
    p.y = p.targetY = cell.rect.y;
  }
  ASSERT_TRUE(until([&] { return board.state() == PuzzleBoard::State::Completed; }, 5));
  ASSERT_TRUE(until([&] { return object("game", "button_exit_puzzle")->getScale().x == 1 && game->atRest(); }));
  EXPECT_EQ(game->screen(), PuzzlesScreen::Game);
  tapButton("game", "button_exit_puzzle");
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Menu && game->atRest(); }));
  EXPECT_EQ(object("game", "button_exit_puzzle")->getScale().x, 0);
}

TEST_F(PuzzlesGameTest, TheHintButtonFadesTheGreyPictureIn) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const ofVec2f hint = centreOf("game", "button_hint");
  tap(hint);
  ASSERT_TRUE(settle());
  EXPECT_GT(game->board().hintValue(), 0.95f);
  // A tap just beside the button (within its 17 px margin) counts too.
  const ofxInteractiveObject* o = object("game", "button_hint");
  tap(ofVec2f(o->getPosition().x - 10, hint.y));
  ASSERT_TRUE(settle());
  EXPECT_LT(game->board().hintValue(), 0.05f);
}

TEST_F(PuzzlesGameTest, AStoredPictureOfAnotherSizeIsScaledToTheBoardAndAnUnreadableOneStartsNothing) {
  ASSERT_TRUE(settle());
  const std::string pictures = work.path() + "/Puzzles/images/";
  ofPixels small;
  small.allocate(300, 200, 3);
  small.setColor(ofColor(10, 200, 30));
  ASSERT_TRUE(ofSaveImage(small, pictures + "Закат_quarngames_no_delete.png"));
  tapButton("main_menu", "play");
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Game && game->atRest(); }));
  EXPECT_EQ(game->picture().getWidth(), 1068);
  EXPECT_EQ(game->picture().getHeight(), 1068);
  game->handlesExit();
  ASSERT_TRUE(settle());

  LogRecorder log;
  std::filesystem::remove(pictures + "Закат_quarngames_no_delete.png");
  tapButton("main_menu", "play");
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(game->screen(), PuzzlesScreen::Menu);
  EXPECT_EQ(log.count("cannot read the picture"), 1);
}

TEST_F(PuzzlesGameTest, TheWinRaysTurnThirtyDegreesASecondAtAnyFrameRate) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  ofxInteractiveObject* rays = object("game", "rays_win");
  rays->setTargetScale(1, 1, 1, true);
  for (float fps : {30.0f, 90.0f}) {
    SCOPED_TRACE(fps);
    clock.fixFrameRate(fps);
    const float before = rays->getTargetRotation().z;
    for (int i = 0; i < static_cast<int>(fps); ++i) frame(fps);
    EXPECT_NEAR(rays->getTargetRotation().z - before, 30, 0.01);
  }
}

// Without its animation file every template is empty: each animation ends
// at its first update, so the game never waits for one.
class PuzzlesWithoutTemplatesTest : public PuzzlesFixture {
  bool withTemplates() const override { return false; }
};

TEST_F(PuzzlesWithoutTemplatesTest, MissingTemplatesEndAtOnceAndTheGameGoesOn) {
  frame();
  EXPECT_EQ(game->phase(), PuzzlesPhase::Ready);
  tapButton("main_menu", "play");
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::Game && game->phase() == PuzzlesPhase::Ready; },
                    5));
}

}  // namespace
}  // namespace puzzles_test
