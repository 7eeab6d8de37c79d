// Real output: OpenAL Soft's wave-file device records what the players send
// to the speakers, so tones played (and panned), and a movie's sound track,
// must land in that file.

#include "tests/support/TempFolder.h"
#include "tests/support/WaveOutput.h"
#include "ofSoundEngine.h"
#include "ofSoundPlayer.h"
#include "ofVideoPlayer.h"
#include "sound_tone.h"
#include "video_clip_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using test_support::waitForWaveOutput;
using test_support::waveFramesWritten;

std::string waveTempPath(const std::string& name) { return processTempDir() + "tesmira_wave_" + name; }

// Plays a tone of `seconds` and waits until the device has written it and a
// tail of a tenth of a second behind it.
void playToEnd(ofSoundPlayer& player, const std::string& outPath, double seconds) {
  const long before = std::max(0L, waveFramesWritten(outPath));
  player.play();
  ASSERT_TRUE(player.isPlaying());
  while (player.isPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  waitForWaveOutput(outPath, before, static_cast<long>((seconds + 0.1) * 44100));
}

TEST(SoundWaveOutput, PannedTonesLandInTheWaveFile) {
  const std::string outPath = waveTempPath("out.wav");
  const std::string confPath = waveTempPath("alsoft.conf");
  test_support::useWaveDevice(outPath, confPath);
  ASSERT_TRUE(ofSoundEngine::instance().hasDevice());

  const std::string low = waveTempPath("440.wav"), high = waveTempPath("880.wav");
  ASSERT_TRUE(tone::write(low, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, tone::sine(44100, 0.3, 440)));
  ASSERT_TRUE(tone::write(high, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, tone::sine(44100, 0.3, 880)));
  ofSoundPlayer left, right;
  ASSERT_TRUE(left.load(low));
  ASSERT_TRUE(right.load(high));
  left.setPan(-1);
  right.setPan(1);
  playToEnd(left, outPath, 0.3);
  playToEnd(right, outPath, 0.3);

  // A movie's sound track goes out too while the movie plays.
  const std::string moviePath = waveTempPath("tone.mov");
  ASSERT_TRUE(clip::write(moviePath, 32, 32, 10, 4, 660));  // 0.4 s
  ofVideoPlayer movie;
  ASSERT_TRUE(movie.load(moviePath));
  movie.setLoopState(OF_LOOP_NONE);
  const long beforeMovie = std::max(0L, waveFramesWritten(outPath));
  movie.play();
  while (!movie.getIsMovieDone()) {
    movie.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  waitForWaveOutput(outPath, beforeMovie, static_cast<long>(0.5 * 44100));
  movie.close();
  ofSoundShutdown();  // finishes the file

  SF_INFO info{};
  SNDFILE* f = sf_open(outPath.c_str(), SFM_READ, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  ASSERT_EQ(info.channels, 2);
  ASSERT_EQ(info.samplerate, 44100);
  std::vector<float> interleaved(size_t(info.frames) * 2);
  sf_readf_float(f, interleaved.data(), info.frames);
  sf_close(f);
  ASSERT_GT(info.frames, 44100 * 1.0);  // both tones' and the movie's worth of output

  std::vector<float> l(size_t(info.frames)), r(size_t(info.frames));
  for (size_t i = 0; i < l.size(); ++i) {
    l[i] = interleaved[2 * i];
    r[i] = interleaved[2 * i + 1];
  }
  const double l440 = tone::power(l, 0, l.size(), 440, 44100);
  const double r440 = tone::power(r, 0, r.size(), 440, 44100);
  const double l880 = tone::power(l, 0, l.size(), 880, 44100);
  const double r880 = tone::power(r, 0, r.size(), 880, 44100);
  const double l550 = tone::power(l, 0, l.size(), 550, 44100);
  // A 0.3 s tone in a longer file still stands far above silence and other notes.
  EXPECT_GT(l440, 0.01);
  EXPECT_GT(r880, 0.01);
  EXPECT_GT(l440, 20 * l550);
  // The movie's tone, in the middle.
  const double l660 = tone::power(l, 0, l.size(), 660, 44100);
  const double r660 = tone::power(r, 0, r.size(), 660, 44100);
  EXPECT_GT(l660, 0.01);
  EXPECT_GT(r660, 0.01);
  EXPECT_NEAR(l660 / r660, 1.0, 0.2);
  // Panning keeps each tone on its own side.
  EXPECT_GT(l440, 5 * r440);
  EXPECT_GT(r880, 5 * l880);
}

}  // namespace
