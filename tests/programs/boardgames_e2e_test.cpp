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
// console lines ("message = ...", "END MOVE", "pc: ..."); each tap waits
// for the line that says the screen it is for is at rest ("Chess: start
// menu at rest", "Chess: game at rest", "Chess: learn menu at rest", ...),
// or, in a running lesson, for "lesson: controls take input", so a tap is
// not lost on a menu or a tape still coming in.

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
using test_support::ScenePoint;
using test_support::waitUntil;
using namespace std::chrono_literals;

namespace {

// Design-frame points of the generated menus (tools/boardgames/BoardMenuContent.cpp,
// tools/lessons/LessonContent.cpp): the middles of the buttons.
constexpr ScenePoint kStartLearn{540, 520}, kStartPlay{960, 520}, kStartExit{1380, 520};
constexpr ScenePoint kOnePlayer{740, 520}, kTwoPlayers{1180, 520}, kBack{100, 100};
constexpr ScenePoint kParamsPlay{1745, 960}, kParamsBlackout{1600, 495};
constexpr ScenePoint kGameMenuButton{1840, 80}, kGameMenuExit{1340, 860};
constexpr ScenePoint kDialogYes{800, 605}, kDialogNo{1120, 605};
constexpr ScenePoint kLessonExit{400, 425};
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
  ScenePoint firstCard;    // the lesson tape's first card
  // The screen's line when it waits at rest in a state ("start menu",
  // "player menu", "parameters", "learn menu", "game", "game menu",
  // "dialog").
  std::string atRest(const char* state) const { return std::string(folder) + ": " + state + " at rest"; }
};

const BoardGame kChess{"chess", "checkers", "Chess", 6, 4, 4, 4, 40, "human: e2e4",
                       "<move>e2e4</move><move>e7e5</move>", {160 + 150, 180 + 135}};
const BoardGame kCheckers{"checkers", "chess", "Checkers", 5, 2, 4, 3, 14, "human: c3d4",
                          "<move>c3d4</move><move>f6g5</move>", {260 + 250, 380 + 135}};

class BoardGameProgram : public ProgramUnderTest {
 protected:
  BoardGameProgram() { contentGames = "chess,checkers"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }

  size_t count(const std::string& line) const { return lineCount(line); }
  // Waits until the line has been printed `times` times in all.
  bool waitForCount(const std::string& line, size_t times) { return waitForLineCount(line, times, patience); }
  // A click at a window pixel (the board's points are window pixels).
  void clickWindow(const ofVec3f& p) {
    movePointer(static_cast<int>(p.x), static_cast<int>(p.y));
    xdotool("click 1");
  }
  // Once the game says it waits for a move ("game at rest" after `since`),
  // touches the piece on `from`, then the cell `to`, until the move ends
  // ("END MOVE" once more). `since` becomes the output's length at the
  // touch.
  bool playMove(const BoardGame& game, size_t& since, const BoardWindowPoints& points, int fromRow, int fromColumn,
                int toRow, int toColumn, float pieceHeight) {
    if (!waitForLineCount(game.atRest("game"), 1, patience, since)) return false;
    since = outputMark();
    const size_t before = count("END MOVE");
    for (int i = 0; i < 6; ++i) {
      clickWindow(points.onPiece(fromRow, fromColumn, pieceHeight));
      clickWindow(points.cell(toRow, toColumn));
      if (waitForLineCount("END MOVE", before + 1, 20s)) return true;
    }
    return false;
  }
  // The output's length just after the `n`-th "END MOVE": the game's next
  // "game at rest" comes after it.
  size_t afterMove(size_t n) const {
    const std::string out = output();
    size_t at = 0;
    for (size_t i = 0; i < n && at != std::string::npos; ++i) at = out.find("END MOVE", i == 0 ? 0 : at + 1);
    return at == std::string::npos ? out.size() : at;
  }

  // Opens the game and waits for its start menu at rest; the start menu
  // shows the game's own title plate and no other game's.
  void openToStartMenu(const BoardGame& game, const BoardGame& other) {
    ASSERT_TRUE(openGame(game.type)) << output();
    ASSERT_TRUE(waitForCount(game.atRest("start menu"), 1)) << output();
    EXPECT_TRUE(waitForShare({}, backdropColour(game.type), 0.01, 30s, 3)) << game.type;
    EXPECT_LT(shareIn({}, backdropColour(other.type), 3), 0.005) << other.type;
    EXPECT_GT(screenColours(), 10u);
  }

