/*
 * Reads keyframe entries from an XML file into plain structs. load replaces the parsed document,
 * and entryNames and readEntry then query it by element name and position. xml always holds a
 * document, an empty one before the first load or after a failed one, so the queries simply find
 * nothing. readEntry applies speed and scale while reading, so the keyframes it returns need no
 * further conversion.
 */
#include "scene/AnimationFile.h"

#include <algorithm>

#include "ofLog.h"
#include "scene/AnimationCurves.h"
#include "ofxXmlSettings.h"

const char* const kAnimationSeqElement = "animationSeq";
const char* const kAnimationSeq2DElement = "animationSeq2D";
const char* const kAnimationSeq3DElement = "animationSeq3D";

namespace {

const char* const kValueAttributes[3] = {"x", "y", "z"};
const char* const kInterpAttributes[3] = {"interpX", "interpY", "interpZ"};

// A keyframe's value after the entry's scale, brought within
// kLargestAnimationValue (NaN reads as 0): the screens turn values into
// ints (angles, alphas, positions), which "1e30" or "nan" would overflow.
float keptValue(double value) {
  if (!(value == value)) return 0.0f;
  // NaN has to be dealt with first, because it compares false with both bounds and would pass
  // through the clamp.
  return static_cast<float>(std::clamp(value, -kLargestAnimationValue, kLargestAnimationValue));
}

}  // namespace

AnimationFile::AnimationFile() : xml(new ofxXmlSettings()) {}
// Defined here because the header only declares ofxXmlSettings, and the unique_ptr needs the full
// type to delete it.
AnimationFile::~AnimationFile() = default;

bool AnimationFile::load(const std::string& name) {
  fileName = name;
  xml.reset(new ofxXmlSettings());
  if (xml->loadFile(name)) return true;
  xml.reset(new ofxXmlSettings());  // a file that does not parse has no entries
  return false;
}

std::vector<std::string> AnimationFile::entryNames(const std::string& element) const {
  std::vector<std::string> names;
  int count = xml->getNumTags(element);
  for (int i = 0; i < count; ++i) names.push_back(xml->getAttribute(element, "name", std::string(), i));
  return names;
}

bool AnimationFile::readEntry(const std::string& element, const std::string& name, int axisCount,
                              AnimationFileEntry& entry) {
  if (axisCount < 1) axisCount = 1;
  // The attribute tables hold three names, so a higher count would read past them.
  if (axisCount > 3) axisCount = 3;
  int found = -1;
  int count = xml->getNumTags(element);
  for (int i = 0; i < count; ++i) {
    // The search goes on after a match, so a later entry of the same name replaces an earlier one.
    if (xml->getAttribute(element, "name", std::string(), i) == name) found = i;
  }
  if (found < 0) return false;

  // Clears whatever the caller's struct held before; when no entry is found it is left as it was.
  entry = AnimationFileEntry();
  entry.name = name;
  entry.repeat = xml->getAttribute(element, "repeat", 0, found) == 1;
  entry.speed = static_cast<float>(xml->getAttribute(element, "speed", 1.0, found));
  entry.scale = static_cast<float>(xml->getAttribute(element, "scale", 1.0, found));
  entry.autoStart = xml->getAttribute(element, "autoStart", 0, found) == 1;
  // Written as a negation so that a NaN speed is caught too.
  if (!(entry.speed > 0.0f)) {
    // A zero or negative speed would make every time infinite or negative.
    ofLogWarning("OF") << "animation \"" << name << "\" in " << fileName << " has speed " << entry.speed
                       << ", played at speed 1";
    entry.speed = 1.0f;
  }

  entry.axes.assign(axisCount, std::vector<AnimationKeyframe>());
  // Tag queries are now relative to this entry, until popTag returns to the top level; without
  // that, later lookups would search inside it. If the entry cannot be opened, it still counts as
  // found, with empty axes.
  if (!xml->pushTag(element, found)) return true;
  int points = xml->getNumTags("point");
  for (int j = 0; j < points; ++j) {
    float seconds = static_cast<float>(xml->getAttribute("point", "time", 0.0, j));
    // A point at 1.5 seconds in an entry of speed 2 lands at 0.75 seconds, which is 750 ms.
    int ms = AnimationKeyframe::millisecondsFromSeconds(seconds / entry.speed);
    for (int axis = 0; axis < axisCount; ++axis) {
      const char* valueName = axisCount == 1 ? "value" : kValueAttributes[axis];
      const char* interpName = axisCount == 1 ? "interp" : kInterpAttributes[axis];
      AnimationKeyframe keyframe;
      // The product is formed in double and limited before it is narrowed to float. A value of 40
      // at scale 0.5 is kept as 20; a missing attribute counts as 0.
      keyframe.value = keptValue(xml->getAttribute("point", valueName, 0.0, j) * double(entry.scale));
      keyframe.time = ms;
      keyframe.curve = curveFromName(xml->getAttribute("point", interpName, std::string(), j));
      entry.axes[axis].push_back(keyframe);
    }
  }
  xml->popTag();
  return true;
}
