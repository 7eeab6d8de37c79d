// The moves lesson's capture searches on hand-made positions.

#include "lessons/checkers/CheckerCaptures.h"
#include "lessons/core/LessonPiece.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace checker_captures_test {
namespace {

using lessons::CellList;
using lessons::LessonPiece;

class Captures : public ::testing::Test {
 protected:
  // The fixture owns the pieces through unique_ptr, so the returned pointer stays valid when the
  // vector grows. A hidden piece is still placed on the board, which lets tests set up men already
  // captured.
  LessonPiece* put(int column, int row, int kind, bool hidden = false) {
    pieces.push_back(std::make_unique<LessonPiece>(nullptr, nullptr, kind));
    LessonPiece* piece = pieces.back().get();
    if (!hidden) piece->show();
    board.placePiece(piece, column, row);
    return piece;
  }
  // Landings and victims are parallel lists: entry i of one belongs to entry i of the other. Every
  // call checks that their sizes agree.
  CellList manLandings(int column, int row, int victim, std::vector<LessonPiece*>* victims = nullptr) {
    CellList landings;
    std::vector<LessonPiece*> captured;
    lessons::findCaptures(board, column, row, victim, landings, captured);
    EXPECT_EQ(landings.size(), captured.size());
    if (victims) *victims = captured;
    return landings;
  }

  lessons::LearnBoard board{842, 840, 540, 170, nullptr};
  std::vector<std::unique_ptr<LessonPiece>> pieces;
};

constexpr int kWhiteMan = lessons::kKindWhitePawn, kBlackMan = lessons::kKindBlackPawn;

TEST_F(Captures, AManJumpsAPresentVictimOntoAFreeCellBackwardsToo) {
  put(0, 1, kWhiteMan);
  LessonPiece* victim = put(1, 2, kBlackMan);
  std::vector<LessonPiece*> captured;
  // The white man jumps from row 1 to row 3, away from the row he advances towards.
  EXPECT_EQ(manLandings(0, 1, kBlackMan, &captured), (CellList{{2, 3}}));
  EXPECT_EQ(captured, std::vector<LessonPiece*>{victim});
  // Not a victim of another kind.
  EXPECT_TRUE(manLandings(0, 1, kWhiteMan).empty());
}

TEST_F(Captures, AManHasNoCaptureOverAHiddenVictimOrOntoAnyPieceOrOffTheBoard) {
  put(3, 4, kWhiteMan);
  put(4, 5, kBlackMan);
  put(5, 6, kWhiteMan, /*hidden=*/true);  // a captured man still blocks the landing
  put(2, 3, kBlackMan, /*hidden=*/true);  // a captured man is no victim
  put(4, 3, kBlackMan);
  put(5, 2, kBlackMan);  // a present piece behind blocks
  // Each neighbour of (3, 4) fails for its own reason: behind (4, 5) is a hidden man, (2, 3) is
  // hidden itself, behind (4, 3) is a visible man, and (2, 5) is empty.
  EXPECT_TRUE(manLandings(3, 4, kBlackMan).empty());
  put(0, 7, kWhiteMan);
  put(1, 6, kBlackMan);
  put(6, 1, kBlackMan);
  EXPECT_EQ(manLandings(0, 7, kBlackMan), (CellList{{2, 5}}));
  put(7, 0, kWhiteMan);
  // The landing (5, 2) was filled by the earlier setup, so the order of these placements and
  // checks matters.
  EXPECT_TRUE(manLandings(7, 0, kBlackMan).empty()) << "the cell behind (6, 1) is taken";
}

TEST_F(Captures, AManFindsEveryDirectionInOrder) {
  put(3, 3, kWhiteMan);
  for (int dc : {1, -1})
    for (int dr : {1, -1}) put(3 + dc, 3 + dr, kBlackMan);
  // Pins the search order (+1, +1), (+1, -1), (-1, +1), (-1, -1). The queen tests below use the
  // same order as array indexes.
  EXPECT_EQ(manLandings(3, 3, kBlackMan), (CellList{{5, 5}, {5, 1}, {1, 5}, {1, 1}}));
}

TEST_F(Captures, AQueenPassesHiddenPiecesAndLandsOnEveryEmptyCellBehind) {
  put(0, 7, lessons::kKindWhiteQueen);
  put(1, 6, kBlackMan, /*hidden=*/true);
  LessonPiece* victim = put(3, 4, kBlackMan);
  put(6, 1, kWhiteMan, /*hidden=*/true);  // hidden, but ends the landings
  std::array<CellList, 4> landings;
  std::array<LessonPiece*, 4> captured;
  lessons::findQueenCaptures(board, 0, 7, kBlackMan, landings, captured);
  EXPECT_EQ(captured[1], victim);
  // Along (+1, -1) the queen passes the hidden man on (1, 6), meets the victim on (3, 4), then may
  // land on (4, 3) and (5, 2). Hidden men are passed before a victim but stop the landings behind
  // it.
  EXPECT_EQ(landings[1], (CellList{{4, 3}, {5, 2}}));
  // From the corner (0, 7) the other three directions leave the board at the first step.
  for (int d : {0, 2, 3}) {
    EXPECT_EQ(captured[d], nullptr);
    EXPECT_TRUE(landings[d].empty());
  }
}

TEST_F(Captures, AQueenIsBlockedByOtherPiecesAndVictimsWithoutRoomBehind) {
  put(3, 3, lessons::kKindBlackQueen);
  LessonPiece* againstPiece = put(4, 4, kWhiteMan);
  put(5, 5, kBlackMan);  // directly behind the victim: no landing
  // Stands between the queen and the white man on (1, 5), so the search must give up before it
  // reaches him.
  put(2, 4, kBlackMan);  // own kind first: blocked
  put(1, 5, kWhiteMan);
  LessonPiece* edgeVictim = put(0, 0, kWhiteMan);  // (-1, -1) ends on the edge
  std::array<CellList, 4> landings;
  std::array<LessonPiece*, 4> captured;
  lessons::findQueenCaptures(board, 3, 3, kWhiteMan, landings, captured);
  // A victim is reported even when nothing can be landed on behind it, so a non-null entry alone
  // doesn't mean a capture; the landings have to be checked too.
  EXPECT_EQ(captured[0], againstPiece);
  EXPECT_TRUE(landings[0].empty());
  EXPECT_EQ(captured[2], nullptr);
  EXPECT_TRUE(landings[2].empty());
  EXPECT_EQ(captured[3], edgeVictim);
  EXPECT_TRUE(landings[3].empty());
  // (+1, -1): (4, 2), (5, 1), (6, 0) empty: nothing.
  EXPECT_EQ(captured[1], nullptr);
}

}  // namespace

}  // namespace checker_captures_test
