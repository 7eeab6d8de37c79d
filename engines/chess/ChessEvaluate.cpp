// Static evaluation in centipawns from the side to move's point of view:
// material and piece-square sums kept by the position, king shields,
// blocked pieces, pairs, pawn structure, mobility and king attack of each
// piece, tapered between middle game and end game, and low-material draws.

#include "engines/chess/ChessAttacks.h"
#include "engines/chess/ChessEngine.h"
#include "engines/chess/ChessEngineState.h"
#include "engines/chess/ChessEvaluation.h"

#include <algorithm>

namespace chess {

namespace {

// The phase sum of a full set: four knights and four bishops at 1, four rooks at 2 and two queens
// at 4 make 4 + 4 + 8 + 8 = 24.
constexpr int kFullPhase = 24;

// Lives for one evaluation and holds references only, so the engine and the scratch must outlast
// it. The per-piece methods do not return scores; they add to the scratch, which run combines
// afterwards.
class Evaluator {
 public:
  Evaluator(const ChessEngine& e, ChessEvalScratch& s) : e_(e), p_(e.pos), set_(e.settings), s_(s) {}

  // Every term is counted as White minus Black until the last line, which flips the sign when
  // Black is to move.
  int run(int& pawnStructure) {
    // The scratch is accumulated into, so values left from an earlier run would be counted again.
    s_ = ChessEvalScratch();
    s_.kingShield[WHITE] = kingShield(WHITE);
    s_.kingShield[BLACK] = kingShield(BLACK);
    blockedPieces(WHITE);
    blockedPieces(BLACK);

    int mg = sideMaterial(WHITE) + p_.pcsqMg[WHITE] + s_.kingShield[WHITE] -
             (sideMaterial(BLACK) + p_.pcsqMg[BLACK] + s_.kingShield[BLACK]);
    // The king shield is absent here, so its weight fades out with the phase.
    int eg = sideMaterial(WHITE) + p_.pcsqEg[WHITE] - (sideMaterial(BLACK) + p_.pcsqEg[BLACK]);

    int result = p_.stm == WHITE ? set_.tempo : -set_.tempo;
    result += pairs(WHITE) - pairs(BLACK);

    // Added without a colour split, so it already has to be White's balance. It is also handed out
    // for the diagnostic listing.
    pawnStructure = chessPawnStructure();
    result += pawnStructure;

    for (int rank = 0; rank < 8; ++rank) {
      for (int file = 0; file < 8; ++file) {
        const int square = chessSquareAt(rank, file);
        const int colour = p_.colors[square];
        // Kings and pawns need no visit here: their sums, the shield and the pawn structure are
        // already in the score.
        switch (p_.pieces[square]) {
          case QUEEN:
            queen(square, colour);
            break;
          case ROOK:
            rook(square, colour);
            break;
          case BISHOP:
            bishop(square, colour);
            break;
          case KNIGHT:
            knight(square, colour);
            break;
          default:
            break;
        }
      }
    }

    // Mobility, phase and attack counts are complete only after the board loop, so everything from
    // here on must stay behind it.
    mg += s_.mgMob[WHITE] - s_.mgMob[BLACK];
    eg += s_.egMob[WHITE] - s_.egMob[BLACK];
    // Capped because promotions can push the sum above 24, which would give the end-game score a
    // negative weight.
    const int phase = std::min(s_.gamePhase, kFullPhase);
    // With phase 12, a middle-game score of 40 and an end-game score of 20 blend to (480 + 240) /
    // 24 = 30.
    result += (phase * mg + (kFullPhase - phase) * eg) / kFullPhase;

    result += s_.adjustMaterial[WHITE] - s_.adjustMaterial[BLACK];
    result += s_.blockages[WHITE] - s_.blockages[BLACK];
    result += s_.positionalThemes[WHITE] - s_.positionalThemes[BLACK];

    result += kingAttack(WHITE) - kingAttack(BLACK);
    // Comes after all other terms, because it picks the stronger side by the sign of the score and
    // may cancel the whole of it.
    result = lowMaterial(result);
    return p_.stm == WHITE ? result : -result;
  }

 private:
  bool at(int square, int colour, int piece) const { return p_.has(square, colour, piece); }
  int sideMaterial(int colour) const { return p_.pieceMaterial[colour] + p_.pawnMaterial[colour]; }
  // Capped at 8 because the adjustment tables end there.
  int pawnCount(int colour) const { return std::min<int>(p_.pieceCount[colour][PAWN], 8); }
  // Mirrors a square to the other side of the board (a1 <-> a8).
  static int mirror(int square) { return square ^ 0x70; }
  // The square as seen by `colour`: White's squares as written, Black's mirrored.
  static int own(int colour, int square) { return colour == WHITE ? square : mirror(square); }

