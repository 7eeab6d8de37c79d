#pragma once
// Ground for the state-machine tests of a scripted lesson: the lesson set up
// on its game's scene and stepped each frame, every ended script name
// recorded (with an optional hook that runs after the lesson's own handler),
// the stage buttons' switch, the end panel's big next button and board cells
// as scene points.

#include "LessonTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lesson_test {

template <class Lesson>
class ScriptedLessonFixture : public SceneFixture {
 protected:
  // `stageLine` is the lesson's console text before the stage number
  // ("LearnTask_10::setupStage "), `card` its card name.
  ScriptedLessonFixture(std::string scenePath, std::string card, std::string stageLine)
      : SceneFixture(std::move(scenePath)), cardName(std::move(card)), stagePrefix(std::move(stageLine)) {}

  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    lesson = std::make_unique<Lesson>();
    ofAddListener(lesson->scriptPlayer.endEvent, this, &ScriptedLessonFixture::onEnd);
    ::testing::internal::CaptureStdout();
    lesson->setup(scene.get(), cardName, L"");
    EXPECT_NE(::testing::internal::GetCapturedStdout().find(stagePrefix + "0\n"), std::string::npos);
    perFrame = [this] { lesson->update(); };
  }
  void TearDown() override {
    if (lesson) ofRemoveListener(lesson->scriptPlayer.endEvent, this, &ScriptedLessonFixture::onEnd);
  }
  void onEnd(Animation& animation) {
    ended.push_back(animation.name);
    if (onEndHook) onEndHook(animation.name);
  }

  // Stops the running stage and starts another, as the stage buttons do.
  void switchTo(int stage, bool entry = false) {
    lesson->resetStage(lesson->stage);
    lesson->stage = stage;
    ::testing::internal::CaptureStdout();
    lesson->setupStage(stage, entry);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), stagePrefix + std::to_string(stage) + "\n");
  }
  // The end panel's big next button, as the child taps it.
  void nextFromEndPanel(int stage) {
    ofxInteractiveObject* next = object("learn", "next_stage_big_btn");
    ASSERT_TRUE(until([&] { return next->getScale().x == 1; }));
    const ofVec2f p = centre("learn", "next_stage_big_btn");
    ::testing::internal::CaptureStdout();
    lesson->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    lesson->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    const bool closed = until([&] { return !lesson->endPanelOpen; });
    const std::string said = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(closed);
    EXPECT_EQ(lesson->stage, stage);
    EXPECT_NE(said.find(stagePrefix + std::to_string(stage) + "\n"), std::string::npos) << said;
  }

  // The scene point in the middle of a board cell.
  ofVec2f cellPoint(float column, float row) const {
    const auto& board = *lesson->board;
    return ofVec2f(board.x + (column + 0.5f) * board.cellWidth, board.y + (row + 0.5f) * board.cellHeight);
  }
  // Press at one scene point, drag through the middle to another, release there.
  void pressDragRelease(const ofVec2f& from, const ofVec2f& to) {
    lesson->mousePressed(static_cast<int>(from.x), static_cast<int>(from.y), 0);
    const ofVec2f middle = (from + to) / 2;
    lesson->mouseDragged(static_cast<int>(middle.x), static_cast<int>(middle.y), 0);
    lesson->mouseDragged(static_cast<int>(to.x), static_cast<int>(to.y), 0);
    lesson->mouseReleased(static_cast<int>(to.x), static_cast<int>(to.y), 0);
  }
  // Running records of that script name.
  int running(const std::string& name) {
    const auto& records = lesson->scriptPlayer.getAnimations();
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&](const Animation& a) { return a.name == name; }));
  }
  int endedCount(const std::string& name) const {
    return static_cast<int>(std::count(ended.begin(), ended.end(), name));
  }

  std::string cardName;
  std::string stagePrefix;
  std::unique_ptr<Lesson> lesson;
  std::vector<std::string> ended;
  std::function<void(const std::string&)> onEndHook;
};

}  // namespace lesson_test
