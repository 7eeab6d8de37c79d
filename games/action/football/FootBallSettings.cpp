/*
 * Fills a settings record from an XML file, key by key. Each read passes the field's present value
 * as the fallback, so the numeric defaults stand only in the struct, and most reads also pass the
 * limits the number must keep.
 */
#include "games/action/football/FootBallSettings.h"

#include <algorithm>

#include "effects/SettingsNumbers.h"
#include "ofxXmlSettings.h"

namespace action::football {

namespace {

using effects::settingInt;
using effects::settingValue;

}  // namespace

FootBallSettings readFootBallSettings(const std::string& path) {
  FootBallSettings s;
  ofxXmlSettings xml;
  // Without the file or its root element the untouched defaults go back as a whole.
  if (!xml.loadFile(path) || !xml.pushTag("footBallSettings")) return s;
  s.sizeBall = settingInt(xml, "sizeBall", s.sizeBall, 1, 500);
  s.strikePowerR = static_cast<float>(settingValue(xml, "strikePowerR", s.strikePowerR, 0, 10000));
  s.triangulateQ = settingInt(xml, "triangulateQ", s.triangulateQ);
  // Any number other than 0 switches the flag on.
  s.isDrawDebug = settingInt(xml, "isDrawDebug", 0) != 0;
  // Density 0 would make the ball a static body.
  s.massBall = settingInt(xml, "massBall", s.massBall, 1, 100000);
  s.frictionBall = static_cast<float>(settingValue(xml, "frictionBall", s.frictionBall, 0, 1000));
  s.bouncyBall = static_cast<float>(settingValue(xml, "bouncyBall", s.bouncyBall, 0, 100));
  s.timeScreamCommentatorMin = settingInt(xml, "timeScreamCommentatorMin", s.timeScreamCommentatorMin, 0, 600000);
  s.timeScreamCommentatorMax = settingInt(xml, "timeScreamCommentatorMax", s.timeScreamCommentatorMax, 0, 600000);
  // Must follow both reads: a minimum of 3000 with a maximum of 2000 raises the maximum to 3000.
  s.timeScreamCommentatorMax = std::max(s.timeScreamCommentatorMax, s.timeScreamCommentatorMin);
  s.thresholdSpeedForScreamCommentor =
      settingInt(xml, "thresholdSpeedForScreamCommentor", s.thresholdSpeedForScreamCommentor, 0, 100000);
  s.timeBallInGoal = settingInt(xml, "timeBallInGoal", s.timeBallInGoal, 0, 600000);
  // The limits let negative values through here, unlike those of the other keys.
  s.powerStrikeGoalKeeper = settingInt(xml, "powerStrikeGoalKeeper", s.powerStrikeGoalKeeper, -10000, 10000);
  s.clearStatePlayers = settingInt(xml, "clearStatePlayers", 0) != 0;
  return s;
}

}  // namespace action::football
