#pragma once
// What a pond match hands each zone it builds: the zone's kind, the two
// content files positioned for it, the template objects, sounds, colour,
// frog layer, label font and the leaf sequences.
//
// Zone kinds name the zone's element in "Frogs//resps.xml" and in a task's
// "otherObjects": "single", "left", "right", "leftUp", "rightUp",
// "leftDown", "rightDown".

#include <string>
#include <vector>

#include "games/action/frogs/Nenuphar.h"
#include "ofColor.h"

class ofxFTGLFont;
class ofxInteractiveLayer;
class ofxInteractiveObject;
class ofxXmlSettings;

namespace action::frogs {

enum class FrogsZoneKind { Single = 0, Left = 1, Right = 2, LeftUp = 3, RightUp = 4, LeftDown = 5, RightDown = 6 };

// The kind's element name; empty for a value outside the list.
std::string zoneKindName(FrogsZoneKind kind);

struct FrogsZoneConfig {
  FrogsZoneKind kind = FrogsZoneKind::Single;
  // The tasks file stands inside the chosen <task>, the spawn file inside the
  // zone's element (or at its top level when the element is missing).
  ofxXmlSettings* tasks = nullptr;
  ofxXmlSettings* spawns = nullptr;
  ofxInteractiveObject* leafTemplate = nullptr;    // "nenuphar"
  ofxInteractiveObject* flowerTemplate = nullptr;  // "nenupharFlower"
  ofxInteractiveObject* waveTemplate = nullptr;    // "wave"
  ofColor colour;
  ofxInteractiveLayer* frogLayer = nullptr;
  ofxFTGLFont* font = nullptr;
  Nenuphar::Sequences sequences;
  std::vector<ofxInteractiveObject*> splashSounds;
  ofxInteractiveObject* finishSound = nullptr;
  ofxInteractiveObject* jumpSound = nullptr;
  ofxInteractiveObject* wrongSound = nullptr;
  ofxInteractiveObject* startSound = nullptr;
};

// A step text of the tasks file as a label: each byte one character through
// the Russian Windows code page (1251), whatever the locale.
std::wstring widenLabel(const std::string& text);

}  // namespace action::frogs
