#pragma once
// The live piano without its screen: the intro, the keys, the pads, the
// lights and the note quiz over the loaded scene "LivePianoGame\game.xml".
// GL-free, so tests drive it on the stepped clock.
//
// Scene contract:
//  - layer "piano_body": the keys (opacity buttons, named by their note),
//    for each key its pressed picture "<key>_active", the lights (see
//    PianoLights) and the sounds "appear" (the zoom) and "start" (the intro
//    song);
//  - layer "piano_cover": "cover", which shields the part of the keys under
//    it (a missing cover shields nothing);
//  - the characters "cow", "pig", "piano": frames (see PianoSinger), a
//    "pad", a "selection" mark and one sound per key, named like the key.
//    A pad is optional, and so is a character's sound for a key (that key
//    then does nothing in its voice).
//
// Per frame the owner calls pressAt for every point held down (a finger, the
// pressed mouse), then update. A key counts as held in every frame a point
// is on it; a press is new when the key was not held in the frame before.
// New presses play the key's note in the selected character's voice (a note
// still sounding starts again) and make the character sing; held keys show
// their pressed picture until the first frame without a point on them. A
// pad selects its character (switching only on a new press: a finger slid
// from one pad to another keeps the character) and makes it sing the
// quiz's note. The lights come on with the first press after a frame
// without any and fade in the first frame without one.
//
// Messages: "show_pause" on the first frame after loading. Lines:
// "LivePiano: key <note> in <character>" and "LivePiano: <character> asks
// <note>" for new presses.

#include <set>
#include <string>
#include <vector>

#include "games/action/live_piano/PianoLights.h"
#include "games/action/live_piano/PianoQuiz.h"
#include "games/action/live_piano/PianoSinger.h"
#include "games/action/live_piano/PianoState.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace action::live_piano {

class LivePianoCore {
 public:
  struct Key {
    std::string name;
    ofxInteractiveObject* key = nullptr;
    ofxInteractiveObject* pressed = nullptr;  // "<name>_active"; may be null
  };

  // Finds the scene's parts and sets everything to its start.
  void attach(ofxInteractive& scene);
  // One point held down in this frame, in the scene's native pixels.
  void pressAt(int x, int y);
  // Once per frame, after the frame's points.
  void update();

  PianoState state() const { return state_; }
  bool introDone() const { return state_ == PianoState::Play; }
  // The zoom of the intro: the scale the scene is drawn at about its
  // centre (1 once the zoom has ended, or without its sequence).
  float zoom() const;
  bool cowSung() const { return cowSung_; }
  bool pigSung() const { return pigSung_; }
  const std::set<std::string>& heldNow() const { return heldNow_; }
  const std::set<std::string>& heldBefore() const { return heldBefore_; }
  const std::vector<Key>& keys() const { return keys_; }
  const PianoSinger& singer() const { return singer_; }
  const PianoLights& lights() const { return lights_; }
  const PianoQuiz& quiz() const { return quiz_; }

 private:
  void apply(PianoEvent event) { state_ = nextPianoState(state_, event); }
  void firstFrame();
  void playIntro();
  void endIntro();
  void releaseKeys();
  void pressKeys(int x, int y);
  void pressPads(int x, int y);
  void select(ofxInteractiveLayer* layer);
  ofxInteractiveObject* voice(const std::string& note) const;

  ofxInteractive* scene_ = nullptr;
  ofxInteractiveLayer* body_ = nullptr;
  ofxInteractiveLayer* coverLayer_ = nullptr;
  ofxInteractiveObject* cover_ = nullptr;
  ofxInteractiveObject* startSound_ = nullptr;
  std::vector<Key> keys_;
  std::vector<std::pair<ofxInteractiveLayer*, ofxInteractiveObject*>> pads_;
  PianoState state_ = PianoState::Waiting;
  PianoSinger singer_;
  PianoLights lights_;
  PianoQuiz quiz_;
  AnimationSeq zoom_;
  bool songStarted_ = false;
  bool cowSung_ = false;
  bool pigSung_ = false;
  std::set<std::string> heldNow_, heldBefore_;
};

}  // namespace action::live_piano
