#pragma once
// The skeleton of a lesson paced by its script: the script file loaded at
// setup and stage 0 started, the shared update and draw bodies
// (LessonOperations.h), picking up and dragging, and the stages run from the
// lesson's table
// (LessonStages.h). A lesson derives from ScriptedLesson<LearnTask> or
// ScriptedLesson<LearnTaskCheckers>, hands its table to setStages in its
// constructor and keeps only what is its own: its boards, its judging in
// mouseReleased, and what it resets beyond the shared state (stageStarted,
// stageLeft). It overrides update, draw, press or drag only where its own
// differ, and setupStage or resetStage only where it writes console lines of
// its own around a stage or leaves a stage its own way (runner() still runs
// the table).
//
// Picking up and dragging: while dragRunning() (stage index 1 at step 6 unless
// the lesson says otherwise) a press selects the first piece of the list under
// the finger that pickable() takes (neither none nor toy by default; not
// tested for visibility) and tells pickedUp; a drag moves the selected piece's
// middle with the finger in fractional cells. Every frame of a running record
// reaches scriptUpdated (nothing by default).

#include "lessons/core/LessonBase.h"
#include "lessons/core/LessonOperations.h"
#include "lessons/core/LessonStages.h"

#include <string>
#include <vector>

namespace lessons {

template <class Family>
class ScriptedLesson : public Family {
 public:
  void setup(ofxInteractive* hostScene, const std::string& lessonName, const std::wstring& description) override {
    this->scriptPlayer.load(scriptFile_);
    Family::setup(hostScene, lessonName, description);
    this->stage = 0;
    this->setupStage(0, false);
  }
  void update() override { lessonUpdate(*this); }
  void draw() override { lessonDraw(*this); }
  void mousePressed(int x, int y, int button) override {
    LessonBase::mousePressed(x, y, button);
    if (!dragRunning()) return;
    LessonPiece* piece =
        pieceAtPoint(*this, x, y, [this](const LessonPiece& candidate) { return pickable(candidate); });
    if (piece == nullptr) return;
    this->selectedPiece = piece;
    pickedUp(*piece);
  }
  void mouseDragged(int x, int y, int button) override {
    LessonBase::mouseDragged(x, y, button);
    if (dragRunning()) moveSelectedToPoint(*this, x, y);
  }
  void setupStage(int stage, bool entry) override {
    runner_.start(stage, entry);
    stageStarted(stage, entry);
  }
  void resetStage(int stage) override {
    runner_.clear();
    stageLeft(stage);
    runner_.stop(stage);
  }

 protected:
  // `consoleName` is the class name of the stage line ("" for none).
  ScriptedLesson(std::string scriptFile, std::string consoleName, int stageCount)
      : scriptFile_(std::move(scriptFile)),
        runner_(*this, std::move(consoleName)),
        updateListener_(
            this->scriptPlayer.updateEvent.newListener([this](Animation& animation) { scriptUpdated(animation); })) {
    this->stageCount = stageCount;
    this->selectedPiece = nullptr;
    this->step = 0;
  }

  void setStages(std::vector<LessonStage> stages) { runner_.setStages(std::move(stages)); }
  StageRunner& runner() { return runner_; }

  // After a stage's first record has started: the lesson's own state.
  virtual void stageStarted(int stage, bool entry) {
    (void)stage;
    (void)entry;
  }
  // After the shared state is cleared, before the stage's records stop.
  virtual void stageLeft(int stage) { (void)stage; }

  virtual bool dragRunning() const { return this->stage == 1 && this->step == 6; }
  virtual bool pickable(const LessonPiece& piece) const { return piece.kind != kKindNone && piece.kind != kKindToy; }
  virtual void pickedUp(LessonPiece& piece) { (void)piece; }
  virtual void scriptUpdated(Animation& animation) { (void)animation; }

 private:
  std::string scriptFile_;
  StageRunner runner_;
  ofEventListener updateListener_;
};

}  // namespace lessons
