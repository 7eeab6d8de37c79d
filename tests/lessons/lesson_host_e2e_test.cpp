// The lesson host end to end under an X server: the chess chooser comes up
// in a window marked with the host's process id, a card starts a (stub)
// lesson, its exit button brings the tape back and the back button ends the
// host with exit code 0. Clicks go through xdotool at scene points fitted
// into the screen; the screen's pixels are read back from the X server.

#include "platform/process/ChildProcess.h"
#include "tests/support/SampleContent.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#undef None
#undef Bool
#undef Status

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// How long a step may take: software GL on two busy cores can take seconds
// a frame, and the tape is shown only once its scene has loaded.
constexpr std::chrono::seconds kPatience{120};

// The middles of a lesson's small next and exit buttons in the sample layout
// (tools/lessons/LessonContent.h: two rows of two left of the board).
constexpr float kNextX = 40 + 110, kNextY = 220 + 160 + 45;
constexpr float kExitX = 40 + 250 + 110, kExitY = 220 + 160 + 45;

int run(const std::string& command) { return std::system(command.c_str()); }

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class LessonHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // A server of its own (no display of the suite's needed): on the
    // suite's shared display other tests' windows and pointers take the
    // clicks.
    display = std::make_unique<test_support::XvfbDisplay>(1920, 1080);
    ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", display->name().c_str(), 1);
    char pattern[] = "/tmp/tesmira-lesson-host-XXXXXX";
    root = mkdtemp(pattern);
    const fs::path shared = test_support::sharedSampleContent("chess,checkers");
    ASSERT_FALSE(shared.empty()) << "make-sample-content failed";
    fs::copy(shared, root / "data", fs::copy_options::recursive);
  }
  void TearDown() override {
    if (host.isRunning()) host.end(500);
    display.reset();
    if (!root.empty()) fs::remove_all(root);
  }
  void start(const std::string& game) {
    // exec keeps the process id, so the window carries the id we know.
    ASSERT_TRUE(host.start("/bin/sh", {"-c", "exec '" + (test_support::buildFolder() / LESSON_HOST_IN_BUILD).string() + "' '" + (root / "data").string() +
                                                 "' " + game + " > '" + (root / "out.txt").string() + "' 2>&1"}));
    // xdotool, not the platform's lookup, which stays with the first display it used.
    const std::string search = "xdotool search --pid " + std::to_string(host.pid()) + " >/dev/null 2>&1";
    ASSERT_TRUE(waitFor([&] { return run(search) == 0; }, kPatience)) << output();
  }
  std::string output() const {
    std::ifstream in(root / "out.txt");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool printed(const std::string& line, size_t times = 1) const { return occurrences(output(), line) >= times; }
  // A click at a point of the 1920 x 1080 scene, fitted into the screen the
  // host's window covers.
  void clickScene(float sx, float sy) {
    Display* d = XOpenDisplay(nullptr);
    float w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
    XCloseDisplay(d);
    float scale = std::min(w / 1920, h / 1080);
    int x = int((w - 1920 * scale) / 2 + sx * scale), y = int((h - 1080 * scale) / 2 + sy * scale);
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1 >/dev/null 2>&1");
  }
  // Clicks until the host prints the line (the first clicks may come before
  // the target has finished appearing), for as long as the patience lasts.
  bool clickUntil(float sx, float sy, const std::string& line, size_t times = 1) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!printed(line, times) && std::chrono::steady_clock::now() < deadline) {
      clickScene(sx, sy);
      waitFor([&] { return printed(line, times); }, 5s);
    }
    return printed(line, times);
  }
  // Distinct colours on the host's screen (sampled).
  size_t screenColours() { return test_support::screenColours(); }

  std::unique_ptr<test_support::XvfbDisplay> display;
  fs::path root;
  ChildProcess host;
};

}  // namespace

