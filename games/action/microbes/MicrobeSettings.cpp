/*
 * Reads the swarm's settings from XML. read() and readText() differ only in their source and share
 * readFrom(), which enters the root, reads each key within its limits and leaves the root again.
 * Without the root nothing is changed.
 */
#include "games/action/microbes/MicrobeSettings.h"

#include <algorithm>

#include "effects/SettingsNumbers.h"
#include "ofxXmlSettings.h"

namespace action::microbes {

namespace {

using effects::settingInt;
using effects::settingValue;

constexpr int kLongestPause = 3600000;  // an hour, in ms
constexpr int kStrongestForce = 100000;

// A range read as two keys; a maximum below the minimum is raised to it.
void range(const ofxXmlSettings& xml, const char* minKey, const char* maxKey, int& lo, int& hi, int least, int most) {
  lo = settingInt(xml, minKey, lo, least, most);
  // With 300 as minimum and 200 as maximum, both end as 300.
  hi = std::max(lo, settingInt(xml, maxKey, hi, least, most));
}

bool readFrom(ofxXmlSettings& xml, MicrobeSettings& s) {
  if (!xml.pushTag("microbeSettings")) return false;
  // The lower limit of 0 matters: the swarm casts pauses to unsigned, where a negative one would
  // become an enormous wait.
  range(xml, "timeBornMicrobeMin", "timeBornMicrobeMax", s.timeBornMicrobeMin, s.timeBornMicrobeMax, 0, kLongestPause);
  range(xml, "timeMoveMicrobeMin", "timeMoveMicrobeMax", s.timeMoveMicrobeMin, s.timeMoveMicrobeMax, 0, kLongestPause);
  range(xml, "timeScreamMicrobeMin", "timeScreamMicrobeMax", s.timeScreamMicrobeMin, s.timeScreamMicrobeMax, 0,
        kLongestPause);
  s.maxMicrobiesInGame = settingInt(xml, "maxMicrobiesInGame", s.maxMicrobiesInGame, 0, MicrobeSettings::kMostMicrobes);
  range(xml, "minForceMove", "maxForceMove", s.minForceMove, s.maxForceMove, 0, kStrongestForce);
  // These may exceed maxMicrobiesInGame; startGame() caps the drawn count.
  range(xml, "minNumStartMicrobies", "maxNumStartMicrobies", s.minNumStartMicrobies, s.maxNumStartMicrobies, 0,
        MicrobeSettings::kMostMicrobes);
  // The file's whole number is thousandths: 100 gives 0.1. A missing key falls back to that 100,
  // not to the field's current value as the integer fields do.
  s.friction = static_cast<float>(settingInt(xml, "friction", 100, 0, 100000)) * 0.001f;
  s.numBallsBackground = settingInt(xml, "numBallsBackground", s.numBallsBackground, 0, MicrobeSettings::kMostBalls);
  s.speedBallsBackground = static_cast<float>(settingInt(xml, "speedBallsBackground", 100, 0, 1000000)) * 0.001f;
  s.allRepeatPlaySound = settingInt(xml, "allRepeatPlaySound", 0) != 0;
  // Percent in the file: 150 makes the hit circle one and a half times the microbe's radius.
  s.radiusIntersectR = static_cast<float>(settingValue(xml, "radiusIntersectR", 100.0, 0.0, 100000.0)) / 100.0f;
  s.speedMoveBlobThreshold =
      static_cast<float>(settingValue(xml, "speedMoveBlobThreshold", 5.0, 0.0, 100000.0)) / 100.0f;
  s.liveTimeThreshold = settingInt(xml, "liveTimeThreshold", s.liveTimeThreshold, 0, 1000000);
  xml.popTag();
  return true;
}

}  // namespace

bool MicrobeSettings::read(const std::string& path) {
  ofxXmlSettings xml;
  if (!xml.loadFile(path)) return false;
  return readFrom(xml, *this);
}

bool MicrobeSettings::readText(const std::string& xml) {
  ofxXmlSettings doc;
  if (!doc.loadFromBuffer(xml)) return false;
  return readFrom(doc, *this);
}

}  // namespace action::microbes