  void playAgainstTheComputer(const BoardGame& game, const BoardGame& other);
  void refuseTheSavedGameAndRunALesson(const BoardGame& game, const BoardGame& other);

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

void BoardGameProgram::playAgainstTheComputer(const BoardGame& game, const BoardGame& other) {
  start();
  ASSERT_NO_FATAL_FAILURE(openToStartMenu(game, other));

  // Play: one player (white), play.
  size_t since = 0;
  ASSERT_TRUE(tapWhenAtRest(kStartPlay, game.atRest("start menu"), since, "message = select_play")) << output();
  ASSERT_TRUE(tapWhenAtRest(kOnePlayer, game.atRest("player menu"), since, "message = select_one_player")) << output();
  ASSERT_TRUE(tapWhenAtRest(kParamsPlay, game.atRest("parameters"), since, "message = select_play_game")) << output();

  // The human's move by touch; the computer answers.
  BoardWindowPoints points(data() / game.folder, 1920, 1080);
  ASSERT_TRUE(playMove(game, since, points, game.fromRow, game.fromColumn, game.toRow, game.toColumn, game.pieceHeight))
      << output();
  ASSERT_TRUE(waitForOutput(game.humanLine, patience)) << output();
  ASSERT_TRUE(waitForOutput("pc: ", patience)) << output();
  ASSERT_TRUE(waitForCount("END MOVE", 2)) << output();
  EXPECT_GT(screenColours(), 20u) << "the board and its pieces are drawn";

  // Game menu, exit, yes: back to the start menu with the game saved.
  since = afterMove(2);
  ASSERT_TRUE(tapWhenAtRest(kGameMenuButton, game.atRest("game"), since, "complete animation show!")) << output();
  ASSERT_TRUE(tapWhenAtRest(kGameMenuExit, game.atRest("game menu"), since, "message = show_exit_dialog")) << output();
  const size_t savedBefore = count("Saved game written: ");
  ASSERT_TRUE(tapWhenAtRest(kDialogYes, game.atRest("dialog"), since, "message = yes_exit_dialog_window")) << output();
  // The file is read once the program says it has written and closed it.
  ASSERT_TRUE(waitForCount("Saved game written: ", savedBefore + 1)) << output();
  const std::string saved = readFile(workFile(std::string(game.type) + "_saved_game.xml"));
  const std::string firstMove = std::string(game.humanLine).substr(7);  // after "human: "
  EXPECT_NE(saved.find("<move>" + firstMove + "</move>"), std::string::npos) << saved;
  EXPECT_EQ(occurrences(saved, "<move>"), 2u) << saved;

  // The start menu's exit: the main menu is back.
  ASSERT_TRUE(tapWhenAtRest(kStartExit, game.atRest("start menu"), since, "Effect closed: " + std::string(game.type)))
      << output();
  ASSERT_TRUE(waitForMenu()) << output();
  EXPECT_TRUE(program.isRunning());
}

void BoardGameProgram::refuseTheSavedGameAndRunALesson(const BoardGame& game, const BoardGame& other) {
  // A game left earlier (as the scenario above leaves one).
  const std::filesystem::path savedFile = workFile(std::string(game.type) + "_saved_game.xml");
  std::filesystem::create_directories(savedFile.parent_path());
  std::ofstream(savedFile) << "<chess_game>" << game.savedMoves
                           << "<player1></player1><player2></player2><isOnePlayer>1</isOnePlayer><ai_level>0"
                              "</ai_level></chess_game>\n";
  start();
  ASSERT_NO_FATAL_FAILURE(openToStartMenu(game, other));

  // Play offers the saved game; "no" removes it and opens the player menu.
  size_t since = 0;
  ASSERT_TRUE(tapWhenAtRest(kStartPlay, game.atRest("start menu"), since, "message = select_play")) << output();
  ASSERT_TRUE(tapWhenAtRest(kDialogNo, game.atRest("dialog"), since, "message = no_cont_dialog_window")) << output();
  EXPECT_TRUE(waitUntil([&] { return !std::filesystem::exists(savedFile); }, patience));
  ASSERT_TRUE(tapWhenAtRest(kBack, game.atRest("player menu"), since, "message = select_back_start_menu")) << output();

  // Learn: the first lesson opens once the tape stands, its exit (once the
  // lesson's controls take input) brings the tape back.
  const size_t tapes = count("onShowTape!!!");
  ASSERT_TRUE(tapWhenAtRest(kStartLearn, game.atRest("start menu"), since, "message = select_learn")) << output();
  ASSERT_TRUE(tapWhenAtRest(game.firstCard, game.atRest("learn menu"), since, "RUN TASK! << task1")) << output();
  EXPECT_EQ(count("onShowTape!!!"), tapes + 1);
  ASSERT_TRUE(tapWhenAtRest(kLessonExit, "lesson: controls take input", since, "eventID = hidedRobot")) << output();
  EXPECT_EQ(count("RUN TASK! << "), 1u) << "one tap, one lesson";

  // Back to the start menu, and ESC closes the screen.
  ASSERT_TRUE(tapWhenAtRest(kBack, game.atRest("learn menu"), since, "message = select_back_start_menu")) << output();
  EXPECT_EQ(count("onShowTape!!!"), tapes + 2) << "the tape came back";
  ASSERT_TRUE(waitForLineCount(game.atRest("start menu"), 1, patience, since)) << output();
  const size_t mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: " + std::string(game.type), patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();
  EXPECT_TRUE(program.isRunning());
}

TEST_F(BoardGameProgram, ChessAgainstTheComputerSavesTheGameAndExits) { playAgainstTheComputer(kChess, kCheckers); }

TEST_F(BoardGameProgram, CheckersAgainstTheComputerSavesTheGameAndExits) {
  playAgainstTheComputer(kCheckers, kChess);
}

TEST_F(BoardGameProgram, ChessSavedGameIsOfferedALessonRunsAndEscapeCloses) {
  refuseTheSavedGameAndRunALesson(kChess, kCheckers);
}

TEST_F(BoardGameProgram, CheckersSavedGameIsOfferedALessonRunsAndEscapeCloses) {
  refuseTheSavedGameAndRunALesson(kCheckers, kChess);
}

// Two players on checkers, with the blackout chosen instead of the board's
// turn: after white's move the board turns behind the blackout, and black
// moves from the turned board.
TEST_F(BoardGameProgram, CheckersBetweenTwoPlayersTurnsTheBoardBehindTheBlackout) {
  start();
  ASSERT_NO_FATAL_FAILURE(openToStartMenu(kCheckers, kChess));
  size_t since = 0;
  ASSERT_TRUE(tapWhenAtRest(kStartPlay, kCheckers.atRest("start menu"), since, "message = select_play")) << output();
  ASSERT_TRUE(tapWhenAtRest(kTwoPlayers, kCheckers.atRest("player menu"), since, "message = select_two_player"))
      << output();
  // The blackout picker raises no word: it is chosen once it shows at full
  // opacity (its generated orange fill; unchosen it is faded).
  ASSERT_TRUE(waitForLineCount(kCheckers.atRest("parameters"), 1, patience, since)) << output();
  bool chosen = false;
  for (int i = 0; i < 6 && !chosen; ++i) {
    clickScene(kParamsBlackout.x, kParamsBlackout.y);
    chosen = waitForShare({1470, 450, 260, 90}, kPickerOrange, 0.5, 20s, 23);
  }
  ASSERT_TRUE(chosen) << output();
  ASSERT_TRUE(tapWhenAtRest(kParamsPlay, kCheckers.atRest("parameters"), since, "message = select_play_game"))
      << output();

  BoardWindowPoints points(data() / "Checkers", 1920, 1080);
  // White c3-d4 (a man is 14 high).
  ASSERT_TRUE(playMove(kCheckers, since, points, 5, 2, 4, 3, 14)) << output();
  // Black f6-e5 on the board turned behind the blackout: touches at the
  // unturned board's points would find an empty cell and a white man there.
  // (How black the frame gets is checked frame by frame in the screens' GL
  // test; a screenshot here could miss the short peak.) The game is at rest
  // again once the board has turned.
  points.turn(false);
  since = afterMove(1);
  ASSERT_TRUE(playMove(kCheckers, since, points, 2, 5, 3, 4, 14)) << output();
  EXPECT_EQ(output().find("pc: "), std::string::npos) << "no computer in a two-player game";
}

// ESC while the computer answers: the screen waits for the search and
// closes; the program goes on with its menu.
TEST_F(BoardGameProgram, EscapeWhileTheComputerAnswersClosesTheScreen) {
  start();
  ASSERT_NO_FATAL_FAILURE(openToStartMenu(kChess, kCheckers));
  size_t since = 0;
  ASSERT_TRUE(tapWhenAtRest(kStartPlay, kChess.atRest("start menu"), since, "message = select_play")) << output();
  ASSERT_TRUE(tapWhenAtRest(kOnePlayer, kChess.atRest("player menu"), since, "message = select_one_player"))
      << output();
  ASSERT_TRUE(tapWhenAtRest(kParamsPlay, kChess.atRest("parameters"), since, "message = select_play_game")) << output();
  BoardWindowPoints points(data() / "Chess", 1920, 1080);
  ASSERT_TRUE(playMove(kChess, since, points, 6, 3, 4, 3, 40)) << output();  // d2-d4
  ASSERT_TRUE(waitForOutput("human: d2d4", patience)) << output();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: chess", patience)) << output();
  EXPECT_TRUE(program.isRunning());
  // The menu takes the next game: the screen and its threads are gone.
  ASSERT_TRUE(openGame("checkers")) << output();
  EXPECT_TRUE(program.isRunning());
}

}  // namespace
