// The chess and checkers screens in the running program, driven through the
// menu under an X server, one scenario a ctest entry: for each game, one
// player plays a move against the computer, leaves through the game menu
// (the game is saved) and the start menu's exit returns to the main menu;
// for each game, a saved game is offered on play and refused, a lesson
// opens and closes, and ESC closes the screen. Checkers between two players
// hides the board's turn behind the blackout, and ESC while the computer
// thinks closes the screen cleanly.
//
// Taps land on design-frame points of the generated content; board cells
// and pieces become window pixels through the board scene's own maths
// (tests/support/BoardWindowPoints.h). Progress is read from the program's
// console lines ("message = ...", "END MOVE", "pc: ...").

#include "tests/support/BoardWindowPoints.h"
#include "tests/support/ProgramUnderTest.h"
#include "tools/content/Backdrop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using test_support::BoardWindowPoints;
using test_support::ProgramUnderTest;
using test_support::waitUntil;
using namespace std::chrono_literals;

namespace {

// Design-frame points of the generated menus (tools/boardgames/BoardMenuContent.cpp,
// tools/lessons/LessonContent.cpp): the middles of the buttons.
constexpr float kStartLearn[] = {540, 520}, kStartPlay[] = {960, 520}, kStartExit[] = {1380, 520};
constexpr float kOnePlayer[] = {740, 520}, kTwoPlayers[] = {1180, 520}, kBack[] = {100, 100};
constexpr float kParamsPlay[] = {1745, 960}, kParamsBlackout[] = {1600, 495}, kParamsWhite[] = {856, 293};
constexpr float kGameMenuButton[] = {1840, 80}, kGameMenuExit[] = {1340, 810};
constexpr float kDialogYes[] = {800, 605}, kDialogNo[] = {1120, 605};
constexpr float kLessonExit[] = {400, 425};
const Rgba kPickerOrange{240, 160, 60, 255};

size_t occurrences(const std::string& text, const std::string& line) {
  size_t n = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

// A board game as the scenarios play it.
struct BoardGame {
  const char* type;   // effect type
  const char* other;  // the other board game, whose title must not show
  const char* folder;
  int fromRow, fromColumn, toRow, toColumn;  // the human's first move
  float pieceHeight;                         // of the moved piece's model
  const char* humanLine;
  const char* savedMoves;  // two moves of a saved game, as the file holds them
  float firstCard[2];      // the lesson tape's first card
};

const BoardGame kChess{"chess", "checkers", "Chess", 6, 4, 4, 4, 40, "human: e2e4",
                       "<move>e2e4</move><move>e7e5</move>", {160 + 150, 180 + 135}};
const BoardGame kCheckers{"checkers", "chess", "Checkers", 5, 2, 4, 3, 14, "human: c3d4",
                          "<move>c3d4</move><move>f6g5</move>", {260 + 250, 380 + 135}};
const char* const kShown = "is complete show!";  // the start or the player menu takes taps

class BoardGameProgram : public ProgramUnderTest {
 protected:
  BoardGameProgram() { contentGames = "chess,checkers"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }

  size_t count(const std::string& line) const { return occurrences(output(), line); }
  // Waits until the line has been printed `times` times in all.
  bool waitForCount(const std::string& line, size_t times) {
    return waitUntil([&] { return count(line) >= times; }, patience);
  }
  bool waitForCount(const std::string& line, size_t times, std::chrono::milliseconds limit) {
    return waitUntil([&] { return count(line) >= times; }, limit);
  }
  // Taps the point until the line appears once more than before: the first
  // taps may come while the button is still growing or the machine is busy.
  // A tap's word comes after its button's click and the menu's hiding
  // animations, which on two busy cores take many seconds.
  bool tapUntil(const float (&point)[2], const std::string& line, int attempts = 6) {
    const size_t before = count(line);
    for (int i = 0; i < attempts; ++i) {
      clickScene(point[0], point[1]);
      if (waitForCount(line, before + 1, 20s)) return true;
    }
    return false;
  }
  // Waits until the start or the player menu has been shown more than
  // `shown` times ("is complete show!"), then taps as tapUntil: a menu takes
  // no taps while it is still showing.
  bool tapWhenShown(size_t shown, const float (&point)[2], const std::string& line) {
    if (!waitForCount(kShown, shown + 1)) return false;
    return tapUntil(point, line);
  }
  // A click at a window pixel (the board's points are window pixels).
  void clickWindow(const ofVec3f& p) {
    movePointer(static_cast<int>(p.x), static_cast<int>(p.y));
    xdotool("click 1");
  }
  // Touches the piece on `from`, then the cell `to`, until the move ends
  // ("END MOVE" once more): the first touches may come while the view still
  // turns towards the game.
  bool playMove(const BoardWindowPoints& points, int fromRow, int fromColumn, int toRow, int toColumn,
                float pieceHeight) {
    const size_t before = count("END MOVE");
    for (int i = 0; i < 8; ++i) {
      clickWindow(points.onPiece(fromRow, fromColumn, pieceHeight));
      clickWindow(points.cell(toRow, toColumn));
      if (waitForCount("END MOVE", before + 1, 20s)) return true;
    }
    return false;
  }

  // Opens the game and waits for its start menu; true when the start menu
  // shows the game's own title plate and no other game's.
  void openToStartMenu(const std::string& type, const std::string& other) {
    ASSERT_TRUE(openGame(type)) << output();
    ASSERT_TRUE(waitForCount(kShown, 1)) << output();
    EXPECT_TRUE(waitForShare({}, backdropColour(type), 0.01, 30s, 3)) << type;
    EXPECT_LT(shareIn({}, backdropColour(other), 3), 0.005) << other;
    EXPECT_GT(screenColours(), 10u);
  }

  void playAgainstTheComputer(const BoardGame& game);
  void refuseTheSavedGameAndRunALesson(const BoardGame& game);

  std::filesystem::path workFile(const std::string& name) const {
    return workFolder() / name;
  }
  std::string readFile(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

void BoardGameProgram::playAgainstTheComputer(const BoardGame& game) {
  start();
  ASSERT_NO_FATAL_FAILURE(openToStartMenu(game.type, game.other));

  // Play: one player (white), play.
  size_t shown = count(kShown);
  ASSERT_TRUE(tapUntil(kStartPlay, "message = select_play")) << output();
  ASSERT_TRUE(tapWhenShown(shown, kOnePlayer, "message = select_one_player")) << output();
  ASSERT_TRUE(tapUntil(kParamsPlay, "message = select_play_game")) << output();

  // The human's move by touch; the computer answers.
  BoardWindowPoints points(data() / game.folder, 1920, 1080);
  ASSERT_TRUE(playMove(points, game.fromRow, game.fromColumn, game.toRow, game.toColumn, game.pieceHeight)) << output();
  ASSERT_TRUE(waitForOutput(game.humanLine, patience)) << output();
  ASSERT_TRUE(waitForOutput("pc: ", patience)) << output();
  ASSERT_TRUE(waitForCount("END MOVE", 2)) << output();
  EXPECT_GT(screenColours(), 20u) << "the board and its pieces are drawn";

  // Game menu, exit, yes: back to the start menu with the game saved.
  ASSERT_TRUE(tapUntil(kGameMenuButton, "complete animation show!")) << output();
  ASSERT_TRUE(tapUntil(kGameMenuExit, "message = show_exit_dialog")) << output();
  const size_t savedBefore = count("Saved game written: ");
  shown = count(kShown);
  ASSERT_TRUE(tapUntil(kDialogYes, "message = yes_exit_dialog_window")) << output();
  // The file is read once the program says it has written and closed it.
  ASSERT_TRUE(waitForCount("Saved game written: ", savedBefore + 1)) << output();
  const std::string saved = readFile(workFile(std::string(game.type) + "_saved_game.xml"));
  const std::string firstMove = std::string(game.humanLine).substr(7);  // after "human: "
  EXPECT_NE(saved.find("<move>" + firstMove + "</move>"), std::string::npos) << saved;
  EXPECT_EQ(occurrences(saved, "<move>"), 2u) << saved;

  // The start menu's exit: the main menu is back.
  ASSERT_TRUE(tapWhenShown(shown, kStartExit, "Effect closed: " + std::string(game.type))) << output();
  ASSERT_TRUE(waitForMenu()) << output();
  EXPECT_TRUE(program.isRunning());
}

void BoardGameProgram::refuseTheSavedGameAndRunALesson(const BoardGame& game) {
  // A game left earlier (as the scenario above leaves one).
  const std::filesystem::path savedFile = workFile(std::string(game.type) + "_saved_game.xml");
  std::filesystem::create_directories(savedFile.parent_path());
  std::ofstream(savedFile) << "<chess_game>" << game.savedMoves
                           << "<player1></player1><player2></player2><isOnePlayer>1</isOnePlayer><ai_level>0"
                              "</ai_level></chess_game>\n";
  start();
  ASSERT_NO_FATAL_FAILURE(openToStartMenu(game.type, game.other));

  // Play offers the saved game; "no" removes it and opens the player menu.
  size_t shown = count(kShown);
  ASSERT_TRUE(tapUntil(kStartPlay, "message = select_play")) << output();
  ASSERT_TRUE(tapUntil(kDialogNo, "message = no_cont_dialog_window")) << output();
  EXPECT_TRUE(waitUntil([&] { return !std::filesystem::exists(savedFile); }, patience));
  ASSERT_TRUE(waitForCount(kShown, shown + 1)) << output();
  shown = count(kShown);
  ASSERT_TRUE(tapUntil(kBack, "message = select_back_start_menu")) << output();

  // Learn: the first lesson opens, its exit brings the tape back.
  ASSERT_TRUE(tapWhenShown(shown, kStartLearn, "message = select_learn")) << output();
  ASSERT_TRUE(waitForCount("onShowTape!!!", 1)) << output();
  ASSERT_TRUE(tapUntil(game.firstCard, "RUN TASK! << task1")) << output();
  ASSERT_TRUE(tapUntil(kLessonExit, "eventID = hidedRobot")) << output();
  ASSERT_TRUE(waitForCount("onShowTape!!!", 2)) << output();

  // Back to the start menu, and ESC closes the screen.
  shown = count(kShown);
  ASSERT_TRUE(tapUntil(kBack, "message = select_back_start_menu")) << output();
  ASSERT_TRUE(waitForCount(kShown, shown + 1)) << output();
  const size_t mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: " + std::string(game.type), patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();
  EXPECT_TRUE(program.isRunning());
}

TEST_F(BoardGameProgram, ChessAgainstTheComputerSavesTheGameAndExits) { playAgainstTheComputer(kChess); }

TEST_F(BoardGameProgram, CheckersAgainstTheComputerSavesTheGameAndExits) { playAgainstTheComputer(kCheckers); }

TEST_F(BoardGameProgram, ChessSavedGameIsOfferedALessonRunsAndEscapeCloses) {
  refuseTheSavedGameAndRunALesson(kChess);
}

TEST_F(BoardGameProgram, CheckersSavedGameIsOfferedALessonRunsAndEscapeCloses) {
  refuseTheSavedGameAndRunALesson(kCheckers);
}

// Two players on checkers, with the blackout chosen instead of the board's
// turn: after white's move the board turns behind the blackout, and black
// moves from the turned board.
TEST_F(BoardGameProgram, CheckersBetweenTwoPlayersTurnsTheBoardBehindTheBlackout) {
  start();
  ASSERT_NO_FATAL_FAILURE(openToStartMenu("checkers", "chess"));
  const size_t shown = count(kShown);
  ASSERT_TRUE(tapUntil(kStartPlay, "message = select_play")) << output();
  ASSERT_TRUE(tapWhenShown(shown, kTwoPlayers, "message = select_two_player")) << output();
  // The blackout picker raises no word: it is chosen once it shows at full
  // opacity (its generated orange fill; unchosen it is faded).
  bool chosen = false;
  for (int i = 0; i < 8 && !chosen; ++i) {
    clickScene(kParamsBlackout[0], kParamsBlackout[1]);
    chosen = waitForShare({1470, 450, 260, 90}, kPickerOrange, 0.5, 20s, 23);
  }
  ASSERT_TRUE(chosen) << output();
  ASSERT_TRUE(tapUntil(kParamsPlay, "message = select_play_game")) << output();

  BoardWindowPoints points(data() / "Checkers", 1920, 1080);
  // White c3-d4 (a man is 14 high).
  ASSERT_TRUE(playMove(points, 5, 2, 4, 3, 14)) << output();
  // Black f6-e5 on the board turned behind the blackout: touches at the
  // unturned board's points would find an empty cell and a white man there.
  // (How black the frame gets is checked frame by frame in the screens' GL
  // test; a screenshot here could miss the short peak.)
  points.turn(false);
  ASSERT_TRUE(playMove(points, 2, 5, 3, 4, 14)) << output();
  EXPECT_EQ(output().find("pc: "), std::string::npos) << "no computer in a two-player game";
}

// ESC while the computer answers: the screen waits for the search and
// closes; the program goes on with its menu.
TEST_F(BoardGameProgram, EscapeWhileTheComputerAnswersClosesTheScreen) {
  start();
  ASSERT_NO_FATAL_FAILURE(openToStartMenu("chess", "checkers"));
  const size_t shown = count(kShown);
  ASSERT_TRUE(tapUntil(kStartPlay, "message = select_play")) << output();
  ASSERT_TRUE(tapWhenShown(shown, kOnePlayer, "message = select_one_player")) << output();
  ASSERT_TRUE(tapUntil(kParamsPlay, "message = select_play_game")) << output();
  BoardWindowPoints points(data() / "Chess", 1920, 1080);
  ASSERT_TRUE(playMove(points, 6, 3, 4, 3, 40)) << output();  // d2-d4
  ASSERT_TRUE(waitForOutput("human: d2d4", patience)) << output();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: chess", patience)) << output();
  EXPECT_TRUE(program.isRunning());
  // The menu takes the next game: the screen and its threads are gone.
  ASSERT_TRUE(openGame("checkers")) << output();
  EXPECT_TRUE(program.isRunning());
}

}  // namespace
