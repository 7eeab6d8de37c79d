#pragma once
// The generated sample content of the paint screen (buttons, sound,
// animations, pictures, mask and water settings, the effect shaders) in a
// temporary folder for the whole test program: a copy of the content
// generated once per build (every case of the effects' test program runs in
// a process of its own and sets this up).

#include "tests/support/SampleContent.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace paint_test {

class PaintContent : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::filesystem::path shared = test_support::sharedSampleContent("paint");
    ASSERT_FALSE(shared.empty()) << "make-sample-content failed or is missing: " << test_support::generatorProgram();
    char pattern[] = "/tmp/tesmira-paint-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    folder_ = root_ + "/data";
    std::filesystem::copy(shared, folder_, std::filesystem::copy_options::recursive);
  }
  void TearDown() override {
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }
  // The data folder, with a trailing "/".
  static std::string folder() { return folder_ + "/"; }

 private:
  std::string root_;
  static inline std::string folder_;
};

inline ::testing::Environment* const kPaintContent = ::testing::AddGlobalTestEnvironment(new PaintContent);

}  // namespace paint_test
