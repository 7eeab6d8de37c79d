#pragma once
// A suite of tests over one scene of the sample content, loaded once for all
// of them:
//
//   class MyTest : public test_support::SceneSuite<MyTest> {
//    public:
//     static constexpr const char* kScene = "Buttons\\game.xml";
//   };
//
// Tests reach the loaded scene as scene_.

#include <gtest/gtest.h>

#include "scene/ofxInteractive.h"
#include "tests/support/SampleContent.h"

namespace test_support {

template <class Suite>
class SceneSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scene_ = new ofxInteractive();
    scene_->load(Suite::kScene);
    ASSERT_TRUE(loadFully(*scene_));
  }
  static void TearDownTestSuite() {
    delete scene_;
    scene_ = nullptr;
  }

  static inline ofxInteractive* scene_ = nullptr;
};

}  // namespace test_support
