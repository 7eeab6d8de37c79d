/*
 * Turns clock time into a value by finding the segment between two neighbouring keyframes and
 * letting a single tween interpolate inside it. Loading ends in setKeyframes(), which rewinds
 * through restart(); update() then picks the segment from the time since startTime. The tween is
 * set up again only when the segment changes, so toIndex, fromIndex and the tween have to be
 * changed together.
 */
#include "scene/AnimationSeq.h"

#include <algorithm>
#include <set>

#include "ofLoopClock.h"
#include "scene/AnimationFile.h"

int64_t AnimationSeq::now() { return static_cast<int64_t>(ofGetElapsedTimeMillis()); }

bool AnimationSeq::loadFromXml(const std::string& fileName, const std::string& entryName) {
  name = entryName;
  AnimationFile file;
  file.load(fileName);
  AnimationFileEntry entry;
  if (!file.readEntry(kAnimationSeqElement, entryName, 1, entry)) return false;
  loadFromEntry(entry, 0);
  return true;
}

void AnimationSeq::loadFromEntry(const AnimationFileEntry& entry, int axis) {
  setSpeedAndScale(entry.speed, entry.scale);
  std::vector<AnimationKeyframe> none;
  // An axis the entry lacks yields an empty list, which replaces the old keyframes instead of
  // leaving them in place.
  bool hasAxis = axis >= 0 && axis < static_cast<int>(entry.axes.size());
  setKeyframes(hasAxis ? entry.axes[axis] : none, entry.repeat, entry.autoStart);
}

void AnimationSeq::setKeyframes(const std::vector<AnimationKeyframe>& list, bool repeatRun, bool autoStart) {
  std::vector<AnimationKeyframe> kept;
  std::set<int> times;
  for (const AnimationKeyframe& keyframe : list) {
    // The first keyframe of the list wins at each time. Distinct times also keep the division in
    // update() from having a zero divisor.
    if (times.insert(keyframe.time).second) kept.push_back(keyframe);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const AnimationKeyframe& a, const AnimationKeyframe& b) { return a.time < b.time; });
  keyframes = kept;
  repeat = repeatRun;
  restart();
  // restart() leaves isPlaying as it was, so a sequence already running goes on with the new
  // keyframes even without autoStart.
  if (autoStart && !isPlaying) play();
}

int AnimationSeq::getDuration() const { return keyframes.empty() ? 0 : keyframes.back().time; }

void AnimationSeq::setupSegment(int index) {
  // With fewer than two keyframes there is no segment: the only value (or 0)
  // stands still.
  if (keyframes.size() < 2) {
    float value = keyframes.empty() ? 0.0f : keyframes[0].value;
    tween.setCurve(LINEAR);
    tween.setRepeatType(PLAY_ONCE);
    tween.animateFromTo(value, value);
    tween.setDuration(0.0f);
    return;
  }
  const AnimationKeyframe& from = keyframes[index - 1];
  const AnimationKeyframe& to = keyframes[index];
  tween.setCurve(to.curve);
  tween.setRepeatType(PLAY_ONCE);
  tween.animateFromTo(from.value, to.value);
  tween.setDuration(static_cast<float>(to.time - from.time) / 1000.0f);
}

void AnimationSeq::restart() {
  toIndex = 1;
  fromIndex = 0;
  startTime = now();
  pauseTime = 0;
  paused = false;
  setupSegment(1);
  tween.setPercentDone(0.0f);
  isActive = true;
  // update() ignores a stopped sequence, so the flag is raised just for this evaluation. When
  // update() itself calls restart() on a repeat, the flag is already set and the two do not
  // recurse.
  if (!isPlaying) {
    isPlaying = true;
    update();
    isPlaying = false;
  }
}

void AnimationSeq::startPlaying() {
  if (paused) {
    // Moves the start forward by the length of the pause. Started at 1000, paused at 1400 and
    // resumed at 2000, the start becomes 1600 and the run continues at 400 ms.
    startTime += now() - pauseTime;
    pauseTime = 0;
    paused = false;
  } else {
    restart();
  }
  isPlaying = true;
}

void AnimationSeq::play() {
  if (isPlaying) return;
  startPlaying();
}

void AnimationSeq::pause() {
  if (!isPlaying) return;
  pauseTime = now();
  paused = true;
  isPlaying = false;
}

void AnimationSeq::update() {
  if (!isPlaying) return;
  if (!isActive) {
    isPlaying = false;
    startTime = 0;
    return;
  }
  elapsed = now() - startTime;

  if (keyframes.size() < 2) {
    // Nothing to run through: the run is over as soon as it is looked at.
    setupSegment(1);
    tween.setPercentDone(1.0f);
    isActive = false;
    return;
  }

  int count = static_cast<int>(keyframes.size());
  int index = -1;
  for (int i = 1; i < count; ++i) {
    // A segment includes its end time: with keyframes at 0, 500 and 1200, 500 ms picks index 1,
    // 501 ms picks index 2, and 1201 ms finds none.
    if (static_cast<int64_t>(keyframes[i].time) >= elapsed) {
      index = i;
      break;
    }
  }

  if (index < 0) {
    if (repeat) {
      restart();  // the time beyond the last keyframe is dropped
    } else {
      // A late frame can skip whole segments, so the tween may still hold an earlier one; this
      // gives it the last two values.
      jumpToEnd();
      tween.setPercentDone(1.0f);
      isActive = false;
    }
    return;
  }

  if (index != toIndex) {
    toIndex = index;
    fromIndex = index - 1;
    setupSegment(index);
  }
  const AnimationKeyframe& from = keyframes[fromIndex];
  const AnimationKeyframe& to = keyframes[toIndex];
  // Between keyframes at 500 and 1200, an elapsed time of 850 gives 350 / 700 = 0.5.
  float fraction = static_cast<float>(elapsed - from.time) / static_cast<float>(to.time - from.time);
  tween.setPercentDone(fraction);  // before the first keyframe: its value
}

void AnimationSeq::jumpToEnd() {
  if (keyframes.size() < 2) return;
  const AnimationKeyframe& before = keyframes[keyframes.size() - 2];
  const AnimationKeyframe& last = keyframes.back();
  tween.animateFromTo(before.value, last.value);
  tween.setDuration(1.0f);
  tween.setPercentDone(1.0f);
}
