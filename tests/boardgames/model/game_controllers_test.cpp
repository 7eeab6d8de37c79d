// The game controllers against the real engines: each game is played move by
// move through the engine and mirrored through the controller as the screens
// do it; after every move the controller's pieces, cell by cell, must match
// the engine's board text, and every piece that left the board must stand
// beside it.

#include "boardgames/model/CheckersGameModel.h"
#include "boardgames/model/ChessGameModel.h"
#include "boardgames/scene3d/BoardScene.h"
#include "engines/checkers/CheckersEngine.h"
#include "engines/checkers/CheckersListedMove.h"
#include "engines/checkers/CheckersPosition.h"
#include "engines/chess/ChessEngine.h"
#include "tests/boardgames/model/RecordingScene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>

using namespace boardgames;
using model_test::RecordingScene;

namespace {

// Spells a piece as the engine's board text does, upper case for player 1. The checkers flag is
// needed because names and letters overlap: a crowned man is named "Queen" but written 'k', which
// in chess is the king. An unexpected checkers name gives '?', so the text comparison fails.
char letterOf(const Piece& piece, int player, bool checkers) {
  const std::string name = piece.getName();
  char letter = '?';
  if (checkers) {
    letter = name == "Queen" ? 'k' : name == "Pawn" ? 'c' : '?';
  } else {
    static const std::map<std::string, char> letters = {{"King", 'k'},   {"Queen", 'q'},  {"Rook", 'r'},
                                                        {"Bishop", 'b'}, {"Knight", 'n'}, {"Pawn", 'p'}};
    // at() throws for an unknown name, whereas operator[] could not be used on a const map and
    // would otherwise insert an empty letter.
    letter = letters.at(name);
  }
  return player == 1 ? char(std::toupper(letter)) : letter;
}

// The controller's pieces as a board text; two pieces on one cell show '*'.
std::string modelText(const BoardGameModel& model, bool checkers) {
  std::string text(64, '.');
  for (int player = 1; player <= 2; ++player) {
    for (const Piece* piece : model.getPlayer(player).getPieces()) {
      char& cell = text[piece->row() * 8 + piece->column()];
      // A capture that leaves its victim in the list puts two pieces on one cell. The '*' makes
      // that visible, where overwriting the letter would hide it; a third piece keeps the '*'.
      cell = cell == '.' ? letterOf(*piece, player, checkers) : '*';
    }
  }
  return text;
}

// Players' lists leave out captured pieces, so their sizes add up to the pieces still standing on
// the board.
int onBoard(const BoardGameModel& model) {
  return int(model.getPlayer(1).getPieces().size() + model.getPlayer(2).getPieces().size());
}

// (row, column) of a square text ("e2" -> (6, 4)).
std::pair<int, int> cellOf(const std::string& square) { return {'8' - square[1], square[0] - 'a'}; }

// Splits at any run of whitespace, so an empty text gives an empty list and the game loop does
// nothing.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> list;
  for (std::string w; in >> w;) list.push_back(w);
  return list;
}

class ChessEngineOnce : public ::testing::Environment {
 public:
  // Googletest runs this once before the first test, so the tests can set positions without
  // starting the engine themselves.
  void SetUp() override { chess::chessStartUp(); }
};
// Registration has to happen before the tests run, so it is done while this constant is
// initialised. Googletest takes ownership of the environment, which must therefore not be deleted
// here.
const auto* const kChessEngine = ::testing::AddGlobalTestEnvironment(new ChessEngineOnce);

struct ChessGameCase {
  const char* name;
  // Moves separated by spaces, White's first: four characters from square to square, plus a fifth
  // for the promotion letter, as in "b7a8q".
  const char* moves;
};

class ChessControllerGame : public ::testing::TestWithParam<ChessGameCase> {};

