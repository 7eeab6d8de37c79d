// Touch ids and the translation of XInput2 touch events, fed by hand; touch
// events read from a named pipe.

#include "platform/touch/PipeTouchSource.h"
#include "platform/touch/TouchIdMap.h"
#include "platform/touch/TouchTranslator.h"

#include <X11/extensions/XI2.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

TEST(TouchIdMap, IdsStartAboveReservedOnesAndAreReused) {
  TouchIdMap ids;
  int a = ids.begin(7), b = ids.begin(3);
  EXPECT_EQ(a, 1000);
  EXPECT_EQ(b, 1001);
  EXPECT_EQ(ids.begin(7), a) << "a repeated begin keeps the id";
  for (int reserved : {0, 1, 10, 777}) {
    EXPECT_NE(a, reserved);
    EXPECT_NE(b, reserved);
  }
  EXPECT_EQ(ids.end(7), a);
  EXPECT_EQ(ids.find(7), -1);
  EXPECT_EQ(ids.end(7), -1);
  EXPECT_EQ(ids.begin(9), 1000);
}

// The first finger also acts as the mouse, each of its mouse events after
// the touch event it is made of.
TEST(TouchTranslator, PrimaryTouchDrivesTheMouseAfterItsTouchOthersOnlyTouch) {
  std::vector<std::string> log;
  TouchTranslator t({[&](const TouchPoint& p) {
                       const char* phase[] = {"down", "moved", "up"};
                       log.push_back(std::string(phase[int(p.phase)]) + " " + std::to_string(p.id) + " " +
                                     std::to_string(p.x) + "," + std::to_string(p.y));
                     },
                     [&](MouseAction a, int x, int y, int button) {
                       const char* action[] = {"move", "press", "drag", "release"};
                       log.push_back(std::string("mouse ") + action[int(a)] + " " + std::to_string(x) + "," +
                                     std::to_string(y) + " b" + std::to_string(button));
                     }});
  t.handle(XI_TouchBegin, 41, 100.7, 200.2);
  t.handle(XI_TouchBegin, 42, 300, 400);
  t.handle(XI_TouchUpdate, 42, 310, 410);
  t.handle(XI_TouchUpdate, 41, 120, 220);
  t.handle(XI_TouchUpdate, 99, 1, 1);  // unknown touch: nothing
  t.handle(XI_TouchEnd, 41, 125, 225);
  t.handle(XI_TouchEnd, 42, -5, 410);  // negative positions pass through
  std::vector<std::string> expected = {
      "down 1000 100,200",        "mouse move 100,200 b0", "mouse press 100,200 b0", "down 1001 300,400",
      "moved 1001 310,410",       "moved 1000 120,220",    "mouse drag 120,220 b0",  "up 1000 125,225",
      "mouse release 125,225 b0", "up 1001 -5,410",
  };
  EXPECT_EQ(log, expected);
}

TEST(TouchTranslator, ANewTouchAfterAllEndedBecomesPrimary) {
  int presses = 0;
  TouchTranslator t({nullptr, [&](MouseAction a, int, int, int) { presses += a == MouseAction::Pressed; }});
  t.handle(XI_TouchBegin, 1, 0, 0);
  t.handle(XI_TouchBegin, 2, 0, 0);
  t.handle(XI_TouchEnd, 1, 0, 0);
  t.handle(XI_TouchBegin, 3, 0, 0);  // touch 2 still down: not primary
  EXPECT_EQ(presses, 1);
  t.handle(XI_TouchEnd, 2, 0, 0);
  t.handle(XI_TouchEnd, 3, 0, 0);
  t.handle(XI_TouchBegin, 4, 0, 0);
  EXPECT_EQ(presses, 2);
}

// A pipe's lines become touches as the touch screen's events would, the
// first finger also the mouse; a line may arrive in pieces, writers may come
// and go, and lines that are no touch event are dropped.
TEST(PipeTouchSource, LinesBecomeTouchesAsTheTouchScreensEventsWould) {
  TempFolder folder;
  const std::string path = folder.file("touches");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::vector<std::string> log;
  PipeTouchSource source({[&](const TouchPoint& p) {
                            const char* phase[] = {"down", "moved", "up"};
                            log.push_back(std::string(phase[int(p.phase)]) + " " + std::to_string(p.id) + " " +
                                          std::to_string(p.x) + "," + std::to_string(p.y));
                          },
                          [&](MouseAction a, int x, int y, int) {
                            const char* action[] = {"move", "press", "drag", "release"};
                            log.push_back(std::string("mouse ") + action[int(a)] + " " + std::to_string(x) + "," +
                                          std::to_string(y));
                          }});
  ASSERT_TRUE(source.open(path));
  EXPECT_GE(source.handle(), 0);
  auto writeOnce = [&](const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
  };
  source.poll();  // nothing there yet
  EXPECT_TRUE(log.empty());
  writeOnce("begin 7 100 200\nupdate 7 340.5 200\nupd");
  source.poll();
  writeOnce("ate 7 580 210\n\nwave 7 1 1\nbegin 8 1 2 3\nbegin x 1 2\nupdate 9 1 1\nend 7 600 210\n");
  source.poll();
  source.poll();  // the writer has gone: nothing more, no end of the pipe
  const std::vector<std::string> expected = {"down 1000 100,200",  "mouse move 100,200", "mouse press 100,200",
                                             "moved 1000 340,200", "mouse drag 340,200", "moved 1000 580,210",
                                             "mouse drag 580,210", "up 1000 600,210",    "mouse release 600,210"};
  EXPECT_EQ(log, expected);

  struct Case {
    const char* line;
    bool read;
  };
  for (Case c : {Case{"end 7 1 1", true}, Case{"begin -1 1 1", false}, Case{"begin 1 1e9 1", false},
                 Case{"begin 1 1", false}, Case{"BEGIN 1 1 1", false}, Case{"update 1 nan 1", false}}) {
    EXPECT_EQ(source.handleLine(c.line), c.read) << c.line;
  }
}
