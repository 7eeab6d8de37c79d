#pragma once
// Picture particles that rest at their homes, fly out of the window along the
// line away from a touch or the mouse point (speeding up, turning), stay away
// a while and fly back along the same line, slowing down.
//
// One class in two variants, chosen at construction:
//  - Seasons (the first, the default): setup(settings); blobs scaled by the
//    display's size; flights end at the exit point (f = 2).
//  - GuessSound (the second): setup(settings, images folder); blobs scaled by
//    1920 x 1080; flights reach three times as far (f = 6) and keep their end
//    position; "particles:return_blocked", `present`, presentCount,
//    scatterAll, returnAll and resetAll act only in this variant.
//
// Settings (root "ofxFleeParticles"): "particles:path_to_images", "window:
// use_this_resolution" (exactly 1: "window:x" x "window:y", otherwise the
// window's size), "mouse:enable", "particles:draw_blobs", "mouse:radius",
// "particles:count", "particles:width", "particles:random_width_min/max",
// "particles:turn_angle:value", "particles:turn_angle:random:min/max",
// "particles:time_to_leave", "particles:return_blocked",
// "particles:time_to_return", "svg:use_svg" (no effect), "fps:show".
//
// Particles point at the system's window size, times and pictures, so the
// system can be neither copied nor moved, and its picture list is never
// reallocated while particles exist.
#include <string>
#include <vector>

#include "effects/flee/ofxIaV.h"
#include "ofVec2f.h"

class blobTracker;

namespace effects {

enum class FleeVariant { Seasons, GuessSound };

struct FleeParticle {
  ofxIaV* image = nullptr;
  ofVec2f home;
  ofVec2f current;
  ofVec2f direction;
  const ofVec2f* window = nullptr;
  ofVec2f exitPoint;
  ofVec2f scale;
  int state = 0;  // 0 flying out, 1 away, 2 flying home
  float flightAcceleration = 0;
  const float* timeToReturn = nullptr;
  bool returnBlocked = false;
  const float* timeToLeave = nullptr;
  float turn = 0;
  float baseAngle = 0;
  float turnAmount = 0;
  float startTime = 0;
  bool active = false;
  bool moving = false;
  float radius = 0;
  bool present = false;
  FleeVariant variant = FleeVariant::Seasons;

  void init(ofxIaV* picture, const ofVec2f* windowSize, float width, float widthMin, float widthMax, float turnMin,
            float turnMax);
  bool fleeFrom(float x, float y, float reach);
  // Starts a flight away from (x, y) without the reach test.
  void startFlight(float x, float y);
  ofVec2f getExitPoint(float x, float y) const;
  void update();
  void draw(float alpha);
};

class ofxFleeParticles {
 public:
  explicit ofxFleeParticles(FleeVariant variant = FleeVariant::Seasons);
  ofxFleeParticles(const ofxFleeParticles&) = delete;
  ofxFleeParticles& operator=(const ofxFleeParticles&) = delete;
  ofxFleeParticles(ofxFleeParticles&&) = delete;
  ofxFleeParticles& operator=(ofxFleeParticles&&) = delete;

  bool setup(const std::string& settingsPath);
  bool setup(const std::string& settingsPath, const std::string& imagesPath);
  void update(blobTracker* tracker);
  void draw(float alpha);
  void setMousePoint(float x, float y);
  void releaseMouse();
  bool touchesParticle(float x, float y, float reach) const;
  // Second variant only; nothing in the first.
  void scatterAll();
  void returnAll();
  void resetAll();

  FleeVariant getVariant() const { return variant; }
  bool isLoaded() const { return loaded; }
  const ofVec2f& getWindowSize() const { return windowSize; }
  float getTimeToLeave() const { return timeToLeave; }
  float getTimeToReturn() const { return timeToReturn; }
  const ofVec2f& getMousePoint() const { return mousePoint; }

  std::vector<FleeParticle> particles;
  std::vector<ofxIaV> images;
  unsigned particleCount = 0;
  unsigned presentCount = 0;

 private:
  bool loadXml(const std::string& settingsPath, const std::string& imagesPath);

  FleeVariant variant;
  ofVec2f mousePoint{-1, 0};
  float mouseRadius = 0;
  float timeToLeave = 0, timeToReturn = 0;
  bool returnBlocked = false;
  ofVec2f windowSize;
  bool loaded = false;
  bool mouseEnabled = false;
  bool drawMouse = false;
  bool showFps = false;
};

}  // namespace effects
