// The board and piece model against a recording scene: set-ups from the
// initial layout and from board texts, ids, captured pieces beside the board,
// mesh motions, players' lists and the board's ownership of its pieces.

#include "boardgames/model/ChessGameModel.h"
#include "boardgames/model/CheckersGameModel.h"
#include "boardgames/model/PieceBoard.h"
#include "tests/boardgames/model/RecordingScene.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <map>

using namespace boardgames;
using model_test::RecordingScene;

namespace {

// Adjacent literals join into one 64-character text indexed row * 8 + column, row 0 being rank 8.
// Upper case is player 1, so player 1's king 'K' sits at 7 * 8 + 4 = 60.
const std::string kChessStart =
    "rnbqkbnr"
    "pppppppp"
    "........"
    "........"
    "........"
    "........"
    "PPPPPPPP"
    "RNBQKBNR";

// A board text from its eight rows, rank 8 first.
std::string rows(std::initializer_list<const char*> eight) {
  // The rows are joined with no separator and no padding, so a row must be exactly eight
  // characters long; a shorter one would shift all later cells away from row * 8 + column.
  std::string text;
  for (const char* row : eight) text += row;
  return text;
}

// Counts the pieces whose captured flag equals the argument. A kind with no such piece gets no key
// at all, so an expected map must leave it out: {} matches "none", while {"Pawn", 0} would not.
std::map<std::string, int> kindsOf(const std::vector<Piece*>& pieces, bool captured) {
  std::map<std::string, int> kinds;
  for (const Piece* p : pieces) {
    if (p->isCaptured() == captured) ++kinds[p->getName()];
  }
  return kinds;
}

}  // namespace

TEST(BoardModel, InitialChessLayoutGetsIdsFromThreeInListOrder) {
  RecordingScene scene;
  Board board;
  const PlayerPieces lists = board.setupInitial(&scene);
  // These must be ASSERTs, since the loops below index both lists up to 15 and would read past the
  // end of a shorter one.
  ASSERT_EQ(lists.player1.size(), 16u);
  ASSERT_EQ(lists.player2.size(), 16u);
  const char* order[] = {"Pawn", "Pawn", "Pawn",   "Pawn",   "Pawn",   "Pawn",   "Pawn",  "Pawn",
                         "Rook", "Rook", "Knight", "Knight", "Bishop", "Bishop", "Queen", "King"};
  // Runs parallel to order: the pawns from file a to h, then the pairs from the outside in, then
  // queen and king. Entry 9, the second rook, stands in column 7.
  const int columns[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 7, 1, 6, 2, 5, 3, 4};
  for (int player = 1; player <= 2; ++player) {
    const std::vector<Piece*>& list = player == 1 ? lists.player1 : lists.player2;
    for (int i = 0; i < 16; ++i) {
      SCOPED_TRACE("player " + std::to_string(player) + " piece " + std::to_string(i));
      EXPECT_EQ(list[i]->getName(), order[i]);
      // Ids run on from player 1's list into player 2's: player 1's first pawn has id 3, player
      // 2's first has 3 + 16 = 19 and player 2's king has 3 + 16 + 15 = 34.
      EXPECT_EQ(list[i]->getId(), 3 + (player - 1) * 16 + i);
      EXPECT_EQ(list[i]->column(), columns[i]);
      EXPECT_EQ(list[i]->row(), i < 8 ? (player == 1 ? 6 : 1) : (player == 1 ? 7 : 0));
      // Compares pointers, not values: the board's id lookup and the players' lists must refer to
      // the same object.
      EXPECT_EQ(board.pieceById(list[i]->getId()), list[i]);
      // The scene receives both players' pieces as one flat list, player 1's sixteen first, which
      // is why player 2's entries start at index 16.
      EXPECT_EQ(scene.placedPaths[(player - 1) * 16 + i], list[i]->getModelPath());
      EXPECT_EQ(scene.placedPlayers[(player - 1) * 16 + i], player);
      const ofVec3f centre = scene.placedPositions[(player - 1) * 16 + i];
      // Cells are 76 apart; x follows the column and z the row. Player 1's king at row 7, column 4
      // is placed at x = -265 + 304 = 39 and z = -267 + 532 = 265.
      EXPECT_FLOAT_EQ(centre.x, -265 + 76 * list[i]->column());
      EXPECT_FLOAT_EQ(centre.y, 0);
      EXPECT_FLOAT_EQ(centre.z, -267 + 76 * list[i]->row());
    }
  }
  // Casting to a reference throws std::bad_cast if the first piece is no Pawn, instead of giving a
  // null pointer to call through. Player 1's pawns start on row 6 and head for row 0, hence -1.
  EXPECT_EQ(dynamic_cast<Pawn&>(*lists.player1[0]).getDirection(), -1);
  EXPECT_EQ(dynamic_cast<Pawn&>(*lists.player2[0]).getDirection(), 1);
  // The recording scene empties its calls when the meshes are placed, so this covers what the
  // board asked for after placement: with a full set nothing goes beside the board.
  EXPECT_TRUE(scene.callsOf("captured").empty());
}

