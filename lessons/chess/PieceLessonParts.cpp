/*
 * Supplies the building blocks of the piece lessons: random draws, the cells a piece reaches,
 * setting up pieces, the scripted introduction and the judging of taps and drops. The functions
 * keep no state of their own and work on the lesson passed in. Its step tells which task is
 * running, its pieces and board tell what is still visible, and its scriptPlayer starts the next
 * part. Set-up therefore has to set step before a tap can count, and a finished hunt or capture
 * task sets it back to 0.
 */
#include "lessons/chess/PieceLessonParts.h"

#include "lessons/core/LessonBase.h"
#include "lessons/core/LessonPiece.h"
#include "lessons/core/LessonScene.h"
#include "ofRandom.h"

#include <algorithm>
#include "scene/ofxInteractiveObject.h"

namespace lessons {

// Both ends are included: for 2 and 6 the draw lies from 2 up to, but not including, 7, and
// cutting off the fraction gives 2 to 6. The cut goes towards zero, so a negative range would not
// be even.
int randomBetween(int a, int b) { return static_cast<int>(ofRandom(static_cast<float>(a), static_cast<float>(b + 1))); }

// Scales the draw to 0..n-1; the + 1 in the divisor keeps the largest draw below n. The product is
// formed as long long so that a large n cannot overflow an int.
int rand15Index(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(static_cast<long long>(ofRand15()) * n / (OF_RAND15_MAX + 1));
}

// Here the upper end is left out, unlike randomBetween: 2 and 6 give 2 to 5.
int rnd15(int a, int b) { return static_cast<int>(a + static_cast<double>(b - a) * ofRand15() / (OF_RAND15_MAX + 1)); }

// Comparing floats exactly works because cells hold whole numbers.
bool containsCell(const CellList& cells, const ofVec2f& cell) {
  for (const ofVec2f& c : cells) {
    if (c.x == cell.x && c.y == cell.y) return true;
  }
  return false;
}

CellList onBoard(const CellList& cells) {
  CellList kept;
  for (const ofVec2f& c : cells) {
    if (c.x >= 0 && c.x <= 7 && c.y >= 0 && c.y <= 7) kept.push_back(c);
  }
  return kept;
}

// Lists the cells ring by ring, nearest first, and onBoard then drops those outside. Pieces in the
// way are ignored. Of the 28 cells tried, 14 remain from any square of the board, and the square
// itself is not among them.
CellList rookCells(int column, int row) {
  CellList cells;
  for (int k = 1; k <= 7; ++k) {
    cells.emplace_back(column - k, row);
    cells.emplace_back(column + k, row);
    cells.emplace_back(column, row + k);
    cells.emplace_back(column, row - k);
  }
  return onBoard(cells);
}

// From the corner (0, 0) only (2, 1) and (1, 2) are left, less any cell in exclude.
CellList knightCells(int column, int row, const CellList& exclude) {
  const int jumps[8][2] = {{-2, 1}, {-2, -1}, {2, 1}, {2, -1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}};
  CellList cells;
  for (const auto& jump : jumps) {
    ofVec2f cell(column + jump[0], row + jump[1]);
    if (cell.x < 0 || cell.x > 7 || cell.y < 0 || cell.y > 7) continue;
    if (containsCell(exclude, cell)) continue;
    cells.push_back(cell);
  }
  return cells;
}

CellList queenCells(int column, int row) {
  CellList cells;
  for (int k = 1; k <= 7; ++k) {
    const int steps[8][2] = {{-k, -k}, {k, -k}, {-k, k}, {k, k}, {-k, 0}, {k, 0}, {0, k}, {0, -k}};
    for (const auto& s : steps) cells.emplace_back(column + s[0], row + s[1]);
  }
  return onBoard(cells);
}

CellList kingCells(int column, int row) {
  const int steps[8][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  CellList cells;
  for (const auto& s : steps) cells.emplace_back(column + s[0], row + s[1]);
  return onBoard(cells);
}

// Returns five cells: a start with both coordinates drawn by choose(2, 6) and four steps from it.
// A step without a usable cell throws the whole path away and begins again, so reach and excluded
// must allow at least one full path or the loop never ends. The start itself is not tested with
// excluded.
CellList drawToyPath(const std::function<int(int, int)>& choose, const std::function<CellList(const ofVec2f&)>& reach,
                     const std::function<bool(const ofVec2f&)>& excluded) {
  for (;;) {
    const int a = choose(2, 6);
    const int b = choose(2, 6);
    CellList path{ofVec2f(a, b)};
    CellList visited{ofVec2f(a, b)};
    bool deadEnd = false;
    for (int i = 0; i < 4 && !deadEnd; ++i) {
      const CellList reached = reach(path.back());
      CellList candidates;
      bool usable = false;
      for (const ofVec2f& cell : reached) {
        if (containsCell(visited, cell)) continue;
        candidates.push_back(cell);
        usable = usable || !excluded(cell);
      }
      // This test also protects the draw below, which repeats until it hits a cell that is not
      // excluded and could not end without one.
      if (!usable) {
        deadEnd = true;
        break;
      }
      ofVec2f cell;
      do {
        const int n = static_cast<int>(candidates.size());
        // choose may include its upper end, so a result of n is brought back to the last
        // candidate, n - 1.
        cell = candidates[std::min(std::max(choose(0, n), 0), n - 1)];
      } while (excluded(cell));
      path.push_back(cell);
      // Everything reachable from the old cell is closed, not just the cell taken. With rookCells
      // as reach, a step from (2, 2) to (5, 2) closes row 2 and column 2, so the next step has to
      // turn into column 5.
      visited.insert(visited.end(), reached.begin(), reached.end());
    }
    if (!deadEnd) return path;
  }
}

// The full list is asked for only when the drawn cells are too few, and it replaces them instead
// of adding to them. With needed at 0 the drawn cells are always enough. The result can still be
// shorter than needed, so callers must check its size.
CellList freeCells(const CellList& drawn, const CellList& reserved, size_t needed,
                   const std::function<CellList()>& allCells) {
  CellList free;
  for (const ofVec2f& cell : drawn) {
    if (!containsCell(reserved, cell)) free.push_back(cell);
  }
  if (free.size() >= needed) return free;
  free.clear();
  for (const ofVec2f& cell : allCells()) {
    if (!containsCell(reserved, cell)) free.push_back(cell);
  }
  return free;
}

// Records the piece in the lesson and notes its home cell, to which judgeToyDrop returns a piece
// after a wrong drop. The board is not told about it.
LessonPiece* setPiece(LessonBase& lesson, const std::string& image, int kind, int column, int row) {
  auto* piece = new LessonPiece(lesson.learnObject(image), lesson.scene, kind);
  lesson.pieces.push_back(piece);
  piece->setCell(static_cast<float>(column), static_cast<float>(row));
  piece->homeColumn = static_cast<float>(column);
  piece->homeRow = static_cast<float>(row);
  return piece;
}

// Placing the piece on the board as well is what lets visiblePieceAt find it under a tap.
LessonPiece* addPiece(LessonBase& lesson, const std::string& image, int kind, int column, int row) {
  LessonPiece* piece = setPiece(lesson, image, kind, column, row);
  if (lesson.board) lesson.board->placePiece(piece, column, row);
  return piece;
}

void addPieces(LessonBase& lesson, std::initializer_list<PlacedPiece> placed) {
  for (const PlacedPiece& piece : placed) addPiece(lesson, piece.image, piece.kind, piece.column, piece.row);
}

LessonPiece* addToy(LessonBase& lesson, int column, int row) {
  auto* toy = new LessonPiece(lesson.scene, "");
  lesson.pieces.push_back(toy);
  if (lesson.board) lesson.board->placePiece(toy, column, row);
  toy->setCell(static_cast<float>(column), static_cast<float>(row));
  toy->homeColumn = static_cast<float>(column);
  toy->homeRow = static_cast<float>(row);
  toy->setKindByName("toy");
  return toy;
}

bool anyVisible(const LessonBase& lesson, const std::function<bool(const LessonPiece&)>& matches) {
  for (const LessonPiece* piece : lesson.pieces) {
    if (!piece->isHidden() && matches(*piece)) return true;
  }
  return false;
}

LessonPiece* firstOfKind(const LessonBase& lesson, int kind) {
  for (LessonPiece* piece : lesson.pieces) {
    if (piece->kind == kind) return piece;
  }
  return nullptr;
}

// The stop is repeated until the player reports nothing more for the text, since several running
// names can match it.
void stopContaining(AnimationPlayer& player, std::initializer_list<const char*> texts) {
  for (const char* text : texts) {
    while (player.isPlaying(text, true)) player.stop(text, true);
  }
}

void playScript(LessonBase& lesson, std::initializer_list<const char*> names) {
  for (const char* name : names) lesson.scriptPlayer.play(name, name);
}

void say(LessonBase& lesson, const std::string& voice, bool remember) {
  lesson.playVoice(lesson.sound(voice), remember);
}

void playEffect(LessonBase& lesson, const std::string& name) { playSound(lesson.scene, name); }

namespace {

void scaleImage(LessonBase& lesson, const std::string& image, float scale) {
  if (ofxInteractiveObject* object = lesson.learnObject(image)) object->setTargetScale(scale, scale, scale);
}

CellList homeRow(const PieceIntroduction& intro, int row) {
  CellList cells;
  for (int column : intro.columns) cells.emplace_back(column, row);
  return cells;
}

}  // namespace

// The old side must be handled first, because clearMarks would also wipe the marks of the new one.
// A null dim skips that step and leaves existing marks alone; a null bright enlarges nothing.
// Without a board only the pictures change size.
void spotlightSide(LessonBase& lesson, const char* dim, const char* bright, const CellList& cells) {
  if (dim != nullptr) {
    scaleImage(lesson, dim, 1.0f);
    if (lesson.board) lesson.board->clearMarks();
  }
  if (bright != nullptr) scaleImage(lesson, bright, 1.1f);
  if (!lesson.board) return;
  for (const ofVec2f& cell : cells) lesson.board->markCell(static_cast<int>(cell.x), static_cast<int>(cell.y), true);
}

// The rows run later, so they hold their own copy of sides and a pointer to the lesson, which must
// outlive them.
void addSpotlightRows(ScriptRows& rows, LessonBase& lesson, const std::string& prefix, const std::string& noBig,
                      const StartSides& sides) {
  LessonBase* l = &lesson;
  rows.push_back({prefix + "blackBig", [l, sides] { spotlightSide(*l, nullptr, sides.black, sides.blackCells); }});
  rows.push_back({prefix + "whiteBig", [l, sides] { spotlightSide(*l, sides.black, sides.white, sides.whiteCells); }});
  rows.push_back({prefix + noBig, [l, sides] { spotlightSide(*l, sides.white, nullptr, {}); }});
}

// Acts on the end of a script name and returns false for a name that is not its own, so the caller
// can try elsewhere. With the topic "rook", "rook_1_3_start" leaves the part "3_start": the voice
// is "rook_1_3", step becomes 3 and a new hunt board is laid. "1_end" is known only when
// separateEnd is set; otherwise "1_noBig" closes the show itself.
bool playPieceIntroduction(LessonBase& lesson, const PieceIntroduction& intro, const std::string& name,
                           const std::function<void()>& layHunt) {
  const std::string prefix = std::string(intro.topic) + "_1_";
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string part = name.substr(prefix.size());
  auto play = [&lesson, &prefix](const std::string& rest) {
    const std::string full = prefix + rest;
    lesson.scriptPlayer.play(full, full);
  };
  auto endShow = [&] {
    lesson.hidePieces();
    play("2_start");
  };
  if (part == "1_show") {
    lesson.step = 1;
    play("1_start");
    for (int column : intro.columns) addPiece(lesson, intro.white, intro.whiteKind, column, 7);
    for (int column : intro.columns) addPiece(lesson, intro.black, intro.blackKind, column, 0);
    lesson.showPieces();
  } else if (part == "1_start") {
    say(lesson, prefix + "1", false);
    play("1_blackBig");
    play("1_whiteBig");
    play("1_noBig");
    if (intro.separateEnd) play("1_end");
  } else if (part == "1_blackBig") {
    spotlightSide(lesson, nullptr, intro.black, homeRow(intro, 0));
  } else if (part == "1_whiteBig") {
    spotlightSide(lesson, intro.black, intro.white, homeRow(intro, 7));
  } else if (part == "1_noBig") {
    spotlightSide(lesson, intro.white, nullptr, {});
    if (!intro.separateEnd) endShow();
  } else if (part == "1_end" && intro.separateEnd) {
    endShow();
  } else if (part == "2_start" || part == "3_start" || part == "4_start") {
    say(lesson, prefix + part.substr(0, 1), true);
    lesson.step = part[0] - '0';
    layHunt();
  } else if (part == "end") {
    lesson.showEndTask();
  } else {
    return false;
  }
  return true;
}

// Step 2 asks for both colours, step 3 for white and step 4 for black. The names are built here,
// and next only points into them, so it must not be kept beyond this call.
bool judgeIntroductionHunt(LessonBase& lesson, const PieceIntroduction& intro, int x, int y) {
  const std::string prefix = std::string(intro.topic) + "_1_";
  const std::string names[3] = {prefix + "3_start", prefix + "4_start", prefix + "end"};
  const char* const next[3] = {names[0].c_str(), names[1].c_str(), names[2].c_str()};
  const int step = lesson.step;
  return judgeHunt(
      lesson, x, y,
      [step, &intro](const LessonPiece& piece) {
        const bool white = piece.kind == intro.whiteKind, black = piece.kind == intro.blackKind;
        return (step == 2 && (white || black)) || (step == 3 && white) || (step == 4 && black);
      },
      next, true);
}

// Has to match the names played in playPieceIntroduction: a part added there needs an entry here
// too.
std::vector<std::string> introductionNames(const PieceIntroduction& intro) {
  const std::string prefix = std::string(intro.topic) + "_1_";
  std::vector<std::string> names;
  for (const char* part :
       {"1_show", "1_start", "1_blackBig", "1_whiteBig", "1_noBig", "2_start", "3_start", "4_start", "end"}) {
    names.push_back(prefix + part);
  }
  if (intro.separateEnd) names.push_back(prefix + "1_end");
  return names;
}

void markCell(LessonBase& lesson, int column, int row, bool on) {
  if (lesson.board) lesson.board->markCell(column, row, on);
}

void markCells(LessonBase& lesson, const CellList& cells) {
  if (!lesson.board) return;
  for (const ofVec2f& cell : cells) lesson.board->setMark(cell.x, cell.y, true);
}

LessonPiece* visiblePieceAt(const LessonBase& lesson, int x, int y) {
  if (!lesson.board) return nullptr;
  LessonPiece* piece = lesson.board->cellAt(static_cast<float>(x), static_cast<float>(y)).piece;
  return piece != nullptr && !piece->isHidden() ? piece : nullptr;
}

// Returns true when a visible piece was hit, right or wrong, and false for an empty or already
// cleared cell. Pieces are hidden only in steps 2 to 4. The hunt ends when no visible piece
// satisfies asked, and next is indexed by step - 2, so step 3 plays next[1].
bool judgeHunt(LessonBase& lesson, int x, int y, const std::function<bool(const LessonPiece&)>& asked,
               const char* const next[3], bool forgetVoice) {
  LessonPiece* piece = visiblePieceAt(lesson, x, y);
  if (piece == nullptr) return false;
  const bool counts = lesson.step >= 2 && lesson.step <= 4;
  if (counts && asked(*piece)) {
    piece->hide();
    playEffect(lesson, "element");
  }
  if (!piece->isHidden()) playEffect(lesson, "wrong");
  if (!counts || anyVisible(lesson, asked)) return true;
  lesson.scriptPlayer.play(next[lesson.step - 2], next[lesson.step - 2]);
  lesson.showRight();
  if (forgetVoice) lesson.clearRepeatVoice();
  // Must come after the index above has been used. With step at 0 a further tap cannot end the
  // same hunt twice.
  lesson.step = 0;
  return true;
}

// Judges one drop. The selection is taken away first, so the same drag is not judged again. An
// empty cell sends the piece home; a hidden piece or another visible piece does so only if the
// rules say it, and otherwise nothing is moved here.
void judgeToyDrop(LessonBase& lesson, CellList& toyCells, int x, int y, const ToyDropRules& rules,
                  const char* endName) {
  LessonPiece* dragged = lesson.selectedPiece;
  if (dragged == nullptr || !lesson.board) return;
  lesson.selectedPiece = nullptr;
  LearnBoard& board = *lesson.board;
  const LearnBoardCell cell = board.cellAt(static_cast<float>(x), static_cast<float>(y));
  LessonPiece* piece = cell.piece;
  auto goHome = [&] {
    board.placePiece(dragged, static_cast<int>(dragged->homeColumn), static_cast<int>(dragged->homeRow));
    playEffect(lesson, "wrong");
  };
  if (piece == nullptr) {
    goHome();
    return;
  }
  if (piece->isHidden()) {
    if (rules.collectedToyGoesHome) goHome();
    return;
  }
  // Toys have to be collected in path order: only the one on the first cell of toyCells counts,
  // and a later toy sends the piece home.
  const bool next = piece->kind == kKindToy && !toyCells.empty() &&
                    static_cast<int>(toyCells.front().x) == cell.column &&
                    static_cast<int>(toyCells.front().y) == cell.row;
  if (!next) {
    if (piece->kind == kKindToy || rules.otherPieceGoesHome) goHome();
    return;
  }
  board.placePiece(dragged, cell.column, cell.row);
  // The collected cell becomes the new home, so the next wrong drop returns the piece here and not
  // to the start of the path.
  dragged->homeColumn = static_cast<float>(cell.column);
  dragged->homeRow = static_cast<float>(cell.row);
  piece->hide();
  playEffect(lesson, "element");
  toyCells.erase(toyCells.begin());
  if (!anyVisible(lesson, [](const LessonPiece& p) { return p.kind == kKindToy; })) {
    lesson.scriptPlayer.play(endName, endName);
    lesson.showRight();
  }
}

// Steps 9 and 12 ask for the white pieces, 10 and 11 for the black ones. The step is copied first
// because it is set to 0 before next is indexed: step 11 plays next[2]. In any other step asked
// stays -1, and a tap on a visible piece is just wrong.
void judgeCapture(LessonBase& lesson, int x, int y, const char* const next[4]) {
  LessonPiece* piece = visiblePieceAt(lesson, x, y);
  if (piece == nullptr) return;
  const int step = lesson.step;
  int asked = -1;
  if (step == 9 || step == 12) asked = kKindWhitePawn;
  if (step == 10 || step == 11) asked = kKindBlackPawn;
  if (asked >= 0 && piece->kind == asked) {
    piece->hide();
    playEffect(lesson, "element");
    if (!anyVisible(lesson, [asked](const LessonPiece& p) { return p.kind == asked; })) {
      lesson.step = 0;
      lesson.scriptPlayer.play(next[step - 9], next[step - 9]);
      lesson.showRight();
    }
  }
  if (!piece->isHidden()) playEffect(lesson, "wrong");
}

// The first cell of the path is the start and gets no toy. It is removed afterwards so that the
// front of the list is the first toy to collect, as judgeToyDrop expects. A path of five cells
// gives four toys, an empty one gives none.
void placeToys(LessonBase& lesson, CellList& path) {
  for (size_t i = 1; i < path.size(); ++i) addToy(lesson, static_cast<int>(path[i].x), static_cast<int>(path[i].y));
  lesson.showPieces();
  if (!path.empty()) path.erase(path.begin());
}

void showStageNumber(LessonBase& lesson) {
  if (ofxInteractiveObject* text = lesson.learnObject("stage_text"))
    text->setText(LessonBase::stageLabel(lesson.stage));
  lesson.showStageTitle();
}

void hideLastPiece(LessonBase& lesson) {
  if (!lesson.pieces.empty()) lesson.pieces.back()->hide();
}

}  // namespace lessons
