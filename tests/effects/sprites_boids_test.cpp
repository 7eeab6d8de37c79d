// Animated sprites and the boid flock, headless and seeded: archive names,
// frame order, the zip cache cycle (checked with unzip), frame stepping, the
// flock's speeds, sizes, paths, headings and one hand-computed steering step.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/input/blobTracker.h"
#include "effects/boids/BoidFlock.h"
#include "effects/boids/ifxAnimatedPng.h"
#include "ofRandom.h"
#include "tests/support/DataFolder.h"
#include "tests/support/LogRecorder.h"
#include "tests/toolkit/media/video_clip_writer.h"

using namespace effects;

namespace {

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  return out;
}

TEST(AnimatedSprite, ArchiveNames) {
  EXPECT_EQ(ifxAnimatedPng::archiveName("fish/fish1"), "fish/fish1.zip");
  EXPECT_EQ(ifxAnimatedPng::archiveName("boids/fish.mov"), "boids/fish.zip");
}

TEST(AnimatedSprite, FolderFramesInByteOrderAndTheLastReadableSize) {
  test_support::DataFolder data;
  data.image("seq/f2.png", 10, 10, ofColor(0, 0, 255));
  data.image("seq/f10.png", 20, 20, ofColor(255, 0, 0, 128));
  data.write("seq/zz_notes.txt", "not a picture");
  data.write("seq/zz_broken.png", std::string("\x89PNG\r\n\x1a\n", 8));
  ifxAnimatedPng sprite;
  LogRecorder log;
  ASSERT_TRUE(sprite.load("seq", 25));
  ASSERT_EQ(sprite.frameCount, 2);
  // The note is passed over without a word; the damaged frame is named.
  const std::string said = ::testing::PrintToString(log.lines());
  EXPECT_EQ(said.find("zz_notes"), std::string::npos) << said;
  EXPECT_NE(said.find("skipped seq/zz_broken.png"), std::string::npos) << said;
  // f10 before f2: the first frame is the 20 x 20 one.
  EXPECT_EQ(sprite.getFrames()[0]->getWidth(), 20);
  EXPECT_EQ(sprite.getFrames()[1]->getWidth(), 10);
  // The unreadable last entry does not hide the sprite: the size is that of f2.
  EXPECT_EQ(sprite.frameWidth, 10);
  EXPECT_EQ(sprite.frameHeight, 10);
  EXPECT_EQ(sprite.getChannels(), 4);
}

TEST(AnimatedSprite, OneEntryFoldersOneImageAndAMovie) {
  test_support::DataFolder data;
  data.image("outer/inner/a.png", 8, 6, ofColor(1, 2, 3), 3);
  data.image("outer/inner/b.png", 8, 6, ofColor(4, 5, 6), 3);
  data.image("single.png", 5, 4, ofColor(9, 9, 9), 3);
  std::filesystem::create_directories(data.path("movie"));
  ASSERT_TRUE(clip::write(data.path("movie/clip.mov"), 64, 48, 25, 63));  // 2.52 s

  ifxAnimatedPng folder, image, movie;
  ASSERT_TRUE(folder.load("outer", 25));
  EXPECT_EQ(folder.frameCount, 2);
  EXPECT_EQ(folder.getChannels(), 3);
  ASSERT_TRUE(image.load("single.png", 25));
  EXPECT_EQ(image.frameCount, 1);
  EXPECT_EQ(image.frameWidth, 5);
  ASSERT_TRUE(movie.load("movie", 25));
  EXPECT_EQ(movie.frameCount, 75);
  EXPECT_EQ(movie.frameWidth, 64);
  EXPECT_EQ(movie.frameHeight, 48);
  // Movie frames are never cached.
  EXPECT_EQ(run("unzip -l '" + data.path("movie.zip") + "' 2>&1 | grep -c clip"), "0\n");
}

