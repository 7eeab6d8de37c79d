// The checkers position text (saved games and the screen's set-ups). After
// any text the board holds only known cells, the piece count agrees with it,
// a complete position text reads back square for square, and every listed
// move is found again by its text, played and taken back exactly.

#include "tests/fuzz/FuzzSupport.h"

#include "engines/checkers/CheckersBoard.h"
#include "engines/checkers/CheckersEngine.h"
#include "engines/checkers/CheckersListedMove.h"
#include "engines/checkers/CheckersPerft.h"
#include "engines/checkers/CheckersPosition.h"
#include "platform/dialogs.h"

using namespace boardgames;

namespace {

char squareCharacter(int value) {
  switch (value) {
    case kCheckersWhiteMan:
      return 'w';
    case kCheckersBlackMan:
      return 'b';
    case kCheckersWhiteKing:
      return 'W';
    case kCheckersBlackKing:
      return 'B';
    case kCheckersEmpty:
      return '.';
    default:
      return '?';
  }
}

// The position text of the engine's board, written here from the cells.
std::string positionText() {
  std::string text;
  for (int square = 0; square < kCheckersSquares; ++square)
    text += squareCharacter(checkersBoard[checkersCellOfSquare(square)]);
  text += checkersSide == kCheckersWhite ? 'w' : 'b';
  return text;
}

bool isSquareCharacter(char c) { return c == 'w' || c == 'b' || c == 'W' || c == 'B' || c == '.'; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::silenceStandardOutput();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::asText(data, size);
  platform::DialogRecorder dialogs;
  platform::ScopedDialogSink route(dialogs);
  checkersSetStartPosition();
  const std::string start = positionText();
  checkersSetPosition(text);

  // A text whose first 32 characters are square characters reads whole and
  // quietly; any other shows the message box once and keeps the squares read.
  size_t read = 0;
  while (read < text.size() && read < kCheckersSquares && isSquareCharacter(text[read])) ++read;
  const std::string now = positionText();
  if (read == kCheckersSquares) {
    FUZZ_CHECK(dialogs.calls.empty());
    FUZZ_CHECK(now.compare(0, kCheckersSquares, text, 0, kCheckersSquares) == 0);
    const bool white = text.size() > 32 && (text[32] == 'w' || text[32] == 'W');
    FUZZ_CHECK(now[32] == (white ? 'w' : 'b'));
  } else {
    FUZZ_CHECK(dialogs.calls.size() == 1);
    FUZZ_CHECK(now.compare(0, read, text, 0, read) == 0);
    FUZZ_CHECK(now.compare(read, std::string::npos, start, read, std::string::npos) == 0);
  }
  int pieces = 0;
  for (char c : now) FUZZ_CHECK(c != '?');
  for (int square = 0; square < kCheckersSquares; ++square) pieces += now[square] != '.';
  FUZZ_CHECK(pieces == checkersPieceCount);

  // Moves: as many listed as generated, each found by its text, and each
  // played and taken back (by setting the text again) without a trace.
  std::vector<CheckersListedMove> listed;
  checkersListMoves(listed);
  FUZZ_CHECK(listed.size() == checkersPerft(1));
  FUZZ_CHECK(positionText() == now);
  checkersPerft(2);
  FUZZ_CHECK(positionText() == now);
  CheckersEngine engine;
  for (const CheckersListedMove& move : listed) {
    FUZZ_CHECK(!move.landings.empty());
    CheckersMove found;
    FUZZ_CHECK(checkersFindMove(move.text, found));
    FUZZ_CHECK(engine.isMoveLegal(move.text));
    FUZZ_CHECK(engine.makeMove(move.text));
    FUZZ_CHECK(positionText() != now);
    checkersSetPosition(now);
    FUZZ_CHECK(positionText() == now);
  }
  return 0;
}
