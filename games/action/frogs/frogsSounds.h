#pragma once
// Sound objects of the frogs pond: played through their scene objects, any
// of which the content may lack (a missing one is skipped; the scene logged
// its name when it was looked up).

#include <vector>

class ofxInteractiveObject;

namespace action::frogs {

// Plays the object when there is one.
void playObject(ofxInteractiveObject* object);

// One of two splashes at random: the integer part of ofRandom(99) picks the
// first when even, the second when odd. Fewer than two sounds: the first, if
// any.
void playRandomSplash(const std::vector<ofxInteractiveObject*>& splashes);

}  // namespace action::frogs
