/*
 * Builds the pitch's physics world and answers where the ball lies. setup() must run first, since
 * it creates the world, the ball and the posts; after that each step() moves the bodies and may
 * call contactStart() from inside the update. The goal and corner tests read the ball's current
 * position, so they belong after the step.
 */
#include "games/action/football/FootBallField.h"

#include "games/action/football/FootBallSettings.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "scene/ofxInteractiveObject.h"

namespace action::football {

namespace {

struct Point {
  float x, y;
};

// The four posts: top left, bottom left, top right, bottom right.
const Point kPosts[4][5] = {
    {{0, 215}, {83, 207}, {126, 228}, {122, 238}, {0, 228}},
    {{0, 846}, {120, 833}, {126, 844}, {85, 868}, {0, 861}},
    {{1780, 229}, {1818, 208}, {1919, 214}, {1919, 227}, {1798, 241}},
    {{1780, 834}, {1919, 843}, {1919, 855}, {1817, 868}, {1792, 845}},
};

const ofVec2f kCentreSpot(960, 540);

}  // namespace

FootBallField::FootBallField() = default;
FootBallField::~FootBallField() = default;

const ofRectangle& FootBallField::leftGoal() {
  static const ofRectangle r(0, 214, 110, 644);
  return r;
}

const ofRectangle& FootBallField::rightGoal() {
  static const ofRectangle r(1790, 214, 110, 644);
  return r;
}

const std::vector<ofRectangle>& FootBallField::corners() {
  static const std::vector<ofRectangle> r = {
      {0, 0, 110, 218}, {1810, 0, 110, 218}, {0, 862, 110, 218}, {1810, 862, 110, 218}};
  return r;
}

// Points on an edge count as outside: with the left goal's right edge at 110, a centre at x = 109
// is in and one at x = 110 is not.
bool FootBallField::strictlyInside(const ofRectangle& r, ofVec2f p) {
  return p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height;
}

void FootBallField::setup(float width, float height, const FootBallSettings& settings) {
  world_.init();
  world_.setGravity(0, 0);
  world_.createBounds(ofRectangle(-1, -1, width + 1, height + 1));
  world_.setFPS(30);
  contactListener_ = world_.contactStartEvents.newListener(this, &FootBallField::contactStart);
  // Set before setup(), because the body takes its density, bounce and friction when it is
  // created.
  ball_.setPhysics(static_cast<float>(settings.massBall), settings.restitution(), settings.frictionBall);
  ball_.setup(world_, width / 2, height / 2, static_cast<float>(settings.sizeBall));
  posts_.clear();
  // Sized before the loop so that no polygon moves in memory once its body exists.
  posts_.resize(4);
  for (int i = 0; i < 4; ++i) {
    for (const Point& p : kPosts[i]) posts_[i].addVertex(p.x, p.y);
    // Zero density makes the post a static body.
    posts_[i].setPhysics(0, 0.5f, 10);
    posts_[i].create(world_);
  }
}

void FootBallField::step() { world_.update(); }

int FootBallField::ballInGoal() const {
  const ofVec2f p = ball_.getPosition();
  if (strictlyInside(leftGoal(), p)) return 1;
  if (strictlyInside(rightGoal(), p)) return 2;
  return 0;
}

void FootBallField::pushOutOfCorners() {
  for (const ofRectangle& corner : corners()) {
    // The corners do not overlap, so at most one of them pulls in a call.
    if (strictlyInside(corner, ball_.getPosition())) ball_.addAttractionPoint(kCentreSpot, kCornerPull);
  }
}

void FootBallField::contactStart(ofxBox2dContactArgs& contact) {
  if (contact.a == nullptr || contact.b == nullptr) return;
  // Box2D orders such a pair with the polygon first, so the reverse needs no test.
  const bool polygonCircle = contact.aType == b2Shape::e_polygon && contact.bType == b2Shape::e_circle;
  const bool circles = contact.aType == b2Shape::e_circle && contact.bType == b2Shape::e_circle;
  if (!polygonCircle && !circles) return;
  const int index = static_cast<int>(ofRandom(0, 3));
  const uint64_t now = ofGetElapsedTimeMillis();
  if (now - lastStrike_ > kStrikeGap) {
    ++strikesSounded_;
    if (index >= 0 && index < static_cast<int>(strikeSounds_.size()) && strikeSounds_[index] != nullptr) {
      strikeSounds_[index]->play();
    }
  }
  // Silent contacts set this too: after a quiet spell, hits at 1000, 1080 and 1190 ms sound at
  // 1000 and 1190 only.
  lastStrike_ = now;
}

}  // namespace action::football
