#pragma once
// Shared by the menu and panel tests: the sample data folder written once per
// test program by the project's content generator, and small helpers to
// drive a screen with the stepped clock.

#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

extern char** environ;

namespace menu_test {

// Writes the sample content into a fresh temporary folder and makes it the
// data folder; removes it at the end of the program.
class SampleContent : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* build = std::getenv("TESMIRA_BINARY_DIR");
    std::string generator = std::string(build ? build : TESMIRA_BINARY_DIR) + "/bin/make-sample-content";
    ASSERT_TRUE(std::filesystem::exists(generator)) << generator << " is missing: build make-sample-content first";
    char pattern[] = "/tmp/tesmira-menu-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::string folder = root_ + "/data";
    char* argv[] = {generator.data(), folder.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, generator.c_str(), nullptr, nullptr, argv, environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "make-sample-content failed";
    ofSetDataPathRoot(folder + "/");
  }
  void TearDown() override {
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }

 private:
  std::string root_;
};

inline ::testing::Environment* const kSampleContent = ::testing::AddGlobalTestEnvironment(new SampleContent);

// Calls update until the scene has loaded; the loader thread reads in real
// time while the stepped clock stands still.
inline bool loadFully(ofxInteractive& scene, const std::function<void()>& update) {
  for (int i = 0; i < 20000 && !scene.isLoaded(); ++i) {
    update();
    if (!scene.isLoaded()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return scene.isLoaded();
}

// Scene point in the middle of an object's picture, as drawn in its layer.
inline ofVec2f centreOf(ofxInteractiveLayer& layer, ofxInteractiveObject& object) {
  ofVec3f p = object.getPosition() + layer.getPosition();
  return ofVec2f(p.x + object.getSize().x / 2, p.y + object.getSize().y / 2);
}

}  // namespace menu_test
