#include "lessons/chess/PieceLessonParts.h"

#include "lessons/core/LessonBase.h"
#include "lessons/core/LessonPiece.h"
#include "lessons/core/LessonScene.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

namespace lessons {

int randomBetween(int a, int b) { return static_cast<int>(ofRandom(static_cast<float>(a), static_cast<float>(b + 1))); }

int rand15Index(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(static_cast<long long>(ofRand15()) * n / (OF_RAND15_MAX + 1));
}

int rnd15(int a, int b) { return static_cast<int>(a + static_cast<double>(b - a) * ofRand15() / (OF_RAND15_MAX + 1)); }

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

LessonPiece* setPiece(LessonBase& lesson, const std::string& image, int kind, int column, int row) {
  auto* piece = new LessonPiece(lesson.learnObject(image), lesson.scene, kind);
  lesson.pieces.push_back(piece);
  piece->setCell(static_cast<float>(column), static_cast<float>(row));
  piece->homeColumn = static_cast<float>(column);
  piece->homeRow = static_cast<float>(row);
  return piece;
}

LessonPiece* addPiece(LessonBase& lesson, const std::string& image, int kind, int column, int row) {
  LessonPiece* piece = setPiece(lesson, image, kind, column, row);
  if (lesson.board) lesson.board->placePiece(piece, column, row);
  return piece;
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

void showStageNumber(LessonBase& lesson) {
  if (ofxInteractiveObject* text = lesson.learnObject("stage_text"))
    text->setText(LessonBase::stageLabel(lesson.stage));
  lesson.showStageTitle();
}

}  // namespace lessons
