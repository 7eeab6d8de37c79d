// Video-mask objects without real movies: which files they ask for and the
// whole-number volume of their main video.
#include <gtest/gtest.h>

#include "ofLoopClock.h"
#include "ofVideoPlayer.h"
#include "scene/VideoMask.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneTestSupport.h"

// Only the last dot counts: those in "v.1" and after "intro" stay untouched, and a name without a
// dot gets the suffix at its end.
TEST(VideoMaskTest, MaskFileNameSitsBeforeTheExtension) {
  EXPECT_EQ(VideoMask::maskFileName("intro.mov"), "intro_mask.mov");
  EXPECT_EQ(VideoMask::maskFileName("Game\\v.1\\intro.final.mp4"), "Game\\v.1\\intro.final_mask.mp4");
  EXPECT_EQ(VideoMask::maskFileName("intro"), "intro_mask");
}

// The test writes no movie, so a request for the mask file is read from the log, where its name
// must turn up.
TEST(VideoMaskTest, ChromaKeyedObjectLoadsNoMaskVideo) {
  TempDataFolder data("mask");
  ofManualClock clock(0);
  struct Case {
    const char* extra;
    bool asksForMask;
    float mainVolume;
  };
  const Case cases[] = {
      {"<video_mask volume=\"0.5\"/>", true, 0.0f},  // 0.5 plays as 0: whole volumes only
      {"<video_mask volume=\"1.0\"/><useChromoKey r=\"0\" g=\"255\" b=\"0\"/>", false, 1.0f},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so that the first case's request for intro_mask.mov can't
    // count against the second, which must make none.
    LogRecorder log;
    data.write("m.xml", objectXml("m", "video_mask", "intro.mov", c.extra));
    ofxInteractiveObject object("m.xml", nullptr);
    object.loadResource();
    object.createResource();
    // Stops the test on null, since the checks below go through this pointer.
    ASSERT_NE(object.getVideoMask(), nullptr);
    EXPECT_EQ(log.count("intro_mask.mov") > 0, c.asksForMask) << c.extra;
    EXPECT_EQ(object.getVideoMask()->isKeyedByColor(), !c.asksForMask);
    EXPECT_FLOAT_EQ(object.getVideoMask()->getMainVideo().getVolume(), c.mainVolume) << c.extra;
    EXPECT_TRUE(object.isFinished());  // nothing loaded: nothing to wait for
    object.play();
    // Playing is a state of the mask object itself: it holds after play() even with no movie
    // loaded.
    EXPECT_TRUE(object.getVideoMask()->isPlaying());
  }
}
