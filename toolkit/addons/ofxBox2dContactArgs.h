#pragma once
// What a contact event carries: the two touching fixtures and their kinds.
//
// Kinds are either circle or polygon. Everything that is not a circle (convex
// polygons, the edges of the bounds walls and of open outlines, chains)
// counts as a polygon, and a polygon always comes first when it meets a
// circle, so listeners can test "polygon against circle" whatever Box2D
// shape carries the outline.

#include <box2d/box2d.h>

class ofxBox2dBaseShape;

struct ofxBox2dContactArgs {
  b2Fixture* a = nullptr;
  b2Fixture* b = nullptr;
  b2Shape::Type aType = b2Shape::e_polygon;  // e_circle or e_polygon only
  b2Shape::Type bType = b2Shape::e_polygon;

  // e_circle for circles, e_polygon for every other shape.
  static b2Shape::Type kindOf(const b2Fixture* fixture);
  // The wrapper shape owning the fixture's body; null for the bounds walls
  // and for bodies made directly with Box2D.
  static ofxBox2dBaseShape* shapeOf(const b2Fixture* fixture);

  ofxBox2dBaseShape* shapeA() const { return shapeOf(a); }
  ofxBox2dBaseShape* shapeB() const { return shapeOf(b); }
};
