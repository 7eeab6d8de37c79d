#pragma once
// Sounds are scene objects found by name, and content may leave any of them
// out. A game that waits for a sound must not wait for one that is not there,
// so a missing sound counts as finished and as not playing.

class ofxInteractiveObject;

namespace scene {

// True when the sound has ended, was never started, or is missing.
bool soundFinished(const ofxInteractiveObject* sound);

// True while the sound is there and has not ended.
inline bool soundPlaying(const ofxInteractiveObject* sound) { return !soundFinished(sound); }

// True once the sound is missing, has ended or has played past `share` (0..1)
// of its length: a scene may go on while a voice's last words still sound.
bool soundPast(const ofxInteractiveObject* sound, float share);

}  // namespace scene
