#pragma once
// One particle: it lives for its life (or until it nearly reaches the end of
// its line), moves by its velocity curve along its direction plus a downward
// drift per frame, spins, changes size, colour and opacity over its life,
// bounces off polygon deflectors and draws one image of its sample entry.
//
// Units: pixels of the effect's frame, milliseconds of the loop clock, motion
// per frame, degrees. A particle dies outside the frame widened by 100 px.
//
// A particle refers to the shared emitter settings entry it was spawned from
// (the system keeps it unchanged until the next configuration load, which
// drops every particle first). An attached particle shares its emitter's
// centre and keeps the last one after the emitter is gone.
//
// No infinity or NaN reaches a position or the drawing matrix: a zero image
// size gives scale 0, a zero animation rate keeps frame 0, and a zero life
// ends at the first update.

#include <list>
#include <memory>

#include "effects/particles/ofxParticleInterpolator.h"
#include "effects/particles/ofxParticlesTimer.h"
#include "ofVec2f.h"

namespace effects {

class ofxParticlesEmitterSettings;
class ofxParticlesSettings;
class ofxParticlesSamples;
class ofxParticleDeflector;

class ofxParticle {
 public:
  virtual ~ofxParticle() = default;

  void setup(const ofxParticlesEmitterSettings& shared, int typeIndex, float x, float y, float dirX, float dirY,
             int64_t now, int angleArgument);
  // Moves along A-B from now on and lives until 99 % of the way to B.
  void setLinePath(const ofVec2f& a, const ofVec2f& b);
  // Sits on `anchorPoint` (shared with the emitter) and follows it.
  void attachTo(std::shared_ptr<const ofVec2f> anchorPoint);
  void update(int64_t now, const ofxParticlesSamples& samples,
              const std::list<std::unique_ptr<ofxParticleDeflector>>& deflectors);
  void deflect(const std::list<std::unique_ptr<ofxParticleDeflector>>& deflectors);
  // Draws the particle on its own: its matrix, colour, blend function and picture.
  void draw(ofxParticlesSamples& samples);
  // What draw shows, for drawing many particles in one batch (see
  // ofxParticlesSystem::draw): the four corners of its picture on the screen
  // (top-left, top-right, bottom-right, bottom-left), its colour and opacity
  // (0..255), and the picture (chosen now for a random-image particle).
  struct Quad {
    ofVec2f corners[4];
    int red, green, blue, alpha;
  };
  Quad quad(const ofxParticlesSamples& samples) const;
  // Picks the random image when it is still open (-1).
  void chooseFrame(const ofxParticlesSamples& samples);
  // The blend function it sets, or false when it keeps the one in force.
  bool blendFunction(unsigned& source, unsigned& destination) const;

  // Whether segments p1-p2 and p3-p4 cross with each pair's ends strictly on
  // opposite sides of the other's line (touching does not count); the
  // crossing point in `hit`.
  static bool segmentsIntersect(const ofVec2f& p1, const ofVec2f& p2, const ofVec2f& p3, const ofVec2f& p4,
                                ofVec2f& hit);

  // Where the particle is drawn: its anchor when attached.
  ofVec2f drawnPosition() const;
  const ofxParticlesSettings& type() const;

  const ofxParticlesEmitterSettings* settings = nullptr;
  int typeIndex = 0;
  int life = 0;
  float size = 0;
  int visibility = 0;
  int angle = 0, angleType = 1;
  float x = 0, y = 0;
  float dirX = 0, dirY = 0;
  float t = 0;
  bool alive = false;
  ofxParticlesTimer lifeTimer, frameTimer;
  float velocity = 0, weight = 0, scale = 0, spin = 0, alpha = 0;
  int red = 0, green = 0, blue = 0;
  int baseAngle = 0;
  float spinAngle = 0;
  float rotation = 0;
  int sampleIndex = 0;
  int frame = 0;
  int blendType = 0;
  bool onLine = false;
  ofVec2f lineA, lineB;
  float lineLength = 0;
  bool attached = false;
  std::shared_ptr<const ofVec2f> anchor;
  ofxParticleInterpolator sizeCurve, velocityCurve, weightCurve, spinCurve;
  float spawnX = 0, spawnY = 0;
};

}  // namespace effects
