#pragma once
// The pills of the goodies game: creation, the fall at the start of a match,
// dragging with fingers, parking, and drawing with shadows.
//
// Pills come in sets of four, red, green, blue, yellow, as many sets as the
// settings' multiplier (at least one). Each pill's model is a copy of the
// template of its colour from "goodies\content" (copies share the loaded
// meshes). The fall plays three sequences per pill ("daintyFallZ": height
// above the table, "daintyFallScale": size factor, "daintyFallAlpha":
// opacity), starting a new pill every 170 milliseconds of file time.
//
// Set states: Created until a match; Falling while the pills fall; Landed
// once all have landed; AllEaten once every pill is eaten.
//
// The world is stepped here once per frame of the fall (the match steps it
// too: two steps a frame while the pills fall).

#include <memory>
#include <string>
#include <vector>

#include "games/action/goodies/Dainty.h"
#include "games/action/goodies/GoodiesSettings.h"
#include "games/action/goodies/GoodiesSounds.h"
#include "games/action/goodies/GoodiesTouch.h"
#include "ofVec3f.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;

namespace action::goodies {

enum class DaintySetState { Falling = 0, AllEaten = 1, Landed = 2, Created = 3 };

class DaintyManager {
 public:
  static constexpr int kStaggerMs = 170;  // file time between two pills' falls
  static constexpr float kScatterRadius = 400;
  static constexpr float kScatterVelocity = 0.0001f;

  // `scene` gives the "shadow" layer; `sounds` the landing sound. Either may
  // be null (then nothing is drawn or played).
  DaintyManager(int sets, ofVec3f centre, ofxBox2d& world, ofxInteractive* scene, GoodiesSounds* sounds,
                const GoodiesSettings& settings);
  DaintyManager(const DaintyManager&) = delete;
  DaintyManager& operator=(const DaintyManager&) = delete;

  void setTouches(const GoodiesTouches* touches) { touches_ = touches; }
  void setScene(ofxInteractive* scene) { scene_ = scene; }

  // Every pill gets a new body at (0, 0) (before a match).
  void createBodies();
  // One frame of the fall; landing sounds only with the sound on.
  void updateFall(bool soundOn);
  // One frame of play: held pills follow their fingers.
  void updateDrag();
  // Parks every pill out of the frame, out of play. Also stops and rewinds
  // the fall and lets go of every pill, so the next match falls anew and no
  // finger pushes a pill it held when the match was left.
  void hideAll();

  // A touch went down at p: it takes every pill within the physics radius.
  void take(int touchId, ofVec2f p);
  // A touch went up: its pills are free.
  void release(int touchId);
  // The point of the first touch with that id, or `fallback`.
  ofVec2f touchPosition(int touchId, ofVec2f fallback) const;

  // Pills and shadows are drawn at whole pixels of the table (shownPlace):
  // a pill sliding slowly changes the picture only when it reaches the next
  // pixel.
  void drawShadows(bool withOpacity);
  void drawModels(bool withOpacity);
  // Where a pill is drawn: its model's place with x and y rounded to whole
  // pixels (z as it is).
  static ofVec3f shownPlace(const Dainty& pill);
  // The corner of the shadow picture of a pill drawn at `place`.
  static ofVec2f shadowCorner(const ofVec3f& place);

  DaintySetState state() const { return state_; }
  void setState(DaintySetState state) { state_ = state; }
  const std::vector<std::unique_ptr<Dainty>>& pills() const { return pills_; }
  // Pill i's fall time: its "daintyFallZ" run in file milliseconds.
  int fallTime(std::size_t i) const;
  bool falling(std::size_t i) const;
  // Pill i's three fall sequences, Z, scale, alpha.
  const AnimationSeq& fallSequence(std::size_t i, int which) const;
  ofVec3f centre() const { return centre_; }

 private:
  // Scatters the pills around the centre (a new fall).
  void locate();
  void playFall(std::size_t i);
  void rewindFall(std::size_t i);

  ofxBox2d& world_;
  ofxInteractive* scene_;
  GoodiesSounds* sounds_;
  GoodiesSettings settings_;
  const GoodiesTouches* touches_ = nullptr;
  ofVec3f centre_;
  DaintySetState state_ = DaintySetState::Created;
  std::vector<std::unique_ptr<Dainty>> pills_;
  AnimationSeq zTemplate_, scaleTemplate_, alphaTemplate_;
  std::vector<AnimationSeq> z_, scale_, alpha_;
};

}  // namespace action::goodies
