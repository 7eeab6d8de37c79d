// The sound player without an audio device: decoding from files and memory,
// and playing state that follows the loop clock (a manual clock here).

#include "tests/support/TempFolder.h"
#include "tests/support/LogRecorder.h"
#include "ofBuffer.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofSoundClip.h"
#include "ofSoundEngine.h"
#include "ofSoundPlayer.h"
#include "sound_tone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// No backend: the engine must run without a device, as on CI machines.
const bool kNoDevice = (setenv("ALSOFT_DRIVERS", "no-such-driver", 1), true);

// No separator is added, so the prefix joins directly onto whatever processTempDir() returns.
std::string tempPath(const std::string& name) { return processTempDir() + "tesmira_sound_" + name; }

// Binary mode keeps the encoded bytes exactly as they are on disk, which the comparison of file
// and memory decoding relies on.
ofBuffer readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return ofBuffer(in);
}

// A one-second 440 Hz tone at 8000 frames per second.
class SoundTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the tests share one tone file and only read
  // it. The kNoDevice check also uses the constant whose initializer sets ALSOFT_DRIVERS before
  // main; that has to happen before the engine is first asked for a device.
  static void SetUpTestSuite() {
    ASSERT_TRUE(kNoDevice);
    // The engine looks for its device once per process and says so in the
    // log: done here, before any test records the log.
    ofSoundEngine::instance().hasDevice();
    wavPath = tempPath("tone.wav");
    ASSERT_TRUE(tone::write(wavPath, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, tone::sine(8000, 1.0, 440)));
  }
  // The engine is one per process and activeVoiceCount() counts across players, so voices left by
  // an earlier test would upset the counts in the next.
  void SetUp() override { ofSoundStopAll(); }

  static std::string wavPath;
  // A new clock for each test, starting at 1000 ms. Tests never sleep: time passes only through
  // advanceMillis(), so positions can be checked to the millisecond.
  ofManualClock clock{1000};
};
std::string SoundTest::wavPath;

TEST_F(SoundTest, NoDeviceHere) { EXPECT_FALSE(ofSoundEngine::instance().hasDevice()); }

TEST_F(SoundTest, DecodesEveryFormatItCanWrite) {
  struct Case {
    const char* name;
    int format;
    bool lossless;
  };
  // The flag marks formats that keep 16-bit samples exactly; those must match sample for sample,
  // the others only in length.
  const std::vector<Case> cases = {
      {"tone16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, true},
      {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, true},
      {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, false},
      {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, false},
  };
  // Half a second at 22050 frames per second gives 11025 samples, or 500 ms.
  const std::vector<short> samples = tone::sine(22050, 0.5, 440);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tempPath(c.name);
    if (!tone::write(path, c.format, 22050, samples)) {
      // A format that cannot be written fails the test without ending it, so the remaining formats
      // are still checked.
      ADD_FAILURE() << "libsndfile cannot write " << c.name;
      continue;
    }
    ofSoundClip clip;
    std::string error;
    ASSERT_TRUE(ofDecodeSoundFile(path, clip, error)) << error;
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_EQ(clip.channels, 1);
    if (c.lossless) {
      EXPECT_EQ(clip.samples, samples);
    } else {
      // Lossy coders pad a little; the length stays within a coder frame.
      EXPECT_NEAR(double(clip.frames), double(samples.size()), 2400);
    }
    // The same bytes from memory decode alike.
    ofBuffer bytes = readFile(path);
    ofSoundClip fromMemory;
    ASSERT_TRUE(ofDecodeSoundMemory(bytes.getData(), bytes.size(), fromMemory, error)) << error;
    EXPECT_EQ(fromMemory.samples, clip.samples);

    ofSoundPlayer player;
    ASSERT_TRUE(player.load(path));
    // The expected length comes from the decoded frame count, not from the 500 ms written, because
    // a lossy file may hold padding. The 1 ms tolerance allows for rounding.
    EXPECT_NEAR(player.getDurationMS(), 1000.0 * clip.frames / 22050, 1);
  }
}

