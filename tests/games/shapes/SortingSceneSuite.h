#pragma once
// A suite of tests of the sorting games (buttons, right place) over one scene
// of the sample content, loaded once for all of them:
//
//   class MyTest : public shapes_test::SortingSceneSuite<MyTest> {
//    public:
//     static constexpr const char* kScene = "Buttons\\game.xml";
//   };
//
// Tests reach the loaded scene as scene_.

#include <gtest/gtest.h>

#include "scene/ofxInteractive.h"
#include "tests/games/shapes/ShapesContent.h"

namespace shapes_test {

template <class Suite>
class SortingSceneSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scene_ = new ofxInteractive();
    scene_->load(Suite::kScene);
    ASSERT_TRUE(loadScene(*scene_));
  }
  static void TearDownTestSuite() {
    delete scene_;
    scene_ = nullptr;
  }

  static inline ofxInteractive* scene_ = nullptr;
};

}  // namespace shapes_test
