#pragma once
// One drawable of the board scene (the table, the board plane or a piece):
// its GL names, where it stands, its colour, and its closed-form motion.
//
// A BoardMesh is a plain record. The GL names (vertex array, buffers,
// texture) belong to whoever loaded the mesh (the scene's model cache, or the
// scene itself for the table and the plane); copies share the names and never
// delete them, so a piece is a cheap copy of its kind's cached mesh.
//
// Motions take one second whatever their length: slideTo moves along the
// straight line, jumpTo along a parabola that reaches `height` above the line
// half-way. The position is a function of the elapsed time since the motion
// started (the loop clock), so frames of any length give the right place.
// A "turned" mesh (a second player's knight or bishop) is drawn rotated by
// pi about the vertical axis; it stays turned through every motion and
// placement.

#include "boardgames/scene3d/Matrix4.h"
#include "ofVec3f.h"

#include <cstdint>

namespace boardgames {

struct BoardMesh {
  // GL names, 0 = none.
  uint32_t positionBuffer = 0;
  uint32_t normalBuffer = 0;
  uint32_t texCoordBuffer = 0;
  uint32_t vertexArray = 0;
  uint32_t texture = 0;
  int vertexCount = 0;  // three per triangle

  Matrix4 model;
  ofVec3f colour{1, 1, 1};
  bool textured = false;
  // The box around the vertices in the mesh's own space; hasBounds false
  // for a mesh without vertices.
  ofVec3f boundsMin, boundsMax;
  bool hasBounds = false;

  // Motion.
  bool sliding = false;
  bool jumping = false;
  float arcA = 0, arcB = 0;  // height added at distance s: arcA s^2 + arcB s
  float pathLength = 0;
  ofVec3f current;       // where the motion started
  ofVec3f target;        // where it ends
  ofVec3f direction;     // unit vector from current to target (zero for no length)
  double startTime = 0;  // loop-clock seconds
  Matrix4 startMatrix;   // translation to `current`
  bool turned = false;

  bool isMoving() const { return sliding || jumping; }
  // The point (0, 0, 0) of the model, where the mesh stands now.
  ofVec3f position() const { return model.translationPart(); }

  // Stands the mesh at p (turned meshes stay turned); current and target = p.
  void setPosition(const ofVec3f& p);
  // Ends any motion where the mesh started it: no path, flags off.
  void stopMotion();
  void slideTo(float x, float y, float z);
  void jumpTo(float x, float y, float z, float height);
  // Advances a running motion to the loop clock's time; at one second the
  // mesh stands at the target and the motion ends.
  void updateMotion();
  // model = model x rotation by pi about (0, 1, 0); turned = true.
  void turnAround();

  // How far a running motion may still take the mesh: `shift` from where it
  // stands now to its target and `lift`, the most a jump rises above or
  // sinks below the line between them (0 for none).
  void remainingPath(ofVec3f& shift, float& lift) const;

  // A copy for a new piece of the same kind: the GL names, vertex count,
  // bounds and textured flag, with an identity model, no motion and the
  // given colour.
  BoardMesh copyForPiece(const ofVec3f& pieceColour) const;

 private:
  void startMotion(float x, float y, float z);
};

}  // namespace boardgames
