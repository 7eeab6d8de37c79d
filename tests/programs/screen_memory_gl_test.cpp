// Closing a game gives back what opening it took: every built game of the
// table of games is opened on its own sample content, loaded, played with
// taps, and closed, several times in one process (GameRunFixture.h). What
// the first cycles leave behind may be kept for good (the GL driver's own
// set-up, the C library's buffers, a font the program shares); each later
// cycle must leave the process's resident memory where the one before left
// it, within a margin for the allocator's own pages. Each drawn frame is
// waited for, as a window's buffer swap waits for it: otherwise the software
// driver queues every frame's commands and the queue, not the game, grows.
//
// The toolkit's ledger of GL objects (ofGLNames.h) says more precisely what
// is kept: after the first closing, every later closing must leave as many
// textures, frame buffers, buffers, shaders and programs alive as the one
// before, and none may have been let go of where it could not be deleted.
//
// The figures are printed per game: resident memory before the first
// opening, after the first closing, after the last one and after each.
//
// A whole session is held too (SessionMemory below): the main menu, and
// every game opened from it in the table's order and closed, twice over.
//
// What a game holds on its first screen (its menu, mostly) is bounded too:
// in the last cycle, the resident memory once the game has loaded and drawn
// its first screen, less that before it was opened. The program's own main
// menu and libraries come on top of it, and the whole is to stay within
// 250 MB on a 1920 x 1080 screen.

#include "app/menu/KorvaniMenuZR.h"
#include "ofGLNames.h"
#include "platform/process/HeapTop.h"
#include "tests/programs/GameRunFixture.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The software driver's raster threads let go of a frame's pictures and
// buffers when they next get a core: under load a closing could find several
// screens' worth still held, more or fewer from one cycle to the next.
// Drawn on the calling thread, what is held after a closing is what the game
// holds. Set before the first context is made, which reads it.
const bool kDrawnOnTheCallingThread = setenv("LP_NUM_THREADS", "0", 1) == 0;
// Freed memory kept and mapped as the program keeps it.
const bool kHeapAsTheProgram = keepFrameBlocksInHeap();

constexpr int kCycles = 5;
// The cycles whose leavings may be kept for good: the first opening sets up
// the driver and the shared caches, and the second still settles the
// allocator's arenas and the driver's pools (a few megabytes that never come
// back and never grow after).
constexpr int kWarmCycles = 2;
// What one cycle after the warm ones may add (the median of the later cycles).
// A game that keeps its pictures, sounds or scenes after closing adds
// megabytes each time (a game that kept everything grew 40 MB a cycle);
// the allocator's fragmentation and the driver's pools stay below this,
// also with eight such tests beside each other on software GL.
constexpr double kGrowthPerCycleMb = 10.0;

// What a game may hold on its first screen. The program's main menu, its
// libraries and the GL driver take about 150 MB on their own, and a game
// there holds up to 15 MB more than it does here (the hidden main menu's
// buffers, the window's): 250 - 150 - 15.
constexpr double kFirstScreenMb = 85.0;

// Games known to hold more on their first screen, with the bound they stay
// within now, so that the test still catches them getting worse. Remove a
// row once its game holds no more than the others.
struct KnownFirstScreen {
  const char* type;
  double mb;
};
const KnownFirstScreen kKnownFirstScreen[] = {
    // The robot game's menu: its map carousel's pictures and the robot's
    // frames (87.4 MB), and since its picture is copied into the window by a
    // blit, 9 MB more the driver holds while the game is open (96.4-97.5 MB;
    // it gives 7 MB more back at the closing; the whole program on that menu
    // 242 MB).
    {"robby", 100.0},
};

double firstScreenBoundFor(const std::string& type) {
  for (const KnownFirstScreen& known : kKnownFirstScreen) {
    if (type == known.type) return known.mb;
  }
  return kFirstScreenMb;
}

