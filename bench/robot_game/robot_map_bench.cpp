// Robot map benchmark: RobbyMap::load on the main thread for the sample 8x6
// map (tile pictures on every cell, a 1080 x 1080 background) and for a
// 64x64 map (a tile picture on every cell, a star on every tenth), with the
// sample game scene loaded as in the game. Reports the median and the worst
// of several loads in milliseconds.
//
//   robot_map_bench [--runs N]
//
// With an X display the first draw of each map (texture uploads) is measured
// too, into a 1920x1080 frame buffer.

#include <Poco/DateTime.h>
#include <Poco/Path.h>
#include <Poco/Zip/Compress.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ofDataPath.h"
#include "bench/support/FrameTimes.h"
#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "robot_game/map/RobbyMap.h"
#include "scene/ofxInteractive.h"
#include "tools/content/ContentBuild.h"
#include "tools/robot_game/RobotContent.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::millisSince;

// Builds the picture in memory and returns its encoded PNG bytes, so it can go straight into the
// archive without a file on disk. The black diagonal keeps the tile from being a single flat
// colour.
std::string png(int size, const ofColor& colour) {
  ofPixels pixels;
  pixels.allocate(size, size, OF_IMAGE_COLOR_ALPHA);
  pixels.setColor(colour);
  for (int i = 0; i < size; ++i) pixels.setColor(i, i, ofColor(0, 0, 0, 255));
  ofBuffer buffer;
  ofSaveImage(pixels, buffer, OF_IMAGE_FORMAT_PNG);
  return std::string(buffer.getData(), buffer.size());
}

// Writes one zip holding map.xml and the four tile pictures that its cells refer to by name.
void writeLargeMap(const fs::path& path) {
  std::ostringstream xml;
  xml << "<map><name>64</name><cols>64</cols><rows>64</rows>";
  for (int c = 0; c < 64; ++c) {
    for (int r = 0; r < 64; ++r) {
      // The test for 2 comes first and wins where both match: column 1, row 6 gives 70 % 10 == 0
      // and so 2, although 7 % 7 == 0 too. Column 0, row 7 gives 1, and column 0, row 1 gives 0.
      int type = (c * 64 + r) % 10 == 0 ? 2 : ((c + r) % 7 == 0 ? 1 : 0);
      // The remainder stays within 0 to 3, matching the four pictures added below; a larger
      // divisor would name entries the archive lacks.
      xml << "<tile_" << c << "_" << r << " type=\"" << type << "\" file=\"t" << (c + r) % 4 << ".png\"/>";
    }
  }
  xml << "</map>";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  Poco::Zip::Compress zip(out, true);
  auto add = [&](const std::string& name, const std::string& bytes) {
    std::istringstream in(bytes);
    zip.addFile(in, Poco::DateTime(), Poco::Path(name, Poco::Path::PATH_UNIX));
  };
  add("map.xml", xml.str());
  const ofColor colours[] = {{120, 200, 120, 255}, {200, 120, 120, 255}, {120, 120, 200, 255}, {220, 220, 120, 255}};
  for (int i = 0; i < 4; ++i) add("tiles/t" + std::to_string(i) + ".png", png(64, colours[i]));
  // Closing writes the zip's central directory, so it has to happen while the stream is still
  // open.
  zip.close();
}

// A negative firstDraw means that no draw was measured, and main then leaves that column out.
struct Figures {
  double median = 0, worst = 0, firstDraw = -1;
  size_t cells = 0, stars = 0;
};

// Each run loads into a new map, whose construction and destruction fall outside the timed span.
// Needs at least one run, since the median and worst are read from the list unchecked.
Figures measure(const std::string& path, ofxInteractive& scene, int runs, bool gl) {
  std::vector<double> times;
  Figures f;
  for (int i = 0; i < runs; ++i) {
    robot_game::RobbyMap map;
    Clock::time_point start = Clock::now();
    map.load(path, &scene);
    times.push_back(millisSince(start));
    f.cells = map.cells.size();
    f.stars = map.stars.size();
    if (gl && i == 0) {
      ofFbo fbo;
      fbo.allocate(1920, 1080, GL_RGBA);
      // The clock restarts after the frame buffer is allocated, so its set-up is not counted.
      start = Clock::now();
      fbo.begin();
      map.draw();
      fbo.end();
      ofPixels read;
      // Reading the pixels back makes the GL finish the drawing before the clock is read; the
      // figure includes the cost of that read.
      fbo.readToPixels(read);
      f.firstDraw = millisSince(start);
    }
  }
  std::sort(times.begin(), times.end());
  // With 15 runs this is index 7, the middle one; an even count takes the upper of the two middle
  // values.
  f.median = times[times.size() / 2];
  f.worst = times.back();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  for (int i = 1; i + 1 < argc; ++i) {
    // Text that is not a number parses as 0 and is raised to 1, which keeps measure's list from
    // being empty.
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  ofSetLogLevel(OF_LOG_WARNING);
  const bool gl = std::getenv("DISPLAY") && ofOffscreenContext::make();
  char pattern[] = "/tmp/tesmira-robot-bench-XXXXXX";
  // mkdtemp fills in the X characters in place, hence the writable array.
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeRobotContent(build);
  build.finish();
  // Has to come before the scene loads, because its path is relative to this root.
  ofSetDataPathRoot((root / "data").string() + "/");
  const fs::path large = root / "large.zip";
  writeLargeMap(large);

  ofxInteractive scene;
  scene.load("Robby/game.xml");
  // Loading advances through update, so it is polled; the sleeps alone bound the wait at about 10
  // seconds.
  for (int i = 0; i < 100000 && !scene.isLoaded(); ++i) {
    scene.update();
    usleep(100);
  }

  std::printf("robot map loads (%s, %d runs each)\n", gl ? "GL context" : "no GL context", runs);
  struct Case {
    const char* name;
    std::string path;
  } cases[] = {{"8x6 map, tiles + 1080 px background", (root / "data/Robby/sample_maps/05_meadow.zip").string()},
               {"64x64 map, tiles + stars", large.string()}};
  for (const Case& c : cases) {
    Figures f = measure(c.path, scene, runs, gl);
    std::printf("  %-38s cells %5zu stars %4zu  load median %7.2f ms  worst %7.2f ms", c.name, f.cells, f.stars,
                f.median, f.worst);
    if (f.firstDraw >= 0) std::printf("  first draw %7.2f ms", f.firstDraw);
    std::printf("\n");
  }
  fs::remove_all(root);
  return 0;
}
