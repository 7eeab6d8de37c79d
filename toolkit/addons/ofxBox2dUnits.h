#pragma once
// Box2D works in metres; the games work in pixels. 30 pixels make one metre.
// Positions, radii and vertices cross the wrapper in pixels; velocities and
// forces stay in Box2D's units (metres per second, newtons).

#include <box2d/box2d.h>

constexpr float OFX_BOX2D_SCALE = 30.0f;

inline float ofxBox2dToWorld(float pixels) { return pixels / OFX_BOX2D_SCALE; }
inline float ofxBox2dToPixels(float metres) { return metres * OFX_BOX2D_SCALE; }
inline b2Vec2 ofxBox2dToWorld(float x, float y) { return b2Vec2(x / OFX_BOX2D_SCALE, y / OFX_BOX2D_SCALE); }
