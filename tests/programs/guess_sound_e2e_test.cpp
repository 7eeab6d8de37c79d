// Guess-the-sound end to end: the main program on the sample content,
// driven by xdotool like a child with a mouse and watched through its
// output. From Tesmira's menu into the game: the birds category from the
// panel, the particles chased off the picture with the mouse held down
// until the picture counts as revealed, ESC back to the menu; in again, and
// out through the panel's close button, which fades to black and closes the
// game.
//
// Every tap waits for the game's own "GuessSound: ... at rest" lines.

#include "tests/support/ProgramUnderTest.h"

#include <gtest/gtest.h>

#include <string>

using test_support::ProgramUnderTest;
using test_support::ScenePoint;

namespace {

// The sample panel (tools/app_shell/AppShellContent.cpp): the birds button
// and the close button, at their middles.
const ScenePoint kBirds{620, 350};
const ScenePoint kClose{1550, 210};

class GuessSoundProgram : public ProgramUnderTest {
 protected:
  GuessSoundProgram() { contentGames = "guess_sound"; }
  void SetUp() override {
    ProgramUnderTest::SetUp();
    if (!HasFatalFailure()) useDisplay(1920, 1080);
  }
  bool openPanel() {
    const std::size_t mark = outputMark();
    return openGame("guess_sound") && waitForOutput("GuessSound: panel at rest", patience, mark);
  }
  // The mouse held down and swept row by row over the picture. The game
  // sees the pointer where it is at each update, so on a busy machine a
  // sweep skips some of its points; an odd sweep goes between the rows and
  // columns of the even ones.
  void sweep(int attempt) {
    const float shift = attempt % 2 == 0 ? 0.0f : 0.5f;
    pressScene({10 + 150 * shift, 60 + 160 * shift});
    for (float y = 60 + 160 * shift; y < 1080; y += 160) {
      for (float x = 10 + 150 * shift; x <= 1910; x += 150) moveScene({x, y});
    }
    releaseScene();
  }
};

}  // namespace

TEST_F(GuessSoundProgram, ChaseTheParticlesOffAPictureEscapeThenTheCloseButton) {
  start();
  ASSERT_TRUE(waitForMenu()) << output();
  ASSERT_TRUE(openPanel()) << output();

  std::size_t mark = outputMark();
  clickScene(kBirds.x, kBirds.y);
  ASSERT_TRUE(waitForOutput("GuessSound: category birds", patience, mark)) << output();
  ASSERT_TRUE(waitForOutput("GuessSound: turn at rest", patience, mark)) << output();
  EXPECT_NE(output().find("GuessSound: picture ", mark), std::string::npos);

  // Particles that flew off stay away; a sweep that left too many in place
  // ends with the turn at rest again, and the next sweep goes on.
  bool revealed = false;
  for (int attempt = 0; attempt < 12 && !revealed; ++attempt) {
    mark = outputMark();
    sweep(attempt);
    test_support::waitUntil(
        [&] {
          const std::string out = output();
          return out.find("GuessSound: revealed", mark) != std::string::npos ||
                 out.find("GuessSound: turn at rest", mark) != std::string::npos;
        },
        patience);
    revealed = output().find("GuessSound: revealed", mark) != std::string::npos;
  }
  ASSERT_TRUE(revealed) << output();

  mark = outputMark();
  pressKey("Escape");
  ASSERT_TRUE(waitForOutput("Effect closed: guess_sound", patience, mark)) << output();
  ASSERT_TRUE(waitForMenu()) << output();

  ASSERT_TRUE(openPanel()) << output();
  mark = outputMark();
  clickScene(kClose.x, kClose.y);
  ASSERT_TRUE(waitForOutput("Effect closed: guess_sound", patience, mark)) << output();
  EXPECT_TRUE(waitForMenu()) << output();
}
