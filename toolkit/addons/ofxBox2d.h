#pragma once
// A Box2D world in pixel units, stepped at a fixed rate.
//
//   ofxBox2d world;
//   world.init();
//   world.setGravity(0, 0);
//   world.setFPS(30);                                  // each update() = 1/30 s
//   world.createBounds(ofRectangle(-1, -1, W + 1, H + 1));
//   ofAddListener(world.contactStartEvents, this, &Game::contactStart);
//   ...
//   world.update();                                    // once per frame
//
// Contact events are raised synchronously inside update(), during the world
// step, on the caller's thread. A shape destroyed from a contact listener
// loses its body right after the step; bodies cannot be created there.

#include "ofEvent.h"
#include "ofRectangle.h"
#include "ofVec2f.h"
#include "ofxBox2dContactArgs.h"
#include "ofxBox2dUnits.h"

#include <box2d/box2d.h>

#include <memory>

class ofxBox2d {
 public:
  ofxBox2d();
  ~ofxBox2d();
  ofxBox2d(const ofxBox2d&) = delete;
  ofxBox2d& operator=(const ofxBox2d&) = delete;

  // Creates the world (gravity (0, 10) m/s² downward until set). Calling it
  // again throws the old world and its bodies away.
  void init();
  bool isInitialised() const { return world_ != nullptr; }

  void setGravity(float x, float y);  // metres per second squared
  void setGravity(const ofVec2f& gravity) { setGravity(gravity.x, gravity.y); }
  ofVec2f getGravity() const;
  // Steps per simulated second: update() advances the world by 1 / fps.
  void setFPS(float fps);
  float getFPS() const { return fps_; }
  void setIterations(int velocityIterations, int positionIterations);

  // Four static walls along the rectangle's sides (pixels), as two-sided
  // edges on one body. A second call replaces the walls.
  void createBounds(const ofRectangle& rect);
  void createBounds(float x, float y, float w, float h);
  b2Body* getBounds() const { return bounds_; }

  // One fixed step; contact events fire from inside it.
  void update();

  b2World* getWorld() const { return world_.get(); }
  int getBodyCount() const;

  ofEvent<ofxBox2dContactArgs> contactStartEvents;
  ofEvent<ofxBox2dContactArgs> contactEndEvents;

 private:
  class ContactListener;
  void destroyWorld();

  std::shared_ptr<b2World> world_;
  std::unique_ptr<ContactListener> listener_;
  b2Body* bounds_ = nullptr;
  float fps_ = 60.0f;
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
};
