// The carousel base shared by the robot maps and the picture puzzles: the
// settling rule, the arrow steps, the tile lookup, the pace of the steps and
// the folder listing (file times set by Python's os.utime, an outside
// writer).

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "../../support/LogRecorder.h"
#include "../../support/MixedPictureFolder.h"
#include "../../support/TempFolder.h"
#include "ofTextConversions.h"
#include "app/carousel_core/CarouselCore.h"
#include "app/carousel_core/CarouselFileEntry.h"
#include "app/carousel_core/StepPacer.h"
#include "app/carousel_core/TapTravel.h"
#include "ofLoopClock.h"

extern char** environ;

using carousel_core::CarouselCore;
using carousel_core::CarouselFileEntry;
using carousel_core::StepPacer;

namespace {

struct Tile {
  int id = 0;
};

class Strip : public CarouselCore<Tile> {
 public:
  explicit Strip(int count) {
    for (int id = 1; id <= count; ++id) tiles[id] = std::make_unique<Tile>(Tile{id});
  }
};

int run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Sets a file's modification time (seconds since the epoch) with Python.
void touch(const std::string& path, long seconds) {
  ASSERT_EQ(
      run({"/usr/bin/python3", "-c", "import os, sys; os.utime(sys.argv[1], (int(sys.argv[2]), int(sys.argv[2])))",
           path, std::to_string(seconds)}),
      0);
}

std::vector<std::string> names(const std::vector<CarouselFileEntry>& entries) {
  std::vector<std::string> out;
  for (const CarouselFileEntry& e : entries) out.push_back(wideToUtf8(e.name));
  return out;
}

TEST(CarouselCoreTest, ReleasedStripSettlesOnTheBoundaryTowardTheStart) {
  struct Case {
    float scroll;
    int snapped, firstVisible;
  };
  for (Case c : {Case{0, 0, 0}, Case{-300, 0, 0}, Case{-500, -392, 1}, Case{-392, -392, 1}, Case{-391.5f, 0, 0},
                 Case{-800, -784, 2}, Case{-1200, -1176, 3}}) {
    Strip strip(8);
    strip.scroll = c.scroll;
    strip.layoutDirty = true;
    EXPECT_EQ(strip.updateVisibleIndex(), c.snapped) << c.scroll;
    EXPECT_EQ(strip.firstVisible, c.firstVisible) << c.scroll;
    EXPECT_FALSE(strip.layoutDirty);
    // Not dirty: the last answer stands whatever the scroll does.
    strip.scroll = -5000;
    EXPECT_EQ(strip.updateVisibleIndex(), c.snapped);
  }
}

TEST(CarouselCoreTest, ArrowStepsOvershootForwardAndStopAtTheEnds) {
  Strip six(6);
  six.scrollNext();
  EXPECT_EQ(six.targetScroll, -413);
  EXPECT_EQ(six.firstVisible, 1);
  EXPECT_TRUE(six.animatingToTarget);
  EXPECT_FALSE(six.layoutDirty);
  // Where the strip settles after the eased step: the next boundary.
  six.scroll = -412.8f;
  six.layoutDirty = true;
  EXPECT_EQ(six.updateVisibleIndex(), -392);
  six.scrollNext();
  EXPECT_EQ(six.firstVisible, 2);
  six.animatingToTarget = false;
  six.scrollNext();  // two tiles beyond the view: no third step
  EXPECT_EQ(six.firstVisible, 2);
  EXPECT_FALSE(six.animatingToTarget);

  Strip back(6);
  back.scroll = -392;
  back.firstVisible = 1;
  back.scrollPrevious();
  EXPECT_EQ(back.targetScroll, 0);
  EXPECT_EQ(back.firstVisible, 0);
  back.animatingToTarget = false;
  back.scrollPrevious();
  EXPECT_FALSE(back.animatingToTarget);

  for (int count : {0, 3, 4}) {
    Strip few(count);
    few.scrollNext();  // nothing lies beyond the view
    EXPECT_FALSE(few.animatingToTarget) << count << " tiles";
    few.firstVisible = 1;
    few.scrollPrevious();  // steps back only with at least four tiles
    EXPECT_EQ(few.animatingToTarget, count >= 4) << count << " tiles";
  }
}

TEST(CarouselCoreTest, TilesAreFoundByIdAndTheViewIsCopied) {
  Strip empty(0);
  EXPECT_EQ(empty.findTile(1), nullptr);
  Strip three(3);
  ASSERT_NE(three.findTile(2), nullptr);
  EXPECT_EQ(three.findTile(2)->id, 2);
  EXPECT_EQ(three.findTile(4), nullptr);
  EXPECT_EQ(three.findTile(0), nullptr);
  three.setRect(ofRectangle(162, 60, 1594, 405));
  EXPECT_EQ(three.viewRect, ofRectangle(162, 60, 1594, 405));
}

// Which moving tiles the view shows: a strip of five tiles whose view ends
// at x = 1000, each tile following the one before; a tile's left edge is its
// x, where it is and where it is heading.
TEST(CarouselCoreTest, OnlyMotionWhollyRightOfTheViewBehindAStillOrHiddenLeaderIsUnseen) {
  struct Place {
    bool moving;
    float now, target;
  };
  struct Case {
    const char* what;
    std::vector<Place> tiles;  // ids 1.. in order; 1 is the head
    bool inSight;
  };
  const Case cases[] = {
      {"nothing moves", {{false, 0, 0}, {false, 400, 400}, {false, 800, 800}, {false, 1200, 1200}}, false},
      {"the head moves", {{true, 0, 10}, {false, 400, 400}, {false, 800, 800}, {false, 1200, 1200}}, true},
      {"a tile in the view moves", {{false, 0, 0}, {true, 400, 392}, {false, 800, 800}, {false, 1200, 1200}}, true},
      {"the tail spreads out beyond the view",
       {{false, 0, 0}, {false, 400, 400}, {false, 800, 800}, {true, 1100, 1200}, {true, 1150, 1600}},
       false},
      {"a tile heading into the view", {{false, 0, 0}, {false, 400, 400}, {false, 800, 800}, {true, 1200, 990}}, true},
      {"a tile coming out of the view", {{false, 0, 0}, {false, 400, 400}, {false, 800, 800}, {true, 990, 1200}}, true},
      {"a hidden tile behind a leader that moves in the view",
       {{false, 0, 0}, {false, 400, 400}, {true, 800, 790}, {true, 1200, 1190}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Strip strip(static_cast<int>(c.tiles.size()));
    strip.setRect(ofRectangle(0, 0, 1000, 400));
    using Motion = Strip::TileMotion;
    const auto describe = [&](const Tile& tile) {
      const Place& p = c.tiles[tile.id - 1];
      return Motion{p.moving, tile.id > 1 ? strip.findTile(tile.id - 1) : nullptr, p.now, p.target};
    };
    EXPECT_EQ(strip.motionInSight(describe), c.inSight);
  }
  // With no view set yet (nothing clips) any motion counts.
  Strip strip(2);
  EXPECT_TRUE(strip.motionInSight([&](const Tile& tile) {
    return Strip::TileMotion{tile.id == 2, tile.id == 2 ? strip.findTile(1) : nullptr, 5000, 5000};
  }));
}

// Updates after frames of one length take the steps that time holds at the
// rate, at least one each, a left-over part carried on; a frame counts for
// at most a quarter of a second.
TEST(StepPacerTest, AnUpdateTakesTheStepsItsFrameHolds) {
  struct Case {
    const char* what;
    double frameSeconds;
    float rate;
    int updates;
    std::vector<int> firstSteps;  // the steps of the first updates
    int total;                    // the steps of all updates
  };
  const Case cases[] = {
      {"at the rate", 1.0 / 90, 90, 900, {1, 1, 1}, 900},
      {"half the rate", 1.0 / 45, 90, 45, {2, 2, 2}, 90},
      {"frames of 1.5 steps", 1.0 / 60, 90, 60, {1, 2, 1, 2}, 90},
      {"software frames of 50 ms", 0.05, 90, 20, {4, 5, 4, 5}, 90},
      {"faster than the rate", 1.0 / 200, 90, 100, {1, 1, 1}, 100},
      {"a hitch of two seconds", 2.0, 90, 2, {22, 23}, 45},
      {"no target rate", 0.05, 0, 10, {1, 1}, 10},
      {"no frame measured", 0.0, 90, 10, {1, 1}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepPacer pacer;
    std::vector<int> steps;
    int total = 0;
    for (int i = 0; i < c.updates; ++i) {
      steps.push_back(pacer.stepsFor(c.frameSeconds, c.rate));
      total += steps.back();
    }
    steps.resize(c.firstSteps.size());
    EXPECT_EQ(steps, c.firstSteps);
    EXPECT_EQ(total, c.total);
  }
  // The loop clock's own figures: a frame of 1/30 s at a target of 90.
  ofManualClock clock;
  ofSetFrameRate(90);
  StepPacer pacer;
  clock.stepFrame(30);
  EXPECT_EQ(pacer.stepsNow(), 3);
  // A strip held by a finger steps once per update; the pace goes on.
  Strip strip(8);
  clock.stepFrame(30);
  EXPECT_EQ(strip.stepsThisUpdate(true), 1);
  clock.stepFrame(30);
  EXPECT_EQ(strip.stepsThisUpdate(false), 3);
}

TEST(CarouselFileEntryTest, FolderListsOldestFirstWithNameOrderForEqualTimes) {
  TempFolder folder;
  // Written in an order that is neither the name nor the time order.
  for (const char* name : {"c.zip", "a.zip", "b.zip", "d.zip", "карта.zip"}) folder.write(name, "x");
  touch(folder.file("c.zip"), 1000);
  touch(folder.file("a.zip"), 3000);
  touch(folder.file("b.zip"), 2000);
  touch(folder.file("d.zip"), 2000);  // same time as b: name order
  touch(folder.file("карта.zip"), 500);
  folder.write(".hidden", "x");
  std::filesystem::create_directories(folder.file("sub.zip"));
  const std::string notUtf8 = folder.file(std::string("bad\xff.zip"));
  folder.write(std::string("bad\xff.zip"), "x");

  std::vector<CarouselFileEntry> entries = carousel_core::listCarouselFolder(folder.path());
  EXPECT_EQ(names(entries), (std::vector<std::string>{"карта.zip", "c.zip", "b.zip", "d.zip", "a.zip"}));
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(wideToUtf8(entries[1].path), folder.file("c.zip"));
  EXPECT_TRUE(carousel_core::compareByFileTime(entries[0], entries[1]));
  EXPECT_FALSE(carousel_core::compareByFileTime(entries[2], entries[3]));  // equal times
  EXPECT_EQ(entries[1].lastWriteTime, 1000LL * 1000000000LL);

  CarouselFileEntry unreadable;
  EXPECT_TRUE(carousel_core::compareByFileTime(unreadable, entries[0]));  // sorts oldest
  EXPECT_TRUE(carousel_core::listCarouselFolder(folder.file("missing")).empty());
  EXPECT_TRUE(carousel_core::listCarouselFolder(folder.file("c.zip")).empty());  // a file, not a folder
}

// A picture carousel passes over, without a word, every file that does not
// begin like a picture the loader reads, and keeps the folder's order (by
// time, then by name) for the rest.
TEST(CarouselFileEntryTest, PictureListingPassesOverOtherFilesQuietly) {
  test_support::MixedPictureFolder folder(4, 4);
  ASSERT_TRUE(folder.written);
  for (const char* name : {"a.png", "b.txt", "d.png", "e.txt", "f.png", "g.png"}) touch(folder.file(name), 2000);
  touch(folder.file("c.bmp"), 1000);

  LogRecorder log;
  EXPECT_EQ(names(carousel_core::listCarouselPictures(folder.path())),
            (std::vector<std::string>{"c.bmp", "a.png", "b.txt", "g.png"}))
      << "g.png begins like a picture: its tile's loader says why it cannot read it";
  EXPECT_EQ(names(carousel_core::listCarouselFolder(folder.path())).size(), 7u) << "the listing of every file";
  EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
  EXPECT_TRUE(carousel_core::listCarouselPictures(folder.file("missing")).empty());
}

// A press is a tap when the pointer never strayed more than 4 px from where
// it went down, its release included; one that slid farther and came back,
// or that was never pressed (cleared), is none.
TEST(TapTravelTest, ATapStaysWithinFourPixelsOfItsPress) {
  const ofVec2f at(500, 300);
  const struct Case {
    const char* what;
    std::vector<ofVec2f> moves;
    ofVec2f release;
    bool tap;
  } cases[] = {
      {"still", {}, at, true},
      {"trembling", {at + ofVec2f(1, 0), at + ofVec2f(0, -1), at + ofVec2f(-1, 1)}, at + ofVec2f(1, 0), true},
      {"4 px off", {at + ofVec2f(0, 4)}, at + ofVec2f(4, 0), true},
      {"released 5 px off", {}, at + ofVec2f(3, 4.1f), false},
      {"away and back", {at + ofVec2f(40, 0), at + ofVec2f(1, 0)}, at, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    carousel_core::TapTravel travel;
    EXPECT_FALSE(travel.isTap(at)) << "before any press";
    travel.press(at);
    for (const ofVec2f& m : c.moves) travel.move(m);
    EXPECT_EQ(travel.isTap(c.release), c.tap);
    travel.clear();
    EXPECT_FALSE(travel.isTap(c.release)) << "after the press ended";
  }
}

}  // namespace
