/*
 * Places a mesh and moves it along a line or an arc as a function of time. slideTo and jumpTo
 * record start, direction and clock time through startMotion; updateMotion, called once per frame,
 * then computes the model matrix from these values until one second has passed. The turn by pi is
 * applied again whenever the matrix is rebuilt.
 */
#include "boardgames/scene3d/BoardMesh.h"

#include "ofLoopClock.h"

#include <cmath>

namespace boardgames {

namespace {
constexpr float kPi = 3.14159265358979f;
const ofVec3f kUp(0, 1, 0);
double nowSeconds() { return ofLoopClock::get().getElapsedSeconds(); }
}  // namespace

void BoardMesh::setPosition(const ofVec3f& p) {
  model = translationMatrix(p);
  if (turned) model = rotateMatrix(model, kPi, kUp);
  current = p;
  target = p;
}

void BoardMesh::stopMotion() {
  pathLength = 0;
  sliding = false;
  jumping = false;
  startMatrix = translationMatrix(current);
}

void BoardMesh::startMotion(float x, float y, float z) {
  // Starts from where the mesh stands now, so a new motion may interrupt a running one without a
  // leap.
  current = model.transformPoint(ofVec3f(0, 0, 0));
  startMatrix = translationMatrix(current);
  target = ofVec3f(x, y, z);
  const ofVec3f path = target - current;
  pathLength = path.length();
  // A zero path would divide by zero; the mesh then stays in place until its second is over.
  direction = pathLength > 0 ? path / pathLength : ofVec3f(0, 0, 0);
  startTime = nowSeconds();
  arcA = arcB = 0;
}

void BoardMesh::slideTo(float x, float y, float z) {
  startMotion(x, y, z);
  sliding = true;
  jumping = false;
}

void BoardMesh::jumpTo(float x, float y, float z, float height) {
  startMotion(x, y, z);
  jumping = true;
  sliding = false;
  if (pathLength > 0) {
    // With length 10 and height 5, arcB is 2 and arcA is -0.2: the rise is 5 at s = 5 and back to
    // 0 at s = 10.
    arcB = 4 * height / pathLength;
    arcA = -4 * height / (pathLength * pathLength);
  }
}

void BoardMesh::updateMotion() {
  if (!isMoving()) return;
  const double t = nowSeconds() - startTime;
  const float s = float(t) * pathLength;
  if (s <= pathLength) {
    ofVec3f offset = direction * s;
    if (jumping) offset.y += arcA * s * s + arcB * s;
    // Built from startMatrix, not from the last model, so rounding errors do not add up over the
    // frames.
    model = translateMatrix(startMatrix, offset);
    if (turned) model = rotateMatrix(model, kPi, kUp);
  }
  if (t >= 1.0) {
    sliding = false;
    jumping = false;
    // Set exactly to the target, since a late frame may skip the end of the path.
    model = translationMatrix(target);
    if (turned) turnAround();
  }
}

void BoardMesh::remainingPath(ofVec3f& shift, float& lift) const {
  shift = ofVec3f(0, 0, 0);
  lift = 0;
  if (!isMoving()) return;
  shift = target - position();
  // The arc a s^2 + b s (a < 0) peaks at -b^2 / 4a.
  if (jumping && arcA < 0) lift = -arcB * arcB / (4 * arcA);
}

void BoardMesh::turnAround() {
  model = rotateMatrix(model, kPi, kUp);
  turned = true;
}

BoardMesh BoardMesh::copyForPiece(const ofVec3f& pieceColour) const {
  BoardMesh copy;
  copy.positionBuffer = positionBuffer;
  copy.normalBuffer = normalBuffer;
  copy.texCoordBuffer = texCoordBuffer;
  copy.vertexArray = vertexArray;
  copy.texture = texture;
  copy.vertexCount = vertexCount;
  copy.textured = textured;
  copy.boundsMin = boundsMin;
  copy.boundsMax = boundsMax;
  copy.hasBounds = hasBounds;
  copy.colour = pieceColour;
  return copy;
}

}  // namespace boardgames
