// A lesson's script: an animation file read into an animation player, every
// entry of it started, and the clock run past the end.
//
// Every entry of every kind reads with one keyframe list per axis, all of
// the same length and the same times, a positive speed, known curves and
// values within the largest animation value.
// The player's templates hold their keyframes sorted by strictly rising
// time; every run of a template that does not repeat has ended once the
// clock is past its last keyframe, and a template that repeats keeps
// running.

#include "tests/fuzz/FuzzSupport.h"

#include "ofDataPath.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "scene/AnimationCurves.h"
#include "scene/AnimationFile.h"
#include "scene/AnimationPlayer.h"

#include <algorithm>
#include <set>

namespace {

void checkEntries(AnimationFile& file) {
  const std::pair<const char*, int> kinds[] = {
      {kAnimationSeqElement, 1}, {kAnimationSeq2DElement, 2}, {kAnimationSeq3DElement, 3}};
  for (const auto& kind : kinds) {
    const std::vector<std::string> names = file.entryNames(kind.first);
    for (size_t i = 0; i < names.size() && i < 64; ++i) {
      AnimationFileEntry entry;
      FUZZ_CHECK(file.readEntry(kind.first, names[i], kind.second, entry));
      FUZZ_CHECK(entry.name == names[i] && entry.speed > 0);
      FUZZ_CHECK(entry.axes.size() == size_t(kind.second));
      for (const auto& axis : entry.axes) {
        FUZZ_CHECK(axis.size() == entry.axes[0].size());
        for (size_t k = 0; k < axis.size(); ++k) {
          FUZZ_CHECK(axis[k].time == entry.axes[0][k].time);
          FUZZ_CHECK(axis[k].curve >= 0 && axis[k].curve <= BLINK_AND_FADE_1);
          FUZZ_CHECK(axis[k].value >= -kLargestAnimationValue && axis[k].value <= kLargestAnimationValue);
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  ofSetDataPathRoot(fuzz_support::scratchFolder() + "/");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::writeScratchFile("script.xml", fuzz_support::asText(data, size));
  AnimationFile file;
  if (file.load("script.xml")) checkEntries(file);

  ofManualClock clock(1000);
  AnimationPlayer player;
  player.load("script.xml");
  int64_t longest = 0;
  std::set<std::string> repeating;
  for (const auto& named : player.getTemplates()) {
    const std::vector<AnimationKeyframe>& keys = named.second.getKeyframes();
    for (size_t k = 1; k < keys.size(); ++k) FUZZ_CHECK(keys[k].time > keys[k - 1].time);
    longest = std::max<int64_t>(longest, named.second.getDuration());
    if (named.second.getRepeat() && keys.size() >= 2) repeating.insert(named.first);
  }
  std::set<std::string> ended;
  ofEventListener onEnd = player.endEvent.newListener([&](Animation& a) { ended.insert(a.name); });
  size_t started = 0;
  for (const auto& named : player.getTemplates()) {
    if (++started > 64) break;
    player.play(named.first, named.first);
  }
  player.update();
  clock.advanceMillis(uint64_t(longest) + 1);
  player.update();
  player.update();
  for (const Animation& running : player.getAnimations()) FUZZ_CHECK(repeating.count(running.name) == 1);
  started = 0;
  for (const auto& named : player.getTemplates()) {
    if (++started > 64) break;
    FUZZ_CHECK(ended.count(named.first) == (repeating.count(named.first) ? 0u : 1u));
  }
  return 0;
}
