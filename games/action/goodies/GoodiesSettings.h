#pragma once
// The goodies game's numbers, read from "goodies/settings.xml": root
// "goodiesSettings", one child element per key with the integer as its text.
// A missing file, root or key leaves the default; other keys are ignored.
//
// Values are clamped to what the game can use: a zero "animationDelay" would
// divide by zero in every mouth frame, a huge multiplier would fill the table
// with thousands of bodies, and negative times or radii mean nothing. A
// value that is cut is named in one warning line, with what it became.

#include <string>

namespace action::goodies {

struct GoodiesSettings {
  int animationDelay = 25;        // ms per mouth frame of a glutton
  int animationSpewDelay = 25;    // mouth frames a glutton waits after a swallow
  int devourDelay = 500;          // ms after a spit before that glutton takes the pill again
  int spewPower = 3000;           // pull that throws a spat pill back onto the table
  int eatingRadius = 50;          // px from a mouth point within which a pill is swallowed
  int gudiesCountMultipler = 1;   // sets of four pills
  int showResultTime = 4000;      // ms the result stays after its animation
  int clashDelay = 100;           // ms between two clash sounds
  int appearSoundDelay = 630;     // fall time (file ms) of a pill's landing sound

  // The number of pills: four per set, at least one set.
  int pillCount() const { return 4 * (gudiesCountMultipler < 1 ? 1 : gudiesCountMultipler); }

  static constexpr int kMaxMultiplier = 25;
};

// Reads the file (a data-folder path); then writes "ofxXmlSettings" to
// standard output.
GoodiesSettings readGoodiesSettings(const std::string& path);
// The same from XML text (for tests); no output line.
GoodiesSettings parseGoodiesSettings(const std::string& xml);

}  // namespace action::goodies
