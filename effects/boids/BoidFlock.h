#pragma once
// A flock of boids drawn as animated sprites turned to their direction of
// travel. The boids follow a closed path with a steering force and keep
// apart from each other. The path is rebuilt in every update from the touch
// points or the mouse point: in mode 'a' a square loop around each point (the
// flock circles the fingers); in mode 'f' a small loop around the window
// corner farthest from the point; with no point a loop just inside the edges
// of the flock's area, at a random inset in every update.
//
// Coordinates: the flock draws in the caller's current coordinates. Blob
// points come in display pixels (centroid x screen size), the mouse point as
// the caller gives it; the corners of mode 'f', the starting positions and the
// sprite sizes come from the window size, the point-free loop from the area.
//
// Settings (root "boids"): "num_boids" (10), "gui_boids_mode" (character
// code: 97 'a', 102 'f'), "textures" (repeated sprite paths), "gui_boids_vel"
// (its integer part minus 9 is the speed unit v), "gui_boids_vel_free" (how
// the force follows from v), "gui_blend_mode", "gui_size" (0.1),
// "gui_size_random" (1; outside (0, 1] it counts as 1). A flock without
// textures moves but draws nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/boids/ifxAnimatedPng.h"
#include "ofVec2f.h"
#include "ofVec3f.h"

class blobTracker;

namespace effects {

class BoidFlock;

struct Boid {
  ofVec2f location;
  ofVec2f velocity;
  ofVec2f acceleration;
  ofVec2f pathDirection;
  ofVec2f normalPoint;
  ofVec2f predict;
  ofVec2f predictLocation;
  float radius = 12;
  float maxForce = 0;
  float maxSpeed = 0;
  float spriteScale = 1;

  // Direction of the velocity in degrees (y grows downward); 0 for a boid at rest.
  float getHeading() const;
  void applyBehaviors(const std::vector<Boid>& boids, const BoidFlock& flock);
  void update();
  ofVec2f follow(const BoidFlock& flock);
  ofVec2f separate(const std::vector<Boid>& boids) const;
  ofVec2f seek(const ofVec2f& target) const;
  static ofVec2f getNormalPoint(const ofVec2f& p, const ofVec2f& a, const ofVec2f& b);
  // The vector shortened to length m when it is longer.
  static ofVec2f limit(ofVec2f v, float m);
};

class BoidFlock {
 public:
  BoidFlock() = default;
  BoidFlock(const BoidFlock&) = delete;
  BoidFlock& operator=(const BoidFlock&) = delete;

  void setup(const std::string& path, int areaWidth, int areaHeight);
  void update(blobTracker* tracker, std::optional<ofVec2f> mousePoint);
  // The same with the touches already as points in the flock's frame; null
  // stands for no tracker (the mouse point is then ignored too).
  void updateWithPoints(const std::vector<ofVec2f>* touches, std::optional<ofVec2f> mousePoint);
  void draw();
  void addPoint(float x, float y) { path.emplace_back(x, y); }

  // The speed unit and steering force for the two speed settings.
  static int speedUnit(float vel);
  static float forceFor(int v, int velFree);

  std::vector<Boid> boids;
  std::vector<ofVec2f> path;
  float pathRadius = 20;
  char mode = 0;
  ofVec3f goal;
  int numBoids = 10;
  float spriteSize = 0.1f;
  float spriteSizeRandom = 1;
  float animationSpeed = 0.001f;
  std::vector<std::unique_ptr<ifxAnimatedPng>> sprites;
  std::vector<std::unique_ptr<ifxAnimatedPng>> textures;
  int areaWidth = 0, areaHeight = 0;
};

}  // namespace effects
