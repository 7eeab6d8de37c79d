#pragma once
// The menu tests' common ground: the generated chess and checkers content,
// "Chess/game.xml" loaded fully at 1920 x 1080 (window and design frame
// coincide), the stepped clock at 60 frames per second, taps at object
// centres and a recorder of the words a menu raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardgames/menus/MenuCore.h"
#include "ofEvents.h"
#include "tests/support/SampleContent.h"
#include "tests/support/SteppedSceneFixture.h"

namespace menu_test {

inline ::testing::Environment* const kSampleContent =
    ::testing::AddGlobalTestEnvironment(new test_support::SampleContent("chess,checkers"));

// Collects the words of a menu's actionEvent.
struct Words {
  explicit Words(ofEvent<std::string>& event) : event(event) { ofAddListener(event, this, &Words::on); }
  ~Words() { ofRemoveListener(event, this, &Words::on); }
  void on(std::string& word) { heard.push_back(word); }
  ofEvent<std::string>& event;
  std::vector<std::string> heard;
};

// Collects application messages ("exit").
struct Messages {
  Messages() { ofAddListener(ofEvents().messageEvent, this, &Messages::on); }
  ~Messages() { ofRemoveListener(ofEvents().messageEvent, this, &Messages::on); }
  void on(ofMessage& m) { heard.push_back(m.message); }
  std::vector<std::string> heard;
};

// "Chess/game.xml"; each frame updates the scene after the per-frame step.
class SceneFixture : public test_support::SteppedSceneFixture {
 protected:
  SceneFixture() : SteppedSceneFixture({"Chess/game.xml", 23, true, 600}) {}
  // Lets every running lerp (colours, positions) settle.
  void settle() { frames(90); }
};

}  // namespace menu_test