// A movie leaves no archive behind, so every start loads it alike: the same
// notice lines as the first time and no warning.
TEST(AnimatedSprite, AMovieLeavesNoArchiveAndLoadsAlikeEveryTime) {
  test_support::DataFolder data;
  std::filesystem::create_directories(data.path("movie"));
  ASSERT_TRUE(clip::write(data.path("movie/clip.mov"), 32, 24, 25, 13));  // 0.52 s
  for (const char* path : {"movie", "movie/clip.mov"}) {
    const std::string archive = data.path(ifxAnimatedPng::archiveName(path));
    for (int start = 0; start < 2; ++start) {
      LogRecorder log;
      ifxAnimatedPng movie;
      ASSERT_TRUE(movie.load(path, 25)) << path;
      EXPECT_EQ(movie.frameCount, 15) << path;
      EXPECT_FALSE(std::filesystem::exists(archive)) << path << ", start " << start;
      EXPECT_EQ(log.count("ifxAnimatedPng:\t createArchive"), 1) << path << ", start " << start;
      EXPECT_EQ(log.count("ifxAnimatedPng:\t load transition success"), 1) << path << ", start " << start;
      for (const LogRecorder::Entry& e : log.entries()) {
        EXPECT_LT(e.level, OF_LOG_WARNING) << path << ", start " << start << ": " << e.message;
      }
    }
  }
  // Images next to it are still archived.
  data.image("pics/a.png", 4, 4, ofColor(10, 20, 30), 3);
  ifxAnimatedPng pictures;
  ASSERT_TRUE(pictures.load("pics", 25));
  EXPECT_EQ(run("unzip -Z1 '" + data.path("pics.zip") + "'"), "pics/a.png\n");
}

TEST(AnimatedSprite, Stepping) {
  test_support::DataFolder data;
  for (int i = 0; i < 4; ++i) data.image("four/f" + std::to_string(i) + ".png", 4, 4, ofColor(i * 50));
  ifxAnimatedPng sprite;
  ASSERT_TRUE(sprite.load("four", 25));

  sprite.setSpeed(0.001f);
  EXPECT_NEAR(sprite.getFrameStep(), 1.2f, 0.01f);
  EXPECT_NEAR(sprite.getSpeedFactor(), 1.0007f, 0.0001f);
  sprite.play(true);
  sprite.update();
  EXPECT_EQ(sprite.getCurrentFrame(), 1);

  // A step above 1 with a factor below 1: the frame never advances.
  ifxAnimatedPng slow = sprite;
  slow.sharedFrames = true;
  slow.setFrame(2);
  slow.setSpeed(-0.1f);  // factor 0.933, step 1.12 at fps 25
  for (int i = 0; i < 3; ++i) slow.update();
  EXPECT_EQ(slow.getCurrentFrame(), 2);

  // Four frames, not looping, from 0: 1, 2, 3, then 0 and stopped.
  sprite.setSpeed(-5);
  sprite.setFrame(0);
  sprite.play(false);
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    sprite.update();
    shown.push_back(sprite.getCurrentFrame());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 0}));
  EXPECT_FALSE(sprite.isPlaying());
}

TEST(AnimatedSprite, BlendModeNames) {
  ifxAnimatedPng sprite;
  sprite.setBlendMode("add");
  EXPECT_EQ(sprite.getBlendMode(), 1);
  sprite.setBlendMode("multiply");
  EXPECT_EQ(sprite.getBlendMode(), 1);
  sprite.setBlendMode("none");
  EXPECT_EQ(sprite.getBlendMode(), 0);
}

TEST(AnimatedSprite, CacheCycle) {
  test_support::DataFolder data;
  data.image("fish/fish1/a.png", 6, 6, ofColor(255, 0, 0));
  data.image("fish/fish1/b.png", 6, 6, ofColor(0, 255, 0));
  const std::string zip = data.path("fish/fish1.zip");
  {
    ifxAnimatedPng first;
    ASSERT_TRUE(first.load("fish/fish1", 25));
  }
  const std::string listing = run("unzip -l '" + zip + "'");
  EXPECT_NE(listing.find("fish/fish1/a.png"), std::string::npos) << listing;
  EXPECT_NE(listing.find("fish/fish1/b.png"), std::string::npos) << listing;

  // The archive lists the frames' folders as entries of their own.
  EXPECT_NE(listing.find("fish/fish1/\n"), std::string::npos) << listing;

  // The second load reads the cache, without the folder; the folder entries
  // are passed over without a word.
  run("rm -r '" + data.path("fish/fish1") + "'");
  {
    LogRecorder log;
    ifxAnimatedPng second;
    ASSERT_TRUE(second.load("fish/fish1", 25));
    EXPECT_EQ(second.frameCount, 2);
    EXPECT_EQ(log.count("ifxAnimatedPng:\t openArchive"), 1);
    EXPECT_EQ(log.count("skipped"), 0) << ::testing::PrintToString(log.lines());
  }

  // An empty archive (a cut first load) is rebuilt from the folder.
  data.image("fish/fish2/a.png", 6, 6, ofColor(0, 0, 255));
  data.image("fish/fish2/b.png", 6, 6, ofColor(0, 0, 9));
  data.write("fish/fish2.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  {
    ifxAnimatedPng rebuilt;
    ASSERT_TRUE(rebuilt.load("fish/fish2", 25));
    EXPECT_EQ(rebuilt.frameCount, 2);
  }
  EXPECT_NE(run("unzip -l '" + data.path("fish/fish2.zip") + "'").find("fish/fish2/b.png"), std::string::npos);
}

