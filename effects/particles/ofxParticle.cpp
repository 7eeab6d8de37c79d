/*
 * Carries one particle from its birth to its end and draws it. setup draws its random values and
 * copies the curves of its type; setLinePath and attachTo come after setup, which resets both.
 * Each update then tests the bounds, bounces the particle off deflectors, works out its progress t
 * from 0 to 1, reads the curves at t and moves it by one step. draw and quad only use those
 * results. The shared settings are kept by pointer and must outlive the particle, and alive turns
 * false when it leaves the frame, reaches the line's end or outlives its time.
 */
#include "effects/particles/ofxParticle.h"

#include <algorithm>
#include <cmath>

#include "effects/particles/ofxParticleDeflector.h"
#include "effects/particles/ofxParticlesEmitterSettings.h"
#include "effects/particles/ofxParticlesSamples.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofMathConstants.h"
#include "ofRandom.h"

namespace effects {

namespace {

// Pixels a particle may be outside the frame before it dies: with a width of 800, x may run from
// -100 to 900.
constexpr float kBoundsMargin = 100;

float degrees(float radians) { return radians * 180.0f / static_cast<float>(PI); }

// A vector of no length comes back unchanged, which avoids a division by zero.
ofVec2f unit(const ofVec2f& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0 ? ofVec2f(v.x / length, v.y / length) : v;
}

// Turns (1, 0) by 90 degrees into (0, 1), which is clockwise on a screen whose y grows downwards.
ofVec2f turned(const ofVec2f& v, float degreesAngle) {
  const float r = degreesAngle * static_cast<float>(PI) / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The sign tells on which side of a the vector b lies; zero means they are parallel.
float cross(const ofVec2f& a, const ofVec2f& b) { return a.x * b.y - a.y * b.x; }

int clampColour(float v) { return std::clamp(static_cast<int>(v), 0, 255); }

}  // namespace

const ofxParticlesSettings& ofxParticle::type() const { return settings->particleTypes[typeIndex]; }

void ofxParticle::setup(const ofxParticlesEmitterSettings& shared, int index, float px, float py, float dx, float dy,
                        int64_t now, int angleArgument) {
  settings = &shared;
  typeIndex = index;
  onLine = false;
  attached = false;
  anchor.reset();
  const ofxParticlesSettings& p = type();
  sampleIndex = p.sampleIndex;

  const double lifeDraw = ofRandom(static_cast<float>(p.lifeMin), static_cast<float>(p.lifeMax));
  // The modifiers are percentages: a draw of 20 with modLife 150 gives a life of 30, and the timer
  // below turns that into a period of 3000.
  life = static_cast<int>(lifeDraw * shared.modLife / 100.0);
  angle = p.angle;
  angleType = p.angleType;
  size = p.baseSize / 100.0f * static_cast<float>(shared.modSize);
  // Multiplied in 64 bits before the division, so the product cannot overflow an int.
  visibility = static_cast<int>(static_cast<int64_t>(p.visibility) * shared.modVisibility / 100);

  // The curves are copies, so the variation here and the friction of a later bounce change this
  // particle and not its type.
  sizeCurve = p.sizeCurve;
  sizeCurve.applyVariation(p.sizeVariation, shared.modSize);
  velocityCurve = p.velocityCurve;
  velocityCurve.applyVariation(p.velocityVariation, shared.modVelocity);
  weightCurve = p.weightCurve;
  weightCurve.applyVariation(p.weightVariation, shared.modWeight);
  spinCurve = p.spinCurve;
  spinCurve.applyVariation(p.spinVariation, shared.modSpin);

  x = spawnX = px;
  y = spawnY = py;
  dirX = dx;
  dirY = dy;

  // Specify leaves baseAngle alone, since update does not add it for that type.
  if (angleType == ofxParticlesSettings::AlignToMotion) {
    baseAngle = angleArgument - angle;
  } else if (angleType == ofxParticlesSettings::Random) {
    baseAngle = static_cast<int>(ofRandom(0.0f, static_cast<float>(angle)));
  }

  lifeTimer.setPeriod(static_cast<float>(life) * 100.0f);
  lifeTimer.start(now);
  blendType = p.blendType;

  if (p.randomImage) {
    // -1 means not chosen yet; chooseFrame replaces it at the first draw and the image then stays
    // for life.
    frame = -1;
  } else {
    frame = 0;
    // No animation rate: the first image stays.
    if (p.fpsAnimation > 0) {
      frameTimer.setPeriod(static_cast<float>(1000 / p.fpsAnimation));
      frameTimer.start(now);
    }
  }
  alive = true;
}

// The line only measures progress. The course still comes from the direction given to setup, which
// has to lead to b for the particle to arrive.
void ofxParticle::setLinePath(const ofVec2f& a, const ofVec2f& b) {
  onLine = true;
  lineA = a;
  lineB = b;
  lineLength = (b - a).length();
}

// Sharing the point keeps it alive and lets the drawing follow it when its owner moves it. update
// no longer moves x and y, yet its bounds and deflector tests still use them.
void ofxParticle::attachTo(std::shared_ptr<const ofVec2f> anchorPoint) {
  attached = true;
  anchor = std::move(anchorPoint);
}

ofVec2f ofxParticle::drawnPosition() const {
  if (attached && anchor) return *anchor;
  return {x, y};
}

void ofxParticle::update(int64_t now, const ofxParticlesSamples& samples,
                         const std::list<std::unique_ptr<ofxParticleDeflector>>& deflectors) {
  // Written as a negated inside test, so a position that is not a number also counts as outside.
  if (!(y >= -kBoundsMargin && y <= settings->frameHeight + kBoundsMargin && x >= -kBoundsMargin &&
        x <= settings->frameWidth + kBoundsMargin)) {
    alive = false;
  }
  // Before the curves are read, so a bounce affects the direction and speed of this same step.
  deflect(deflectors);
  if (!alive) return;

  const ofxParticlesSettings& p = type();
  lifeTimer.update(now);
  if (onLine) {
    // A line of no length is already at its end.
    t = lineLength > 0 ? std::max(0.0f, 1.0f - (lineB - ofVec2f(x, y)).length() / lineLength) : 1.0f;
    // On a line of 200 pixels t is 0.75 with 50 left, and the particle ends within the last 2,
    // since its steps may not land exactly on the end.
    if (t >= 0.99f) alive = false;
  } else {
    t = lifeTimer.fraction;
  }

  velocity = velocityCurve.getValue(t);
  spin = spinCurve.getValue(t) + 0.0001f;
  // The curve holds absolute sizes and the drawing needs a factor: 32 on a base size of 64 gives
  // 0.5.
  scale = p.baseSize > 0 ? sizeCurve.getValue(t) / p.baseSize : 0.0f;
  // 360 / (fps * (10 / spin)): a spin value s turns 36 * s degrees a second.
  spinAngle += 36.0f * spin / ofGetFrameRate();
  rotation = angleType == ofxParticlesSettings::Specify ? spinAngle : static_cast<float>(baseAngle) + spinAngle;
  alpha = std::max(0.0f, p.alphaCurve.getValue(t));
  red = static_cast<int>(p.redCurve.getValue(t));
  green = static_cast<int>(p.greenCurve.getValue(t));
  blue = static_cast<int>(p.blueCurve.getValue(t));
  weight = weightCurve.getValue(t);

  // The step is per update, not per second, and weight pulls along y only: velocity 5, direction
  // (0.6, 0.8) and weight 1 move it by (3, 5).
  if (!attached) {
    x += velocity * dirX;
    y += velocity * dirY + weight;
  }
  // A particle on a line may outlive its time; it ends by distance instead.
  if (lifeTimer.ticks > 0 && !onLine) {
    lifeTimer.stop();
    alive = false;
  }
  if (!p.randomImage) {
    frameTimer.update(now);
    const int count = samples.getInfo(sampleIndex).count;
    // A late update can bring several ticks, and each advances one image, so the animation keeps
    // its pace.
    for (int i = 0; i < frameTimer.ticks; ++i) {
      ++frame;
      if (frame > count - 1) frame = 0;
    }
  }
}

// Each segment must have its ends strictly on both sides of the other, so touching ends and
// parallel segments do not count. hit is written only on success: s1 = 3 and s2 = -1 put it 3 / 4
// of the way from p1 to p2.
bool ofxParticle::segmentsIntersect(const ofVec2f& p1, const ofVec2f& p2, const ofVec2f& p3, const ofVec2f& p4,
                                    ofVec2f& hit) {
  const ofVec2f d34 = p4 - p3;
  const float s1 = cross(d34, p1 - p3);
  const float s2 = cross(d34, p2 - p3);
  if (!((s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0))) return false;
  const ofVec2f d12 = p2 - p1;
  const float s3 = cross(d12, p3 - p1);
  const float s4 = cross(d12, p4 - p1);
  if (!((s3 > 0 && s4 < 0) || (s3 < 0 && s4 > 0))) return false;
  hit = p1 + d12 * (s1 / (s1 - s2));
  return true;
}

void ofxParticle::deflect(const std::list<std::unique_ptr<ofxParticleDeflector>>& deflectors) {
  for (const auto& deflector : deflectors) {
    const ofxParticleDeflectorSettings& d = deflector->settings;
    if (!d.active || d.polygon.empty()) continue;
    const std::vector<ofVec2f>& q = d.polygon;
    const std::size_t m = q.size();
    // The path tested against the edges is the straight segment from the spawn point to the
    // present position.
    const ofVec2f a(spawnX, spawnY);
    const ofVec2f position(x, y);

    // Winding angle of the polygon around the position.
    float winding = 0;
    // Starting from the last corner includes the closing edge. The angles add up to about 360
    // inside and 0 outside, negative for the other corner order; 359 leaves room for rounding.
    ofVec2f u = position - q[m - 1];
    for (std::size_t j = 0; j < m; ++j) {
      const ofVec2f v = position - q[j];
      winding -= degrees(std::atan2(u.y * v.x - u.x * v.y, u.x * v.x + u.y * v.y));
      u = v;
    }
    if (std::fabs(winding) <= 359.0f) continue;

    for (std::size_t j = 0; j < m; ++j) {
      const ofVec2f& qa = q[j];
      const ofVec2f& qb = q[(j + 1) % m];
      ofVec2f hit;
      if (!segmentsIntersect(qa, qb, a, position, hit)) continue;
      x = hit.x;
      y = hit.y;
      const ofVec2f motion = position - a;
      const ofVec2f edge = qb - qa;
      const float edgeLength = edge.length();
      const ofVec2f normal = edgeLength > 0 ? ofVec2f(-edge.y / edgeLength, edge.x / edgeLength) : ofVec2f(0, 0);
      const float theta =
          degrees(std::atan2(normal.x * motion.y - normal.y * motion.x, normal.x * motion.x + normal.y * motion.y));
      // Turning the way back by -2 theta mirrors the motion at the edge. For an edge along x and
      // motion (1, 1), the normal is (0, 1), theta is -45 and phi 90; the way back (-0.7, -0.7)
      // becomes (0.7, -0.7).
      const float phi = -2.0f * theta;
      const ofVec2f direction = turned(unit(a - hit), phi);
      dirX = direction.x;
      dirY = direction.y;
      velocityCurve.scaleValues(d.friction);
      // phi + 180 is the turn from the old heading to the new one, 270 or -90 degrees in that
      // example, so an aligned image follows the bounce.
      baseAngle = static_cast<int>(phi + 180.0f + static_cast<float>(baseAngle));
    }
  }
}

// False tells the caller to leave the blending as it is; the two outputs are then untouched.
bool ofxParticle::blendFunction(unsigned& source, unsigned& destination) const {
  if (!settings->colorBlend) return false;
  switch (blendType) {
    case ofxParticlesSettings::Add:
      source = GL_SRC_ALPHA, destination = GL_ONE;
      return true;
    case ofxParticlesSettings::Screen:
      source = GL_ONE, destination = GL_ONE_MINUS_SRC_COLOR;
      return true;
    case ofxParticlesSettings::Alpha:
      source = GL_SRC_ALPHA, destination = GL_ONE_MINUS_SRC_ALPHA;
      return true;
    case ofxParticlesSettings::Multiply:
      source = GL_ZERO, destination = GL_SRC_COLOR;
      return true;
    default:
      return false;
  }
}

void ofxParticle::chooseFrame(const ofxParticlesSamples& samples) {
  if (frame >= 0) return;
  const int count = samples.getInfo(sampleIndex).count;
  // ofRandom(0, count - 1) truncated: the last image of a set is never picked.
  frame = std::max(0, static_cast<int>(ofRandom(0.0f, static_cast<float>(count - 1))));
}

// Computes in numbers the corners that draw gets from its matrix: scaled, turned, then moved to
// the drawn position. Before the turn they run from top left clockwise.
ofxParticle::Quad ofxParticle::quad(const ofxParticlesSamples& samples) const {
  const SampleInfo info = samples.getInfo(sampleIndex);
  // Half the size, cut towards zero: 33 gives -16.
  const float offset = static_cast<float>(static_cast<int>(-size * 0.5f));
  const ofVec2f at = drawnPosition();
  const float radians = rotation * static_cast<float>(PI) / 180.0f;
  const float c = std::cos(radians) * scale, s = std::sin(radians) * scale;
  const float left = offset, top = offset, right = offset + static_cast<float>(info.width),
              bottom = offset + static_cast<float>(info.height);
  auto place = [&](float px, float py) { return ofVec2f(at.x + c * px - s * py, at.y + s * px + c * py); };
  Quad q{{place(left, top), place(right, top), place(right, bottom), place(left, bottom)},
         clampColour(static_cast<float>(red)),
         clampColour(static_cast<float>(green)),
         clampColour(static_cast<float>(blue)),
         clampColour(static_cast<float>(visibility) / 100.0f * alpha)};
  return q;
}

void ofxParticle::draw(ofxParticlesSamples& samples) {
  if (!alive) return;
  const ofVec2f at = drawnPosition();
  ofPushMatrix();
  ofTranslate(at.x, at.y);
  ofRotateZ(rotation);
  ofScale(scale, scale, 1);
  ofSetColor(clampColour(static_cast<float>(red)), clampColour(static_cast<float>(green)),
             clampColour(static_cast<float>(blue)), clampColour(static_cast<float>(visibility) / 100.0f * alpha));
  unsigned source = 0, destination = 0;
  if (blendFunction(source, destination) && ofIsGLReady()) glBlendFunc(source, destination);
  // Must precede samples.draw, which would otherwise receive -1 for a random image.
  chooseFrame(samples);
  const float offset = static_cast<float>(static_cast<int>(-size * 0.5f));
  samples.draw(sampleIndex, frame, offset, offset);
  ofPopMatrix();
}

}  // namespace effects
