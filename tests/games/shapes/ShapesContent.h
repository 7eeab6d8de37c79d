#pragma once
// The generated sample content every test of this folder runs on: one
// test program, so one data folder holding the games of all its fixtures
// (make-sample-content --games takes them separated by commas). A game whose
// tests join the folder adds its type here.

#include <gtest/gtest.h>

#include "tests/support/SampleContent.h"

namespace shapes_test {

inline ::testing::Environment* const content =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("amusing_shapes,buttons,right_place_game"));

}  // namespace shapes_test