TEST(AnimatedSprite, ReadOnlyFolderStillLoads) {
  test_support::DataFolder data;
  data.image("ro/seq/a.png", 6, 6, ofColor(255, 0, 0));
  data.image("ro/seq/b.png", 6, 6, ofColor(0, 255, 0));
  // The cache would be "ro/seq.zip": a folder of that name cannot be written
  // as a file (root ignores file modes, so a read-only mode would not do).
  run("mkdir -p '" + data.path("ro/seq.zip") + "'");
  ifxAnimatedPng sprite;
  ASSERT_TRUE(sprite.load("ro/seq", 25));
  EXPECT_EQ(sprite.frameCount, 2);
}

// A flock settings file.
std::string flockXml(int vel, int velFree, int mode, const std::string& extra, int count = 10) {
  return "<boids><num_boids>" + std::to_string(count) + "</num_boids><gui_boids_mode>" + std::to_string(mode) +
         "</gui_boids_mode><gui_boids_vel>" + std::to_string(vel) + "</gui_boids_vel><gui_boids_vel_free>" +
         std::to_string(velFree) + "</gui_boids_vel_free>" + extra + "</boids>";
}

TEST(BoidFlockSetup, SpeedsAndForces) {
  EXPECT_EQ(BoidFlock::speedUnit(12), 3);
  EXPECT_EQ(BoidFlock::speedUnit(1.0f), -8);
  struct Case {
    int velFree;
    float force;
  } cases[] = {{3, 0.03f}, {1, 0.0045f}, {7, 0.01f}, {2, 0.015f}, {4, 0.3f}};
  for (const Case& c : cases) EXPECT_NEAR(BoidFlock::forceFor(3, c.velFree), c.force, 1e-6f) << c.velFree;

  test_support::DataFolder data;
  data.image("tex/fish.png", 40, 20, ofColor(255));
  data.write("flock.xml", flockXml(12, 3, 97, "<textures>tex/fish.png</textures>", 50));
  ofSeedRandom(29);
  BoidFlock flock;
  flock.setup("flock.xml", 1440, 810);
  ASSERT_EQ(flock.boids.size(), 50u);
  for (const Boid& b : flock.boids) {
    EXPECT_GE(b.maxSpeed, 3.0f);
    EXPECT_LT(b.maxSpeed, 6.0f);
    EXPECT_FLOAT_EQ(b.maxForce, 0.03f);
    EXPECT_EQ(b.velocity, ofVec2f(b.maxSpeed, 0));
    EXPECT_GE(b.location.x, 0);
    EXPECT_LT(b.location.x, 1920);
    EXPECT_LT(b.location.y, 1080);
  }
}

TEST(BoidFlockSetup, SizeRandomOutOfRangeGivesOneScale) {
  test_support::DataFolder data;
  data.image("tex/fish.png", 40, 20, ofColor(255));
  for (const char* spread : {"0", "1.5"}) {
    data.write("flock.xml",
               flockXml(12, 3, 97,
                        std::string("<textures>tex/fish.png</textures><gui_size>0.05</gui_size><gui_size_random>") +
                            spread + "</gui_size_random>"));
    BoidFlock flock;
    flock.setup("flock.xml", 400, 300);
    ASSERT_EQ(flock.sprites.size(), 10u);
    for (const auto& sprite : flock.sprites) EXPECT_FLOAT_EQ(sprite->getScaleX(), 1920 * 0.05f / 40) << spread;
  }
}

TEST(BoidFlockSetup, NoTexturesMovesButDrawsNothing) {
  test_support::DataFolder data;
  data.write("flock.xml", flockXml(12, 3, 97, ""));
  BoidFlock flock;
  flock.setup("flock.xml", 400, 300);
  EXPECT_TRUE(flock.sprites.empty());
  EXPECT_EQ(flock.boids.size(), 10u);
  flock.update(nullptr, std::nullopt);
  flock.draw();  // nothing to draw, and nothing to crash on
}

