#pragma once
// Reader of animation files.
//
// An animation file has no root element: its entries stand at the top level,
// and one file may mix the three kinds:
//   <animationSeq name="n" repeat="0" speed="1" scale="1" autoStart="0">
//     <point value="1" time="0.5" interp="LINEAR"/> ...
//   <animationSeq2D ...> <point time="0" x="0" y="0" interpX="" interpY=""/> ...
//   <animationSeq3D ...> <point time="0" x y z interpX interpY interpZ/> ...
// When several entries of one kind share a name, the last one counts.
// Point times are seconds in the file; they are divided by the entry's speed
// and kept as whole milliseconds. Values are multiplied by the entry's scale
// and kept within +-kLargestAnimationValue (NaN reads as 0).

#include <memory>
#include <string>
#include <vector>

#include "scene/AnimationKeyframe.h"

class ofxXmlSettings;

constexpr double kLargestAnimationValue = 1e6;

extern const char* const kAnimationSeqElement;    // "animationSeq"
extern const char* const kAnimationSeq2DElement;  // "animationSeq2D"
extern const char* const kAnimationSeq3DElement;  // "animationSeq3D"

struct AnimationFileEntry {
  std::string name;
  bool repeat = false;  // only the attribute value 1 repeats
  float speed = 1.0f;   // non-positive speeds are read as 1 (logged)
  float scale = 1.0f;
  bool autoStart = false;  // only the attribute value 1 starts at once
  // One keyframe list per axis (1, 2 or 3 axes), all with the same times.
  std::vector<std::vector<AnimationKeyframe>> axes;
};

class AnimationFile {
 public:
  AnimationFile();
  ~AnimationFile();
  AnimationFile(const AnimationFile&) = delete;
  AnimationFile& operator=(const AnimationFile&) = delete;

  // Parses the file (a data-folder path); false when it cannot be read, and
  // the file then has no entries.
  bool load(const std::string& fileName);

  // Names of the top-level entries of one kind, in file order (empty names
  // included).
  std::vector<std::string> entryNames(const std::string& element) const;

  // Reads the last entry of the kind with that name; axisCount is 1 for
  // "animationSeq", 2 and 3 for the others. False when there is none.
  bool readEntry(const std::string& element, const std::string& name, int axisCount, AnimationFileEntry& entry);

 private:
  std::unique_ptr<ofxXmlSettings> xml;
  std::string fileName;
};
