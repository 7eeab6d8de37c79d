#pragma once
// Shared by the robot-game tests: the sample data folder written once per
// test program by the content generator, zip archives built by Python's
// zipfile module (an outside writer), and small placement helpers.

#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../support/SampleContent.h"
#include "../support/TempFolder.h"
#include "ofDataPath.h"
#include "ofImage.h"
#include "ofPixels.h"
#include "robot_game/common/RobotSequences.h"
#include "scene/ofxInteractive.h"

extern char** environ;

namespace robot_test {

inline int spawnAndWait(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The robot game's sample content, generated once per build
// (test_support::sharedSampleContent) and copied into a fresh temporary
// folder, made the data folder; removed at the end of the program.
class SampleContent : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::filesystem::path shared = test_support::sharedSampleContent("robby");
    ASSERT_FALSE(shared.empty()) << "make-sample-content failed or is missing: " << test_support::generatorProgram();
    char pattern[] = "/tmp/tesmira-robot-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    folder_ = root_ + "/data";
    // Copied with the files' times, which the sample maps' order is made of.
    ASSERT_EQ(spawnAndWait({"/bin/cp", "-a", shared.string(), folder_}), 0);
    ofSetDataPathRoot(folder_ + "/");
    robot_game::RobotSequences::clear();
  }
  void TearDown() override {
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }
  static const std::string& folder() { return folder_; }

 private:
  std::string root_;
  static inline std::string folder_;
};

// One sample content for the whole test program, whichever of the folder's
// files it joins.
inline ::testing::Environment* const kContent = ::testing::AddGlobalTestEnvironment(new SampleContent);

using test_support::loadFully;

// One entry of a zip archive written by Python.
struct ZipItem {
  std::string name;
  std::string bytes;
  bool deflate = true;
};

// Writes the archive with Python's zipfile; false when Python fails.
inline bool writeZip(const TempFolder& temp, const std::string& zipPath, const std::vector<ZipItem>& items) {
  std::vector<std::string> args = {"/usr/bin/python3", "-c",
                                   "import sys, zipfile\n"
                                   "out = sys.argv[1]\n"
                                   "with zipfile.ZipFile(out, 'w') as z:\n"
                                   "    rest = sys.argv[2:]\n"
                                   "    for i in range(0, len(rest), 3):\n"
                                   "        name, src, method = rest[i], rest[i + 1], rest[i + 2]\n"
                                   "        info = zipfile.ZipInfo(name, (2021, 5, 4, 12, 0, 0))\n"
                                   "        info.compress_type = zipfile.ZIP_DEFLATED if method == 'd' else "
                                   "zipfile.ZIP_STORED\n"
                                   "        z.writestr(info, open(src, 'rb').read())\n",
                                   zipPath};
  int n = 0;
  for (const ZipItem& item : items) {
    args.push_back(item.name);
    args.push_back(temp.write("zip-src/" + std::to_string(n++), item.bytes));
    args.push_back(item.deflate ? "d" : "s");
  }
  return spawnAndWait(args) == 0;
}

// Runs a Python program with arguments; its exit code.
inline int runPython(const std::string& program, const std::vector<std::string>& arguments = {}) {
  std::vector<std::string> args = {"/usr/bin/python3", "-c", program};
  args.insert(args.end(), arguments.begin(), arguments.end());
  return spawnAndWait(args);
}

// `unzip -t` on the archive: 0 when every entry tests good.
inline int unzipTest(const std::string& zipPath) {
  return spawnAndWait({"/bin/sh", "-c", "unzip -tqq '" + zipPath + "' >/dev/null 2>&1"});
}

// A PNG of one colour, encoded by the toolkit.
inline std::string solidPng(int w, int h, const ofColor& colour) {
  ofPixels pixels;
  pixels.allocate(w, h, OF_IMAGE_COLOR_ALPHA);
  pixels.setColor(colour);
  ofBuffer buffer;
  ofSaveImage(pixels, buffer, OF_IMAGE_FORMAT_PNG);
  return std::string(buffer.getData(), buffer.size());
}