TEST(BoidFlockPath, TwoTouchesModeAMakeOneLoopOfEightPoints) {
  test_support::DataFolder data;
  data.write("flock.xml", flockXml(12, 3, 97, ""));
  BoidFlock flock;
  flock.setup("flock.xml", 400, 300);
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  tracker.touchDown(1, 500, 400);
  tracker.touchDown(2, 1000, 600);
  flock.update(&tracker, std::nullopt);
  const std::vector<ofVec2f> expected = {{380, 280}, {620, 280},  {620, 520},  {380, 520},
                                         {880, 480}, {1120, 480}, {1120, 720}, {880, 720}};
  ASSERT_EQ(flock.path.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(flock.path[i].match(expected[i], 0.01f)) << i;
}

TEST(BoidFlockPath, FleeCornerAndTheFreeLoop) {
  test_support::DataFolder data;
  data.write("flock.xml", flockXml(12, 3, 102, ""));
  BoidFlock flock;
  flock.setup("flock.xml", 400, 300);
  blobTracker empty;
  // The mouse at the top left: a 100 px square around (W - 200, H - 200).
  flock.update(&empty, ofVec2f(10, 10));
  ASSERT_EQ(flock.path.size(), 4u);
  EXPECT_EQ(flock.path[0], ofVec2f(1670, 830));
  EXPECT_EQ(flock.path[2], ofVec2f(1770, 930));
  // A blob at the bottom right: the flock flees from it to (200, 200), and
  // stays there while the blob holds still.
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  tracker.touchDown(1, 1800, 1000);
  for (int i = 0; i < 3; ++i) {
    flock.update(&tracker, std::nullopt);
    EXPECT_EQ(flock.goal, ofVec3f(200, 200, 0));
  }

  // Without a tracker the mouse point is ignored: the loop inside the area.
  ofSeedRandom(5);
  std::set<float> insets;
  for (int i = 0; i < 20; ++i) {
    flock.update(nullptr, ofVec2f(10, 10));
    ASSERT_EQ(flock.path.size(), 4u);
    const float b = flock.path[0].x;
    EXPECT_GE(b, 10);
    EXPECT_LT(b, 50);
    EXPECT_EQ(flock.path[0], ofVec2f(b, b));
    EXPECT_EQ(flock.path[2], ofVec2f(400 - b, 300 - b));
    insets.insert(b);
  }
  EXPECT_GT(insets.size(), 10u);
}

TEST(Boids, Headings) {
  struct Case {
    ofVec2f v;
    float degrees;
  } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{0, -1}, -90}, {{-1, 0}, -180}, {{1, 1}, 45}, {{0, 0}, 0}};
  for (const Case& c : cases) {
    Boid b;
    b.velocity = c.v;
    EXPECT_NEAR(b.getHeading(), c.degrees, 1e-4) << c.v.x << "," << c.v.y;
    EXPECT_FALSE(std::isnan(b.getHeading()));
  }
}

TEST(Boids, OneSteeringStepByHand) {
  // One boid at (0, 0) moving right at 2 (max 4, force 0.5) with a path from
  // (100, 50) to (300, 50) and back: predicted location (25, 0), normal point
  // (25, 50) lies off both segments, so their end points stand in: (300, 50)
  // at 279.5 and (100, 50) at 90.1, the nearer, with the direction of the
  // segment after it, (200, 0). Seek target = (100, 50) + (25, 0) = (125, 50).
  BoidFlock flock;
  flock.addPoint(100, 50);
  flock.addPoint(300, 50);
  Boid b;
  b.velocity = ofVec2f(2, 0);
  b.maxSpeed = 4;
  b.maxForce = 0.5f;
  const ofVec2f force = b.follow(flock);
  EXPECT_TRUE(b.normalPoint.match(ofVec2f(100, 50), 1e-3f));
  EXPECT_TRUE(b.pathDirection.match(ofVec2f(25, 0), 1e-3f));
  const ofVec2f desired = ofVec2f(125, 50) / ofVec2f(125, 50).length() * 4;
  const ofVec2f steer = Boid::limit(desired - ofVec2f(2, 0), 0.5f);
  EXPECT_TRUE(force.match(steer, 1e-4f));
  // applyBehaviors triples the path force; the boid alone has no separation.
  std::vector<Boid> all{b};
  all[0].applyBehaviors(all, flock);
  all[0].update();
  const ofVec2f v = Boid::limit(ofVec2f(2, 0) + steer * 3, 4);
  EXPECT_TRUE(all[0].velocity.match(v, 1e-4f));
  EXPECT_TRUE(all[0].location.match(v, 1e-4f));
  EXPECT_EQ(all[0].acceleration, ofVec2f(0, 0));

  // Close to the path and moving: no path force.
  Boid near;
  near.location = ofVec2f(150, 45);
  near.velocity = ofVec2f(2, 0);
  near.maxSpeed = 4;
  near.maxForce = 0.5f;
  EXPECT_EQ(near.follow(flock), ofVec2f(0, 0));

  // Separation: a neighbour 10 px to the left pushes right.
  Boid left = near;
  left.location = ofVec2f(140, 45);
  const ofVec2f push = near.separate({near, left});
  EXPECT_TRUE(push.match(Boid::limit(ofVec2f(4, 0) - ofVec2f(2, 0), 0.5f), 1e-4f));
}

}  // namespace