// The engine plays a move first and so vouches that it is legal; the model then repeats it and
// both board texts are compared. The engine's position is shared by the tests, so it is set afresh
// at the start.
TEST_P(ChessControllerGame, MirrorsTheEngineMoveByMove) {
  ASSERT_EQ(chess::chessSetFen(chess::CHESS_START_FEN), 1);
  RecordingScene scene;
  ChessGameModel model;
  model.setupInitial(&scene);
  ASSERT_EQ(modelText(model, false), chess::chessBoardToText(false));
  int beside = 0;
  for (const std::string& move : words(GetParam().moves)) {
    SCOPED_TRACE(move);
    ASSERT_EQ(chess::chessPlayMoveList(move), 1) << "the engine refuses the move";
    const auto [fromRow, fromColumn] = cellOf(move.substr(0, 2));
    const auto [toRow, toColumn] = cellOf(move.substr(2, 2));
    // Looked up before the move, while the piece is still on its start cell. The lookup covers the
    // side to move only, so it also shows that the previous move passed the turn on.
    const int id = model.getIdAt(fromRow, fromColumn);
    ASSERT_NE(id, 0);
    EXPECT_EQ(model.getMoveText(id, toRow, toColumn), move.substr(0, 4));
    // Emptied before each move, so the calls checked below belong to this move alone.
    scene.calls.clear();
    model.movePiece(id, toRow, toColumn);
    EXPECT_EQ(scene.calls.back().what, "clear");
    // A fifth character means a promotion, which takes two steps: movePiece brings the pawn to the
    // last row and leaves the choice open, then applyPromotion exchanges the piece.
    if (move.size() == 5) {
      ASSERT_TRUE(model.isPromotionPending());
      EXPECT_EQ(model.getBoard().pieceById(id)->getName(), "Pawn") << "a pawn until applyPromotion";
      ASSERT_TRUE(model.applyPromotion(move[4]));
      const Piece* promoted = model.getBoard().pieceById(id);
      // Player 1 is passed whatever the colour, just to get an upper-case letter: for Black's
      // "b2a1n" both sides of the comparison are 'N'.
      EXPECT_EQ(letterOf(*promoted, 1, false), std::toupper(move[4]));
      EXPECT_EQ(promoted->getId(), id);
      const auto replaced = scene.callsOf("replace");
      ASSERT_EQ(replaced.size(), 1u);
      // A replacement is addressed by the id itself, unlike slides and jumps, which use the mesh
      // index id - 1.
      EXPECT_EQ(replaced[0].mesh, id);
      EXPECT_EQ(replaced[0].modelPath, promoted->getModelPath());
      EXPECT_EQ(replaced[0].position, ofVec3f(-265 + 76 * toColumn, 0, -267 + 76 * toRow));
    }
    // Runs after ordinary moves and after completed promotions alike: a second request must be
    // refused and change nothing, or the comparison below would fail.
    EXPECT_FALSE(model.applyPromotion()) << "nothing pending";
    EXPECT_EQ(modelText(model, false), chess::chessBoardToText(false));
    beside += int(scene.callsOf("captured").size());
    // beside adds up over the whole game. A promotion exchanges one piece for another, so 32 minus
    // the pieces on the board remains the right total.
    EXPECT_EQ(beside, 32 - onBoard(model)) << "every piece off the board stands beside it";
  }
}

