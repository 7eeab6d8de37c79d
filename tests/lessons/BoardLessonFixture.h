#pragma once
// A board lesson (chess lessons 1 to 3, checkers lessons 1 and 2) on the
// generated content of its game, driven frame by frame on the stepped clock:
// taps and drags at cell centres, the script's own timers, and a record of
// the console lines and of every template the player could not find.

#include "LessonTestSupport.h"
#include "lessons/core/LessonBase.h"
#include "ofLog.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace lesson_test {

// Keeps the lines the animation player logs.
class LogRecorder : public ofBaseLoggerChannel {
 public:
  void log(ofLogLevel, const std::string&, const std::string& message) override { lines.push_back(message); }
  std::vector<std::string> lines;
};

template <class Lesson>
class BoardLessonFixture : public SceneFixture {
 protected:
  static constexpr bool kCheckers = std::is_base_of<lessons::LearnTaskCheckers, Lesson>::value;

  BoardLessonFixture() : SceneFixture(kCheckers ? "Checkers/game.xml" : "Chess/game.xml") {}

  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    previousLogger = ofGetLoggerChannel();
    logs = std::make_shared<LogRecorder>();
    ofSetLoggerChannel(logs);
    previousOut = std::cout.rdbuf(console.rdbuf());
    lesson = std::make_unique<Lesson>();
    lesson->setup(scene.get(), "task", L"");
    lesson->showBoard();
    perFrame = [this] { lesson->update(); };
  }
  void TearDown() override {
    lesson.reset();
    if (previousOut != nullptr) std::cout.rdbuf(previousOut);
    if (previousLogger) ofSetLoggerChannel(previousLogger);
  }

  // The scene point in the middle of a cell (also beside the board).
  static ofVec2f cellPoint(float column, float row) {
    return ofVec2f(540 + (column + 0.5f) * 105.25f, 170 + (row + 0.5f) * 105.0f);
  }
  void tapCell(float column, float row) {
    ofVec2f p = cellPoint(column, row);
    lesson->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    lesson->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  // Press on one cell, drag in a few steps to a scene point, release there.
  void dragTo(float fromColumn, float fromRow, ofVec2f to) {
    ofVec2f from = cellPoint(fromColumn, fromRow);
    lesson->mousePressed(static_cast<int>(from.x), static_cast<int>(from.y), 0);
    for (int i = 1; i <= 4; ++i) {
      ofVec2f p = from + (to - from) * (i / 4.0f);
      lesson->mouseDragged(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    }
    lesson->mouseReleased(static_cast<int>(to.x), static_cast<int>(to.y), 0);
  }
  void dragCell(float fromColumn, float fromRow, float toColumn, float toRow) {
    dragTo(fromColumn, fromRow, cellPoint(toColumn, toRow));
  }
  // Changes stage as the control buttons do: reset, then set up.
  void goToStage(int stage) {
    lesson->resetStage(lesson->stage);
    lesson->stage = stage;
    lesson->setupStage(stage, false);
  }
  bool panelOpens(int maxFrames = 2400) {
    return until([this] { return lesson->endPanelOpen; }, maxFrames);
  }
  // Ends the script as a stage of the animation file would: an end event by name.
  void fireEnd(const std::string& name) {
    Animation record;
    record.name = name;
    ofNotifyEvent(lesson->scriptPlayer.endEvent, record);
  }
  size_t running(const std::string& name) {
    size_t n = 0;
    for (const Animation& a : lesson->scriptPlayer.getAnimations()) n += a.name == name ? 1 : 0;
    return n;
  }
  bool printed(const std::string& line) const { return console.str().find(line) != std::string::npos; }
  size_t printedCount(const std::string& line) const {
    size_t n = 0;
    const std::string text = console.str();
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  }
  std::vector<std::string> missingAnimations() const {
    std::vector<std::string> missing;
    for (const std::string& line : logs->lines) {
      if (line.find("Not found animation") != std::string::npos) missing.push_back(line);
    }
    return missing;
  }
  // The pieces not hidden.
  size_t presentPieces() const {
    size_t n = 0;
    for (const lessons::LessonPiece* piece : lesson->pieces) n += piece->isHidden() ? 0 : 1;
    return n;
  }
  // The number of marked cells (duplicates counted once).
  size_t markedCells() const {
    std::vector<ofVec2f> cells;
    for (const ofVec2f& c : lesson->board->markedCells) {
      if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
    }
    return cells.size();
  }

  std::unique_ptr<Lesson> lesson;
  std::ostringstream console;
  std::streambuf* previousOut = nullptr;
  std::shared_ptr<LogRecorder> logs;
  std::shared_ptr<ofBaseLoggerChannel> previousLogger;
};

}  // namespace lesson_test
