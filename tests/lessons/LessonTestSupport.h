#pragma once
// The lesson tests' common ground: the sample content written once per test
// program, one game scene loaded fully, the stepped clock at 60 frames per
// second and helpers to tap scene objects. The screen is 1920 x 1080
// headless, so window and scene coordinates coincide.

#include "StubLesson.h"
#include "tests/support/SampleContent.h"
#include "tests/support/SteppedSceneFixture.h"

#include <string>

namespace lesson_test {

// The generated content of the two board games (their scenes carry the
// lessons' layers), copied for this test program.
inline ::testing::Environment* const kSampleContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers"));

class SceneFixture : public test_support::SteppedSceneFixture {
 protected:
  // The scene of "Chess/game.xml" (or the path given), loaded before each
  // test; the lesson's own step (perFrame) updates what it needs.
  explicit SceneFixture(std::string scenePath = "Chess/game.xml")
      : SteppedSceneFixture({std::move(scenePath), 17, false, 1200}) {}
};

}  // namespace lesson_test
