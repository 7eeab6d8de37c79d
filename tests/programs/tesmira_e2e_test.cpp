// The main program end to end under an X server: it starts on the sample
// content, opens its "Korvani" window marked with its process id, shows the
// menu, starts entries by their buttons on both pages, runs the laboratory
// and ends on ESC; on wider and taller screens taps still land on the buttons.

#include "platform/process/ProcessList.h"
#include "platform/x11/ProcessWindow.h"
#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <string>

using namespace std::chrono_literals;
using test_support::ProgramUnderTest;

namespace {

const char* const kUnknown = "ERROR: Unknown effect. Ignoring.";
// A type no game registers: tapping its entry's button answers kUnknown.
const char* const kUnregistered = "type_nobody_registers";

}  // namespace

// Each test on an Xvfb of its own: on the suite's shared display another
// test's window or pointer would take the taps meant for this program (an
// "Unknown effect" line from a button nobody here tapped) and fill its
// screenshots.
class Installation : public ProgramUnderTest {
 protected:
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
};

TEST_F(Installation, OpensItsWindowShowsTheMenuAndEndsOnEscape) {
  start();
  // The window that carries the program's process id, found on this test's
  // own display (the platform's lookup keeps a connection to the first
  // display it was asked on).
  const std::string found = programWindow();
  ASSERT_FALSE(found.empty());
  const Window window = static_cast<Window>(std::stoul(found));
  Display* d = XOpenDisplay(nullptr);
  ASSERT_NE(d, nullptr);
  char* name = nullptr;
  XFetchName(d, window, &name);
  EXPECT_STREQ(name ? name : "", "Korvani");
  if (name) XFree(name);
  int screenW = DisplayWidth(d, DefaultScreen(d));
  XCloseDisplay(d);

  // The intro ends and the menu with its buttons is drawn: many colours, not a blank frame.
  ASSERT_TRUE(waitForMenu()) << output();
  EXPECT_TRUE(test_support::waitUntil([&] { return screenColours() > 20; }, patience)) << output();
  EXPECT_NE(output().find("swidth: " + std::to_string(screenW)), std::string::npos) << output();

  pressKey("Escape");
  EXPECT_TRUE(program.wait(10000)) << output();
  EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(Installation, SecondStartReturnsAtOnce) {
  start();
  ChildProcess second;
  ASSERT_TRUE(second.start((root / "Tesmira").string()));
  EXPECT_TRUE(second.wait(5000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(program.isRunning());
}

// The chess button of the first page starts the chess screen (unknown types
// are covered by the application's own tests), ESC closes it, then the
// laboratory: the stub laboratory opens its window, ends, and the menu is back.
class InstallationWithChess : public Installation {
 protected:
  InstallationWithChess() { contentGames = "chess"; }
};

TEST_F(InstallationWithChess, FirstPageButtonsStartEntriesAndTheLaboratoryComesAndGoes) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  std::size_t mark = outputMark();
  ASSERT_TRUE(openGame("chess")) << output();
  EXPECT_EQ(output().find(kUnknown, mark), std::string::npos);
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: chess", patience, mark)) << output();

  ASSERT_TRUE(tapGameButton("lab"));
  EXPECT_TRUE(test_support::waitUntil([&] { return !findProcessIds(std::string("lab")).empty(); }, patience)) << output();
  EXPECT_TRUE(waitForOutput("LAB EXIT!", patience)) << output();
  EXPECT_TRUE(program.isRunning());
}

// openGame finds second-page buttons from the generated menu scene: an
// entry turned into an unregistered type answers the unknown-effect line, and
// another cell of the grid turned into the laboratory starts the laboratory,
// so the tap landed on exactly that button.
TEST_F(Installation, OpenGameReachesButtonsOfTheSecondPage) {
  setEffectType("fish", kUnregistered);
  setEffectType("guess_sound", "lab");
  start();
  std::size_t mark = outputMark();
  EXPECT_FALSE(openGame("fish"));
  EXPECT_TRUE(waitForOutput(kUnknown, patience, mark)) << output();
  EXPECT_EQ(menuPage(), 1);

  mark = outputMark();
  ASSERT_TRUE(tapGameButton("guess_sound"));
  EXPECT_TRUE(waitForOutput("LAB EXIT!", patience, mark)) << output();
  EXPECT_EQ(output().find(kUnknown, mark), std::string::npos) << output();
}

// On screens wider or taller than 16:9 the frame is fitted with margins and
// taps are mapped through it, x like y.
class OtherScreen : public ProgramUnderTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OtherScreen, TapsLandOnTheButtonsOfTheFittedFrame) {
  useDisplay(GetParam().first, GetParam().second);
  setEffectType("checkers", kUnregistered);
  setEffectType("fish", kUnregistered);
  start();
  float width, height;
  screenSize(width, height);
  EXPECT_EQ(width, GetParam().first);
  EXPECT_EQ(height, GetParam().second);
  std::size_t mark = outputMark();
  ASSERT_TRUE(tapGameButton("checkers"));
  EXPECT_TRUE(waitForOutput(kUnknown, patience, mark)) << output();
  mark = outputMark();
  EXPECT_FALSE(openGame("fish"));  // second page: the swipe is mapped too
  EXPECT_TRUE(waitForOutput(kUnknown, patience, mark)) << output();
  EXPECT_EQ(menuPage(), 1);
  EXPECT_TRUE(program.isRunning());
}

INSTANTIATE_TEST_SUITE_P(Sizes, OtherScreen, ::testing::Values(std::make_pair(2560, 1080), std::make_pair(1920, 1200)),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
