#pragma once
// A scripted lesson's stages as data, and the runner that plays them.
//
// Each stage names the script record it starts with (and the one it starts
// with when the end panel's repeat button restarts it), any further records
// it starts with them, the records to stop when the child leaves it, and its
// script rows: what the lesson does when a record of that name ends while the
// stage runs. A family of names that one
// action serves (a hunt's "..._1_*" names) goes to `otherNames`.
//
// The runner owns the one subscription to the lesson's script player, so a
// script end acts only in the stage that is running; it prints
// "<console name>::setupStage n" when a stage starts (when the lesson has a
// console name) and, when asked, every ended record's name.

#include "ofEvent.h"

#include <functional>
#include <string>
#include <vector>

class Animation;

namespace lessons {

class LessonBase;

// When the record `name` ends in its stage, `act` runs.
struct ScriptRow {
  std::string name;
  std::function<void()> act;
};
using ScriptRows = std::vector<ScriptRow>;

// One action under several names; it is told which one ended.
void addRows(ScriptRows& rows, const std::vector<std::string>& names,
             const std::function<void(const std::string& name)>& act);

// The rows "<prefix><n>_start" of a stage's numbered tasks, n = first..last:
// each says "<prefix><n>" (the repeat button's voice), lays the task's board
// (`lay(n)`) and sets step n + stepOffset.
void addTaskRows(ScriptRows& rows, LessonBase& lesson, const std::string& prefix, int first, int last, int stepOffset,
                 const std::function<void(int task)>& lay);

// The row of a record after which the tutor says `voice` (the repeat button's
// voice when `remember`) and the record `next` starts.
ScriptRow sayThenPlay(LessonBase& lesson, std::string name, std::string voice, bool remember, std::string next);

// The same with several records to start, in this order.
ScriptRow sayThenPlayAll(LessonBase& lesson, std::string name, std::string voice, bool remember,
                         std::vector<std::string> next);

// The row of a record after which every piece hides and the record `next`
// starts.
ScriptRow hideThenPlay(LessonBase& lesson, std::string name, std::string next);

// How a stage's stop list meets the running records: by whole name, or every
// record whose name contains the listed text.
enum class StopBy { Name, Containing };

// A record a stage starts besides its first one: the record's name and the
// script template it plays (empty: the template of the same name).
struct StartedRecord {
  std::string name;
  std::string templateName;
};

struct LessonStage {
  // Empty: the stage starts only `alsoStarted`.
  std::string first;
  // Played instead of `first` after the end panel's repeat button; empty:
  // `first` again.
  std::string onRepeat;
  // Started right after `first`, in this order, on every start of the stage.
  std::vector<StartedRecord> alsoStarted;
  std::vector<std::string> stops;
  StopBy stopBy = StopBy::Containing;
  ScriptRows rows;
  // Names no row lists; may be empty.
  std::function<void(const std::string&)> otherNames;
};

// A stage that starts with `first` (empty: only what is added to
// `alsoStarted`) and stops each of `stops` by whole name.
LessonStage stageStoppingNames(std::string first, std::vector<std::string> stops);
// A stage that starts with `first` (`onRepeat` after the repeat button,
// empty: `first`) and stops `stops` as `stopBy` says; its rows come after.
LessonStage scriptStage(std::string first, std::string onRepeat, std::vector<std::string> stops,
                        StopBy stopBy = StopBy::Containing);

class StageRunner {
 public:
  // `consoleName` empty: no line when a stage starts.
  StageRunner(LessonBase& lesson, std::string consoleName);
  StageRunner(const StageRunner&) = delete;
  StageRunner& operator=(const StageRunner&) = delete;

  void setStages(std::vector<LessonStage> stages) { stages_ = std::move(stages); }
  const std::vector<LessonStage>& stages() const { return stages_; }
  // Every ended record's name on the console before it acts.
  void echoEndedNames(bool on) { echo_ = on; }

  // The stage line, the stage title, step 0 and the stage's first records.
  void start(int stage, bool entry);
  // What every lesson clears on leaving a stage: pieces, marks and alert
  // cells, step, voices, the repeat voice and the selected piece.
  void clear();
  // Stops every record of the stage's stop list.
  void stop(int stage);
  // What the subscription does with an ended record: echo its name when
  // asked, then the running stage's row of that name (or otherNames).
  void scriptEnded(const Animation& animation);

 private:
  const LessonStage* stageAt(int stage) const;

  LessonBase& lesson_;
  std::string consoleName_;
  std::vector<LessonStage> stages_;
  bool echo_ = false;
  ofEventListener endListener_;
};

}  // namespace lessons