  // Looks at the three files of the wing the king stands on; on the d or e file there is no
  // shield. The king's rank is not considered. With the default weights a king on g1 behind pawns
  // on f2, g2 and h3 gets 10 + 10 + 5 = 25.
  int kingShield(int colour) const {
    const int king = p_.kingLoc[colour];
    const int file = chessFileOf(king);
    int firstFile;
    if (file >= 5)
      firstFile = 5;
    else if (file <= 2)
      firstFile = 0;
    else
      return 0;
    int shield = 0;
    for (int f = firstFile; f < firstFile + 3; ++f) {
      // The else makes a file count once, with the nearer pawn taking precedence over one a rank
      // further on.
      if (at(own(colour, chessSquareAt(1, f)), colour, PAWN))
        shield += set_.shield1;
      else if (at(own(colour, chessSquareAt(2, f)), colour, PAWN))
        shield += set_.shield2;
    }
    return shield;
  }

  // Each test joins both wings with "or", so a side pays either penalty at most once even if both
  // wings are blocked.
  void blockedPieces(int colour) {
    auto sq = [colour](int square) { return own(colour, square); };
    // The piece in front of the central pawn may be of either colour; what counts is that the pawn
    // cannot advance to free the bishop.
    if ((at(sq(C1), colour, BISHOP) && at(sq(D2), colour, PAWN) && p_.pieces[sq(D3)] != EMPTY) ||
        (at(sq(F1), colour, BISHOP) && at(sq(E2), colour, PAWN) && p_.pieces[sq(E3)] != EMPTY))
      s_.blockages[colour] -= set_.penaltyBlockedCentralPawn;
    // An uncastled-looking corner: the king has stepped toward the wing while its rook still
    // stands between it and the edge.
    if (((at(sq(F1), colour, KING) || at(sq(G1), colour, KING)) &&
         (at(sq(G1), colour, ROOK) || at(sq(H1), colour, ROOK))) ||
        ((at(sq(C1), colour, KING) || at(sq(B1), colour, KING)) &&
         (at(sq(A1), colour, ROOK) || at(sq(B1), colour, ROOK))))
      s_.blockages[colour] -= set_.penaltyKingBlocksRook;
  }

  // The bishop pair is a bonus, while a second knight or rook lowers the value. Three of a kind
  // count the same as two.
  int pairs(int colour) const {
    int value = 0;
    if (p_.pieceCount[colour][BISHOP] >= 2) value += set_.bishopPair;
    if (p_.pieceCount[colour][KNIGHT] >= 2) value -= set_.penaltyKnightPair;
    if (p_.pieceCount[colour][ROOK] >= 2) value -= set_.penaltyRookPair;
    return value;
  }

  // The returned row is indexed by square and holds 0 or 1, so callers can add its entries to
  // count attacked zone squares.
  const uint8_t* enemyKingZone(int colour) const {
    const int enemy = chessOpponent(colour);
    return e_.tables.nearKing[enemy][p_.kingLoc[enemy]];
  }

  // Counts the squares a slider reaches (empty ones and the first enemy
  // piece) and how many of them lie in the enemy king's zone.
  void slide(int square, int colour, const int* steps, int stepCount, int& mobility, int& attacks) const {
    const uint8_t* zone = enemyKingZone(colour);
    // Mobility and attacks are added to, not reset, so the caller starts both at 0.
    for (int i = 0; i < stepCount; ++i) {
      for (int target = square + steps[i]; chessOnBoard(target); target += steps[i]) {
        if (p_.pieces[target] == EMPTY) {
          ++mobility;
          attacks += zone[target];
          continue;
        }
        if (p_.colors[target] != colour) {
          ++mobility;
          attacks += zone[target];
        }
        // The first piece met ends the ray whatever its colour; an own piece ends it without being
        // counted.
        break;
      }
    }
  }

  // Counts a piece once however many zone squares it hits, while the weight grows per square. A
  // knight hitting two squares and a queen hitting three give count 2 and weight 2 * 2 + 3 * 4 =
  // 16.
  void addAttacks(int colour, int attacks, int weightPerAttack) {
    if (attacks) {
      s_.attCnt[colour]++;
      s_.attWeight[colour] += weightPerAttack * attacks;
    }
  }

