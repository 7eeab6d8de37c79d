// The live piano's "la" as it leaves the speakers: OpenAL Soft's wave-file
// device records the output, and the pitch is measured from the recorded
// samples by an outside program (Python's wave module, rising zero
// crossings over the loud part): 440 Hz after pressing "la" in the piano's
// voice. A program of its own, since the device is chosen before the
// process's first sound.

#include <cstdio>
#include <string>

#include "ofSoundEngine.h"
#include "ofSoundPlayer.h"
#include "tests/games/action/live_piano/PianoFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaveOutput.h"

namespace {

// Reads the RIFF chunks itself: the device writes WAVE_FORMAT_EXTENSIBLE
// headers, with 16-bit or 32-bit float samples.
const char* const kMeasure = R"(
import sys, struct
raw = open(sys.argv[1], 'rb').read()
at, fmt, data = 12, None, None
while at + 8 <= len(raw):
    tag, size = raw[at:at + 4], struct.unpack('<I', raw[at + 4:at + 8])[0]
    if tag == b'fmt ': fmt = raw[at + 8:at + 8 + size]
    if tag == b'data': data = raw[at + 8:]
    at += 8 + size + (size & 1)
channels, rate = struct.unpack('<H', fmt[2:4])[0], struct.unpack('<I', fmt[4:8])[0]
bits = struct.unpack('<H', fmt[14:16])[0]
skip = int(sys.argv[2]) * channels * bits // 8
data = data[skip:len(data) - (len(data) - skip) % (channels * bits // 8)]
if bits == 16:
    left = [v / 32768.0 for v in struct.unpack('<%dh' % (len(data) // 2), data)[::channels]]
else:
    left = list(struct.unpack('<%df' % (len(data) // 4), data)[::channels])
peak = max(abs(v) for v in left)
loud = [i for i, v in enumerate(left) if abs(v) > peak * 0.3]
first, last = loud[0], loud[-1]
ups = [i for i in range(first + 1, last) if left[i - 1] < 0 <= left[i]]
print('%.2f %.3f %d' % ((len(ups) - 1) * rate / (ups[-1] - ups[0]), peak, last - first))
)";

class PianoToneTest : public piano_test::PianoTest {
 protected:
  void SetUp() override {
    outPath = processTempDir() + "piano_out.wav";
    test_support::useWaveDevice(outPath, processTempDir() + "piano_alsoft.conf");
    ASSERT_TRUE(ofSoundEngine::instance().hasDevice());
    PianoTest::SetUp();
  }
  std::string outPath;
};

TEST_F(PianoToneTest, PressingLaSendsA440HzToneToTheSpeakers) {
  ASSERT_TRUE(toPlay());
  ofSoundStopAll();  // the intro's sounds, still going in real time
  const long before = std::max(0L, test_support::waveFramesWritten(outPath));
  hold({{1, key("la")}});
  hold({});
  // The stepped clock stands still while the device plays the note through.
  test_support::waitForWaveOutput(outPath, before, static_cast<long>(1.0 * 44100));
  ofSoundShutdown();

  const std::string script = processTempDir() + "piano_measure.py";
  std::FILE* f = std::fopen(script.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(kMeasure, f);
  std::fclose(f);
  const std::string command = "/usr/bin/python3 '" + script + "' '" + outPath + "' " + std::to_string(before);
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  double hz = 0;
  double peak = 0;
  int loudFrames = 0;
  ASSERT_EQ(std::fscanf(pipe, "%lf %lf %d", &hz, &peak, &loudFrames), 3);
  pclose(pipe);
  EXPECT_GT(peak, 0.05) << "the note is heard";
  EXPECT_GT(loudFrames, 44100 / 2) << "for most of its 0.7 s";
  EXPECT_NEAR(hz, 440.0, 2.0);
}

}  // namespace
