// Touch ids and the translation of XInput2 touch events, fed by hand.

#include "platform/touch/TouchIdMap.h"
#include "platform/touch/TouchTranslator.h"

#include <X11/extensions/XI2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(TouchTranslator, PrimaryTouchDrivesTheMouseOthersOnlyTouch) {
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
      "mouse move 100,200 b0",    "mouse press 100,200 b0", "down 1000 100,200",     "down 1001 300,400",
      "moved 1001 310,410",       "moved 1000 120,220",     "mouse drag 120,220 b0", "up 1000 125,225",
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
