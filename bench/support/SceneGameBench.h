#pragma once
// What the scene games' benchmarks do around their measurements: sample
// content written into a temporary data folder, a GL context of their own
// on the X display, screen frames run until a condition holds or timed one
// by one, the figures printed, and frame buffers saved as pictures.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/FrameTimes.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofImage.h"
#include "ofOffscreenContext.h"
#include "tools/content/ContentBuild.h"

namespace bench {

// A GL context on the X display; false (with a line saying the bench was
// skipped) without one.
inline bool offscreenContext(const char* bench) {
  if (std::getenv("DISPLAY") && ofOffscreenContext::make()) return true;
  std::printf("%s: needs an X display (skipped)\n", bench);
  return false;
}

// A temporary data folder holding what `writer` writes (one game's writer,
// or a function calling several), the data folder while it lives; removed
// at the end with everything the bench put beside it under root().
class BenchContent {
 public:
  explicit BenchContent(const std::function<void(ContentBuild&)>& writer) {
    char pattern[] = "/tmp/tesmira-bench-XXXXXX";
    if (!mkdtemp(pattern)) return;
    root_ = pattern;
    ContentBuild build((root_ / "data").string());
    writer(build);
    build.finish();
    ofSetDataPathRoot((root_ / "data").string() + "/");
  }
  ~BenchContent() {
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }
  BenchContent(const BenchContent&) = delete;
  BenchContent& operator=(const BenchContent&) = delete;
  bool ready() const { return !root_.empty(); }
  // The temporary folder, and the data folder inside it.
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path data() const { return root_ / "data"; }

 private:
  std::filesystem::path root_;
};

// Frames of the screen (input, update, a draw when it asks for one) until
// `done`, a millisecond apart; whether it came.
template <class Screen>
bool runUntil(Screen& screen, const std::function<bool()>& done, int limit = 40000) {
  for (int i = 0; i < limit && !done(); ++i) {
    screen.updateInteraction();
    screen.update();
    if (screen.needsDraw()) screen.draw();
    usleep(1000);
  }
  return done();
}

// One whole frame of the screen, drawn and finished by GL, in milliseconds.
template <class Screen>
double timedFrame(Screen& screen) {
  const Clock::time_point start = Clock::now();
  screen.updateInteraction();
  screen.update();
  screen.draw();
  glFinish();
  return millisSince(start);
}

inline void report(const char* what, const std::vector<double>& times) {
  const Stats s = stats(times);
  std::printf("%s: median %.2f ms, 90th %.2f ms, worst %.2f ms over %zu frames (%.0f fps at the median; the target is 90)\n",
              what, s.median, s.p90, s.worst, times.size(), 1000.0 / std::max(0.001, s.median));
}

// Saves the frame buffer as "<folder>/<name>.png"; nothing without a folder
// or a buffer.
inline void saveFrameBuffer(ofFbo* buffer, const std::string& folder, const std::string& name) {
  if (folder.empty() || buffer == nullptr) return;
  ofPixels pixels;
  buffer->readToPixels(pixels);
  const std::string path = folder + "/" + name + ".png";
  if (ofSaveImage(pixels, path)) std::printf("saved %s\n", path.c_str());
}

}  // namespace bench
