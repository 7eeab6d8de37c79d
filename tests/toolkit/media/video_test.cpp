// The movie player on a clip the test encodes itself: 20 flat-coloured
// pictures of 64x48 at 10 per second, each picture a different colour.

#include "tests/support/LibraryTableCheck.h"
#include "tests/support/TempFolder.h"
#include "ofLibav.h"
#include "ofLoopClock.h"
#include "ofVideoPlayer.h"
#include "video_clip_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

// Together these make a movie of 2000 ms, 100 ms a picture; the times and positions expected below
// rest on that.
constexpr int kFrames = 20;
constexpr int kFps = 10;

class VideoTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the tests share one encoded clip while each loads it into a
  // player of its own.
  static void SetUpTestSuite() {
    clipPath = processTempDir() + "tesmira_clip.mov";
    ASSERT_TRUE(clip::write(clipPath, 64, 48, kFps, kFrames));
  }

  void SetUp() override {
    ASSERT_TRUE(movie.load(clipPath));
    movie.setFrameAccurate(true);
  }

  // Which picture the player holds, found by its colour (-1 when none fits).
  int shownPicture() {
    const ofPixels& px = movie.getPixels();
    if (!px.isAllocated()) return -1;
    // The middle pixel (32, 24) of the 64x48 picture, at three bytes a pixel: (24 * 64 + 32) * 3 =
    // byte 4704.
    const unsigned char* p = px.getData() + (24 * px.getWidth() + 32) * 3;
    for (int i = 0; i < kFrames; ++i) {
      clip::Rgb c = clip::colourOf(i);
      // The tolerance absorbs what lossy coding and colour conversion change. All three channels
      // are needed: pictures 0 and 14 are (0, 255, 40) and (6, 25, 34), so only green tells them
      // apart.
      if (std::abs(p[0] - c[0]) <= 10 && std::abs(p[1] - c[1]) <= 10 && std::abs(p[2] - c[2]) <= 10) return i;
    }
    return -1;
  }

  static std::string clipPath;
  // Time moves only when a test advances it. It starts at 5000, so a position taken from the clock
  // itself instead of the time since play() would already lie past the movie's end. Declared
  // before the movie, it outlives it.
  ofManualClock clock{5000};
  ofVideoPlayer movie;
};
std::string VideoTest::clipPath;

TEST_F(VideoTest, LoadReportsTheMovieAndShowsItsFirstPicture) {
  EXPECT_TRUE(movie.isLoaded());
  EXPECT_FLOAT_EQ(movie.getWidth(), 64);
  EXPECT_FLOAT_EQ(movie.getHeight(), 48);
  // The full two seconds include the last picture's own 100 ms, for which the writer fills in
  // missing packet durations.
  EXPECT_NEAR(movie.getDuration(), 2.0, 1e-3);
  EXPECT_EQ(movie.getTotalNumFrames(), kFrames);
  EXPECT_EQ(movie.getPixels().getNumChannels(), 3);
  EXPECT_EQ(shownPicture(), 0);
  EXPECT_FLOAT_EQ(movie.getPosition(), 0);
  EXPECT_FALSE(movie.isPlaying());
}

TEST_F(VideoTest, SetPositionShowsThatPictureAtOnce) {
  // Forward, then backward across key pictures, as a sprite sampler does.
  for (int i = 0; i < kFrames; ++i) {
    // A position is a fraction of the whole movie, so i / 20 is where picture i begins. No
    // update() follows: setPosition() itself must bring up the picture.
    movie.setPosition(float(i) / kFrames);
    EXPECT_EQ(shownPicture(), i) << "forward " << i;
    EXPECT_EQ(movie.getCurrentFrame(), i);
    EXPECT_TRUE(movie.isFrameNew());
  }
  // Going back means decoding again from an earlier key picture; 13, for example, may need up to
  // three pictures before it.
  for (int i = kFrames - 1; i >= 0; i -= 3) {
    movie.setPosition(float(i) / kFrames);
    EXPECT_EQ(shownPicture(), i) << "backward " << i;
  }
  // 0.999 is 1998 ms, inside the last picture; 1.0 is the end itself, where no picture begins, and
  // must still show the last one.
  movie.setPosition(0.999f);
  EXPECT_EQ(shownPicture(), kFrames - 1);
  movie.setPosition(1.0f);
  EXPECT_EQ(shownPicture(), kFrames - 1);
  movie.firstFrame();
  EXPECT_EQ(shownPicture(), 0);
  movie.setFrame(7);
  EXPECT_EQ(shownPicture(), 7);
  movie.nextFrame();
  EXPECT_EQ(shownPicture(), 8);
}

