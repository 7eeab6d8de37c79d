#pragma once
// One match of the frogs pond: one zone per player, the finishing order,
// the win screen and the places.
//
// The two content files ("Frogs//tasks.xml", "Frogs//resps.xml") are read
// once and kept for the life of the game; setup builds the zones of a match
// from the task whose "number" is first to equal the chosen one:
//   1 player:  single
//   2 players: left, right
//   3 players: leftUp, leftDown, rightDown
//   4 players: leftUp, leftDown, rightUp, rightDown
// Zone i gets colour i and frog layer i (green, blue, red, yellow).
//
// States: Playing -> (every frog finished) Win -> (the win animation ended)
// Places (two or more zones) or Done; Places -> (the last zone's place
// animation ended) Done. With several players the frogs are placed in the
// order they finish, and in zone order when they finish in the same frame.
//
// A task that is missing builds no zones and leaves the state as it was.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "games/action/frogs/FrogsZone.h"
#include "ofColor.h"
#include "ofxXmlSettings.h"
#include "scene/AnimationSeq.h"

class ofxFTGLFont;
class ofxInteractive;
class ofxInteractiveObject;

namespace action::frogs {

enum class FrogsGameSessionState { Playing = 0, Win = 1, Places = 2, Done = 3 };

class FrogsGameSession {
 public:
  static constexpr int kDefaultFontSize = 32;
  // The label size a task may ask for ("size", kept within 1..kMaxFontSize):
  // the font's glyph pictures grow with its square, so a size of a million
  // from a damaged tasks file would ask for gigabytes.
  static constexpr int kMaxFontSize = 256;

  FrogsGameSession();
  ~FrogsGameSession();

  // Deletes the previous match's zones and builds the new ones.
  void setup(int players, int taskNumber, ofxInteractive& scene);
  void update(const FrogsTouches& touches);
  // How often the leaves and flowers are shown where their drift took them
  // (in whole pixels): a few times a second, all in the same frame.
  static constexpr uint64_t kDriftShownMillis = 250;

  // The zones' own motion (FrogsZone::animate), each frame they show.
  void animate();
  void draw(FrogsPicture& picture) const;
  void draw() const;
  // Whether animate() changes what the zones show.
  bool moving() const;
  void touchDown(int id, int x, int y);
  // Stops the win and place animations and rewinds them (leaving a match).
  void rewindWinScreen();

  FrogsGameSessionState state() const { return state_; }
  std::vector<std::unique_ptr<FrogsZone>>& zones() { return zones_; }
  const std::vector<std::unique_ptr<FrogsZone>>& zones() const { return zones_; }
  const std::vector<ofxInteractiveObject*>& places() const { return places_; }
  const ofxFTGLFont& labelFont() const { return *font_; }
  float raysAngle() const { return raysAngle_; }

 private:
  void checkFinished();
  void updateWin();
  void updatePlaces();

  std::vector<std::unique_ptr<FrogsZone>> zones_;
  ofxXmlSettings tasks_;
  ofxXmlSettings spawns_;
  std::vector<ofColor> colours_;
  FrogsGameSessionState state_ = FrogsGameSessionState::Playing;
  std::vector<ofxInteractiveObject*> places_;
  AnimationSeq showPlace_[4];
  float raysAngle_ = 0;
  ofxInteractiveObject* win_ = nullptr;
  ofxInteractiveObject* rays_ = nullptr;
  ofxInteractiveObject* winSound_ = nullptr;
  std::unique_ptr<ofxFTGLFont> font_;
  bool fontMissing_ = false;
  AnimationSeq winScreen_;
  Nenuphar::Sequences templates_;
  // When the drift is next shown, in milliseconds of the loop clock.
  uint64_t driftShownAt_ = 0;
};

}  // namespace action::frogs