// Set-ups from board texts: what stands on the board, what is captured
// beside it, and on which side.
struct PositionCase {
  // Becomes the suffix of the generated test's name, so it must be unique among the cases and made
  // of letters, digits or underscores.
  const char* name;
  bool checkers;
  std::string text;
  std::map<std::string, int> onBoard1, captured1, onBoard2, captured2;
};

class BoardFromPosition : public ::testing::TestWithParam<PositionCase> {};

// Checks the totals by kind first, then walks both lists to tie single pieces to their letter in
// the text or to their recorded "captured" call.
TEST_P(BoardFromPosition, PlacesTheTextsPiecesAndPutsTheRestBesideTheBoard) {
  const PositionCase& c = GetParam();
  RecordingScene scene;
  std::unique_ptr<PieceBoard> board;
  if (c.checkers) {
    board = std::make_unique<BoardCheckers>();
  } else {
    board = std::make_unique<Board>();
  }
  // The last argument reaches the scene as the animate flag of the captured pieces, which is
  // checked further down.
  const PlayerPieces lists = board->setupFromPosition(&scene, c.text, true);
  EXPECT_EQ(kindsOf(lists.player1, false), c.onBoard1);
  EXPECT_EQ(kindsOf(lists.player1, true), c.captured1);
  EXPECT_EQ(kindsOf(lists.player2, false), c.onBoard2);
  EXPECT_EQ(kindsOf(lists.player2, true), c.captured2);

  // Every piece on the board stands on its letter's cell; every captured one
  // went beside the board on its player's side, jumping there, after the
  // pieces on the board (the list's tail).
  std::vector<model_test::SceneCall> captured = scene.callsOf("captured");
  // Advances through the recorded calls across both players, so the calls must come in list order
  // with player 1's before player 2's.
  std::size_t nextCapture = 0;
  for (int player = 1; player <= 2; ++player) {
    const std::vector<Piece*>& list = player == 1 ? lists.player1 : lists.player2;
    bool seenCaptured = false;
    for (const Piece* p : list) {
      if (!p->isCaptured()) {
        EXPECT_FALSE(seenCaptured) << "captured pieces come last";
        // Read for pieces on the board only. That keeps the index inside a short text: in "....k"
        // the king at row 0, column 4 uses index 4, the last character.
        const char letter = c.text[p->row() * 8 + p->column()];
        // std::isupper and std::islower return any non-zero value for yes, so both are reduced to
        // bool before the comparison.
        EXPECT_EQ(player == 1 ? std::isupper(letter) != 0 : std::islower(letter) != 0, true) << p->toString();
        continue;
      }
      seenCaptured = true;
      ASSERT_LT(nextCapture, captured.size());
      EXPECT_EQ(captured[nextCapture].mesh, p->getId() - 1);
      EXPECT_EQ(captured[nextCapture].sideA, player == 1);
      EXPECT_TRUE(captured[nextCapture].animate);
      ++nextCapture;
    }
  }
  // Catches surplus calls: a piece sent beside the board without being flagged as captured would
  // leave calls that the walk did not use up.
  EXPECT_EQ(nextCapture, captured.size());
}

