/*
 * Builds the rows of a lesson's stage table and runs that table against the lesson's script
 * player. The helper functions wrap an action in a lambda; StageRunner::start plays a stage's
 * records, and a record that ends comes back through scriptEnded, which looks for its row in the
 * stage that lesson_.stage names at that moment. The lesson must therefore have its stage set
 * before start is called, and it must outlive the rows, which hold it by reference.
 */
#include "lessons/core/LessonStages.h"

#include "lessons/core/LessonBase.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>

namespace lessons {

void addRows(ScriptRows& rows, const std::vector<std::string>& names,
             const std::function<void(const std::string& name)>& act) {
  // Each row holds its own copy of the name and of act, so both arguments may go once the rows are
  // built.
  for (const std::string& name : names) rows.push_back({name, [act, name] { act(name); }});
}

void addTaskRows(ScriptRows& rows, LessonBase& lesson, const std::string& prefix, int first, int last, int stepOffset,
                 const std::function<void(int task)>& lay) {
  for (int task = first; task <= last; ++task) {
    const std::string name = prefix + std::to_string(task);
    // With prefix "t", first 2, last 3 and stepOffset 4, the rows are "t2_start" and "t3_start",
    // and they set steps 6 and 7. The step is set after lay, so lay still sees the old step and
    // cannot leave one of its own.
    rows.push_back({name + "_start", [&lesson, name, task, stepOffset, lay] {
                      lesson.playVoice(lesson.sound(name), true);
                      lay(task);
                      lesson.step = task + stepOffset;
                    }});
  }
}

ScriptRow sayThenPlay(LessonBase& lesson, std::string name, std::string voice, bool remember, std::string next) {
  // The lambda keeps voice and next as constant members and only reads them, so the row can act
  // again whenever the record ends again.
  return {std::move(name), [&lesson, voice = std::move(voice), remember, next = std::move(next)] {
            lesson.playVoice(lesson.sound(voice), remember);
            lesson.scriptPlayer.play(next, next);
          }};
}

ScriptRow sayThenPlayAll(LessonBase& lesson, std::string name, std::string voice, bool remember,
                         std::vector<std::string> next) {
  return {std::move(name), [&lesson, voice = std::move(voice), remember, next = std::move(next)] {
            lesson.playVoice(lesson.sound(voice), remember);
            for (const std::string& record : next) lesson.scriptPlayer.play(record, record);
          }};
}

ScriptRow hideThenPlay(LessonBase& lesson, std::string name, std::string next) {
  return {std::move(name), [&lesson, next = std::move(next)] {
            lesson.hidePieces();
            lesson.scriptPlayer.play(next, next);
          }};
}

LessonStage stageStoppingNames(std::string first, std::vector<std::string> stops) {
  return scriptStage(std::move(first), "", std::move(stops), StopBy::Name);
}

LessonStage scriptStage(std::string first, std::string onRepeat, std::vector<std::string> stops, StopBy stopBy) {
  LessonStage stage;
  stage.first = std::move(first);
  stage.onRepeat = std::move(onRepeat);
  stage.stops = std::move(stops);
  stage.stopBy = stopBy;
  return stage;
}

// The subscription captures this, so the runner must stay where it was built. endListener_ is the
// last member and so is destroyed first, which ends the callback before the table it reads goes.
StageRunner::StageRunner(LessonBase& lesson, std::string consoleName)
    : lesson_(lesson),
      consoleName_(std::move(consoleName)),
      endListener_(lesson.scriptPlayer.endEvent.newListener([this](Animation& animation) { scriptEnded(animation); })) {
}

const LessonStage* StageRunner::stageAt(int stage) const {
  // The pointer leads into stages_ and goes stale when setStages replaces the table. A negative or
  // too large index gives null.
  return stage >= 0 && stage < static_cast<int>(stages_.size()) ? &stages_[static_cast<size_t>(stage)] : nullptr;
}

void StageRunner::start(int stage, bool entry) {
  if (!consoleName_.empty()) std::cout << consoleName_ << "::setupStage " << stage << std::endl;
  if (ofxInteractiveObject* text = lesson_.learnObject("stage_text")) {
    // The label comes from lesson_.stage, while the records below come from the parameter; the two
    // must agree.
    text->setText(LessonBase::stageLabel(lesson_.stage));
  }
  lesson_.showStageTitle();
  lesson_.step = 0;
  const LessonStage* data = stageAt(stage);
  if (data == nullptr) return;
  // A true entry picks onRepeat, unless that is empty.
  const std::string& name = entry && !data->onRepeat.empty() ? data->onRepeat : data->first;
  if (!name.empty()) lesson_.scriptPlayer.play(name, name);
  for (const StartedRecord& record : data->alsoStarted) {
    lesson_.scriptPlayer.play(record.name, record.templateName.empty() ? record.name : record.templateName);
  }
}

void StageRunner::clear() {
  lesson_.clearPieces();
  // A lesson may have no board.
  if (lesson_.board) {
    lesson_.board->clearMarks();
    lesson_.board->alertCells.clear();
  }
  lesson_.step = 0;
  lesson_.stopVoices();
  lesson_.clearRepeatVoice();
  // Otherwise a later drag could still move the piece picked up in the stage being left.
  lesson_.selectedPiece = nullptr;
}

void StageRunner::stop(int stage) {
  const LessonStage* data = stageAt(stage);
  if (data == nullptr) return;
  const bool containing = data->stopBy == StopBy::Containing;
  // Repeated until no record matches: a name started twice must not end
  // later in a stage that has moved on.
  for (const std::string& name : data->stops) {
    while (lesson_.scriptPlayer.isPlaying(name, containing)) lesson_.scriptPlayer.stop(name, containing);
  }
}

void StageRunner::scriptEnded(const Animation& animation) {
  // A copy, so that otherNames gets a valid string whatever it does to the animation.
  const std::string name = animation.name;
  if (echo_) std::cout << name << std::endl;
  const LessonStage* data = stageAt(lesson_.stage);
  if (data == nullptr) return;
  for (const ScriptRow& row : data->rows) {
    // The first row of that name wins; a second row with the same name would not act.
    if (row.name == name) {
      row.act();
      return;
    }
  }
  // Calling an empty std::function would throw.
  if (data->otherNames) data->otherNames(name);
}

}  // namespace lessons