// The resident memory of this process in megabytes, after the allocator
// gave back what it holds free (glibc keeps freed pages of its arenas).
double residentMb() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class ScreenMemory : public game_run::GameRunFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  ScreenMemory() { finishEachFrame_ = true; }

  // The game opened, loaded, tapped around and closed; `firstScreen` gets
  // the resident memory on its first screen.
  void cycle(const std::string& type, double& firstScreen) {
    start(type);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(loadFully()) << "the scenes did not finish loading";
    frames(30);
    firstScreen = residentMb();
    tapAround();
    effect_.reset();
    // The software driver keeps what was last drawn into a frame buffer
    // (the game's own frame buffer, its pictures) until that buffer is made
    // anew: the window, whose stand-in this buffer is, holds the last
    // screen's leavings until the next screen draws over them, one screen's
    // worth and no more. Made anew, the buffer lets each cycle count only
    // what the game itself kept.
    fbo_.allocate(fbo_.getSettings());
  }
};

TEST_P(ScreenMemory, ClosingTheGameGivesBackWhatOpeningItTook) {
  const std::string type = GetParam();
  ASSERT_TRUE(kDrawnOnTheCallingThread);
  ASSERT_TRUE(kHeapAsTheProgram);
  ASSERT_NO_FATAL_FAILURE(prepare(type));
  std::vector<double> resident = {residentMb()};
  std::vector<ofGLNameCounts> names = {ofGetGLNameCounts()};
  double firstScreen = 0;
  for (int i = 0; i < kCycles; ++i) {
    ASSERT_NO_FATAL_FAILURE(cycle(type, firstScreen));
    resident.push_back(residentMb());
    names.push_back(ofGetGLNameCounts());
  }
  // The GL objects alive after each closing, kind by kind.
  for (int kind = 0; kind < kOfGLNameKinds; ++kind) {
    const char* name = ofGLNameKindName(static_cast<ofGLNameKind>(kind));
    for (int i = 2; i <= kCycles; ++i) {
      EXPECT_EQ(names[i].live[kind], names[i - 1].live[kind])
          << "closing " << type << " " << i << " times left another number of " << name << "s alive than " << i - 1
          << " times";
    }
    EXPECT_EQ(names.back().lost[kind], names.front().lost[kind])
        << type << " let go of " << name << "s where no GL context could delete them";
  }
  // The median of the later cycles' growths: a game that keeps what it took
  // grows in every cycle, while the allocator or the driver taking a new
  // pool now and then grows in one.
  std::vector<double> growths;
  for (int i = kWarmCycles + 1; i <= kCycles; ++i) growths.push_back(resident[i] - resident[i - 1]);
  std::sort(growths.begin(), growths.end());
  const double perCycle = growths[growths.size() / 2];
  std::ostringstream figures;
  figures << std::fixed << std::setprecision(1) << type << ": " << resident[0] << " MB before, " << resident[1]
          << " MB after the first closing, " << resident.back() << " MB after closing " << kCycles << " times ("
          << perCycle << " MB a cycle after the first " << kWarmCycles << ", the median)";
  figures << "; after each closing:";
  for (std::size_t i = 1; i < resident.size(); ++i) figures << " " << resident[i];
  const double held = firstScreen - resident[kCycles - 1];
  figures << "; " << held << " MB held on its first screen";
  std::cout << figures.str() << std::endl;
  RecordProperty("resident_mb_per_cycle", std::to_string(perCycle));
  RecordProperty("resident_mb_first_screen", std::to_string(held));
  EXPECT_LE(perCycle, kGrowthPerCycleMb) << figures.str();
  EXPECT_LE(held, firstScreenBoundFor(type)) << figures.str();
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, ScreenMemory, ::testing::ValuesIn(game_run::builtTypes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A session as a class has it: the main menu on the whole sample content,
// and every built game of the table opened from it in the table's order,
// played with a tap and closed, back to the menu each time; then the whole
// round again, in one process. The first round may keep what first openings
// keep for good (the driver's set-up for each kind of drawing, the shared
// caches, the allocator's arenas); the second must bring the menu back
// within kSecondRoundMb of where the first left it, and with as many GL
// objects alive. A game or a cache that keeps what each opening took grows
// it by more in every round.
constexpr int kSessionRounds = 2;
constexpr double kSecondRoundMb = 10.0;

class SessionMemory : public game_run::GameRunFixture {
 protected:
  SessionMemory() { finishEachFrame_ = true; }
  void TearDown() override {
    menu_.reset();  // with the context still current
    GameRunFixture::TearDown();
  }

  // Frames of the menu alone, drawn into the frame buffer as the program
  // draws it when no game runs.
  void menuFrames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_.stepFrame(60);
      menu_->update();
      if (!menu_->needsDraw()) continue;
      fbo_.begin();
      ofClear(0, 0, 0, 255);
      menu_->draw();
      fbo_.end();
      glFinish();
    }
  }
  // The menu's scene loaded and its intro played until it takes input.
  bool showMenu() {
    const auto limit = game_run::Clock::now() + std::chrono::seconds(120);
    while (!(menu_->isShown() && menu_->subState == KorvaniMenuZR::kInteractive)) {
      if (game_run::Clock::now() > limit) return false;
      menuFrames(1);
      if (ofxInteractive::loadingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  // The game opened from the hidden menu, loaded, tapped in the middle
  // (where most menus have their play button) and closed; the menu shown
  // again for a second.
  void play(const std::string& type) {
    menu_->hide();
    start(type);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(loadFully()) << type << ": the scenes did not finish loading";
    frames(30);
    tap(game_run::kTaps[0][0], game_run::kTaps[0][1], 100);
    EXPECT_TRUE(loadFully()) << type << ": the scenes its tap opened did not finish loading";
    frames(30);
    effect_.reset();
    tesmira::MemoryReturn::trim();
    menu_->show();
    menuFrames(60);
  }

  std::unique_ptr<KorvaniMenuZR> menu_;
};

TEST_F(SessionMemory, ASecondRoundOfEveryGameBringsTheMenuBackWhereTheFirstLeftIt) {
  ASSERT_TRUE(kDrawnOnTheCallingThread);
  ASSERT_TRUE(kHeapAsTheProgram);
  ASSERT_NO_FATAL_FAILURE(prepare(""));
  menu_ = std::make_unique<KorvaniMenuZR>();
  menu_->endProcess = [] {};
  ASSERT_TRUE(showMenu()) << "the menu never took input";
  menuFrames(60);
  std::vector<double> resident = {residentMb()};
  std::vector<ofGLNameCounts> names = {ofGetGLNameCounts()};
  std::ostringstream figures;
  figures << std::fixed << std::setprecision(1) << "the menu: " << resident[0] << " MB at the start";
  for (int round = 1; round <= kSessionRounds; ++round) {
    figures << "; round " << round << ":";
    for (const std::string& type : game_run::builtTypes()) {
      ASSERT_NO_FATAL_FAILURE(play(type));
      figures << " " << type << " " << residentMb();
    }
    resident.push_back(residentMb());
    names.push_back(ofGetGLNameCounts());
  }
  figures << "; after each round:";
  for (std::size_t i = 1; i < resident.size(); ++i) figures << " " << resident[i];
  std::cout << figures.str() << std::endl;
  RecordProperty("resident_mb_second_round", std::to_string(resident[2] - resident[1]));
  for (int kind = 0; kind < kOfGLNameKinds; ++kind) {
    EXPECT_EQ(names[2].live[kind], names[1].live[kind])
        << "the second round left another number of " << ofGLNameKindName(static_cast<ofGLNameKind>(kind))
        << "s alive than the first";
  }
  EXPECT_LE(resident[2] - resident[1], kSecondRoundMb) << figures.str();
}

}  // namespace