TEST_F(LessonHost, ChessCardStartsALessonWhoseExitBringsTheTapeBackAndBackEndsTheHost) {
  start("chess");
  ASSERT_TRUE(waitFor([&] { return printed("onShowTape!!!"); }, kPatience)) << output();
  EXPECT_TRUE(printed("tasks.size() = 10"));
  // The fifth card (the pawn lesson): column 2, row 0 of the chess grid.
  ASSERT_TRUE(clickUntil(160 + 600 + 150, 180 + 135, "LearnTask_5::setupStage 0")) << output();
  EXPECT_TRUE(printed("RUN TASK! << task5"));
  // The lesson is drawn: board, tutor, controls.
  EXPECT_TRUE(waitFor([&] { return screenColours() > 12; }, kPatience));
  // The exit button: the tutor hides and the tape comes back.
  ASSERT_TRUE(clickUntil(kExitX, kExitY, "eventID = hidedRobot")) << output();
  ASSERT_TRUE(waitFor([&] { return printed("onShowTape!!!", 2); }, kPatience)) << output();
  // The back button ends the host.
  ASSERT_TRUE(clickUntil(40 + 60, 40 + 60, "menuEvent select_back_start_menu")) << output();
  ASSERT_TRUE(host.wait(30000)) << output();
  EXPECT_EQ(host.exitCode(), 0);
}

// The piece lessons through their cards: the board is drawn, the small next
// button moves on to the second stage, exit brings the tape back and back
// ends the host. Cards fill the grid column by column, two rows a column.
TEST_F(LessonHost, PieceLessonCardsShowTheBoardAndMoveOnToTheNextStage) {
  start("chess");
  ASSERT_TRUE(waitFor([&] { return printed("onShowTape!!!"); }, kPatience)) << output();
  struct Card {
    const char* name;
    int index;
    const char* stageLine;
  };
  const Card cards[] = {{"task4", 3, nullptr}, {"task8", 7, "LearnTask_8::setupStage 1"}};
  size_t round = 0;
  for (const Card& card : cards) {
    ++round;
    const float x = 160 + (card.index / 2) * 300 + 150, y = 180 + (card.index % 2) * 270 + 135;
    ASSERT_TRUE(clickUntil(x, y, std::string("RUN TASK! << ") + card.name)) << output();
    EXPECT_FALSE(printed(std::string("StubLesson::setup ") + card.name)) << "the lesson itself runs";
    EXPECT_TRUE(waitFor([&] { return screenColours() > 12; }, kPatience)) << card.name;
    ASSERT_TRUE(clickUntil(kNextX, kNextY, "next_stage_btn_click", round)) << output();
    if (card.stageLine != nullptr) {
      EXPECT_TRUE(waitFor([&] { return printed(card.stageLine); }, kPatience)) << output();
    }
    EXPECT_TRUE(waitFor([&] { return screenColours() > 12; }, kPatience)) << card.name;
    ASSERT_TRUE(clickUntil(kExitX, kExitY, "eventID = hidedRobot", round)) << output();
    ASSERT_TRUE(waitFor([&] { return printed("onShowTape!!!", round + 1); }, kPatience)) << output();
  }
  ASSERT_TRUE(clickUntil(40 + 60, 40 + 60, "menuEvent select_back_start_menu")) << output();
  ASSERT_TRUE(host.wait(30000)) << output();
  EXPECT_EQ(host.exitCode(), 0);
}

TEST_F(LessonHost, ChessCheckAndMateLessonRunsAndItsNextButtonStartsStageTwo) {
  start("chess");
  ASSERT_TRUE(waitFor([&] { return printed("onShowTape!!!"); }, kPatience)) << output();
  // The tenth card: column 4, row 1 of the chess grid.
  ASSERT_TRUE(clickUntil(160 + 4 * 300 + 150, 180 + 270 + 135, "LearnTask_10::setupStage 0")) << output();
  EXPECT_TRUE(printed("RUN TASK! << task10"));
  EXPECT_FALSE(printed("StubLesson::setup"));
  EXPECT_TRUE(waitFor([&] { return screenColours() > 12; }, kPatience));
  // The small next button starts the next stage.
  ASSERT_TRUE(clickUntil(kNextX, kNextY, "LearnTask_10::setupStage 1")) << output();
  ASSERT_TRUE(clickUntil(kExitX, kExitY, "eventID = hidedRobot")) << output();
  ASSERT_TRUE(waitFor([&] { return printed("onShowTape!!!", 2); }, kPatience)) << output();
  ASSERT_TRUE(clickUntil(40 + 60, 40 + 60, "menuEvent select_back_start_menu")) << output();
  ASSERT_TRUE(host.wait(30000)) << output();
  EXPECT_EQ(host.exitCode(), 0);
}

