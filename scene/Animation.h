#pragma once
// The record of one running animation: an instance name, its own copy of a
// keyframe sequence and the scene object it drives.
//
// Players hand these records to their listeners; screens that keep their own
// running list append records and update the sequences themselves. Nothing
// here ever dereferences the target: the screen decides what the value means
// for it (by convention from the instance name's ending, "_opacity",
// "_scale", ...). A screen that animates something other than a scene object
// may keep its own pointer in userData.

#include <cstdint>
#include <string>
#include <vector>

#include "scene/AnimationSeq.h"

class ofxInteractiveObject;
class AnimationPlayer;

class Animation {
 public:
  Animation() = default;
  // Copies the three and starts the copied sequence: a stopped one rewinds
  // and starts now, a paused one resumes, a playing one goes on from its own
  // start time.
  Animation(const std::string& name, const AnimationSeq& seq, ofxInteractiveObject* target);

  std::string name;
  AnimationSeq seq;
  ofxInteractiveObject* target = nullptr;  // not owned; may be null
  void* userData = nullptr;                // not owned; for screens' own targets

 private:
  friend class AnimationPlayer;
  uint64_t serial = 0;           // identity of a player's record across its listeners' changes
  bool missingTemplate = false;  // stands for a template the player lacks: it only ends
};

// Whether a record of the list has exactly that name (with contains: a name
// containing the text).
bool isAnimationPlaying(const std::vector<Animation>& animations, const std::string& text, bool contains);
// Removes the first such record; nothing else happens (no end notification).
void stopAnimation(std::vector<Animation>& animations, const std::string& text, bool contains);
