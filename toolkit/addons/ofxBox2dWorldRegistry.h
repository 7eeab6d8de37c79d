#pragma once
// Lets shapes outlive their world safely: each live world is registered with
// a weak reference, so a shape whose world has gone drops its body pointer
// instead of touching freed memory.

#include <box2d/box2d.h>

#include <memory>

void ofxBox2dRegisterWorld(const std::shared_ptr<b2World>& world);
void ofxBox2dUnregisterWorld(b2World* world);
// The registered world behind a raw pointer; empty when it is not (or no
// longer) a world of an ofxBox2d.
std::weak_ptr<b2World> ofxBox2dFindWorld(b2World* world);

// Bodies whose shapes were destroyed while their world was stepping (from a
// contact listener); the world's owner destroys them right after the step.
void ofxBox2dDeferDestroy(b2World* world, b2Body* body);
void ofxBox2dDestroyDeferred(b2World* world);
