/*
 * Sorts fixtures into circle or polygon, null counting as polygon, and finds a fixture's shape
 * through the tag createBody() stores.
 */
#include "ofxBox2dContactArgs.h"

b2Shape::Type ofxBox2dContactArgs::kindOf(const b2Fixture* fixture) {
  if (fixture && fixture->GetType() == b2Shape::e_circle) return b2Shape::e_circle;
  return b2Shape::e_polygon;
}

ofxBox2dBaseShape* ofxBox2dContactArgs::shapeOf(const b2Fixture* fixture) {
  if (!fixture) return nullptr;
  return reinterpret_cast<ofxBox2dBaseShape*>(const_cast<b2Body*>(fixture->GetBody())->GetUserData().pointer);
}
