#pragma once
// The generated sample content of the paint screen (buttons, sound,
// animations, pictures, mask and water settings, the effect shaders) in a
// temporary folder for the whole test program.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace paint_test {

class PaintContent : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* build = std::getenv("TESMIRA_BINARY_DIR");
    const std::string generator = std::string(build ? build : TESMIRA_BINARY_DIR) + "/bin/make-sample-content";
    ASSERT_TRUE(std::filesystem::exists(generator)) << generator << " is missing";
    char pattern[] = "/tmp/tesmira-paint-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    folder_ = root_ + "/data";
    const std::string command = "'" + generator + "' '" + folder_ + "' --games paint >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << "make-sample-content failed";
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
