// Saved games of the chess and checkers cores, in a working folder of their
// own (TESMIRA_PROGRAMDATA in a temporary folder): written when the child
// leaves a running game with moves, offered once on the next play press,
// resumed with the stored options, and read as outside input (every move
// checked before an engine sees it, values clamped, hostile texts harmless).
// Python's XML reader checks what the file holds.

#include "tests/boardgames/screens/core_session_support.h"

#include "engines/chess/ChessEngine.h"
#include "engines/checkers/CheckersPosition.h"

#include <cstdio>
#include <algorithm>
#include <filesystem>

namespace core_test {
namespace {

// "tag=text" for every child of the root, in file order, as Python reads it.
std::vector<std::string> pythonChildren(const std::string& path) {
  // The script's line breaks are real ones, since Python does not accept a for statement after a
  // semicolon on the same line. The path goes in as argv[1], so it never becomes part of the
  // Python text. The root's tag is printed first and without "=", so entry 0 of the result is the
  // root and entry n is its nth child.
  const std::string command =
      "python3 -c \"import sys, xml.etree.ElementTree as E\n"
      "root = E.parse(sys.argv[1]).getroot()\n"
      "print(root.tag)\n"
      "for c in root: print(c.tag + '=' + (c.text or ''))\" '" +
      path + "'";
  std::vector<std::string> lines;
  // The pipe carries standard output only. A file that Python cannot parse therefore prints
  // nothing here and gives an empty vector, which callers have to tell apart from a file that
  // merely lacks an element.
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  char buffer[4096];
  // fgets stops at a line break or after 4095 characters, so a longer line would arrive as several
  // entries.
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::string line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    lines.push_back(line);
  }
  pclose(pipe);
  return lines;
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

// A saved-game file written by hand.
std::string savedFile(const std::vector<std::string>& moves, const std::string& rest) {
  // Moves and rest go in unescaped, so rest can hold whole elements such as
  // "<ai_level>3</ai_level>". The moves come first, in the order they are to be replayed.
  std::string xml = "<chess_game>\n";
  for (const std::string& move : moves) xml += "  <move>" + move + "</move>\n";
  return xml + rest + "</chess_game>\n";
}

// fopen creates the file but not its folder, so the folder is made first. The bytes are written as
// given, which lets a test store something that is not XML at all. A failed ASSERT returns from
// this helper only; the calling test goes on.
void writeSaved(Harness& h, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(h->savePath()).parent_path());
  FILE* file = std::fopen(h->savePath().c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// Leaves the running game through the exit question, as the game menu does.
void leaveGame(Harness& h) {
  // The word only opens the question. The game is left, and its file written if it has moves, once
  // the dialog is answered with "yes".
  h.word("show_exit_dialog");
  ASSERT_TRUE(h.answerDialog("yes"));
  ASSERT_EQ(h->screenState(), BoardGameSession::kMenus);
}

// Presses play and answers the continue question.
void continueSaved(Harness& h, const std::string& answer) {
  // Needs a saved file to be present: without one the press opens the player menu directly, and
  // there is no question to answer.
  h.word("select_play");
  ASSERT_TRUE(h.answerDialog(answer));
}

// Plays, leaves, reads the file with Python, then resumes it in the same session. The ten seconds
// are added after e7e5, when white is to move, so they come off player 1's clock.
TEST(SavedGame, LeavingAGameWithMovesWritesItAndPlayResumesItOnce) {
  Harness h(BoardGameKind::Chess);
  h.start({.onTime = true, .timeMode = 1, .player1 = L"Аня", .player2 = L"Вова"});
  ASSERT_TRUE(h.settle());
  h.humanMove("e2e4");
  h.humanMove("e7e5");
  h.clock().advanceSeconds(10);
  h.frames(2);
  leaveGame(h);
  ASSERT_TRUE(exists(h->savePath()));
  std::vector<std::string> children = pythonChildren(h->savePath());
  // The root, two moves, two names, five switches, two clocks and the time mode make 13. The
  // clocks are therefore entries 10 and 11.
  ASSERT_EQ(children.size(), 13u);
  // The clocks' remaining whole seconds at the moment of leaving.
  const std::string time1 = children[10], time2 = children[11];
  ASSERT_EQ(time1.rfind("player1Time=", 0), 0u) << time1;
  ASSERT_EQ(time2.rfind("player2Time=", 0), 0u) << time2;
  // "player1Time=" is 12 characters long, so substr(12) is the number alone.
  const long seconds1 = std::stol(time1.substr(12)), seconds2 = std::stol(time2.substr(12));
  // Time mode 1 starts at 3600 s, so the stored value has to be 3590 or less. Player 2's clock has
  // no such lower loss to show and is only held to the full time.
  EXPECT_LT(seconds1, 3600 - 9) << "player 1's clock ran for more than ten seconds";
  EXPECT_LE(seconds2, 3600);
  // The clock values depend on how long the frames took, so both entries are taken out and the
  // other eleven are compared exactly, order included.
  children.erase(children.begin() + 10, children.begin() + 12);
  EXPECT_EQ(children, (std::vector<std::string>{"chess_game", "move=e2e4", "move=e7e5", "player1=Аня", "player2=Вова",
                                                "isOnePlayer=0", "isPlayer1Black=0", "isVerticalMode=0",
                                                "isGameOnTime=1", "isBoardRotationMode=1", "time_mode=1"}));
  // Other options in the menu now; the saved ones come back.
  h.setOptions({.onePlayer = true, .player1 = L"x", .player2 = L"y"});
  // The menu now says one player, untimed, with other names. Whatever matches the first game below
  // can only have come from the file.
  continueSaved(h, "yes");
  EXPECT_FALSE(exists(h->savePath())) << "offered once";
  EXPECT_EQ(h->screenState(), BoardGameSession::kPlaying);
  EXPECT_EQ(h->playerCount(), 2);
  EXPECT_EQ(h->moves(), (std::vector<std::string>{"e2e4", "e7e5"}));
  EXPECT_EQ(h->hudPlayer1().getName(), L"Аня");
  EXPECT_EQ(h->hudPlayer2().getName(), L"Вова");
  // The file holds whole seconds and the clock counts microseconds, hence the factor. The
  // comparison stands before settle(), while the clocks still show what was restored.
  EXPECT_EQ(h->hudPlayer1().getRemainingTime(), seconds1 * 1000000LL);
  EXPECT_EQ(h->hudPlayer2().getRemainingTime(), seconds2 * 1000000LL);
  EXPECT_TRUE(h->hudPlayer1().getClock().isRunning()) << "white (player 1) to move";
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h->model().getPlayerToMove(), 1);
  // A further move shows that the replay left a playable position and not just a list of moves:
  // the count goes from two to three.
  h.humanMove("g1f3");
  EXPECT_EQ(h->moves().size(), 3u);
}

// Three rules are covered: time_mode is written only for a game on time, player2Time only when two
// people play on time, and ai_level only against the computer.
TEST(SavedGame, WritesOnlyTheElementsOfTheGamesOptions) {
  struct Case {
    const char* name;
    BoardGameKind kind;
    GameOptions options;
    const char* move;
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {"two players on time",
       BoardGameKind::Chess,
       {.onTime = true, .timeMode = 3},
       "e2e4",
       {"player1Time", "player2Time", "time_mode"},
       {"ai_level"}},
      {"one player on time",
       BoardGameKind::Chess,
       {.onePlayer = true, .onTime = true, .timeMode = 2, .level = 3},
       "e2e4",
       {"player1Time", "time_mode", "ai_level=3"},
       {"player2Time"}},
      {"checkers, one player untimed",
       BoardGameKind::Checkers,
       {.onePlayer = true, .level = 2},
       "c3d4",
       {"ai_level=2"},
       {"player1Time", "player2Time", "time_mode"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(c.kind);
    h.start(c.options);
    ASSERT_TRUE(h.settle());
    h.humanMove(c.move);
    ASSERT_TRUE(h.settle());
    leaveGame(h);
    const std::vector<std::string> children = pythonChildren(h->savePath());
    // Without this check an empty list would satisfy every "absent" expectation.
    ASSERT_FALSE(children.empty());
    auto has = [&](const std::string& entry) {
      for (const std::string& child : children) {
        // An entry with a value, such as "ai_level=3", has to match the whole text. A bare tag
        // matches up to its "=", so "player1Time" finds "player1Time=880" but is not confused with
        // "player1=".
        if (child == entry || child.rfind(entry + "=", 0) == 0) return true;
      }
      return false;
    };
    for (const std::string& entry : c.present) EXPECT_TRUE(has(entry)) << entry;
    for (const std::string& entry : c.absent) EXPECT_FALSE(has(entry)) << entry;
  }
}

// Two ways to end up in the player menu: no question at all when nothing was saved, and the answer
// "no", which also deletes the file so that it is not offered again.
TEST(SavedGame, NoFileWithoutMovesAndNoRemovesIt) {
  Harness h(BoardGameKind::Chess);
  h.start({});
  ASSERT_TRUE(h.settle());
  leaveGame(h);
  EXPECT_FALSE(exists(h->savePath())) << "a game without moves is not saved";
  h.settleMenus();
  h.word("select_play");
  EXPECT_EQ(h->dialog().getState(), boardgames::MENU_HIDDEN) << "no question: the player menu opens";
  EXPECT_NE(h->playerMenu().getState(), boardgames::MENU_HIDDEN);

  Harness g(BoardGameKind::Checkers);
  g.start({});
  ASSERT_TRUE(g.settle());
  g.humanMove("c3d4");
  leaveGame(g);
  ASSERT_TRUE(exists(g->savePath()));
  continueSaved(g, "no");
  EXPECT_FALSE(exists(g->savePath()));
  EXPECT_EQ(g->screenState(), BoardGameSession::kMenus);
  EXPECT_NE(g->playerMenu().getState(), boardgames::MENU_HIDDEN);
}

// Each file carries only the elements its case is about, so the rest has to come from defaults.
// Level 3 stays 3 in chess but becomes 2 in checkers, and time mode 9 becomes 3, whose full time
// is 300 s.
TEST(SavedGame, MissingElementsTakeDefaultsAndValuesAreClamped) {
  struct Case {
    const char* name;
    BoardGameKind kind;
    std::vector<std::string> moves;
    std::string rest;
    std::function<void(Harness&)> check;
  };
  const Case cases[] = {
      {"board rotation defaults to on",
       BoardGameKind::Chess,
       {"e2e4"},
       "",
       [](Harness& h) {
         EXPECT_EQ(h->screenState(), BoardGameSession::kPlaying);
         EXPECT_TRUE(h->paramsMenu().isBoardRotationMode());
         EXPECT_EQ(h->playerCount(), 2);
         EXPECT_FALSE(h->hudPlayer1().isClockEnabled());
       }},
      {"checkers level 3 resumes at hard",
       BoardGameKind::Checkers,
       {"c3d4"},
       "<isOnePlayer>1</isOnePlayer><ai_level>3</ai_level>",
       [](Harness& h) {
         EXPECT_EQ(h->paramsMenu().getLevel(false), 2);
         EXPECT_EQ(h->playerCount(), 1);
       }},
      {"chess grandmaster resumes at grandmaster",
       BoardGameKind::Chess,
       {"e2e4"},
       "<isOnePlayer>1</isOnePlayer><ai_level>3</ai_level>",
       [](Harness& h) { EXPECT_EQ(h->paramsMenu().getLevel(true), 3); }},
      {"time mode out of range",
       BoardGameKind::Chess,
       {"e2e4", "e7e5"},
       "<isGameOnTime>1</isGameOnTime><time_mode>9</time_mode><player1Time>-40</player1Time>",
       [](Harness& h) {
         EXPECT_EQ(h->paramsMenu().getTimeMode(), 3);
         EXPECT_EQ(h->hudPlayer2().getRemainingTime(), 300 * 1000000LL) << "no stored clock: the full time";
         EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver) << "a negative clock reads as 0 s";
       }},
      {"a saved clock of 0 s restores 0 s",
       BoardGameKind::Chess,
       {"e2e4", "e7e5"},
       "<isGameOnTime>1</isGameOnTime><time_mode>3</time_mode><player1Time>0</player1Time>"
       "<player2Time>77</player2Time>",
       [](Harness& h) {
         EXPECT_EQ(h->hudPlayer2().getRemainingTime(), 77 * 1000000LL);
         EXPECT_EQ(h->screenState(), BoardGameSession::kGameOver) << "player 1's time is up at once";
         EXPECT_EQ(h.status(h->hudPlayer2()), BoardHud::Win);
         EXPECT_EQ(h.status(h->hudPlayer1()), BoardHud::None);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(c.kind);
    writeSaved(h, savedFile(c.moves, c.rest));
    continueSaved(h, "yes");
    // This asks for "not in the menus" instead of kPlaying, because the two cases with player 1 at
    // 0 s are already at kGameOver.
    EXPECT_NE(h->screenState(), BoardGameSession::kMenus);
    // The stored moves come first; against the computer its answer may follow
    // already (a short search can end within the frame that resumed the game).
    ASSERT_GE(h->moves().size(), c.moves.size());
    EXPECT_TRUE(std::equal(c.moves.begin(), c.moves.end(), h->moves().begin()));
    c.check(h);
  }
}

// "a1:b2:b2:..." with this many landings: far more than a board allows.
std::string longChain(int landings) {
  // The text has 2 + 3 * landings characters: 38 for 12 landings, the longest chain accepted
  // below, 41 for 13, the first refused, and 150,002 for 50,000.
  std::string move = "a1";
  for (int i = 0; i < landings; ++i) move += ":b2";
  return move;
}

// Only the form is judged here, with no position involved. That is why "e2e4" passes for checkers,
// and a chain that keeps landing on b2 passes up to the length limit. Whether a move is legal is
// decided during the replay.
TEST(SavedGame, MoveFormsAreCheckedByTheirShapeAndLength) {
  struct Case {
    std::string text;
    bool chess, checkers;
  } cases[] = {
      {"e2e4", true, true},       {"e7e8q", true, false},      {"e7e8k", false, false},
      {"c3:e5", false, true},     {"c3:e5:g3:e1", false, true}, {"c3:e5:", false, false},
      {"c3e5:g3", false, false},  {"i3d4", false, false},       {"c9d4", false, false},
      {"", false, false},         {"e2e4 ", false, false},      {longChain(12), false, true},
      {longChain(13), false, false}, {longChain(50000), false, false},
  };
  for (const Case& c : cases) {
    // The text is cut to 40 characters so that a failure does not print the whole
    // 150,002-character chain.
    EXPECT_EQ(boardgames::isChessMoveText(c.text), c.chess) << c.text.substr(0, 40);
    EXPECT_EQ(boardgames::isCheckersMoveText(c.text), c.checkers) << c.text.substr(0, 40);
  }
}

// The replay stops at the first entry it refuses and drops everything after it. With "e2e4",
// "e7e5", "e1e3", "d2d4" the first two are played, and d2d4 is not tried although it would be
// legal. Refusing the very first entry still leaves a running game, with no moves.
TEST(SavedGame, HostileFilesReplayTheValidPrefixAndFireNothingElse) {
  struct Case {
    const char* name;
    BoardGameKind kind;
    std::vector<std::string> stored, played;
    std::string rest;
  };
  const Case cases[] = {
      {"perft", BoardGameKind::Chess, {"e2e4", "perft 9", "e7e5"}, {"e2e4"}, ""},
      {"quit", BoardGameKind::Chess, {"quit"}, {}, ""},
      {"xboard", BoardGameKind::Chess, {"xboard", "e2e4"}, {}, ""},
      {"st 1", BoardGameKind::Chess, {"e2e4", "st 1"}, {"e2e4"}, ""},
      {"an empty move", BoardGameKind::Chess, {"", "e2e4"}, {}, ""},
      {"an illegal move mid-list", BoardGameKind::Chess, {"e2e4", "e7e5", "e1e3", "d2d4"}, {"e2e4", "e7e5"}, ""},
      {"a move with trailing words", BoardGameKind::Chess, {"e2e4 perft 9"}, {}, ""},
      {"names holding words",
       BoardGameKind::Chess,
       {"e2e4", "e7e5"},
       {"e2e4", "e7e5"},
       "<player1>undo_move_left yes_exit_dialog_window</player1><player2>show_resign_dialog_right</player2>"},
      {"checkers command", BoardGameKind::Checkers, {"c3d4", "perft", "f6e5"}, {"c3d4"}, ""},
      {"checkers illegal chain", BoardGameKind::Checkers, {"c3d4", "f6e5", "d4:e5:f8"}, {"c3d4", "f6e5"}, ""},
      {"a chain of 50,000 landings", BoardGameKind::Checkers, {"c3d4", longChain(50000)}, {"c3d4"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(c.kind);
    writeSaved(h, savedFile(c.stored, c.rest));
    continueSaved(h, "yes");
    EXPECT_EQ(h->screenState(), BoardGameSession::kPlaying);
    EXPECT_EQ(h->moves(), c.played);
    EXPECT_EQ(h->dialog().getState(), boardgames::MENU_HIDDEN);
    // The checks are repeated after settling, so that a word which acts only some frames later
    // would show as well.
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h->moves(), c.played) << "no undo, no exit, no resignation fired";
    EXPECT_EQ(h->screenState(), BoardGameSession::kPlaying);
    if (c.kind == BoardGameKind::Chess) {
      EXPECT_EQ(chess::chessProtocolMode(), 0) << "the engine stays in its console mode";
      // The engine's board is taken before the position is set up afresh, because both steps work
      // on the same engine state. Replaying the expected moves from the start position then gives
      // the text to compare with.
      const std::string shown = chess::chessBoardToText(false);
      chess::chessSetFen(chess::CHESS_START_FEN);
      for (const std::string& move : c.played) chess::chessPlayMoveList(move);
      EXPECT_EQ(shown, chess::chessBoardToText(false)) << "the engine holds exactly the played moves";
    }
  }
}

// The question is asked because a file is there; its content is read only after "yes". The second
// text is well-formed and holds a legal move, but its root is not chess_game, so it is refused as
// a whole.
TEST(SavedGame, AFileThatDoesNotLoadIsRemovedAndThePlayerMenuOpens) {
  for (const std::string& bytes : {std::string("not xml at all <"), std::string("<other><move>e2e4</move></other>")}) {
    SCOPED_TRACE(bytes);
    Harness h(BoardGameKind::Chess);
    writeSaved(h, bytes);
    continueSaved(h, "yes");
    EXPECT_FALSE(exists(h->savePath()));
    EXPECT_EQ(h->screenState(), BoardGameSession::kMenus);
    EXPECT_NE(h->playerMenu().getState(), boardgames::MENU_HIDDEN);
  }
}

}  // namespace
}  // namespace core_test