  void knight(int square, int colour) {
    s_.gamePhase += 1;
    s_.adjustMaterial[colour] += kKnightPawnAdjustment[pawnCount(colour)];
    const uint8_t* zone = enemyKingZone(colour);
    int mobility = 0, attacks = 0;
    for (int step : kKnightSteps) {
      const int target = square + step;
      // Empty squares carry NO_COLOUR, so one comparison admits both empty and enemy squares.
      if (chessOnBoard(target) && p_.colors[target] != colour) {
        ++mobility;
        attacks += zone[target];
      }
    }
    // Centred on four squares: a knight with all eight gets +16 and one with none gets -16.
    s_.mgMob[colour] += 4 * (mobility - 4);
    s_.egMob[colour] += 4 * (mobility - 4);
    addAttacks(colour, attacks, 2);

    const int enemy = chessOpponent(colour);
    auto sq = [colour](int s) { return own(colour, s); };
    // Squares are written from White's side, so for a black knight a8 stands for a1 and the pawns
    // for White's on a2 or c2.
    if ((square == sq(A8) && (at(sq(A7), enemy, PAWN) || at(sq(C7), enemy, PAWN))) ||
        (square == sq(H8) && (at(sq(H7), enemy, PAWN) || at(sq(F7), enemy, PAWN))))
      s_.blockages[colour] -= set_.penaltyKnightTrappedA8;
    // Here both pawns are required, unlike the corner test above.
    if ((square == sq(A7) && at(sq(A6), enemy, PAWN) && at(sq(B7), enemy, PAWN)) ||
        (square == sq(H7) && at(sq(H6), enemy, PAWN) && at(sq(G7), enemy, PAWN)))
      s_.blockages[colour] -= set_.penaltyKnightTrappedA7;
    // The knight stops the c-pawn from supporting d4. An own pawn on e4 lifts the penalty.
    if (square == sq(C3) && at(sq(C2), colour, PAWN) && at(sq(D4), colour, PAWN) && !at(sq(E4), colour, PAWN))
      s_.blockages[colour] -= set_.penaltyKnightBlocksC;
  }

  void bishop(int square, int colour) {
    s_.gamePhase += 1;
    int mobility = 0, attacks = 0;
    slide(square, colour, kBishopSteps, 4, mobility, attacks);
    // Neutral at seven squares: thirteen give +18 and none gives -21.
    s_.mgMob[colour] += 3 * (mobility - 7);
    s_.egMob[colour] += 3 * (mobility - 7);
    addAttacks(colour, attacks, 2);

    const int enemy = chessOpponent(colour);
    auto sq = [colour](int s) { return own(colour, s); };
    // Rewards a bishop back on its home square beside a king on b1 or g1.
    if ((square == sq(C1) && at(sq(B1), colour, KING)) || (square == sq(F1) && at(sq(G1), colour, KING)))
      s_.positionalThemes[colour] += set_.returningBishop;
    // The enemy pawn closes the diagonal the bishop would leave by, as b6 does for a bishop on a7.
    if ((square == sq(A7) && at(sq(B6), enemy, PAWN)) || (square == sq(H7) && at(sq(G6), enemy, PAWN)) ||
        (square == sq(B8) && at(sq(C7), enemy, PAWN)) || (square == sq(G8) && at(sq(F7), enemy, PAWN)))
      s_.blockages[colour] -= set_.penaltyBishopTrappedA7;
    if ((square == sq(A6) && at(sq(B5), enemy, PAWN)) || (square == sq(H6) && at(sq(G5), enemy, PAWN)))
      s_.blockages[colour] -= set_.penaltyBishopTrappedA6;
  }

  void rook(int square, int colour) {
    s_.gamePhase += 2;
    s_.adjustMaterial[colour] += kRookPawnAdjustment[pawnCount(colour)];

    const int forward = colour == WHITE ? NORTH : SOUTH;
    bool ownPawn = false, enemyPawn = false;
    // Scans from the rook toward the enemy side only, so pawns behind it do not affect whether the
    // file counts as open.
    for (int target = square + forward; chessOnBoard(target); target += forward) {
      if (p_.pieces[target] == PAWN) {
        if (p_.colors[target] == colour)
          ownPawn = true;
        else
          enemyPawn = true;
      }
    }
    if (!ownPawn) {
      // Without an own pawn ahead the file is half open if an enemy pawn is there, otherwise open.
      const int bonus = enemyPawn ? set_.rookHalfOpen : set_.rookOpen;
      s_.mgMob[colour] += bonus;
      s_.egMob[colour] += bonus;
    }

    int mobility = 0, attacks = 0;
    slide(square, colour, kRookSteps, 4, mobility, attacks);
    // Reach is worth twice as much in the end game: fourteen squares give +14 and +28.
    s_.mgMob[colour] += 2 * (mobility - 7);
    s_.egMob[colour] += 4 * (mobility - 7);
    addAttacks(colour, attacks, 3);
  }

