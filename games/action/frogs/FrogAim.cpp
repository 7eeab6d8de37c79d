/*
 * Lays out and draws a dotted ring and a dotted line. set stores the two ends and the mode, ease
 * moves the radius toward the mode's goal and refreshes delta, and dots computes the centres from
 * those fields. delta changes only in ease, so a new aim needs an ease before dots can follow it.
 */
#include "games/action/frogs/FrogAim.h"

#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"

#include <cmath>

#include "ofGraphics.h"
#include "ofMath.h"

namespace action::frogs {

void FrogAim::set(float endX, float endY, float startX, float startY, FrogAimMode newMode) {
  end = ofVec2f(endX, endY);
  start = ofVec2f(startX, startY);
  mode = newMode;
}

// The radius only nears its goal, hence the half-unit margin; the end can be compared exactly
// because ease snaps it onto the start.
bool FrogAim::settled() const {
  switch (mode) {
    case FrogAimMode::None:
      return radius < 0.5f && end == start;
    case FrogAimMode::OnLeaf:
      return std::fabs(radius - 100.0f) < 0.5f;
    case FrogAimMode::Free:
      return std::fabs(radius - 50.0f) < 0.5f;
  }
  return true;
}

void FrogAim::ease() {
  delta = end - start;
  switch (mode) {
    case FrogAimMode::None:
      // Each step leaves 80 % of the distance: 200 shrinks to 160, 128, 102.4, 81.9 and 65.5, and
      // the next step snaps to the frog.
      if (delta.length() > 80) {
        end = ofVec2f(ofLerp(end.x, start.x, 0.2f), ofLerp(end.y, start.y, 0.2f));
      } else {
        end = start;
      }
      radius = ofLerp(radius, 0, 0.2f);
      break;
    case FrogAimMode::OnLeaf:
      radius = ofLerp(radius, 100, 0.1f);
      break;
    case FrogAimMode::Free:
      radius = ofLerp(radius, 50, 0.1f);
      break;
  }
}

std::vector<ofVec2f> FrogAim::layout() {
  ease();
  return dots();
}

std::vector<ofVec2f> FrogAim::dots() const {
  std::vector<ofVec2f> out;

  // The ring, from the point facing away from the frog both ways round.
  const float n = radius * 2.0f * static_cast<float>(M_PI) / kDotSpacing - 1.0f;
  // A ring too small for its spacing gets no dots, which also keeps the division below from
  // meeting zero. Radius 50 gives n = 18.6, so i runs from 0 to 9 and 20 dots come out.
  if (n / 2 > 0) {
    const float step = 360.0f / n;
    const float dir = static_cast<float>(std::atan2(-10.0 * delta.y, 10.0 * delta.x) * 180.0 / M_PI);
    for (int i = 0; i < n / 2; ++i) {
      // Both angles are equal at i = 0, so the first two dots lie on each other.
      for (float a : {i * step - dir, -dir - i * step}) {
        const float radians = a * static_cast<float>(M_PI) / 180.0f;
        out.emplace_back(end.x + radius * std::cos(radians), end.y + radius * std::sin(radians));
      }
    }
  }
  ringDots = out.size();

  // The line from the frog to the ring; none when the end is on the frog.
  const float len = delta.length();
  if (len > 0) {
    // Shortens the line to end on the ring: length 200 and radius 50 leave 150. If the ring
    // encloses the frog the factor is negative and the line runs backwards to the ring.
    const ofVec2f g = delta * (1.0f - radius / len);
    const float m = g.length() / kDotSpacing;
    for (int j = 0; j < m; ++j) out.push_back(start + g * (static_cast<float>(j) / m));
  }
  return out;
}

void FrogAim::draw(FrogsPicture& picture) const {
  // Must run before ringDots is read below, since dots() sets it.
  const std::vector<ofVec2f> centres = dots();
  if (centres.empty()) return;
  // The dots' box, with a margin for their antialiased edges.
  ofRectangle box(centres[0], 0, 0);
  for (const ofVec2f& c : centres) box.growToInclude(c);
  box = scene::growBox(box, kDotRadius + ofxInteractive::kEdgeMargin);
  picture.shape(this, box,
                {start.x, start.y, end.x, end.y, delta.x, delta.y, radius, static_cast<float>(ringDots),
                 static_cast<float>(centres.size())});
  // The shape has been handed over by now, so it is listed even when nothing is painted.
  if (!picture.drawing()) return;
  ofFill();
  for (std::size_t i = 0; i < centres.size(); ++i) {
    if (i == ringDots) ofSetColor(255, 255, 255, 255);
    ofDrawCircle(centres[i].x, centres[i].y, kDotRadius);
  }
  // Without line dots the loop never reaches the switch to white; this leaves the same colour
  // behind either way.
  if (ringDots == centres.size()) ofSetColor(255, 255, 255, 255);
}

}  // namespace action::frogs
