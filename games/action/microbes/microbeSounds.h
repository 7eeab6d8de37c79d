#pragma once
// Sound objects of the microbes game, any of which the content may lack: a
// missing object (logged once by the scene's lookup) or an empty layer plays
// nothing.

#include <string>

class ofxInteractive;
class ofxInteractiveObject;

namespace action::microbes {

void playSound(ofxInteractiveObject* sound);
// Plays the object at a random index in [first, object count) of the layer
// and returns that index; nothing (and -1) when that range is empty.
int playRandomSoundOf(ofxInteractive& scene, const std::string& layer, int first);

}  // namespace action::microbes
