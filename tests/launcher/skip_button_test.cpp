// The skip button's press, blink and click, and the launcher screen's
// state-independent figures, without a display.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"
#include "launcher/LauncherScreen.h"
#include "launcher/SkipButton.h"
#include "ofDataPath.h"
#include "ofImage.h"
#include "ofPixels.h"

namespace {

// Updates until the click is reported (or the limit); returns how many it took.
int updatesUntilClick(SkipButton& button, int limit = 200) {
  for (int n = 1; n <= limit; ++n) {
    button.update();
    if (button.isClicked()) return n;
  }
  return -1;
}

void writePicture(const std::string& path, int w, int h) {
  ofPixels pixels;
  pixels.allocate(w, h, 4);
  pixels.setColor(ofColor(10, 200, 10, 255));
  ASSERT_TRUE(ofSaveImage(pixels, path));
}

}  // namespace

TEST(SkipButtonTest, APressBlinksAndThenClicksExactlyOnce) {
  SkipButton button;
  button.setup("launcher/missing.png", "launcher/missing_h.png", 182, 300);
  for (int i = 0; i < 20; ++i) {
    button.update();
    EXPECT_FALSE(button.isClicked());
  }
  button.press();
  const int n = updatesUntilClick(button);
  // The blink lasts 12 frames; the click waits until the normal picture is
  // nearly opaque again: a little over a second at 30 frames per second.
  EXPECT_GT(n, 12);
  EXPECT_LT(n, 60);
  EXPECT_GT(button.getAlpha(), 245);
  EXPECT_EQ(updatesUntilClick(button), -1);  // reported once
}

TEST(SkipButtonTest, ASecondPressDuringTheBlinkRestartsItForOneClick) {
  SkipButton single;
  single.setup("", "", 0, 0);
  single.press();
  const int alone = updatesUntilClick(single);

  SkipButton twice;
  twice.setup("", "", 0, 0);
  twice.press();
  for (int i = 0; i < 6; ++i) twice.update();
  twice.press();
  const int after = updatesUntilClick(twice);
  EXPECT_GT(after + 6, alone);
  EXPECT_EQ(updatesUntilClick(twice), -1);
}

TEST(SkipButtonTest, TheHitAreaIsTheNormalPictureOrADefaultSize) {
  TempFolder folder;
  writePicture(folder.file("skip.png"), 120, 40);
  SkipButton withPicture;
  withPicture.setup(folder.file("skip.png"), folder.file("skip_h.png"), 182, 300);
  EXPECT_EQ(withPicture.getRect(), ofRectangle(182, 300, 120, 40));

  SkipButton without;
  without.setup(folder.file("none.png"), folder.file("none_h.png"), 182, 300);
  EXPECT_EQ(without.getRect(), ofRectangle(182, 300, SkipButton::kDefaultWidth, SkipButton::kDefaultHeight));
}

TEST(LauncherScreenTest, ThePercentageShowsTheIntegerPart) {
  EXPECT_EQ(LauncherScreen::percentText(0.0f), "0%");
  EXPECT_EQ(LauncherScreen::percentText(0.999f), "99%");
  EXPECT_EQ(LauncherScreen::percentText(1.0f), "100%");
  EXPECT_EQ(LauncherScreen::percentText(1.5f), "150%");
}

TEST(LauncherScreenTest, TheBarWidthFollowsTheProgressAndReleasesHitOnlyTheButton) {
  TempFolder folder;
  std::filesystem::create_directories(folder.file("data/launcher"));
  writePicture(folder.file("data/launcher/progressbar_shadow.jpg"), 600, 20);
  writePicture(folder.file("data/launcher/skip.png"), 100, 50);
  const std::string previousRoot = ofGetDataPathRoot();
  ofSetDataPathRoot(folder.file("data/"));
  LauncherScreen screen;
  screen.setup();
  ofSetDataPathRoot(previousRoot);

  EXPECT_EQ(screen.getState(), LauncherScreen::Checking);
  struct Case {
    float progress;
    int width;
  };
  for (const Case c : {Case{0.0f, 0}, Case{0.5f, 300}, Case{0.999f, 599}, Case{1.0f, 600}}) {
    screen.setProgress(c.progress);
    screen.update();
    EXPECT_EQ(screen.getProgressWidth(), c.width) << c.progress;
  }

  // Corners of the 100 x 50 button at (182, 300) and points beside it.
  for (const auto& point : {std::pair<int, int>{182, 320}, {282, 320}, {200, 300}, {200, 350}, {150, 320}}) {
    screen.mouseReleased(point.first, point.second);
    EXPECT_FALSE(screen.getSkipButton().isPressed()) << point.first << "," << point.second;
  }
  screen.mouseReleased(183, 301);
  EXPECT_TRUE(screen.getSkipButton().isPressed());

  LauncherScreen starting;
  starting.setup();
  starting.setState(LauncherScreen::Starting);
  starting.mouseReleased(200, 320);
  EXPECT_FALSE(starting.getSkipButton().isPressed());
}
