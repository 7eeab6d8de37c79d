#pragma once
// A lesson with no script of its own, for the framework's tests and the test
// host: it records the stage calls and otherwise runs the shared bodies.

#include "lessons/core/LessonBase.h"
#include "lessons/core/LessonOperations.h"

#include <iostream>
#include <string>
#include <vector>

namespace lesson_test {

template <class Base>
class StubLesson : public Base {
 public:
  explicit StubLesson(int stages = 3) {
    this->stageCount = stages;
    ++live;
  }
  ~StubLesson() override { --live; }

  void setup(ofxInteractive* scene, const std::string& name, const std::wstring& description) override {
    Base::setup(scene, name, description);
    lessonName = name;
    std::cout << "StubLesson::setup " << name << std::endl;
    this->stage = 0;
    setupStage(0, false);
  }
  void update() override { lessons::lessonUpdate(*this); }
  void draw() override { lessons::lessonDraw(*this); }
  void mousePressed(int x, int y, int button) override { lessons::lessonMousePressed(*this, x, y, button); }
  void mouseDragged(int x, int y, int button) override { lessons::lessonMouseDragged(*this, x, y, button); }
  void mouseReleased(int x, int y, int button) override {
    Base::mouseReleased(x, y, button);
    releases.push_back({x, y});
  }
  void setupStage(int stage, bool entry) override {
    calls.push_back("setup " + std::to_string(stage) + (entry ? " repeat" : ""));
    std::cout << "StubLesson::setupStage " << stage << std::endl;
  }
  void resetStage(int stage) override { calls.push_back("reset " + std::to_string(stage)); }
  void repeatTask() override { ++repeats; }

  std::string lessonName;
  std::vector<std::string> calls;
  std::vector<std::pair<int, int>> releases;
  int repeats = 0;
  // Lessons of this kind not yet deleted.
  inline static int live = 0;
};

using ChessStub = StubLesson<lessons::LearnTask>;
using CheckersStub = StubLesson<lessons::LearnTaskCheckers>;

}  // namespace lesson_test
