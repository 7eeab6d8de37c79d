/*
 * Turns elapsed time into new particles. After setup has started the timers, update asks each one
 * how many periods have passed, and emitStep picks a start point and direction from the shape for
 * each of them and passes these to a spawn method. Timers and particle types are matched by index,
 * so their order must agree. Shape and rate come from the emitter's own settings, which moveTo and
 * setContour change, while new particles are set up from the shared entry. The centre is
 * overwritten in place, which is how attached particles see it move.
 */
#include "effects/particles/ofxParticlesEmitter.h"

#include <algorithm>
#include <cmath>

#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofMathConstants.h"
#include "ofRandom.h"

namespace effects {

namespace {

constexpr float kDegree = static_cast<float>(PI) / 180.0f;

ofVec2f unitDirection(const ofVec2f& v) {
  const float length = v.length();
  // A zero vector comes back unchanged, which avoids a division by zero; equal line ends therefore
  // give a zero direction.
  return length > 0 ? v / length : v;
}

// With y pointing down the screen, (1, 0) becomes (0, 1), downwards; turnedMinus90 gives (0, -1),
// upwards.
ofVec2f turnedPlus90(const ofVec2f& v) { return {-v.y, v.x}; }
ofVec2f turnedMinus90(const ofVec2f& v) { return {v.y, -v.x}; }

// A random point on the segment p-q, x uniform between the ends (y uniform
// on a vertical segment).
ofVec2f pointOnSegment(const ofVec2f& p, const ofVec2f& q) {
  // Equal x would make the slope below divide by zero, so y is drawn directly.
  if (p.x == q.x) return {p.x, ofRandom(p.y, q.y)};
  const float x = ofRandom(p.x, q.x);
  return {x, p.y + (x - p.x) * (q.y - p.y) / (q.x - p.x)};
}

}  // namespace

void ofxParticlesEmitter::setup(const ofxParticlesEmitterSettings& copy, const std::string& emitterId) {
  settings = copy;
  id = emitterId;
  emitting = true;
  *centre = ofVec2f(settings.centerX, settings.centerY);
  const int64_t now = static_cast<int64_t>(ofGetElapsedTimeMillis());
  timers.clear();
  for (const ofxParticlesSettings& type : settings.particleTypes) {
    ofxParticlesTimer timer;
    // Number 50 at 200 percent gives 50 * 200 / 100 = 100 a second, a period of 1000 / 100 = 10
    // ms. At 300 a second the period is 1000 / 300 = 3 ms, as the remainder is dropped. The 64-bit
    // product keeps large settings from overflowing.
    const int64_t rate = static_cast<int64_t>(type.number) * settings.modNumber / 100;
    if (rate >= 1) {
      timer.setPeriod(static_cast<float>(rate > 1000 ? 1 : 1000 / rate));
      timer.start(now);
    }  // else: never started, so it never fires
    // Timers that were not started are stored too, so that index k means the same type in both
    // lists.
    timers.push_back(timer);
  }
}

void ofxParticlesEmitter::stop() {
  emitting = false;
  for (ofxParticlesTimer& timer : timers) timer.stop();
}

void ofxParticlesEmitter::moveTo(float x, float y) {
  emitting = true;
  settings.centerX = x;
  settings.centerY = y;
  const ofVec2f step(x - settings.referenceX, y - settings.referenceY);
  // Circles and points are placed by the centre alone; only these two shapes hold coordinates that
  // must be moved along.
  if (settings.shapeType == "line") {
    settings.lineAX += step.x;
    settings.lineAY += step.y;
    settings.lineBX += step.x;
    settings.lineBY += step.y;
  } else if (settings.shapeType == "polygon") {
    for (ofVec2f& p : settings.polygon) p += step;
  }
  settings.referenceX = x;
  settings.referenceY = y;
  *centre = ofVec2f(x, y);
}

void ofxParticlesEmitter::setContour(const std::vector<ofVec2f>& outline) {
  if (settings.shapeType != "polygon") return;
  settings.polygon.clear();
  for (const ofVec2f& p : outline) settings.polygon.emplace_back(p.x * settings.frameWidth, p.y * settings.frameHeight);
}

void ofxParticlesEmitter::update(Particles& particles, int64_t now, const ofxParticlesEmitterSettings& shared) {
  if (!emitting) return;
  // The smaller count keeps k valid in the timers, the emitter's own types and the shared ones.
  const std::size_t types = std::min(timers.size(), shared.particleTypes.size());
  for (std::size_t k = 0; k < types; ++k) {
    ofxParticlesTimer& timer = timers[k];
    timer.update(now);
    const int n = timer.ticks;
    if (n <= 0) continue;
    const ofxParticlesSettings& type = settings.particleTypes[k];
    timer.stop();
    // Drawn around basePeriod rather than the last period, so the variation does not build up from
    // firing to firing. Factors 0.8 and 1.2 on a base of 10 ms give 8 to 12 ms; the floor of 0.1
    // keeps the period above zero.
    timer.period =
        std::max(0.1f, ofRandom(type.numberFactorMin * timer.basePeriod, type.numberFactorMax * timer.basePeriod));
    timer.start(now);
    for (int i = 0; i < n; ++i) emitStep(particles, shared, static_cast<int>(k), now);
  }
}

void ofxParticlesEmitter::emitStep(Particles& particles, const ofxParticlesEmitterSettings& shared, int k,
                                   int64_t now) {
  const ofxParticlesEmitterSettings& s = settings;
  const ofVec2f c(s.centerX, s.centerY);
  const ofVec2f a(s.lineAX, s.lineAY);
  const ofVec2f b(s.lineBX, s.lineBY);
  const float half = s.emissionRange * 0.5f;
  // Angle 90 with range 60 draws from 60 to 120, cut to whole degrees.
  auto randomAngle = [&] { return static_cast<int>(ofRandom(s.emissionAngle - half, s.emissionAngle + half)); };

  if (s.shapeType == "point") {
    // Apart from a line emitting through its length, each shape spawns only when order is 1.
    if (s.order != 1) return;
    const int angle = randomAngle();
    // Both signs are negative: angle 0 points left, and 90 points up the screen.
    const ofVec2f d(-std::cos(angle * kDegree), -std::sin(angle * kDegree));
    if (s.attach) {
      spawnAttachedParticle(particles, shared, k, d.x, d.y, now, angle);
    } else {
      spawnParticle(particles, shared, k, c.x, c.y, d.x, d.y, now, angle);
    }
  } else if (s.shapeType == "circle") {
    const int angle = static_cast<int>(ofRandom(0.0f, 360.0f));
    const float r = s.length * 0.5f;
    const ofVec2f p(c.x + std::cos(angle * kDegree) * r, c.y + std::sin(angle * kDegree) * r);
    if (s.order != 1) return;
    if (s.outEmission) {
      // The direction runs along the radius, and a circle of length 0 gives a zero direction
      // because p equals c. With both emission flags set, two particles start from the same p.
      const ofVec2f d = unitDirection(p - c);
      spawnParticle(particles, shared, k, p.x, p.y, d.x, d.y, now, angle);
    }
    if (s.inEmission) {
      const ofVec2f d = unitDirection(c - p);
      spawnParticle(particles, shared, k, p.x, p.y, d.x, d.y, now, angle);
    }
  } else if (s.shapeType == "line" && s.throughLine) {
    const ofVec2f d = unitDirection(b - a);
    // atan2 returns radians, and dividing by kDegree turns them into degrees.
    const int angle = static_cast<int>(std::atan2(d.y, d.x) / kDegree);
    if (s.lineLifeTime) {
      spawnLineParticle(particles, shared, k, a.x, a.y, d.x, d.y, now, angle, a, b);
    } else {
      spawnParticle(particles, shared, k, a.x, a.y, d.x, d.y, now, angle);
    }
  } else if (s.shapeType == "line") {
    const ofVec2f p = pointOnSegment(a, b);
    if (s.order != 1) return;
    const int angle = randomAngle();
    const ofVec2f d = unitDirection(b - a);
    if (s.outEmission) {
      // For a line from left to right, out is down the screen and in is up; swapping the ends A
      // and B swaps the sides.
      const ofVec2f out = turnedPlus90(d);
      spawnParticle(particles, shared, k, p.x, p.y, out.x, out.y, now, angle);
    }
    if (s.inEmission) {
      const ofVec2f in = turnedMinus90(d);
      spawnParticle(particles, shared, k, p.x, p.y, in.x, in.y, now, angle);
    }
  } else if (s.shapeType == "polygon") {
    const int m = static_cast<int>(s.polygon.size());
    if (m == 0) return;
    // The clamp keeps i a valid index even if the random value reaches m.
    const int i = std::min(m - 1, static_cast<int>(ofRandom(0.0f, static_cast<float>(m))));
    // The last corner is joined to the first. A polygon of one point has i equal to j, so it emits
    // from that point with a zero direction.
    const int j = i + 1 < m ? i + 1 : 0;
    const ofVec2f& pi = s.polygon[i];
    const ofVec2f& pj = s.polygon[j];
    const ofVec2f p = pointOnSegment(pi, pj);
    if (s.order != 1) return;
    const int angle = randomAngle();
    const ofVec2f d = unitDirection(pj - pi);
    if (s.outEmission) {
      // The turns are the reverse of the line's. They point outwards when the corners run
      // clockwise on the screen: a top edge going right has d = (1, 0) and out = (0, -1), upwards.
      const ofVec2f out = turnedMinus90(d);
      spawnParticle(particles, shared, k, p.x, p.y, out.x, out.y, now, angle);
    }
    if (s.inEmission) {
      const ofVec2f in = turnedPlus90(d);
      spawnParticle(particles, shared, k, p.x, p.y, in.x, in.y, now, angle);
    }
  }
}

void ofxParticlesEmitter::spawnParticle(Particles& particles, const ofxParticlesEmitterSettings& shared, int typeIndex,
                                        float x, float y, float dirX, float dirY, int64_t now, int angle) {
  // Appending may reallocate the vector, so references to earlier particles must not be kept
  // across a spawn.
  particles.emplace_back();
  particles.back().setup(shared, typeIndex, x, y, dirX, dirY, now, angle);
}

void ofxParticlesEmitter::spawnLineParticle(Particles& particles, const ofxParticlesEmitterSettings& shared,
                                            int typeIndex, float x, float y, float dirX, float dirY, int64_t now,
                                            int angle, const ofVec2f& a, const ofVec2f& b) {
  spawnParticle(particles, shared, typeIndex, x, y, dirX, dirY, now, angle);
  // Relies on spawnParticle having just appended the particle, so back() is the new one.
  particles.back().setLinePath(a, b);
}

void ofxParticlesEmitter::spawnAttachedParticle(Particles& particles, const ofxParticlesEmitterSettings& shared,
                                                int typeIndex, float dirX, float dirY, int64_t now, int angle) {
  spawnParticle(particles, shared, typeIndex, centre->x, centre->y, dirX, dirY, now, angle);
  particles.back().attachTo(centre);
}

void ofxParticlesEmitter::draw() const {
  if (!emitting || !settings.debugShape) return;
  const ofxParticlesEmitterSettings& s = settings;
  ofSetColor(255, 0, 0);
  ofNoFill();
  if (s.shapeType == "circle") {
    ofDrawCircle(s.centerX, s.centerY, s.length * 0.5f);
  } else if (s.shapeType == "point") {
    ofDrawCircle(s.centerX, s.centerY, 4);
  } else if (s.shapeType == "line") {
    ofDrawLine(s.lineAX, s.lineAY, s.lineBX, s.lineBY);
  } else if (s.shapeType == "polygon") {
    for (const ofVec2f& p : s.polygon) {
      ofSetColor(255, 0, 0);
      ofDrawCircle(p.x, p.y, 2);
      ofSetColor(255);
    }
  }
  // Puts filled shapes and white back for whatever is drawn next.
  ofFill();
  ofSetColor(255);
  ofDrawBitmapString(s.shapeType, s.centerX + 10, s.centerY);
}

}  // namespace effects