// Loading over a playing sound must both swap the data and end the playback: the duration drops
// from 1000 ms to 250 ms and the player is no longer playing.
TEST_F(SoundTest, BufferLoadsLikeThePathAndReplacesTheSound) {
  ofSoundPlayer byPath, byBuffer;
  ASSERT_TRUE(byPath.load(wavPath));
  ASSERT_TRUE(byBuffer.loadSoundFromBuffer(readFile(wavPath)));
  EXPECT_TRUE(byBuffer.isLoaded());
  EXPECT_EQ(byBuffer.getDurationMS(), byPath.getDurationMS());
  EXPECT_EQ(byBuffer.getDurationMS(), 1000);

  const std::string shortPath = tempPath("short.wav");
  ASSERT_TRUE(tone::write(shortPath, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, tone::sine(8000, 0.25, 880)));
  byBuffer.play();
  ASSERT_TRUE(byBuffer.loadSoundFromBuffer(readFile(shortPath)));
  EXPECT_EQ(byBuffer.getDurationMS(), 250);
  EXPECT_FALSE(byBuffer.isPlaying());  // the old sound went with its voice
}

TEST_F(SoundTest, BadBuffersFailWithTheLogLine) {
  LogRecorder log;
  ofSoundPlayer player;
  ASSERT_TRUE(player.load(wavPath));
  // One buffer is empty and the other starts like a WAV header but cannot be decoded. The first
  // failure must also drop the tone loaded above, as isLoaded() turns false.
  const std::vector<ofBuffer> bad = {ofBuffer(), ofBuffer(std::string("RIFF but not really a wave file"))};
  for (const ofBuffer& b : bad) {
    EXPECT_FALSE(player.loadSoundFromBuffer(b));
    EXPECT_FALSE(player.isLoaded());
    player.play();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.getPosition(), 0.0f);
  }
  // Exactly one line for each bad buffer, so neither the good load nor play() on the unloaded
  // player may log anything.
  ASSERT_EQ(log.lines().size(), 2u);
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line, "[error] ofFmodSoundPlayer: Could not load sound file from buffer");
  }
}

TEST_F(SoundTest, PlayingFollowsTheClock) {
  ofSoundPlayer player;
  ASSERT_TRUE(player.load(wavPath));
  EXPECT_FALSE(player.isPlaying());
  player.play();
  EXPECT_TRUE(player.getIsPlaying());
  EXPECT_FLOAT_EQ(player.getPosition(), 0);
  clock.advanceMillis(500);
  EXPECT_NEAR(player.getPosition(), 0.5, 1e-3);
  EXPECT_EQ(player.getPositionMS(), 500);
  // 500 + 499 = 999 ms is just short of the 1000 ms tone; the 2 ms that follow take it to 1001 and
  // past the end.
  clock.advanceMillis(499);
  EXPECT_TRUE(player.isPlaying());
  clock.advanceMillis(2);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FLOAT_EQ(player.getPosition(), 1.0f);  // played to its end
  player.play();
  EXPECT_TRUE(player.isPlaying());
  player.stop();
  EXPECT_FALSE(player.isPlaying());
  // A stopped sound reports 0, whereas one that ran out reports 1.
  EXPECT_FLOAT_EQ(player.getPosition(), 0);
}

// At speed 2, 250 ms of clock time covers 500 ms of sound, hence 0.5. The 5000 ms spent paused add
// nothing, and 100 ms at speed 1 then gives 0.6. From 900 ms, another 101 ms passes the end.
TEST_F(SoundTest, SpeedPauseAndPositionMoveTheTimeline) {
  ofSoundPlayer player;
  ASSERT_TRUE(player.load(wavPath));
  player.setSpeed(2);
  player.play();
  clock.advanceMillis(250);
  EXPECT_NEAR(player.getPosition(), 0.5, 1e-3);
  player.setPaused(true);
  EXPECT_TRUE(player.isPaused());
  clock.advanceMillis(5000);
  EXPECT_TRUE(player.isPlaying());  // paused sounds still hold their voice
  EXPECT_NEAR(player.getPosition(), 0.5, 1e-3);
  player.setPaused(false);
  player.setSpeed(1);
  clock.advanceMillis(100);
  EXPECT_NEAR(player.getPosition(), 0.6, 1e-3);
  player.setPosition(0.25f);
  EXPECT_NEAR(player.getPosition(), 0.25, 1e-3);
  player.setPositionMS(900);
  EXPECT_NEAR(player.getPosition(), 0.9, 1e-3);
  clock.advanceMillis(101);
  EXPECT_FALSE(player.isPlaying());
}

