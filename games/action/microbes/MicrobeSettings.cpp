#include "games/action/microbes/MicrobeSettings.h"

#include <algorithm>

#include "ofxXmlSettings.h"

namespace action {

namespace {

constexpr int kLongestPause = 3600000;  // an hour, in ms
constexpr int kStrongestForce = 100000;

int clampedInt(const ofxXmlSettings& xml, const char* key, int fallback, int lo, int hi) {
  return std::clamp(xml.getValue(key, fallback), lo, hi);
}

// A range read as two keys; a maximum below the minimum is raised to it.
void range(const ofxXmlSettings& xml, const char* minKey, const char* maxKey, int& lo, int& hi, int least, int most) {
  lo = clampedInt(xml, minKey, lo, least, most);
  hi = std::max(lo, clampedInt(xml, maxKey, hi, least, most));
}

float clampedReal(const ofxXmlSettings& xml, const char* key, double fallback, double lo, double hi) {
  const double v = xml.getValue(key, fallback);
  if (!(v == v)) return static_cast<float>(fallback);  // NaN
  return static_cast<float>(std::clamp(v, lo, hi));
}

bool readFrom(ofxXmlSettings& xml, MicrobeSettings& s) {
  if (!xml.pushTag("microbeSettings")) return false;
  range(xml, "timeBornMicrobeMin", "timeBornMicrobeMax", s.timeBornMicrobeMin, s.timeBornMicrobeMax, 0, kLongestPause);
  range(xml, "timeMoveMicrobeMin", "timeMoveMicrobeMax", s.timeMoveMicrobeMin, s.timeMoveMicrobeMax, 0, kLongestPause);
  range(xml, "timeScreamMicrobeMin", "timeScreamMicrobeMax", s.timeScreamMicrobeMin, s.timeScreamMicrobeMax, 0,
        kLongestPause);
  s.maxMicrobiesInGame = clampedInt(xml, "maxMicrobiesInGame", s.maxMicrobiesInGame, 0, MicrobeSettings::kMostMicrobes);
  range(xml, "minForceMove", "maxForceMove", s.minForceMove, s.maxForceMove, 0, kStrongestForce);
  range(xml, "minNumStartMicrobies", "maxNumStartMicrobies", s.minNumStartMicrobies, s.maxNumStartMicrobies, 0,
        MicrobeSettings::kMostMicrobes);
  s.friction = static_cast<float>(clampedInt(xml, "friction", 100, 0, 100000)) * 0.001f;
  s.numBallsBackground = clampedInt(xml, "numBallsBackground", s.numBallsBackground, 0, MicrobeSettings::kMostBalls);
  s.speedBallsBackground = static_cast<float>(clampedInt(xml, "speedBallsBackground", 100, 0, 1000000)) * 0.001f;
  s.allRepeatPlaySound = xml.getValue("allRepeatPlaySound", 0) != 0;
  s.radiusIntersectR = clampedReal(xml, "radiusIntersectR", 100.0, 0.0, 100000.0) / 100.0f;
  s.speedMoveBlobThreshold = clampedReal(xml, "speedMoveBlobThreshold", 5.0, 0.0, 100000.0) / 100.0f;
  s.liveTimeThreshold = clampedInt(xml, "liveTimeThreshold", s.liveTimeThreshold, 0, 1000000);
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

}  // namespace action