// "map.xml" with the given inner elements.
inline std::string mapXml(int cols, int rows, const std::string& inner = "") {
  return "<map><name>Карта</name><description>Описание</description><cols>" + std::to_string(cols) + "</cols><rows>" +
         std::to_string(rows) + "</rows>" + inner + "</map>";
}

}  // namespace robot_test

#include <set>

#include "ofLoopClock.h"
#include "robot_game/bot/RobbyBot.h"
#include "robot_game/map/RobbyMap.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_test {

// The sample game scene, loaded once per test program, with a map made
// per test and a stepped clock at 60 frames per second.
class RobotGameFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scene = new ofxInteractive();
    scene->load("Robby/game.xml");
    ASSERT_TRUE(loadFully(*scene));
  }
  static void TearDownTestSuite() {
    delete scene;
    scene = nullptr;
  }
  void SetUp() override {
    clock.fixFrameRate(60);
    for (ofxInteractiveObject* sound : scene->getLayer("sounds")->getObjects()) sound->stop();
  }

  // Loads a map of cols x rows with the given inner "map.xml" elements.
  void loadMap(int cols, int rows, const std::string& inner = "") {
    std::string path = temp.file("map" + std::to_string(++mapCount) + ".zip");
    ASSERT_TRUE(writeZip(temp, path, {{"map.xml", mapXml(cols, rows, inner)}}));
    ASSERT_TRUE(map.load(path, scene));
  }

  ofxInteractiveObject* robotTemplate(const std::string& kind = "robot_blue") {
    return scene->getObject("robots", kind);
  }

  // A robot the screen has attached to a cell: numbered, idle, its start
  // pose there, the cell marked as its own.
  std::unique_ptr<robot_game::RobbyBot> placedRobot(int column, int row, int angle = 0, int number = 0,
                                                    const std::string& kind = "robot_blue") {
    auto bot = std::make_unique<robot_game::RobbyBot>(robotTemplate(kind), scene, 0.0f, 0.0f, &map);
    place(*bot, column, row, angle, number);
    return bot;
  }
  void place(robot_game::RobbyBot& bot, int column, int row, int angle, int number) {
    robot_game::RobbyCell* cell = map.cellAt(column, row);
    ASSERT_NE(cell, nullptr);
    ofVec3f c = cell->rect.getCenter();
    ofVec2f centre(c.x, c.y);
    bot.position = bot.moveFrom = bot.moveTo = centre;
    bot.getRect().setFromCenter(c.x, c.y, bot.getRect().width, bot.getRect().height);
    bot.startPosition = bot.lastCell = bot.previousCell = centre;
    bot.rotationFrom = bot.angle = bot.rotationTo = bot.startAngle = angle;
    bot.number = number;
    bot.state = robot_game::RobbyBot::STATE_IDLE;
    cell->occupant = number;
  }
  ofVec2f centreOf(int column, int row) {
    ofVec3f c = map.cellAt(column, row)->rect.getCenter();
    return ofVec2f(c.x, c.y);
  }

  // One frame: the clock steps, every listed robot updates, and the sounds
  // that play are noted.
  void frame(const std::vector<robot_game::RobbyBot*>& bots) {
    clock.stepFrame(60);
    for (robot_game::RobbyBot* bot : bots) bot->update();
    for (ofxInteractiveObject* sound : scene->getLayer("sounds")->getObjects()) {
      if (!sound->isFinished()) heard.insert(sound->getName());
    }
  }
  bool until(const std::vector<robot_game::RobbyBot*>& bots, const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frame(bots);
    }
    return done();
  }
  void frames(const std::vector<robot_game::RobbyBot*>& bots, int n) {
    for (int i = 0; i < n; ++i) frame(bots);
  }

  static inline ofxInteractive* scene = nullptr;
  TempFolder temp;
  int mapCount = 0;
  ofManualClock clock{1000};
  robot_game::RobbyMap map;
  std::set<std::string> heard;
};

}  // namespace robot_test