// Starting at 750 ms, 100 ms of play gives 0.85 and 200 more reaches 1050 ms, past the end.
TEST_F(SoundTest, PositionSetBeforePlayIsWhereItStarts) {
  ofSoundPlayer player;
  ASSERT_TRUE(player.load(wavPath));
  player.setPosition(0.75f);
  EXPECT_NEAR(player.getPosition(), 0.75, 1e-3);
  player.play();
  clock.advanceMillis(100);
  EXPECT_NEAR(player.getPosition(), 0.85, 1e-3);
  clock.advanceMillis(200);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SoundTest, LoopingWrapsUntilTheLoopIsTurnedOff) {
  ofSoundPlayer player;
  ASSERT_TRUE(player.load(wavPath));
  player.setLoop(true);
  player.play();
  clock.advanceMillis(2300);
  EXPECT_TRUE(player.isPlaying());
  // 2300 ms is two full rounds of the 1000 ms tone plus 300 ms.
  EXPECT_NEAR(player.getPosition(), 0.3, 1e-3);
  player.setLoop(false);
  EXPECT_FALSE(player.isLooping());
  // Turning the loop off keeps the place within the current round: 300 + 600 = 900 ms still plays,
  // and 200 more ends it.
  clock.advanceMillis(600);
  EXPECT_TRUE(player.isPlaying());
  clock.advanceMillis(200);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SoundTest, MultiPlayOverlapsAndSinglePlayRestarts) {
  ofSoundPlayer player;
  ASSERT_TRUE(player.load(wavPath));
  player.play();
  clock.advanceMillis(400);
  player.play();  // restarts
  EXPECT_FLOAT_EQ(player.getPosition(), 0);
  EXPECT_EQ(ofSoundEngine::instance().activeVoiceCount(), 1);

  // The first voice is at 300 ms when the second starts beside it. After 200 ms they stand at 500
  // and 200; after 550 more the first would be at 1050 and has ended, while the second is at 750.
  clock.advanceMillis(300);
  player.setMultiPlay(true);
  player.play();
  clock.advanceMillis(200);
  EXPECT_EQ(ofSoundEngine::instance().activeVoiceCount(), 2);
  EXPECT_NEAR(player.getPosition(), 0.2, 1e-3);  // the newest voice
  clock.advanceMillis(550);                      // the first voice has ended
  EXPECT_EQ(ofSoundEngine::instance().activeVoiceCount(), 1);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_NEAR(player.getPosition(), 0.75, 1e-3);
  player.stop();
  EXPECT_EQ(ofSoundEngine::instance().activeVoiceCount(), 0);
}

// All 40 starts fit within 40 ms, far less than the one-second tone, so no voice ends by itself.
// The eight silent players are those displaced: the 33rd start takes the voice of player 0, and so
// on up to player 7.
TEST_F(SoundTest, ThirtyTwoVoicesAndTheOldestGivesWay) {
  std::vector<ofSoundPlayer> players(40);
  for (size_t i = 0; i < players.size(); ++i) {
    ASSERT_TRUE(players[i].load(wavPath));
    players[i].play();
    clock.advanceMillis(1);
  }
  EXPECT_EQ(ofSoundEngine::instance().activeVoiceCount(), 32);
  for (size_t i = 0; i < 8; ++i) EXPECT_FALSE(players[i].isPlaying()) << i;
  for (size_t i = 8; i < 40; ++i) EXPECT_TRUE(players[i].isPlaying()) << i;
}

// The flag does not survive a buffer load, so callers who want overlapping play must set it
// afterwards.
TEST_F(SoundTest, BufferLoadClearsMultiPlay) {
  ofSoundPlayer player;
  player.setMultiPlay(true);
  ASSERT_TRUE(player.loadSoundFromBuffer(readFile(wavPath)));
  EXPECT_FALSE(player.isMultiPlay());
}

TEST_F(SoundTest, UnloadedAndEmptyPlayersDoNothing) {
  ofSoundPlayer player;
  EXPECT_FALSE(player.load(tempPath("missing.wav")));
  player.play();
  // With nothing loaded the position is not remembered, unlike on a loaded player that has yet to
  // play.
  player.setPosition(0.5f);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.getPosition(), 0.0f);

  ofSoundPlayer none;
  // Without an underlying player, loads report failure and the other calls do nothing, even for a
  // valid file.
  none.setPlayer(nullptr);
  EXPECT_FALSE(none.loadSoundFromBuffer(readFile(wavPath)));
  EXPECT_FALSE(none.load(wavPath));
  none.play();
  EXPECT_FALSE(none.isPlaying());
}

// Copying does not duplicate the playing state: play() through one copy and setVolume() through
// the other are each seen by both.
TEST_F(SoundTest, CopiesShareOnePlayer) {
  ofSoundPlayer a;
  ASSERT_TRUE(a.load(wavPath));
  ofSoundPlayer b = a;
  b.play();
  EXPECT_TRUE(a.isPlaying());
  a.setVolume(0.25f);
  EXPECT_FLOAT_EQ(b.getVolume(), 0.25f);
}

}  // namespace
