#pragma once
// What tunes the microbe swarm, its background balls and the menu greeting,
// read from "microbesGame\settings.xml" (root "microbeSettings", one element
// per key). A missing file, root or key leaves the default; every number is
// clamped to what the game can use (ranges keep min <= max, counts and
// times stay non-negative, the swarm never holds more than a few hundred
// microbes), so no file can make a loop run away or a division blow up.

#include <string>

namespace action::microbes {

struct MicrobeSettings {
  int timeBornMicrobeMin = 150, timeBornMicrobeMax = 200;      // ms between births while filling up
  int timeMoveMicrobeMin = 500, timeMoveMicrobeMax = 2000;     // ms between two pushes
  int timeScreamMicrobeMin = 5000, timeScreamMicrobeMax = 10000;  // ms between two random sounds
  int maxMicrobiesInGame = 50;  // alive and fading together
  int minForceMove = 10, maxForceMove = 100;
  int minNumStartMicrobies = 8, maxNumStartMicrobies = 16;  // start swarm: [min, max)
  float friction = 0.1f;                                    // file value x 0.001
  int numBallsBackground = 10;
  float speedBallsBackground = 0.1f;  // file value x 0.001, pixels per 60th of a second
  bool allRepeatPlaySound = false;    // greeting on every return to the menu
  float radiusIntersectR = 1.0f;      // file value / 100
  float speedMoveBlobThreshold = 0.05f;  // file value / 100, fractions of the screen per move
  int liveTimeThreshold = 30;            // running frames before a microbe can burst

  // The largest swarm and ball count a file may ask for.
  static constexpr int kMostMicrobes = 500;
  static constexpr int kMostBalls = 200;

  // Reads the file (a data path); false when it cannot be read or has no
  // root, the defaults then stand.
  bool read(const std::string& path);
  // Reads from XML text, for tests.
  bool readText(const std::string& xml);
};

}  // namespace action::microbes
