/*
 * Scatters pictures from touches and brings them back. A loaded settings file gives a set of
 * particles, each with a random picture, size and home inside the window. On each update, tracked
 * blobs and the mouse point are tested against the particles, and those hit run a timed cycle: out
 * past the edge, away for a while, back home. Positions are worked out from the time since the
 * phase began, not summed frame by frame. Particles point at the pictures, times and window size
 * held by ofxFleeParticles, so that object must stay in place while they exist.
 */
#include "effects/flee/ofxFleeParticles.h"

#include <cmath>
#include <iostream>

#include "effects/SettingsNumbers.h"
#include "app/input/blobTracker.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"

namespace effects {

namespace {

// The most particles a settings file may ask for.
constexpr int kMaxFleeParticles = 10000;

float now() { return ofGetElapsedTimef(); }

// The distance covered in time T is a * T * T / 2, so factor 2 ends the flight exactly at the exit
// point. Factor 6 covers three times that: with 300 pixels and T = 2, a is 450 and the flight ends
// 900 pixels from home.
float flightFactor(FleeVariant variant) { return variant == FleeVariant::GuessSound ? 6.0f : 2.0f; }

}  // namespace

// The window size must be set before this call, since the home is picked from it at once. A null
// picture, or one of zero width, gives scale 0 and radius 0 instead of a division by zero.
void FleeParticle::init(ofxIaV* picture, const ofVec2f* windowSize, float width, float widthMin, float widthMax,
                        float turnMin, float turnMax) {
  image = picture;
  window = windowSize;
  const float w = ofRandom(width * widthMin, width * widthMax);
  const float pw = picture != nullptr ? picture->getWidth() : 0;
  const float s = pw > 0 ? w / pw : 0;
  scale = ofVec2f(s, s);
  baseAngle = ofRandom(0, 360);
  turn = 0;
  turnAmount = ofRandom(turnMin, turnMax);
  radius = picture != nullptr ? picture->getInnerRadius() * s : 0;
  // Keeping one radius from each edge places the whole circle used for hit tests inside the
  // window.
  home.x = ofRandom(radius, window->x - radius);
  home.y = ofRandom(radius, window->y - radius);
  current = home;
  active = true;
  present = true;
}

// Extends the line from (x, y) through home to one radius beyond an edge. The larger of dx and dy
// picks the edge, and the other coordinate is not clamped. With home (400, 300), point (300, 250),
// W = 1000 and r = 20, dx is 100 and dy 50, so the exit is x = 1020, y = 300 + 50 * 620 / 100 =
// 610.
ofVec2f FleeParticle::getExitPoint(float x, float y) const {
  const float dx = home.x - x, dy = home.y - y;
  const float r = radius, W = window->x, H = window->y;
  // Handled first because dx divides below. A point exactly on home also ends here and gives the
  // nearer of the top and bottom edges.
  if (dx == 0) return {home.x, home.y <= H / 2 ? -r : H + r};
  if (dy == 0) return {home.x <= W / 2 ? -r : W + r, home.y};
  if (std::fabs(dx) == std::fabs(dy)) return {dx < 0 ? -r : W + r, dy < 0 ? -r : H + r};
  if (std::fabs(dx) > std::fabs(dy)) {
    const float ex = dx < 0 ? -r : W + r;
    return {ex, home.y + dy * (ex - home.x) / dx};
  }
  const float ey = dy < 0 ? -r : H + r;
  return {home.x + dx * (ey - home.y) / dy, ey};
}

void FleeParticle::startFlight(float x, float y) {
  exitPoint = getExitPoint(x, y);
  ofVec2f d = exitPoint - home;
  const float distance = d.length();
  // An exit point equal to home has no direction, and normalising it would divide by zero.
  direction = distance > 0 ? d / distance : ofVec2f(0, 0);
  const float T = *timeToLeave;
  // A flight of no time has no acceleration: the particle is gone at once.
  flightAcceleration = T > 0 ? flightFactor(variant) * distance / (T * T) : 0;
  moving = true;
  state = 0;
  startTime = now();
  current = home;
}

// The test uses home, not the current position, and a particle in any phase of its cycle ignores
// further hits until it has landed.
bool FleeParticle::fleeFrom(float x, float y, float reach) {
  if (moving) return false;
  if (home.distance(ofVec2f(x, y)) > radius + reach) return false;
  startFlight(x, y);
  return true;
}

// State 0 flies out, 1 waits out of sight, 2 flies back, and each change restarts the clock. Only
// landing clears moving, which lets fleeFrom start the next flight.
void FleeParticle::update() {
  if (!active || !moving) return;
  const float t = now() - startTime;
  const float T = *timeToLeave;
  const bool second = variant == FleeVariant::GuessSound;
  if (state == 0) {
    if (t >= T) {
      if (!second) current = exitPoint;
      startTime = now();
      state = 1;
    } else {
      // Speed grows from zero: halfway through the time, a quarter of the path is done, while the
      // turn, being linear, is half done. Here t is below T, so T cannot be zero in the division.
      current = home + direction * (flightAcceleration * t * t / 2);
      turn = t * turnAmount / T;
      if (second) present = false;
    }
  } else if (state == 1) {
    // A blocked particle stays in state 1 however long it waits, until returnAll or resetAll moves
    // it on.
    if (t >= *timeToReturn && !(second && returnBlocked)) {
      startTime = now();
      state = 2;
    }
  } else if (state == 2) {
    if (t >= T) {
      current = home;
      turn = 0;
      moving = false;
      if (second) present = true;
    } else {
      // Starts at the far end of the outward flight and reaches home at t = T, speeding up on the
      // way. At half the time, three quarters of the path still remain.
      current = home + direction * (flightAcceleration * (T * T - t * t) / 2);
      turn = (1 - t / T) * turnAmount;
      if (second) present = true;
    }
  }
}

void FleeParticle::draw(float alpha) {
  if (!active || state == 1 || image == nullptr) return;
  const ofVec2f& p = moving ? current : home;
  image->draw(p.x, p.y, scale.x, scale.y, alpha, baseAngle + turn);
}

ofxFleeParticles::ofxFleeParticles(FleeVariant v) : variant(v) {}

bool ofxFleeParticles::setup(const std::string& settingsPath) { return setup(settingsPath, std::string()); }

bool ofxFleeParticles::setup(const std::string& settingsPath, const std::string& imagesPath) {
  if (variant == FleeVariant::GuessSound) {
    // Particles go before the pictures they point into.
    particles.clear();
    images.clear();
  }
  if (loadXml(settingsPath, imagesPath)) {
    loaded = true;
    return true;
  }
  std::cout << "ofxFleeParticles: сбой при чтении файла настроек" << std::endl;
  // loadXml fails before it changes any member, so after a failed reload the result tells whether
  // an earlier setup succeeded.
  return loaded;
}

bool ofxFleeParticles::loadXml(const std::string& settingsPath, const std::string& imagesPath) {
  ofxXmlSettings xml;
  if (!xml.loadFile(settingsPath)) {
    std::cout << "ofxFleeParticles:load_xml: невозможно открыть указанный файл настроек ( " << settingsPath << " )"
              << std::endl;
    return false;
  }
  xml.pushTag("ofxFleeParticles");
  std::string folder = xml.getValue("particles:path_to_images", std::string(" "));
  if (variant == FleeVariant::GuessSound) {
    if (!imagesPath.empty()) folder = imagesPath;
    std::cout << " SSS " << folder << std::endl;
  }
  ImageSet set;
  if (!set.load(folder, true)) {
    std::cout << "ofxFleeParticles:load_xml: по указанному пути ( " << folder << " ) нет подходящих изображений"
              << std::endl;
    xml.popTag();
    return false;
  }
  if (settingInt(xml, "window:use_this_resolution", 0) == 1) {
    windowSize =
        ofVec2f(static_cast<float>(settingInt(xml, "window:x", 0)), static_cast<float>(settingInt(xml, "window:y", 0)));
  } else {
    windowSize = ofVec2f(static_cast<float>(ofGetWidth()), static_cast<float>(ofGetHeight()));
  }
  mouseEnabled = settingInt(xml, "mouse:enable", 0) != 0;
  drawMouse = settingInt(xml, "particles:draw_blobs", 0) != 0;
  mouseRadius = static_cast<float>(settingValue(xml, "mouse:radius", 0.0));
  const int count = settingInt(xml, "particles:count", 0, -kMaxFleeParticles, kMaxFleeParticles);
  const float width = static_cast<float>(settingValue(xml, "particles:width", 0.0));
  const float widthMin = static_cast<float>(settingValue(xml, "particles:random_width_min", 0.0));
  const float widthMax = static_cast<float>(settingValue(xml, "particles:random_width_max", 0.0));
  const float turnValue = static_cast<float>(settingInt(xml, "particles:turn_angle:value", 0));
  const float turnMax = static_cast<float>(settingValue(xml, "particles:turn_angle:random:max", 0.0));
  const float turnMin = static_cast<float>(settingValue(xml, "particles:turn_angle:random:min", 0.0));
  timeToLeave = static_cast<float>(settingValue(xml, "particles:time_to_leave", 0.0));
  returnBlocked = variant == FleeVariant::GuessSound && settingInt(xml, "particles:return_blocked", 0) != 0;
  timeToReturn = static_cast<float>(settingValue(xml, "particles:time_to_return", 0.0));
  (void)xml.getValue("svg:use_svg", 0);
  showFps = settingInt(xml, "fps:show", 0) != 0;
  particleCount = count > 0 ? static_cast<unsigned>(count) : 0;

  // The pictures are set before any particle points into them and never
  // reallocated afterwards (a new setup starts with no particles).
  particles.clear();
  images = set.images;

  std::vector<FleeParticle> made;
  made.reserve(particleCount);
  for (unsigned i = 0; i < particleCount; ++i) {
    auto k = static_cast<std::size_t>(ofRandom(0, static_cast<float>(images.size())));
    // Guards against the random float coming out equal to the upper limit, which would index past
    // the end.
    if (k >= images.size()) k = images.size() - 1;
    FleeParticle particle;
    particle.variant = variant;
    particle.timeToLeave = &timeToLeave;
    particle.timeToReturn = &timeToReturn;
    particle.returnBlocked = returnBlocked;
    particle.init(&images[k], &windowSize, width, widthMin, widthMax, turnValue * turnMin, turnValue * turnMax);
    made.push_back(particle);
  }
  particles.reserve(made.size());
  // Moves the particles over in random order, which becomes their drawing order. Copying them is
  // harmless to their pointers, which lead to members of this object and not to other particles.
  while (!made.empty()) {
    std::size_t k;
    do {
      k = static_cast<std::size_t>(ofRandom(0, static_cast<float>(made.size())));
    } while (k == made.size());
    particles.push_back(made[k]);
    made.erase(made.begin() + static_cast<std::ptrdiff_t>(k));
  }
  presentCount = variant == FleeVariant::GuessSound ? particleCount : 0;
  xml.popTag();
  return true;
}

void ofxFleeParticles::update(blobTracker* tracker) {
  if (!loaded) return;
  if (tracker != nullptr) {
    const bool second = variant == FleeVariant::GuessSound;
    const float sx = second ? 1920.0f : static_cast<float>(ofGetScreenWidth());
    const float sy = second ? 1080.0f : static_cast<float>(ofGetScreenHeight());
    for (const TrackedBlob& tracked : tracker->getBlobs()) {
      const ofVec2f centre(tracked.blob.centroid.x * sx, tracked.blob.centroid.y * sy);
      float reach = 0;
      for (const auto& point : tracked.blob.pts) {
        // The blob counts as a circle around its centroid reaching its farthest contour point. On
        // a 1920 wide area, a centroid at x = 0.5 and a point level with it at 0.55 give a reach
        // of 96 pixels.
        reach = std::max(reach, centre.distance(ofVec2f(point.x * sx, point.y * sy)));
      }
      for (FleeParticle& particle : particles) particle.fleeFrom(centre.x, centre.y, reach);
    }
  }
  // An x of -1 means no mouse point; releaseMouse sets it.
  if (mouseEnabled && mousePoint.x != -1) {
    for (FleeParticle& particle : particles) particle.fleeFrom(mousePoint.x, mousePoint.y, mouseRadius);
  }
  unsigned present = 0;
  for (FleeParticle& particle : particles) {
    particle.update();
    if (particle.present) ++present;
  }
  if (variant == FleeVariant::GuessSound) presentCount = present;
}

void ofxFleeParticles::draw(float alpha) {
  if (!loaded) return;
  for (FleeParticle& particle : particles) particle.draw(alpha);
  if (drawMouse) {
    ofPushStyle();
    ofEnableAlphaBlending();
    ofSetColor(0, 255, 0, 128);
    if (mouseEnabled && mousePoint.x != -1) {
      ofFill();
      ofDrawCircle(mousePoint.x, mousePoint.y, mouseRadius);
    }
    ofSetColor(255, 255, 255, 255);
    ofDisableAlphaBlending();
    ofPopStyle();
  }
  if (showFps) ofDrawBitmapString("fps: " + std::to_string(ofGetFrameRate()), 50, 50);
}

void ofxFleeParticles::setMousePoint(float x, float y) {
  if (loaded && mouseEnabled) mousePoint = ofVec2f(x, y);
}

void ofxFleeParticles::releaseMouse() {
  if (loaded && mouseEnabled) mousePoint = ofVec2f(-1, -1);
}

// Unlike fleeFrom, this measures from the current position, so it follows particles in flight.
bool ofxFleeParticles::touchesParticle(float x, float y, float reach) const {
  for (const FleeParticle& particle : particles) {
    if (particle.current.distance(ofVec2f(x, y)) <= particle.radius + reach) return true;
  }
  return false;
}

// Flights start as if touched at the top left corner; particles already moving keep their course.
// The count of those present follows at the next update.
void ofxFleeParticles::scatterAll() {
  if (variant != FleeVariant::GuessSound) return;
  for (FleeParticle& particle : particles) {
    particle.present = false;
    if (!particle.moving) particle.startFlight(0, 0);
  }
}

// Works on blocked particles too. One still flying out begins its return from the far end, since
// its position depends on state and time alone. For one at rest the state has no effect, as update
// skips it and startFlight sets it anew.
void ofxFleeParticles::returnAll() {
  if (variant != FleeVariant::GuessSound) return;
  for (FleeParticle& particle : particles) {
    particle.state = 2;
    particle.startTime = ofGetElapsedTimef();
  }
}

void ofxFleeParticles::resetAll() {
  if (variant != FleeVariant::GuessSound) return;
  for (FleeParticle& particle : particles) {
    particle.current = particle.home;
    particle.moving = false;
    particle.state = 0;
    particle.present = true;
  }
}

}  // namespace effects