TEST_F(VideoTest, PlaybackFollowsTheClockAndEndsAtExactlyOne) {
  movie.setLoopState(OF_LOOP_NONE);
  movie.play();
  movie.update();
  EXPECT_EQ(shownPicture(), 0);
  // 1050 ms falls in the middle of picture 10 (1000 to 1100 ms), and 1050 / 2000 = 0.525.
  clock.advanceMillis(1050);
  movie.update();
  EXPECT_TRUE(movie.isFrameNew());
  EXPECT_EQ(shownPicture(), 10);
  EXPECT_NEAR(movie.getPosition(), 0.525, 1e-3);
  // The clock has not moved since the last update, so no picture may be reported as new.
  movie.update();
  EXPECT_FALSE(movie.isFrameNew());
  // Now at 1990 ms, 10 ms before the end: the last picture shows but the movie is not done. The
  // next 20 ms cross the end.
  clock.advanceMillis(940);
  movie.update();
  EXPECT_EQ(shownPicture(), 19);
  EXPECT_FALSE(movie.getIsMovieDone());
  EXPECT_LT(movie.getPosition(), 1.0f);
  clock.advanceMillis(20);
  movie.update();
  EXPECT_TRUE(movie.getIsMovieDone());
  EXPECT_EQ(movie.getPosition(), 1.0f);  // exactly
  EXPECT_FALSE(movie.isPlaying());
  EXPECT_EQ(shownPicture(), kFrames - 1);
  clock.advanceMillis(3000);
  movie.update();
  EXPECT_EQ(movie.getPosition(), 1.0f);

  movie.play();  // a finished movie starts over
  EXPECT_FALSE(movie.getIsMovieDone());
  EXPECT_EQ(shownPicture(), 0);
  // Counted from the second play(), so 300 ms gives picture 3 whatever time passed before it.
  clock.advanceMillis(300);
  movie.update();
  EXPECT_EQ(shownPicture(), 3);
}

TEST_F(VideoTest, AFarJumpStillEndsOnTheLastPicture) {
  movie.setLoopState(OF_LOOP_NONE);
  movie.setFrameAccurate(false);
  movie.play();
  // Thirty times the movie's length in a single update, with frame accuracy off: the last picture
  // must still be reached, not left at an earlier one.
  clock.advanceMillis(60000);
  movie.update();
  EXPECT_EQ(movie.getPosition(), 1.0f);
  EXPECT_EQ(shownPicture(), kFrames - 1);
}

TEST_F(VideoTest, NormalLoopingWraps) {
  movie.setLoopState(OF_LOOP_NORMAL);
  movie.play();
  // 2550 ms is one full round and 550 ms: position 550 / 2000 = 0.275, picture 5. Another 2000 ms
  // is exactly one more round, so the same picture returns.
  clock.advanceMillis(2550);
  movie.update();
  EXPECT_FALSE(movie.getIsMovieDone());
  EXPECT_TRUE(movie.isPlaying());
  EXPECT_NEAR(movie.getPosition(), 0.275, 1e-3);
  EXPECT_EQ(shownPicture(), 5);
  clock.advanceMillis(2000);
  movie.update();
  EXPECT_EQ(shownPicture(), 5);
}

TEST_F(VideoTest, SpeedPauseAndStop) {
  movie.setLoopState(OF_LOOP_NONE);
  movie.setSpeed(2);
  movie.play();
  // At double speed 500 ms of clock time covers 1000 ms of the movie, hence picture 10.
  clock.advanceMillis(500);
  movie.update();
  EXPECT_EQ(shownPicture(), 10);
  movie.setPaused(true);
  EXPECT_TRUE(movie.isPaused());
  clock.advanceMillis(700);
  movie.update();
  EXPECT_EQ(shownPicture(), 10);
  EXPECT_NEAR(movie.getPosition(), 0.5, 1e-3);
  movie.setPaused(false);
  movie.setSpeed(1);
  // The 700 ms spent paused do not count, and the new speed applies only from here on: 1000 + 200
  // ms gives picture 12.
  clock.advanceMillis(200);
  movie.update();
  EXPECT_EQ(shownPicture(), 12);
  movie.stop();
  clock.advanceMillis(500);
  movie.update();
  EXPECT_EQ(shownPicture(), 12);
  // Unlike a finished movie, a stopped one keeps its place: 1200 + 100 ms gives picture 13,
  // without the 500 ms that passed while stopped.
  movie.play();  // continues where it stopped
  clock.advanceMillis(100);
  movie.update();
  EXPECT_EQ(shownPicture(), 13);
}

TEST(VideoLoad, FilesThatAreNotMoviesDoNotLoad) {
  const std::string text = processTempDir() + "tesmira_notes.txt";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // load() reads it.
  std::ofstream(text) << "a note, not a movie\n";
  const std::vector<std::string> names = {text, processTempDir() + "tesmira_missing.mov"};
  for (const std::string& name : names) {
    ofVideoPlayer movie;
    EXPECT_FALSE(movie.load(name)) << name;
    EXPECT_FALSE(movie.isLoaded());
    // With nothing loaded these calls must do no harm and leave no trace: even after
    // setPosition(0.5f) the position reads 0.
    movie.play();
    movie.update();
    movie.setPosition(0.5f);
    movie.draw(0, 0);
    EXPECT_EQ(movie.getPosition(), 0.0f);
    EXPECT_EQ(movie.getWidth(), 0.0f);
    EXPECT_FALSE(movie.getPixels().isAllocated());
  }
}

// FFmpeg is opened with the first movie: the installed libraries give every
// function the decoder calls; a library that is not there is named.
TEST(VideoLoad, FFmpegOpensOnFirstUseOrSaysWhatIsMissing) {
  test_support::expectTableOpensOrSaysWhatIsMissing(&ofLibav::swr_convert, ofLibavFunctions,
                                                    "libavformat.so.0-not-installed", "no function av_strerror");
}

}  // namespace