  void queen(int square, int colour) {
    s_.gamePhase += 4;
    // Bringing the queen out before the minor pieces.
    const bool out = colour == WHITE ? chessRankOf(square) > 1 : chessRankOf(square) < 6;
    if (out) {
      // Each minor piece still at home costs 2, so a queen out before all four have moved costs 8.
      auto sq = [colour](int s) { return own(colour, s); };
      if (at(sq(B1), colour, KNIGHT)) s_.positionalThemes[colour] -= 2;
      if (at(sq(C1), colour, BISHOP)) s_.positionalThemes[colour] -= 2;
      if (at(sq(F1), colour, BISHOP)) s_.positionalThemes[colour] -= 2;
      if (at(sq(G1), colour, KNIGHT)) s_.positionalThemes[colour] -= 2;
    }
    int mobility = 0, attacks = 0;
    // The king's eight steps are the rook and bishop directions together, and slide repeats them
    // along each ray.
    slide(square, colour, kKingSteps, 8, mobility, attacks);
    // Neutral at fourteen squares: twenty-seven give +13 in the middle game and +26 in the end
    // game.
    s_.mgMob[colour] += mobility - 14;
    s_.egMob[colour] += 2 * (mobility - 14);
    addAttacks(colour, attacks, 4);
  }

  // The attack on a king counts when at least two pieces join it with the queen on the board.
  int kingAttack(int colour) const {
    if (s_.attCnt[colour] < 2 || p_.pieceCount[colour][QUEEN] == 0) return 0;
    return chessKingAttackBonus(s_.attWeight[colour]);
  }

  // Material that cannot win without pawns scores as a draw or half.
  int lowMaterial(int result) const {
    // A score of 0 picks Black, harmlessly, since zeroing or halving leaves it at 0.
    const int stronger = result > 0 ? WHITE : BLACK;
    const int weaker = chessOpponent(stronger);
    // A pawn can still promote, so a leading side that has one keeps its score.
    if (p_.pieceCount[stronger][PAWN] != 0) return result;
    const int strong = p_.pieceMaterial[stronger];
    const int weak = p_.pieceMaterial[weaker];
    const int* value = set_.pieceValue;
    // With the default values this covers a bare king or one minor piece (335 or 325), while a
    // rook at 500 stays above the limit.
    if (strong < 400) result = 0;
    // Two knights alone, 650 by default, against a side without pawns.
    if (p_.pieceCount[weaker][PAWN] == 0 && strong == 2 * value[KNIGHT]) result = 0;
    // Material sums stand in for piece lists, so these tests rely on distinct piece values.
    // Halving truncates toward zero and so treats both signs alike.
    if (strong == value[ROOK] && (weak == value[BISHOP] || weak == value[KNIGHT])) result /= 2;
    if ((strong == value[ROOK] + value[BISHOP] || strong == value[ROOK] + value[KNIGHT]) && weak == value[ROOK])
      result /= 2;
    return result;
  }

  const ChessEngine& e_;
  const ChessPosition& p_;
  const ChessEvalSettings& set_;
  ChessEvalScratch& s_;
};

}  // namespace

// Always computes in full, and the details pointer may be null when only the score is wanted. The
// score is stored in the evaluation table even when the caller did not ask for hashing.
int chessEvaluateDetailed(ChessEvalDetails* details) {
  ChessEngine& e = theChessEngine;
  ChessEvalDetails local;
  ChessEvalDetails& out = details ? *details : local;
  Evaluator evaluator(e, out.scratch);
  out.result = evaluator.run(out.pawnStructure);
  e.hashTables.storeValue(e.hashTables.eval, e.pos.hash, out.result);
  return out.result;
}

// The window is ignored, so a stored score is a full one and can answer a later call with any
// bounds.
int chessEvaluate(int /*alpha*/, int /*beta*/, int useHash) {
  ChessEngine& e = theChessEngine;
  int value = 0;
  if (useHash && e.hashTables.probeValue(e.hashTables.eval, e.pos.hash, value)) return value;
  return chessEvaluateDetailed(nullptr);
}

}  // namespace chess
