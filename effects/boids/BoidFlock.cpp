/*
 * Steers a flock along a closed polyline and draws one sprite per boid. setup must run first: it
 * creates the boids and then copies sprites in the same order, so boid i and sprite i belong
 * together by index. Each update turns touches into points, picks the path from them, and only
 * then lets every boid add its steering forces and move. The path is the shared state: the flock
 * rewrites it and the boids read it. Drawing uses the position and velocity left by the last
 * update.
 */
#include "effects/boids/BoidFlock.h"

#include <cmath>
#include <iostream>

#include "effects/SettingsNumbers.h"
#include "app/input/blobTracker.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"

namespace effects {

namespace {

// A zero vector comes back unchanged instead of being divided by zero, so callers need no check of
// their own.
ofVec2f normalised(ofVec2f v) {
  const float len = v.length();
  return len > 0 ? v / len : v;
}

}  // namespace

float Boid::getHeading() const {
  if (velocity.x == 0 && velocity.y == 0) return 0;
  const double pi = 3.14159265358979323846;
  // atan covers only the right half plane, so leftward velocities are turned by a further 180
  // degrees: (-1, 1) gives -45 - 180 = -225, the same direction as 135.
  double angle = velocity.x == 0 ? (velocity.y > 0 ? pi / 2 : -pi / 2) : std::atan(velocity.y / velocity.x);
  if (velocity.x < 0) angle -= pi;
  return static_cast<float>(angle * 180.0 / pi);
}

ofVec2f Boid::limit(ofVec2f v, float m) {
  const float sq = v.lengthSquared();
  // Comparing squares saves the root for vectors already short enough. The sign of m plays no part
  // in that test, but a negative m reverses the vector it shortens.
  if (sq > m * m && sq > 0) v *= m / std::sqrt(sq);
  return v;
}

void Boid::applyBehaviors(const std::vector<Boid>& boids, const BoidFlock& flock) {
  // Staying on the path weighs three times as much as keeping apart. Both terms are added, and
  // update() clears the sum.
  acceleration += follow(flock) * 3.0f + separate(boids);
}

ofVec2f Boid::getNormalPoint(const ofVec2f& p, const ofVec2f& a, const ofVec2f& b) {
  // The projection is onto the endless line through a and b, so the result may lie beyond either
  // end; follow() checks for that. When a equals b the result is a.
  const ofVec2f u = normalised(b - a);
  return a + u * (p - a).dot(u);
}

ofVec2f Boid::follow(const BoidFlock& flock) {
  predict = normalised(velocity) * 25.0f;
  predictLocation = location + predict;
  normalPoint = ofVec2f(0, 0);
  float record = 1000000.0f;
  const std::vector<ofVec2f>& path = flock.path;
  const std::size_t n = path.size();
  for (std::size_t i = 0; i < n; ++i) {
    const ofVec2f a = path[i];
    const ofVec2f b = path[(i + 1) % n];
    ofVec2f p = getNormalPoint(predictLocation, a, b);
    ofVec2f dir = b - a;
    // A point between a and b has distances to them that add up to the segment's length; the extra
    // 1 absorbs rounding. With a = (0, 0), b = (100, 0) and a projection at (130, 0), 130 + 30
    // exceeds 101, so b and the next segment's direction are used.
    if ((b - a).length() + 1 < (p - a).length() + (p - b).length()) {
      p = path[(i + 1) % n];
      dir = path[(i + 2) % n] - path[(i + 1) % n];
    }
    const float d = (predictLocation - p).length();
    if (d < record) {
      record = d;
      normalPoint = p;
      pathDirection = normalised(dir) * 25.0f;
    }
  }
  // The target lies 25 pixels further along the path than the nearest point, which moves boids
  // round the loop instead of just onto it. Inside the radius a boid coasts, unless it has almost
  // stopped.
  if (record > flock.pathRadius || velocity.length() < 0.1f) return seek(normalPoint + pathDirection);
  return ofVec2f(0, 0);
}

ofVec2f Boid::seek(const ofVec2f& target) const {
  ofVec2f desired = target - location;
  if (!(desired.length() > 0)) return ofVec2f(0, 0);
  desired = normalised(desired) * maxSpeed;
  return limit(desired - velocity, maxForce);
}

ofVec2f Boid::separate(const std::vector<Boid>& boids) const {
  const float wanted = radius * 2;
  ofVec2f sum(0, 0);
  int count = 0;
  for (const Boid& other : boids) {
    const float d = (location - other.location).length();
    // The d > 0 test leaves out the boid itself, which is in the list too, and avoids dividing by
    // zero for boids at the same spot.
    if (d > 0 && d < wanted) {
      // Closer neighbours push harder: one 6 pixels away counts 1/6, one 12 pixels away 1/12.
      sum += normalised(location - other.location) / d;
      ++count;
    }
  }
  if (count > 0) sum /= static_cast<float>(count);
  if (sum.length() > 0) return limit(normalised(sum) * maxSpeed - velocity, maxForce);
  return ofVec2f(0, 0);
}

void Boid::update() {
  velocity += acceleration;
  velocity = limit(velocity, maxSpeed);
  location += velocity;
  // Forces are gathered afresh for each update; without this reset they would pile up from frame
  // to frame.
  acceleration = ofVec2f(0, 0);
}

// The cast drops the fraction before subtracting: 12.7 gives 3, and settings below 9 give a
// negative unit.
int BoidFlock::speedUnit(float vel) { return static_cast<int>(vel) - 9; }

// For v = 3 the choices 1 to 4 give 0.0045, 0.015, 0.03 and 0.3; other choices give 0.01 whatever
// v is.
float BoidFlock::forceFor(int v, int velFree) {
  const float fv = static_cast<float>(v);
  switch (velFree) {
    case 1:
      return 0.0005f * fv * fv;
    case 2:
      return 0.005f * fv;
    case 3:
      return 0.01f * fv;
    case 4:
      return 0.1f * fv;
    default:
      return 0.01f;
  }
}

// The most creatures a settings file may ask for.
constexpr int kMaxBoids = 10000;

void BoidFlock::setup(const std::string& settingsPath, int width, int height) {
  ofxXmlSettings settings;
  settings.loadFile(settingsPath);
  settings.pushTag("boids");
  areaWidth = width;
  areaHeight = height;
  numBoids = settingInt(settings, "num_boids", 10, -kMaxBoids, kMaxBoids);
  mode = static_cast<char>(settingInt(settings, "gui_boids_mode", 0, -128, 127));
  const float vel = static_cast<float>(settingValue(settings, "gui_boids_vel", 1.0));
  const int velFree = settingInt(settings, "gui_boids_vel_free", 3);
  const bool additive = settingInt(settings, "gui_blend_mode", 0) != 0;
  spriteSize = static_cast<float>(settingValue(settings, "gui_size", 0.1));
  spriteSizeRandom = static_cast<float>(settingValue(settings, "gui_size_random", 1.0));
  // The scale range below both multiplies and divides by this value, so zero must not get through.
  if (spriteSizeRandom <= 0 || spriteSizeRandom > 1) spriteSizeRandom = 1;
  animationSpeed = 0.001f;

  textures.clear();
  for (int i = 0, n = settings.getNumTags("textures"); i < n; ++i) {
    auto sprite = std::make_unique<ifxAnimatedPng>();
    // load() resets playback and blend mode, so play() and setBlendMode() have to come after it.
    sprite->load(settings.getValue("textures", std::string(), i), 25);
    sprite->setSpeed(10);
    sprite->play(true);
    if (additive) sprite->setBlendMode("add");
    textures.push_back(std::move(sprite));
  }

  const int v = speedUnit(vel);
  const float force = forceFor(v, velFree);
  std::cout << "bd " << v << ":" << force << std::endl;

  const float windowW = static_cast<float>(ofGetWidth());
  const float windowH = static_cast<float>(ofGetHeight());
  boids.clear();
  for (int i = 0; i < numBoids; ++i) {
    const float s = ofRandom(static_cast<float>(v), static_cast<float>(2 * v));
    Boid boid;
    boid.location.y = ofRandom(0, windowH);
    boid.location.x = ofRandom(0, windowW);
    boid.velocity = ofVec2f(s, 0);
    boid.maxSpeed = s;
    boid.maxForce = force;
    boids.push_back(boid);
  }

  sprites.clear();
  if (textures.empty()) {
    std::cout << "BoidFlock: no \"textures\" in " << settingsPath << ", the boids are not drawn" << std::endl;
  } else {
    for (int i = 0; i < numBoids; ++i) {
      const auto k = static_cast<std::size_t>(ofRandom(0, static_cast<float>(textures.size())));
      // ofRandom works in floats and may round up to its upper bound, so the index is held to the
      // last texture.
      const ifxAnimatedPng& texture = *textures[std::min(k, textures.size() - 1)];
      auto sprite = std::make_unique<ifxAnimatedPng>(texture);
      // spriteSize is a share of the window width: 1920 * 0.1 / 96 gives scale 2, a sprite 192
      // pixels wide. A frame width of 0 gives scale 0, which draws nothing.
      const float base = texture.frameWidth > 0 ? windowW * spriteSize / static_cast<float>(texture.frameWidth) : 0;
      // With spriteSizeRandom 0.5 and base 2 the scale falls between 1 and 4; with 1 it is exactly
      // base.
      const float scale = ofRandom(base * spriteSizeRandom, base / spriteSizeRandom);
      sprite->setScale(scale);
      sprite->setFrame(static_cast<int>(ofRandom(0, static_cast<float>(texture.frameCount))));
      sprite->sharedFrames = true;
      boids[static_cast<std::size_t>(i)].spriteScale = scale;
      sprites.push_back(std::move(sprite));
    }
  }
  pathRadius = 20;
}

void BoidFlock::update(blobTracker* tracker, std::optional<ofVec2f> mousePoint) {
  if (tracker == nullptr) {
    updateWithPoints(nullptr, mousePoint);
    return;
  }
  // An empty list differs from null: it lets the mouse point stand in for the missing touches.
  std::vector<ofVec2f> touches;
  const float sw = static_cast<float>(ofGetScreenWidth()), sh = static_cast<float>(ofGetScreenHeight());
  for (const TrackedBlob& tracked : tracker->getBlobs()) {
    touches.emplace_back(tracked.blob.centroid.x * sw, tracked.blob.centroid.y * sh);
  }
  updateWithPoints(&touches, mousePoint);
}

void BoidFlock::updateWithPoints(const std::vector<ofVec2f>* touches, std::optional<ofVec2f> mousePoint) {
  std::vector<ofVec2f> points;
  if (touches != nullptr) {
    points = *touches;
    if (points.empty() && mousePoint) {
      goal = ofVec3f(mousePoint->x, mousePoint->y, 0);
      points.push_back(*mousePoint);
    }
  }

  for (std::size_t i = 0; i < sprites.size() && static_cast<int>(i) < numBoids; ++i) {
    // Speed 0.001 is a factor of about 1.0007, which the sprite truncates to one frame per update.
    // This replaces the speed set in setup.
    sprites[i]->setSpeed(animationSpeed);
    sprites[i]->update();
  }

  if (!points.empty() && mode == 'a') {
    // Several points still make one polyline: the last corner of each square is joined to the
    // first corner of the next, and the final one back to the start.
    path.clear();
    for (const ofVec2f& p : points) {
      addPoint(p.x - 120, p.y - 120);
      addPoint(p.x + 120, p.y - 120);
      addPoint(p.x + 120, p.y + 120);
      addPoint(p.x - 120, p.y + 120);
    }
  } else if (!points.empty() && mode == 'f') {
    // With blobs the flock flees from the first point (the mouse point when
    // there are none), so the chosen corner holds still under a finger.
    const ofVec2f from = points.front();
    const float w = static_cast<float>(ofGetWidth()), h = static_cast<float>(ofGetHeight());
    const ofVec2f corners[4] = {{200, 200}, {w - 200, 200}, {w - 200, h - 200}, {200, h - 200}};
    float d[4];
    for (int i = 0; i < 4; ++i) d[i] = from.distance(corners[i]);
    // Each test below needs a strictly greatest distance, so a tie for farthest keeps the bottom
    // left corner.
    int chosen = 3;
    if (d[0] > d[1] && d[0] > d[2] && d[0] > d[3]) {
      chosen = 0;
    } else if (d[1] > d[0] && d[1] > d[2] && d[1] > d[3]) {
      chosen = 1;
    } else if (d[2] > d[0] && d[2] > d[1] && d[2] > d[3]) {
      chosen = 2;
    }
    goal = ofVec3f(corners[chosen].x, corners[chosen].y, 0);
    path.clear();
    addPoint(goal.x - 50, goal.y - 50);
    addPoint(goal.x + 50, goal.y - 50);
    addPoint(goal.x + 50, goal.y + 50);
    addPoint(goal.x - 50, goal.y + 50);
  } else if (points.empty()) {
    // A point in a mode other than 'a' or 'f' reaches none of these branches, and the previous
    // path stays in force.
    path.clear();
    const float b = ofRandom(10, 50);
    const float aw = static_cast<float>(areaWidth), ah = static_cast<float>(areaHeight);
    addPoint(b, b);
    addPoint(aw - b, b);
    addPoint(aw - b, ah - b);
    addPoint(b, ah - b);
  }

  // Boids move one after another, so later ones keep apart from the already updated positions of
  // earlier ones.
  for (Boid& boid : boids) {
    boid.applyBehaviors(boids, *this);
    boid.update();
  }
}

void BoidFlock::draw() {
  for (std::size_t i = 0; i < boids.size() && i < sprites.size(); ++i) {
    ifxAnimatedPng& sprite = *sprites[i];
    ofPushMatrix();
    ofTranslate(boids[i].location.x, boids[i].location.y, 0);
    ofRotate(boids[i].getHeading());
    // The offset of half the scaled size puts the sprite's centre on the boid, so it turns about
    // its middle. sprite.draw() divides the offset by the scale itself.
    sprite.draw(-sprite.getScaleX() * static_cast<float>(sprite.frameWidth) / 2,
                -sprite.getScaleY() * static_cast<float>(sprite.frameHeight) / 2);
    ofPopMatrix();
  }
}

}  // namespace effects