// The en passant game has captures whose victim is not on the target cell: e5d6 removes the pawn
// on d5, and e4d3 the one on d4. In the game with two rooks on the h-file, e1g1 must move the rook
// from h1 and leave the one on h3.
INSTANTIATE_TEST_SUITE_P(
    Games, ChessControllerGame,
    ::testing::Values(
        ChessGameCase{"WhiteShortBlackLong",
                      "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1 g8f6 d2d3 d7d6 c1g5 c8g4 b1c3 d8d7 d1d2 e8c8"},
        ChessGameCase{"WhiteLongBlackShort", "d2d4 d7d5 b1c3 b8c6 c1f4 c8f5 d1d2 e7e6 e1c1 f8e7 g2g3 g8f6 f1g2 e8g8"},
        // With the other rook on the h-file as well, castling moves only the
        // corner rook of the king's row.
        ChessGameCase{"CastlingWithTheOtherRookOnTheFile",
                      "a2a4 a7a6 a1a3 a6a5 a3h3 b7b6 g1f3 b6b5 e2e4 c7c6 f1c4 c6c5 e1g1 d7d6"},
        ChessGameCase{"EnPassantBothColours", "e2e4 a7a6 e4e5 d7d5 e5d6 e7e5 a2a3 e5e4 d2d4 e4d3"},
        ChessGameCase{"PromotionToQueen", "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8q"},
        ChessGameCase{"PromotionToRook", "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8r"},
        ChessGameCase{"PromotionToBishop", "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8b"},
        ChessGameCase{"PromotionToKnight", "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8n"},
        ChessGameCase{"BlackUnderPromotesThenWhiteQueens", "h2h3 a7a5 h3h4 a5a4 h4h5 a4a3 h5h6 a3b2 h6g7 b2a1n g7h8q"},
        ChessGameCase{"KnightsAndCaptures", "g1f3 d7d5 f3e5 b8c6 e5c6 b7c6 b1c3 d5d4 c3e4 d8d5 e4g5 d5g2 f1g2"}),
    [](const ::testing::TestParamInfo<ChessGameCase>& info) { return std::string(info.param.name); });

