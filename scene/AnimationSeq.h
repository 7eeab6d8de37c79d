#pragma once
// A keyframe sequence: turns the time since its run started into one float.
//
// The keyframes (value, time, curve) are kept sorted by time. The owner starts
// the sequence with play(), calls update() once per frame and reads getValue()
// and the public isPlaying flag. The clock is the toolkit's elapsed-time clock
// in milliseconds, read as a 64-bit value so a program that runs for weeks
// never sees it wrap.
//
// Run states:
//   stopped  (isPlaying false)                 -> play() rewinds and starts
//   playing  (isPlaying true, isActive true)   -> pause(), or passing the end
//   paused   (isPlaying false, paused)         -> play() resumes where it was
//   ending   (isPlaying true, isActive false)  -> the next update() stops it
// A sequence without repeat therefore shows its last value in the update that
// passes the end and reports isPlaying == false one update later, which is the
// frame in which an animation player reports the end.
//
// A sequence with fewer than two keyframes (typically one whose entry is
// missing from its file) has no length: it shows its only value (or 0) and a
// run of it ends at the first update, repeat or not, so whoever waits for it
// goes on.
//
// Copies are independent and carry the whole playback state, so a copy of a
// running sequence runs on from the same start time.

#include <cstdint>
#include <string>
#include <vector>

#include "scene/AnimationKeyframe.h"
#include "scene/AnimationFile.h"
#include "scene/ofxAnimatableFloat.h"

class AnimationSeq {
 public:
  AnimationSeq() = default;

  // Reads the last top-level "animationSeq" element whose "name" equals
  // entryName from the animation file (a data-folder path). Sets the name
  // even when the entry is missing; then returns false and keeps the
  // keyframes and playback state as they were.
  bool loadFromXml(const std::string& fileName, const std::string& entryName);
  // Takes speed, scale, repeat, autoStart and the keyframes of one axis
  // of an entry already read from a file.
  void loadFromEntry(const AnimationFileEntry& entry, int axis = 0);

  // Makes the list the sequence's keyframes (a keyframe whose time repeats an
  // earlier one of the list is dropped; the rest sorted by time), stores the
  // repeat flag and rewinds; starts playing when autoStart is set.
  void setKeyframes(const std::vector<AnimationKeyframe>& keyframes, bool repeat, bool autoStart);

  // Rewinds to the first segment and starts a new run at the current clock
  // value. A stopped sequence is evaluated once so getValue() shows the first
  // keyframe's value; the playing flag is not changed.
  void restart();
  // Starts (rewinding) or resumes after a pause; nothing while playing.
  void play();
  // Stops and remembers when, so play() resumes there; nothing unless playing.
  void pause();
  // Advances a playing sequence to the current clock value.
  void update();
  // Shows the last keyframe's value; nothing with fewer than two keyframes.
  void jumpToEnd();

  float getValue() const { return tween.getCurrentValue(); }
  const std::string& getName() const { return name; }
  void setName(const std::string& newName) { name = newName; }
  const std::vector<AnimationKeyframe>& getKeyframes() const { return keyframes; }
  bool getRepeat() const { return repeat; }
  bool isPaused() const { return paused; }
  bool getIsActive() const { return isActive; }
  // The "speed" of the file entry. Its product with getElapsedMillis(),
  // truncated, is the run's time in the file's own time base.
  float getSpeed() const { return speed; }
  float getScale() const { return scale; }
  // Milliseconds since the current run started, as the last update() saw it;
  // left at its last value when the sequence stops.
  int64_t getElapsedMillis() const { return elapsed; }
  // Length of a run in milliseconds (time of the last keyframe).
  int getDuration() const;

  // Read directly by owners, as a field.
  bool isPlaying = false;

  // Non-positive or NaN speeds from files are read as this, so times stay finite.
  static constexpr float kFallbackSpeed = 1.0f;

  // Used by the file readers, which know the entry's speed and scale.
  void setSpeedAndScale(float entrySpeed, float entryScale) {
    speed = entrySpeed;
    scale = entryScale;
  }

 private:
  static int64_t now();
  void setupSegment(int index);  // tween for the segment ending at keyframe `index`
  void startPlaying();

  std::vector<AnimationKeyframe> keyframes;
  std::string name;
  ofxAnimatableFloat tween;
  int64_t startTime = 0;
  int64_t pauseTime = 0;
  bool paused = false;  // kept apart from pauseTime, which may legitimately be 0
  int toIndex = 1;
  int fromIndex = 0;
  bool repeat = false;
  float speed = 1.0f;
  float scale = 1.0f;
  bool isActive = true;
  int64_t elapsed = 0;
};
