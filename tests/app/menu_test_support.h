#pragma once
// Shared by the menu and panel tests: the generated sample data folder (see
// tests/support/SampleContent.h) and small helpers to drive a screen with the
// stepped clock.

#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace menu_test {

// The whole sample content (generated once per build; the lessons' tests
// include this too and need the board games' scenes), copied into a private
// data folder for the whole test program.
inline ::testing::Environment* const kSampleContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent());

using test_support::loadFully;

// Scene point in the middle of an object's picture, as drawn in its layer.
inline ofVec2f centreOf(ofxInteractiveLayer& layer, ofxInteractiveObject& object) {
  ofVec3f p = object.getPosition() + layer.getPosition();
  return ofVec2f(p.x + object.getSize().x / 2, p.y + object.getSize().y / 2);
}

}  // namespace menu_test
