#pragma once
// Ground for the piece lessons' state-machine tests: one lesson on the
// generated chess content and the stepped clock, with taps and drags on
// board cells and the answer sound of each.

#include "LessonTestSupport.h"
#include "lessons/core/LessonBase.h"
#include "lessons/core/LessonPiece.h"

#include <algorithm>
#include <memory>
#include <string>

namespace lesson_test {

template <class Lesson>
class PieceLessonFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    lesson = std::make_unique<Lesson>();
    lesson->setup(scene.get(), "lesson", L"");
    lesson->showBoard();
    perFrame = [this] { lesson->update(); };
  }
  void TearDown() override { lesson.reset(); }

  // The scene point in the middle of a board cell.
  ofVec2f cellPoint(float column, float row) const {
    const lessons::LearnBoard& b = *lesson->board;
    return ofVec2f(b.x + (column + 0.5f) * b.cellWidth, b.y + (row + 0.5f) * b.cellHeight);
  }
  // A tap on the cell; the answer: "element", "wrong" or "" (no sound).
  std::string tap(float column, float row) {
    stopSounds();
    ofVec2f p = cellPoint(column, row);
    lesson->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    lesson->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    return answer();
  }
  // Press on one cell, drag to another, release there.
  std::string drag(float fromColumn, float fromRow, float toColumn, float toRow) {
    stopSounds();
    ofVec2f from = cellPoint(fromColumn, fromRow), to = cellPoint(toColumn, toRow);
    lesson->mousePressed(static_cast<int>(from.x), static_cast<int>(from.y), 0);
    ofVec2f mid = (from + to) / 2;
    lesson->mouseDragged(static_cast<int>(mid.x), static_cast<int>(mid.y), 0);
    lesson->mouseDragged(static_cast<int>(to.x), static_cast<int>(to.y), 0);
    lesson->mouseReleased(static_cast<int>(to.x), static_cast<int>(to.y), 0);
    return answer();
  }
  std::string answer() {
    std::string said;
    if (soundPlaying("element")) said += "element";
    if (soundPlaying("wrong")) said += "wrong";
    return said;
  }
  // What the stage buttons do: stop the stage, start another.
  void goToStage(int stage, bool entry = false) {
    lesson->resetStage(lesson->stage);
    lesson->stage = stage;
    lesson->setupStage(stage, entry);
  }
  bool waitStep(int step) {
    return until([&] { return lesson->step == step; }, 2400);
  }
  bool waitEndPanel() {
    return until([&] { return lesson->endPanelOpen; }, 2400);
  }
  int visibleCount(const std::function<bool(const lessons::LessonPiece&)>& matches) const {
    return static_cast<int>(std::count_if(lesson->pieces.begin(), lesson->pieces.end(),
                                          [&](lessons::LessonPiece* p) { return !p->isHidden() && matches(*p); }));
  }
  bool scriptRuns(const std::string& prefix) const {
    for (auto& a : lesson->scriptPlayer.getAnimations()) {
      if (a.name.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  std::unique_ptr<Lesson> lesson;
};

}  // namespace lesson_test