// Missing pieces are counted by kind. In the promotion case Black has two queens and one rook on
// the board, yet a rook is still added as captured, which makes seventeen pieces. Likewise a
// checkers king does not stand in for a man: eleven men and a king still leave one man of the
// twelve captured.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoardFromPosition,
    ::testing::Values(PositionCase{"ChessStart",
                                   false,
                                   kChessStart,
                                   {{"Pawn", 8}, {"Rook", 2}, {"Knight", 2}, {"Bishop", 2}, {"Queen", 1}, {"King", 1}},
                                   {},
                                   {{"Pawn", 8}, {"Rook", 2}, {"Knight", 2}, {"Bishop", 2}, {"Queen", 1}, {"King", 1}},
                                   {}},
                      PositionCase{"OneWhitePawnMissing",
                                   false,
                                   rows({"rnbqkbnr", "pppppppp", "........", "........", "........", "........",
                                         "PPPP.PPP", "RNBQKBNR"}),
                                   {{"Pawn", 7}, {"Rook", 2}, {"Knight", 2}, {"Bishop", 2}, {"Queen", 1}, {"King", 1}},
                                   {{"Pawn", 1}},
                                   {{"Pawn", 8}, {"Rook", 2}, {"Knight", 2}, {"Bishop", 2}, {"Queen", 1}, {"King", 1}},
                                   {}},
                      // A promoted queen keeps its own mesh; one pawn of the set is captured.
                      PositionCase{"PromotedBlackQueenAndLostRook",
                                   false,
                                   rows({".nbqkbnr", "pppppppp", "........", "........", "........", "........",
                                         "qPPPPPPP", "RNBQKBNR"}),
                                   {{"Pawn", 7}, {"Rook", 2}, {"Knight", 2}, {"Bishop", 2}, {"Queen", 1}, {"King", 1}},
                                   {{"Pawn", 1}},
                                   {{"Pawn", 8}, {"Rook", 1}, {"Knight", 2}, {"Bishop", 2}, {"Queen", 2}, {"King", 1}},
                                   {{"Rook", 1}}},
                      PositionCase{"CheckersStart",
                                   true,
                                   rows({".c.c.c.c", "c.c.c.c.", ".c.c.c.c", "........", "........", "C.C.C.C.",
                                         ".C.C.C.C", "C.C.C.C."}),
                                   {{"Pawn", 12}},
                                   {},
                                   {{"Pawn", 12}},
                                   {}},
                      PositionCase{"CheckersWhiteKingAndElevenMen",
                                   true,
                                   rows({".K.c.c.c", "c.c.c.c.", ".c.c.c.c", "........", "........", "C.C.C.C.",
                                         ".C.C.C.C", "C.C.C..."}),
                                   {{"Pawn", 11}, {"Queen", 1}},
                                   {{"Pawn", 1}},
                                   {{"Pawn", 11}},
                                   {{"Pawn", 1}}},
                      PositionCase{"ShortTextIsEmptyBeyondItsEnd",
                                   false,
                                   "....k",
                                   {},
                                   {{"Pawn", 8}, {"Rook", 2}, {"Knight", 2}, {"Bishop", 2}, {"Queen", 1}, {"King", 1}},
                                   {{"King", 1}},
                                   {{"Pawn", 8}, {"Rook", 2}, {"Knight", 2}, {"Bishop", 2}, {"Queen", 1}}}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

TEST(BoardModel, CapturedCheckersMenWaitAtTheirInitialCell) {
  RecordingScene scene;
  BoardCheckers board;
  // In a checkers text 'K' gives a piece named "Queen". The text has one piece on the board, so
  // all twelve of player 1's men are captured.
  const PlayerPieces lists = board.setupFromPosition(&scene, ".K" + std::string(62, '.'), false);
  ASSERT_EQ(lists.player1.size(), 13u);  // the king and twelve men of the set
  // Starts at 1 because entry 0 is the king on the board. The list index also serves for
  // placedPositions, as player 1's pieces are placed first.
  for (std::size_t i = 1; i < lists.player1.size(); ++i) {
    EXPECT_TRUE(lists.player1[i]->isCaptured());
    EXPECT_EQ(scene.placedPositions[i], ofVec3f(-265, 0, -267));  // cell (0, 0)
  }
  for (const model_test::SceneCall& c : scene.callsOf("captured")) EXPECT_FALSE(c.animate);
}

TEST(BoardModel, AKnightJumpsAndEveryOtherKindSlides) {
  RecordingScene scene;
  Board board;
  const PlayerPieces lists = board.setupInitial(&scene);
  for (Piece* piece : lists.player1) {
    // Emptied for each piece, so that the size check below proves one motion per request.
    scene.calls.clear();
    // Takes the row before the column, whereas x is computed from the column: row 4, column 3
    // gives x = -37 and z = 37. All sixteen pieces are sent to this same cell, so the call must
    // not depend on the cell being free.
    board.movePieceMesh(piece->getId(), 4, 3);
    ASSERT_EQ(scene.calls.size(), 1u);
    EXPECT_EQ(scene.calls[0].what, piece->getName() == "Knight" ? "jump" : "slide") << piece->getName();
    EXPECT_EQ(scene.calls[0].mesh, piece->getId() - 1);
    EXPECT_EQ(scene.calls[0].position, ofVec3f(-265 + 76 * 3, 0, -267 + 76 * 4));
    EXPECT_EQ(piece->row(), 4);
    EXPECT_EQ(piece->column(), 3);
  }
}

TEST(BoardModel, AnUnknownIdIsLoggedAndMovesNothing) {
  RecordingScene scene;
  Board board;
  board.setupInitial(&scene);
  LogRecorder log;
  // A full chess set uses the ids 3 to 34. 2 and 35 are the neighbours just outside that range,
  // and 0 and -7 lie further below it.
  for (int id : {0, 2, 35, -7}) board.movePieceMesh(id, 4, 4);
  EXPECT_TRUE(scene.calls.empty());
  EXPECT_EQ(log.count("La piece demandée n'existe pas"), 4);
}

TEST(BoardModel, PieceTextsAndSquareNames) {
  Rook rook;
  rook.setPosition(6, 4);
  EXPECT_EQ(rook.toString(), "Pièce en 6 et 4");
  const std::array<int, 2> expected{6, 4};
  EXPECT_EQ(rook.getPosition(), expected);
  EXPECT_EQ(King().getModelPath(), "models/roi.obj");
  EXPECT_EQ(Queen().getModelPath(), "models/dame.obj");
  EXPECT_EQ(Rook().getModelPath(), "models/tour.obj");
  EXPECT_EQ(Bishop().getModelPath(), "models/fou.obj");
  EXPECT_EQ(Knight().getModelPath(), "models/cavalier.obj");
  EXPECT_EQ(Pawn(1).getModelPath(), "models/pion.obj");
  // Players 1 and 2 have a direction of -1 and 1; another player number yields 0.
  EXPECT_EQ(Pawn(3).getDirection(), 0);

  RecordingScene scene;
  ChessGameModel chess;
  chess.setupInitial(&scene);
  // Cell lookups search the pieces of the side to move, which is White after the set-up. 0 stands
  // for "no such piece" and cannot clash with a real id, as those start at 3.
  const int e2 = chess.getIdAt(6, 4);
  EXPECT_EQ(chess.getSquareName(e2), "e2");
  EXPECT_EQ(chess.getSquareName(chess.getIdAt(7, 0)), "a1");
  EXPECT_EQ(chess.getIdAt(1, 4), 0) << "black's pawn is not the mover's";
  EXPECT_EQ(chess.getSquareName(chess.getPlayer(2).findAt(0, 7)->getId()), "") << "not the mover's piece";
  EXPECT_EQ(chess.getOpponentNameAt(0, 4), "King");
  EXPECT_EQ(chess.getOpponentNameAt(4, 4), "");
  EXPECT_EQ(chess.getMoveText(e2, 4, 4), "e2e4");
  // An id that the mover does not have gives an empty text rather than a partial one.
  EXPECT_EQ(chess.getMoveText(99, 4, 4), "");
  EXPECT_TRUE(chess.hasPiece(e2));
  EXPECT_FALSE(chess.hasPiece(chess.getPlayer(2).getPieces()[0]->getId()));
}

TEST(BoardModel, PlayersKeepTheirKingAndTakeOutOnePieceACell) {
  Pawn a(1), b(1);
  King k;
  Queen q;
  a.setId(3);
  b.setId(4);
  k.setId(5);
  b.setCaptured(true);
  a.setPosition(2, 2);
  k.setPosition(2, 2);
  Player player;
  // The list holds pointers to the local pieces. b is flagged as captured beforehand because the
  // filter runs while the list is being set.
  player.setPieces(1, {&a, &b, &k});
  EXPECT_EQ(player.getPieces().size(), 2u) << "captured pieces are left out";
  EXPECT_EQ(player.getKing(), &k);
  EXPECT_EQ(player.findById(4), nullptr);
  // Pawn a and the king share this cell on purpose: the pawn has to go and the king has to stay.
  player.removeAt(2, 2);
  ASSERT_EQ(player.getPieces().size(), 1u);
  EXPECT_EQ(player.getPieces()[0], &k);
  // Finds the entry by the id of the piece being replaced, here the king's 5. The new queen has
  // been given no id of her own.
  player.replacePiece(5, &q);
  EXPECT_EQ(player.getPieces()[0], &q);
  // An empty cell is accepted and leaves the list as it was.
  player.removeAt(7, 7);
  EXPECT_EQ(player.getPieces().size(), 1u);
  // Must empty the list without deleting the pieces: they are local variables here, and the board
  // owns them in a game.
  player.deleteAll();
  EXPECT_TRUE(player.getPieces().empty());
}

// The board owns its pieces: set-ups replace the set instead of adding to it,
// captures keep the piece alive, a promotion swaps the map's entry.
TEST(BoardModel, TheBoardOwnsEveryPieceItCreated) {
  RecordingScene scene;
  ChessGameModel chess;
  // Repeats the set-up on one model. If old pieces were kept, the count would grow to 64 and then
  // 96 instead of staying at 32.
  for (int round = 0; round < 3; ++round) {
    // Two pawns and two kings stand on the board, so the other 28 pieces of the 32 are owned as
    // captured ones. The 1 makes White the side to move.
    chess.setupFromPosition(
        &scene, rows({"........", "P.......", "........", "........", "........", "........", "p.......", "k......K"}),
        1, false);
    EXPECT_EQ(chess.getBoard().ownedCount(), 32u);
    EXPECT_EQ(chess.getBoard().idMap().size(), 32u);
  }
  const int pawn = chess.getIdAt(1, 0);
  // Reaching row 0 only leaves the promotion pending; the pawn is exchanged by applyPromotion
  // below.
  chess.movePiece(pawn, 0, 0);
  ASSERT_TRUE(chess.applyPromotion('q'));
  EXPECT_EQ(chess.getBoard().ownedCount(), 32u);
  // The queen takes over the pawn's id, so the old id now finds the new object. Both the board's
  // map and the player's list must have been switched to it, or one would still point at the
  // replaced pawn.
  const Piece* queen = chess.getBoard().pieceById(pawn);
  ASSERT_NE(queen, nullptr);
  EXPECT_EQ(queen->getName(), "Queen");
  EXPECT_EQ(chess.getPlayer(1).findById(pawn), queen);
  for (const auto& [id, piece] : chess.getBoard().idMap()) EXPECT_EQ(piece->getId(), id);
}
