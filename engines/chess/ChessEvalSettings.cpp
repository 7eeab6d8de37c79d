/*
 * Turns lines of settings text into evaluation weights. Each line is matched against an ordered
 * key table, whose entry leads either to a plain field or to a slot in the piece-value array, and
 * the number read is stored there. Fields without a matching line keep their value, and when a key
 * occurs twice the later line wins.
 */
#include "engines/chess/ChessEvalSettings.h"

#include "engines/chess/ChessDefs.h"
#include "engines/chess/ChessTextLines.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace chess {

namespace {

// A pointer to member cannot name one element of an array, so a null field marks the keys whose
// value lives in pieceValue.
struct SettingKey {
  const char* key;
  int ChessEvalSettings::*field;
};

// Compared in this order; the first key that prefixes a line reads it.
const SettingKey kSettingKeys[] = {
    {"PAWN_VALUE", nullptr},
    {"KNIGHT_VALUE", nullptr},
    {"BISHOP_VALUE", nullptr},
    {"ROOK_VALUE", nullptr},
    {"QUEEN_VALUE", nullptr},
    {"BISHOP_PAIR", &ChessEvalSettings::bishopPair},
    {"PENALTY_KNIGHT_PAIR", &ChessEvalSettings::penaltyKnightPair},
    {"PENALTY_ROOK_PAIR", &ChessEvalSettings::penaltyRookPair},
    {"SHIELD_1", &ChessEvalSettings::shield1},
    {"SHIELD_2", &ChessEvalSettings::shield2},
    {"PENALTY_NO_SHIELD", &ChessEvalSettings::penaltyNoShield},
    {"PENALTY_BISHOP_TRAPPED_A7", &ChessEvalSettings::penaltyBishopTrappedA7},
    {"PENALTY_BISHOP_TRAPPED_A6", &ChessEvalSettings::penaltyBishopTrappedA6},
    {"PENALTY_KNIGHT_TRAPPED_A8", &ChessEvalSettings::penaltyKnightTrappedA8},
    {"PENALTY_KNIGHT_TRAPPED_A7", &ChessEvalSettings::penaltyKnightTrappedA7},
    {"PENALTY_KING_BLOCKS_ROOK", &ChessEvalSettings::penaltyKingBlocksRook},
    {"PENALTY_BLOCKED_CENTRAL_PAWN", &ChessEvalSettings::penaltyBlockedCentralPawn},
    {"PENALTY_KNIGHT_BLOCKS_C", &ChessEvalSettings::penaltyKnightBlocksC},
    {"PENALTY_NO_FIANCHETTO", &ChessEvalSettings::penaltyNoFianchetto},
    {"ROOK_OPEN", &ChessEvalSettings::rookOpen},
    {"ROOK_HALF_OPEN", &ChessEvalSettings::rookHalfOpen},
    {"FIANCHETTO", &ChessEvalSettings::fianchetto},
    {"RETURNING_BISHOP", &ChessEvalSettings::returningBishop},
    {"TEMPO", &ChessEvalSettings::tempo},
    {"ENDGAME_MATERIAL", &ChessEvalSettings::endgameMaterial},
};

// The five piece values live in the value table, indexed by piece code.
int* pieceValueSlot(ChessEvalSettings& settings, size_t keyIndex) {
  // Runs parallel to the first five rows of kSettingKeys, so the null-field rows must stay first
  // and in this order. Row 1, KNIGHT_VALUE, gives code KNIGHT.
  static const int kCodes[] = {PAWN, KNIGHT, BISHOP, ROOK, QUEEN};
  return &settings.pieceValue[kCodes[keyIndex]];
}

}  // namespace

// An empty line matches no key and falls through the loop without effect.
void ChessEvalSettings::readLine(const char* line) {
  if (line[0] == ';') return;
  for (size_t i = 0; i < sizeof(kSettingKeys) / sizeof(kSettingKeys[0]); ++i) {
    const SettingKey& entry = kSettingKeys[i];
    if (std::strncmp(line, entry.key, std::strlen(entry.key)) != 0) continue;
    // The space in a scanf format matches any run of blanks, even none, so "TEMPO 15" and
    // "TEMPO15" both store 15. "TEMPO = 15" stops at the equals sign and stores nothing.
    const std::string format = std::string(entry.key) + " %d";
    int value = 0;
    if (std::sscanf(line, format.c_str(), &value) == 1) {
      int* slot = entry.field ? &(this->*entry.field) : pieceValueSlot(*this, i);
      *slot = value;
    }
    // The matching key claims the line even if its number failed, so no later key is tried.
    return;
  }
}

void ChessEvalSettings::readLines(std::istream& in) {
  std::string line;
  while (readTextLine(in, line)) readLine(line.c_str());
}

void ChessEvalSettings::separateBishopFromKnight() {
  if (pieceValue[BISHOP] == pieceValue[KNIGHT]) pieceValue[BISHOP] += 1;
}

}  // namespace chess
