#pragma once
// The generated sample content every test of this folder runs on: one
// test program, so one data folder holding the games of all its fixtures
// (make-sample-content --games takes them separated by commas). A game whose
// tests join the folder adds its type here.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/SampleContent.h"

namespace shapes_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("amusing_shapes,buttons,right_place_game"));

// Updates the scene until its loader thread has read it, for as long as a
// loaded machine may need.
inline bool loadScene(ofxInteractive& scene) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (!scene.isLoaded() && std::chrono::steady_clock::now() < deadline) {
    scene.update();
    if (!scene.isLoaded()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return scene.isLoaded();
}

}  // namespace shapes_test