TEST(ChessController, CastlingMovesTheRookAndOnlyTheRook) {
  ASSERT_EQ(chess::chessSetFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"), 1);
  RecordingScene scene;
  ChessGameModel model;
  // The board text carries no side to move, so White is passed separately as player 1.
  model.setupFromPosition(&scene, chess::chessBoardToText(false), 1, false);
  const int king = model.getIdAt(7, 4);
  const int rookH1 = model.getIdAt(7, 7);
  scene.calls.clear();
  model.movePiece(king, 7, 6);
  const auto slides = scene.callsOf("slide");
  // The king's slide comes first, then the rook's. Two columns to the right, from 4 to 6, bring
  // the corner rook from column 7 to column 5.
  ASSERT_EQ(slides.size(), 2u);
  EXPECT_EQ(slides[0].mesh, king - 1);
  EXPECT_EQ(slides[1].mesh, rookH1 - 1);
  EXPECT_EQ(slides[1].position, ofVec3f(-265 + 76 * 5, 0, -267 + 76 * 7));  // f1
  EXPECT_TRUE(scene.callsOf("captured").empty());
  // A king that moves one column takes no rook along.
  scene.calls.clear();
  // Finding the black king here also shows that castling handed the turn to Black. The step goes
  // to the model alone, not to the engine.
  model.movePiece(model.getIdAt(0, 4), 0, 3);
  EXPECT_EQ(scene.callsOf("slide").size(), 1u);
}

TEST(ChessController, AMissingPieceMovesNothing) {
  RecordingScene scene;
  ChessGameModel model;
  model.setupInitial(&scene);
  const int blackPawn = model.getPlayer(2).getPieces()[0]->getId();
  scene.calls.clear();
  // The id exists on the board but belongs to Black while White is to move, so the model must
  // treat it as missing.
  model.movePiece(blackPawn, 3, 0);  // not the mover's piece
  model.movePieceOntoPiece(model.getIdAt(6, 4), 999);
  EXPECT_TRUE(scene.calls.empty());
  // A refused move must not use up the turn either.
  EXPECT_EQ(model.getPlayerToMove(), 1);
  EXPECT_EQ(model.getMoveTextOntoPiece(model.getIdAt(6, 4), 999), "");
}

// The real scene turns a second player's knight or bishop made by promotion,
// as it turns those of the initial layout.
TEST(ChessController, ABlackKnightFromPromotionFacesLikeTheOthers) {
  ASSERT_EQ(chess::chessSetFen("4k3/8/8/8/8/8/p7/4K3 b - - 0 1"), 1);
  // The recording scene keeps no orientation, so this test needs the real one to read the turned
  // flag.
  BoardScene scene(BoardGameKind::Chess);
  ChessGameModel model;
  model.setupFromPosition(&scene, chess::chessBoardToText(false), 2, false);
  const int pawn = model.getIdAt(6, 0);
  model.movePiece(pawn, 7, 0);
  ASSERT_TRUE(model.applyPromotion('n'));
  // Indexed by id - 1. The promoted piece keeps the pawn's id, so its mesh is found in the pawn's
  // old slot.
  const BoardMesh& mesh = scene.meshes()[pawn - 1];
  EXPECT_TRUE(mesh.turned);
  EXPECT_EQ(mesh.position(), ofVec3f(-265, 0, -267 + 76 * 7));
  EXPECT_EQ(model.getBoard().pieceById(pawn)->getName(), "Knight");
}

// ---------------------------------------------------------------------------
// Checkers.

// A position text (33 characters: b8 .. g1, then the side to move) from a
// list of "square:letter" entries (w, W, b, B as the engine spells them).
std::string checkersPosition(const std::map<std::string, char>& pieces, char side) {
  std::string text(32, '.');
  for (const auto& [square, letter] : pieces) {
    const auto [row, column] = cellOf(square);
    // Four dark squares a row: b8 goes to 0, c3 (row 5, column 2) to 5 * 4 + 1 = 21 and g1 to 31.
    // The division gives a light square the index of its dark neighbour, so entries must name dark
    // squares.
    text[row * 4 + column / 2] = letter;
  }
  return text + side;
}

struct CheckersGameCase {
  const char* name;
  std::string start;  // empty: the start position
  // Move texts; "*" plays the first listed move (captures first, as the
  // engine lists them), so a long game needs no hand-written texts.
  std::vector<std::string> moves;
  // A negative number skips the check, for a game whose crownings are not fixed in advance.
  int crownings;  // how many men are crowned along the game
};

class CheckersControllerGame : public ::testing::TestWithParam<CheckersGameCase> {};

// A move may have several landings. The engine plays it in one go, while the model gets one
// movePiece per landing, so the two boards are compared only after the last landing.
TEST_P(CheckersControllerGame, MirrorsTheEngineStepByStep) {
  const CheckersGameCase& c = GetParam();
  if (c.start.empty()) {
    checkersSetStartPosition();
  } else {
    checkersSetPosition(c.start);
  }
  // The whole || chain is the condition of the ?:. The empty test comes first because back() must
  // not be called on an empty string.
  const int firstToMove = c.start.empty() || c.start.back() == 'w' || c.start.back() == 'W' ? 1 : 2;
  RecordingScene scene;
  CheckersGameModel model;
  // Set from the engine's own 64-cell text, not from c.start, which has the 33-character form and
  // may be empty.
  model.setupFromPosition(&scene, checkersGetPosition(), firstToMove, false);
  ASSERT_EQ(modelText(model, true), checkersGetPosition());
  // Sparse positions begin with men beside the board: with two white and three black men, 10 + 9 =
  // 19 of the 24 are already there.
  const int startBeside = int(scene.callsOf("captured").size());
  int beside = startBeside, crowned = 0;
  CheckersEngine engine;
  for (const std::string& wanted : c.moves) {
    std::vector<CheckersListedMove> listed;
    checkersListMoves(listed);
    // A "*" with no move left means that the game is over, so the loop ends early without failing.
    if (wanted == "*" && listed.empty()) break;
    // Starts as the first listed move for "*" and as null for a written move, which the loop below
    // must then find. It points into listed, which must stay unchanged while it is in use.
    const CheckersListedMove* move = wanted == "*" ? &listed.front() : nullptr;
    std::string all;
    for (const CheckersListedMove& m : listed) {
      all += m.text + " ";
      if (m.text == wanted) move = &m;
    }
    ASSERT_NE(move, nullptr) << wanted << " is not among " << all;
    SCOPED_TRACE(move->text);
    // The text starts with the square the piece leaves. The id is read once and used for all
    // landings, as it survives a crowning on the way.
    const int id = model.getIdAt(cellOf(move->text.substr(0, 2)).first, cellOf(move->text.substr(0, 2)).second);
    ASSERT_NE(id, 0);
    EXPECT_EQ(model.getSquareName(id), move->text.substr(0, 2));
    const std::string text = move->text;
    const std::vector<std::string> landings = move->landings;
    ASSERT_TRUE(engine.makeMove(text));
    scene.calls.clear();
    for (std::size_t i = 0; i < landings.size(); ++i) {
      const bool last = i + 1 == landings.size();
      const auto [row, column] = cellOf(landings[i]);
      // Until the last landing the model is given the whole move's text and keeps it as the move
      // in progress; the last one passes an empty text and ends it.
      model.movePiece(id, row, column, last, last ? "" : text);
      EXPECT_EQ(model.getMoveInProgress(), last ? "" : text);
      // Asked after each landing, not just at the end, because a man can be crowned in mid-chain
      // and go on as a king.
      if (model.applyCrowning()) {
        ++crowned;
        EXPECT_EQ(model.getBoard().pieceById(id)->getName(), "Queen");
        EXPECT_EQ(scene.callsOf("replace").back().modelPath, "models/dame.obj");
      }
    }
    EXPECT_EQ(modelText(model, true), checkersGetPosition());
    beside += int(scene.callsOf("captured").size());
    // Uses ownedCount rather than 24 because a king in the start text comes on top of the twelve
    // men: the flying king case owns 25 pieces.
    EXPECT_EQ(beside, int(model.getBoard().ownedCount()) - onBoard(model))
        << "every man off the board stands beside it";
    // The selection must survive the intermediate landings, so one clear is expected for the whole
    // move, however many steps it has.
    EXPECT_EQ(scene.callsOf("clear").size(), 1u);
  }
  if (c.crownings >= 0) {
    EXPECT_EQ(crowned, c.crownings);
  }
}

// In "b6:c7:e7:h4" the man jumps c7, is crowned on d8 and then takes e7 as a king, flying on to
// h4. In "c3:d4:f6:g7" the squares in between are the captured ones; the man lands on e5 and g7.
INSTANTIATE_TEST_SUITE_P(
    Games, CheckersControllerGame,
    ::testing::Values(
        CheckersGameCase{"FirstListedMovesFromTheStart", "", std::vector<std::string>(80, "*"), -1},
        CheckersGameCase{"MenCaptureChain",
                         checkersPosition({{"c3", 'w'}, {"d4", 'b'}, {"f6", 'b'}, {"h8", 'b'}, {"a1", 'w'}}, 'w'),
                         {"c3:d4:f6:g7"},
                         0},
        CheckersGameCase{"FlyingKingOverC3",
                         checkersPosition({{"a1", 'W'}, {"c3", 'b'}, {"h6", 'b'}, {"g1", 'w'}}, 'w'),
                         {"a1:c3:e5"},
                         0},
        CheckersGameCase{"CrownedInTheMiddleOfAChain",
                         checkersPosition({{"b6", 'w'}, {"c7", 'b'}, {"e7", 'b'}, {"a1", 'w'}, {"h2", 'b'}}, 'w'),
                         {"b6:c7:e7:h4"},
                         1},
        CheckersGameCase{"BothSidesCrownOnQuietMoves",
                         checkersPosition({{"b2", 'b'}, {"a7", 'w'}, {"g3", 'w'}, {"h8", 'b'}}, 'b'),
                         {"b2a1", "a7b8", "*", "*"},
                         2}),
    [](const ::testing::TestParamInfo<CheckersGameCase>& info) { return std::string(info.param.name); });

}  // namespace
