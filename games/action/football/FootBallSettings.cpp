#include "games/action/football/FootBallSettings.h"

#include <algorithm>

#include "ofxXmlSettings.h"

namespace action {

namespace {

int readInt(const ofxXmlSettings& xml, const char* key, int fallback, int low, int high) {
  return std::clamp(xml.getValue(key, fallback), low, high);
}

float readReal(const ofxXmlSettings& xml, const char* key, float fallback, float low, float high) {
  const double value = xml.getValue(key, static_cast<double>(fallback));
  if (!(value == value)) return fallback;  // NaN
  return static_cast<float>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace

FootBallSettings readFootBallSettings(const std::string& path) {
  FootBallSettings s;
  ofxXmlSettings xml;
  if (!xml.loadFile(path) || !xml.pushTag("footBallSettings")) return s;
  s.sizeBall = readInt(xml, "sizeBall", s.sizeBall, 1, 500);
  s.strikePowerR = readReal(xml, "strikePowerR", s.strikePowerR, 0, 10000);
  s.triangulateQ = xml.getValue("triangulateQ", s.triangulateQ);
  s.isDrawDebug = xml.getValue("isDrawDebug", 0) != 0;
  // Density 0 would make the ball a static body.
  s.massBall = readInt(xml, "massBall", s.massBall, 1, 100000);
  s.frictionBall = readReal(xml, "frictionBall", s.frictionBall, 0, 1000);
  s.bouncyBall = readReal(xml, "bouncyBall", s.bouncyBall, 0, 100);
  s.timeScreamCommentatorMin = readInt(xml, "timeScreamCommentatorMin", s.timeScreamCommentatorMin, 0, 600000);
  s.timeScreamCommentatorMax = readInt(xml, "timeScreamCommentatorMax", s.timeScreamCommentatorMax, 0, 600000);
  s.timeScreamCommentatorMax = std::max(s.timeScreamCommentatorMax, s.timeScreamCommentatorMin);
  s.thresholdSpeedForScreamCommentor =
      readInt(xml, "thresholdSpeedForScreamCommentor", s.thresholdSpeedForScreamCommentor, 0, 100000);
  s.timeBallInGoal = readInt(xml, "timeBallInGoal", s.timeBallInGoal, 0, 600000);
  s.powerStrikeGoalKeeper = readInt(xml, "powerStrikeGoalKeeper", s.powerStrikeGoalKeeper, -10000, 10000);
  s.clearStatePlayers = xml.getValue("clearStatePlayers", 0) != 0;
  return s;
}

}  // namespace action
