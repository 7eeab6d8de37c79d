// Robot game screen benchmark.
//
//   robot_screen_bench [--frames N] [--runs N]
//
// 1. The map carousel's init over 200 map archives (the six sample maps
//    copied under 200 names): median and worst of several inits, in ms.
// 2. With an X display: the game screen on a 10 x 10 map with 20 robots all
//    running programs, the command panel of one of them with its path shown;
//    update + draw of the whole screen into its 1920 x 1080 frame buffer and
//    onto the window, timed per frame (waiting for GL to finish each frame).
//    The game runs at 90 frames per second, so a frame has 11.1 ms.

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
#include "ofLog.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"
#include "ofTextConversions.h"
#include "robot_game/carousel/RobbyCarouselManager.h"
#include "robot_game/screen/Robby.h"
#include "scene/ofxInteractive.h"
#include "tools/content/ContentBuild.h"
#include "tools/robot_game/RobotContent.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::millisSince;

void writeTenByTen(const fs::path& path) {
  std::ostringstream xml;
  xml << "<map><name>10</name><description>bench</description><cols>10</cols><rows>10</rows>";
  xml << "<tile_9_9 type=\"4\"/><tile_0_9 type=\"3\"/></map>";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  Poco::Zip::Compress zip(out, true);
  std::istringstream in(xml.str());
  zip.addFile(in, Poco::DateTime(), Poco::Path("map.xml", Poco::Path::PATH_UNIX));
  zip.close();
}

// Stands a robot on a cell, numbered, idle, heading up, its start pose there.
void attach(robot_game::Robby& robby, robot_game::RobbyBot& bot, int column, int row, int number) {
  bot.rotationFrom = bot.angle = bot.rotationTo = bot.startAngle = 0;
  bot.number = number;
  robby.fleet().placeOn(bot, column, row);
  bot.startPosition = bot.position;
}

using bench::Stats;
using bench::stats;

}  // namespace

int main(int argc, char** argv) {
  int frames = 600, runs = 7;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  ofSetLogLevel(OF_LOG_WARNING);
  const bool gl = std::getenv("DISPLAY") && ofOffscreenContext::make();
  char pattern[] = "/tmp/tesmira-robot-screen-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path root = pattern;
  ContentBuild build((root / "data").string());
  writeRobotContent(build);
  build.finish();
  ofSetDataPathRoot((root / "data").string() + "/");

  // 200 archives in the maps folder of a working folder of our own.
  setenv("TESMIRA_PROGRAMDATA", (root / "programdata").c_str(), 1);
  const fs::path maps = root / "many";
  fs::create_directories(maps);
  std::vector<fs::path> samples;
  for (const auto& e : fs::directory_iterator(root / "data/Robby/sample_maps")) samples.push_back(e.path());
  std::sort(samples.begin(), samples.end());
  for (int i = 0; i < 200; ++i) {
    fs::copy_file(samples[static_cast<size_t>(i) % samples.size()], maps / ("map_" + std::to_string(i) + ".zip"));
  }

  ofxInteractive scene;
  scene.load("Robby/game.xml");
  scene.updateUntilLoaded();
  robot_game::RobbyCarouselManager& carousel = robot_game::RobbyCarouselManager::getInstance();
  std::vector<double> inits;
  for (int i = 0; i < runs; ++i) {
    Clock::time_point start = Clock::now();
    carousel.init(maps.string(), &scene);
    inits.push_back(millisSince(start));
  }
  Stats init = stats(inits);
  std::printf("carousel init over %d archives (%s, %d runs): median %.1f ms, worst %.1f ms, %d tiles\n", 200,
              gl ? "GL context" : "no GL context", runs, init.median, init.worst, carousel.tileCount());
  carousel.release();

  if (gl) {
    const fs::path work = root / "programdata/Quarn Games/Tesmira/Robby/maps";
    fs::create_directories(work);
    writeTenByTen(work / "ten.zip");
    robot_game::Robby robby;
    robby.windowResized(1920, 1080);
    for (int i = 0; i < 200000 && robby.screenState() != robot_game::Robby::STATE_MAIN_MENU; ++i) {
      robby.update();
      usleep(200);
    }
    // The main menu at rest, for comparison: the same frame buffer and layers
    // without the map and the robots.
    std::vector<double> menuTimes;
    for (int f = 0; f < std::min(frames, 100); ++f) {
      Clock::time_point start = Clock::now();
      robby.update();
      robby.draw();
      glFinish();
      menuTimes.push_back(millisSince(start));
    }
    Stats menu = stats(menuTimes);
    std::printf("main menu frame (update + draw): median %.2f ms, 90th %.2f ms\n", menu.median, menu.p90);
    std::wstring path = utf8ToWide((work / "ten.zip").string());
    robby.startMap(path);
    robby.removeAllRobots();
    const std::vector<std::string>& kinds = robotKinds();
    for (int i = 0; i < 20; ++i) {
      std::string kind = kinds[static_cast<size_t>(i) % kinds.size()];
      robby.addRobot(kind);
      robot_game::RobbyBot& bot = *robby.robots().back();
      attach(robby, bot, (i % 5) * 2, (i / 5) * 2, i);
      // Turns and pauses: every robot keeps running on its own cell.
      for (int k = 0; k < 200; ++k) {
        bot.queueCommands.push_back(k % 3 == 2 ? robot_game::RobbyBot::PAUSE : robot_game::RobbyBot::TURN_LEFT);
      }
    }
    robot_game::RobbyBot* watched = robby.robots().back().get();
    robby.fleet().raise(watched->number);
    robby.fleet().select(watched);
    std::string showPath = "show_path_button_1";
    robby.onMenuEvent(showPath);
    for (auto& bot : robby.robots()) bot->play(true);
    std::vector<double> times, updates;
    for (int f = 0; f < frames; ++f) {
      Clock::time_point start = Clock::now();
      robby.update();
      updates.push_back(millisSince(start));
      robby.draw();
      glFinish();  // waits for the frame's drawing to finish
      times.push_back(millisSince(start));
    }
    int running = 0;
    for (auto& bot : robby.robots()) running += bot->state == robot_game::RobbyBot::STATE_RUNNING;
    Stats frame = stats(times);
    Stats update = stats(updates);
    std::printf(
        "game frame, 10x10 map, 20 robots (%d running at the end), panel and path: median %.2f ms, 90th %.2f ms, "
        "worst %.2f ms over %d frames (%.0f fps at the median; the target is 90)\n",
        running, frame.median, frame.p90, frame.worst, frames, 1000.0 / frame.median);
    std::printf("  of which update: median %.2f ms, 90th %.2f ms\n", update.median, update.p90);
  } else {
    std::printf("game frame: needs an X display (skipped)\n");
  }
  fs::remove_all(root);
  return 0;
}