namespace {

// A shipped board lesson end to end: its card starts it, the board is drawn,
// the small next button starts the next stage (or, for a first stage that
// ends by itself, the end panel's big next button), exit brings the tape
// back and back ends the host.
struct ShippedLesson {
  const char* game;
  float cardX, cardY;  // the card's middle in the scene
  const char* firstStage;
  const char* secondStage;
  const char* tapeLine = nullptr;  // the tape's line for the card, where it writes one
  // The first stage is a demonstration that ends with the end panel, which
  // then takes the taps: its big next button goes on.
  bool endsByItself = false;
};

class ShippedLessonHost : public LessonHost, public ::testing::WithParamInterface<ShippedLesson> {};

}  // namespace

TEST_P(ShippedLessonHost, ShowsItsBoardGoesToTheNextStageAndLeaves) {
  const ShippedLesson& lesson = GetParam();
  start(lesson.game);
  ASSERT_TRUE(waitFor([&] { return printed("onShowTape!!!"); }, kPatience)) << output();
  ASSERT_TRUE(clickUntil(lesson.cardX, lesson.cardY, lesson.firstStage)) << output();
  if (lesson.tapeLine != nullptr) {
    EXPECT_TRUE(printed(lesson.tapeLine)) << output();
  }
  EXPECT_FALSE(printed("StubLesson::setup"));
  EXPECT_TRUE(waitFor([&] { return screenColours() > 12; }, kPatience));
  if (lesson.endsByItself) {
    ASSERT_TRUE(waitFor([&] { return printed("show_end_task_bgr"); }, kPatience)) << output();
    ASSERT_TRUE(clickUntil(1000 + 180, 440 + 100, lesson.secondStage)) << output();
  } else {
    // The small next button.
    ASSERT_TRUE(clickUntil(kNextX, kNextY, lesson.secondStage)) << output();
  }
  ASSERT_TRUE(clickUntil(kExitX, kExitY, "eventID = hidedRobot")) << output();
  ASSERT_TRUE(waitFor([&] { return printed("onShowTape!!!", 2); }, kPatience)) << output();
  ASSERT_TRUE(clickUntil(40 + 60, 40 + 60, "menuEvent select_back_start_menu")) << output();
  ASSERT_TRUE(host.wait(30000)) << output();
  EXPECT_EQ(host.exitCode(), 0);
  EXPECT_EQ(output().find("Not found animation"), std::string::npos) << output();
}

// Chess cards fill the grid column by column (300 x 270 cells from (160, 180));
// checkers cards stand in one row (500 x 270 cells from (260, 380)).
INSTANTIATE_TEST_SUITE_P(
    BoardLessons, ShippedLessonHost,
    ::testing::Values(
        ShippedLesson{"chess", 160 + 150, 180 + 135, "LearnTask_1 stage 0 setup", "LearnTask_1 stage 1 setup", nullptr,
                      true},
        ShippedLesson{"chess", 160 + 300 + 150, 180 + 135, "LearnTask_3::setupStage 0", "LearnTask_3::setupStage 1"},
        ShippedLesson{"checkers", 260 + 500 + 250, 380 + 135, "CheckersTask_2::setupStage 0",
                      "CheckersTask_2::setupStage 1"},
        ShippedLesson{"checkers", 260 + 1000 + 250, 380 + 135, "CheckersTask_3::setupStage 0",
                      "CheckersTask_3::setupStage 1", "LearnMenuTapes::interact task3??"}));
