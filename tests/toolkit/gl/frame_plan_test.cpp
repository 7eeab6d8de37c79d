// When the loop draws a frame whole, in part or not at all, and which window
// pixels a part covers (rows counted from the bottom, as glScissor and the
// partial copy take them). Pure arithmetic: no window, no GL.

#include "ofFramePlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// One frame's input and the plan expected for it. The area counts rows from the top as drawing
// does, while y counts from the bottom. The box fields stay zero for the other kinds, where they
// are not compared.
struct PlanCase {
  std::string name;
  bool appKnows;
  ofRectangle area;
  ofFramePlan::Kind kind;
  int x, y, width, height;  // for kPart
};

// The expected box is the area widened to whole pixels, clipped to the window and turned over. For
// the area at 10.5, 20.25 of size 5 by 5, columns run from 10 to 15.5, widened to 16, and rows
// from 20 to 25.25, widened to 26. That gives 6 by 6 pixels starting at row 1080 - 26 = 1054. Half
// of 1920 is 960 columns, so a full-height area of 960 is still a part and one of 961 is not.
TEST(FramePlanTest, TheAppsAreaDecidesOnceTheFirstFrameWasWhole) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<PlanCase> cases = {
      {"the app cannot tell", false, {10, 10, 5, 5}, ofFramePlan::kWhole, 0, 0, 0, 0},
      {"nothing changed", true, {0, 0, 0, 0}, ofFramePlan::kNothing, 0, 0, 0, 0},
      {"a part: rows from the bottom", true, {100, 20, 30, 40}, ofFramePlan::kPart, 100, 1080 - 60, 30, 40},
      {"fractions widen to whole pixels", true, {10.5f, 20.25f, 5, 5}, ofFramePlan::kPart, 10, 1080 - 26, 6, 6},
      {"clipped to the window", true, {1900, -10, 50, 30}, ofFramePlan::kPart, 1900, 1080 - 20, 20, 20},
      {"wholly outside: nothing", true, {2000, 10, 50, 30}, ofFramePlan::kNothing, 0, 0, 0, 0},
      {"the mascot's box", true, {1650, 695, 253, 380}, ofFramePlan::kPart, 1650, 5, 253, 380},
      {"just half the window", true, {0, 0, 960, 1080}, ofFramePlan::kPart, 0, 0, 960, 1080},
      {"more than half: whole", true, {0, 0, 961, 1080}, ofFramePlan::kWhole, 0, 0, 0, 0},
      {"not a number: whole", true, {nan, 0, 10, 10}, ofFramePlan::kWhole, 0, 0, 0, 0},
      {"infinite: whole", true, {0, 0, std::numeric_limits<float>::infinity(), 10}, ofFramePlan::kWhole, 0, 0, 0, 0},
  };
  for (const PlanCase& c : cases) {
    // A fresh planner for each case keeps one case's frames from affecting the next.
    ofFramePlanner planner;
    planner.setPartialPresentAvailable(true);
    // The first plan is whole even for a small known area. It has to be used up here, or the
    // case's own area would not decide the result.
    EXPECT_EQ(planner.plan(1920, 1080, true, {0, 0, 5, 5}).kind, ofFramePlan::kWhole) << "the first frame";
    const ofFramePlan plan = planner.plan(1920, 1080, c.appKnows, c.area);
    EXPECT_EQ(plan.kind, c.kind) << c.name;
    // A wrong kind is already reported above, so the box is compared only when a part was both
    // expected and planned.
    if (c.kind != ofFramePlan::kPart || plan.kind != ofFramePlan::kPart) continue;
    EXPECT_EQ(plan.x, c.x) << c.name;
    EXPECT_EQ(plan.y, c.y) << c.name;
    EXPECT_EQ(plan.width, c.width) << c.name;
    EXPECT_EQ(plan.height, c.height) << c.name;
  }
}

TEST(FramePlanTest, WithoutThePartialCopyOrSwitchedOffEveryFrameIsWhole) {
  const ofRectangle small(10, 10, 20, 20);
  // The partial copy is never declared available here, so this planner runs on its default.
  ofFramePlanner without;
  // Uses up the first whole frame, so that the next whole one can only come from the lack of a
  // partial copy.
  without.plan(640, 480, true, small);
  EXPECT_EQ(without.plan(640, 480, true, small).kind, ofFramePlan::kWhole);
  // Nothing changed stays nothing: there is no frame to show either way.
  EXPECT_EQ(without.plan(640, 480, true, {0, 0, 0, 0}).kind, ofFramePlan::kNothing);
  // The area starts at column 700 of a window 640 wide, so clipping leaves nothing of it.
  EXPECT_EQ(without.plan(640, 480, true, {700, 10, 20, 20}).kind, ofFramePlan::kNothing);

  ofFramePlanner off;
  off.setPartialPresentAvailable(true);
  off.setEnabled(false);
  off.plan(640, 480, true, small);
  EXPECT_EQ(off.plan(640, 480, true, small).kind, ofFramePlan::kWhole);
  EXPECT_EQ(off.plan(640, 480, true, {0, 0, 0, 0}).kind, ofFramePlan::kNothing);
  // Switching back on does not itself ask for a whole frame: the very next small area is planned
  // as a part.
  off.setEnabled(true);
  EXPECT_EQ(off.plan(640, 480, true, small).kind, ofFramePlan::kPart);
}

TEST(FramePlanTest, AWholeFrameRequestCountsForOneFrame) {
  ofFramePlanner planner;
  planner.setPartialPresentAvailable(true);
  const ofRectangle small(10, 10, 20, 20);
  EXPECT_EQ(planner.plan(640, 480, true, small).kind, ofFramePlan::kWhole);
  EXPECT_EQ(planner.plan(640, 480, true, small).kind, ofFramePlan::kPart);
  // Requests do not add up. Two before the same frame give one whole frame, and the one after it
  // is a part again.
  planner.requestWholeFrame();
  planner.requestWholeFrame();
  EXPECT_EQ(planner.plan(640, 480, true, small).kind, ofFramePlan::kWhole);
  EXPECT_EQ(planner.plan(640, 480, true, small).kind, ofFramePlan::kPart);
  // A window of no size has nothing to clip to.
  EXPECT_EQ(planner.plan(0, 0, true, small).kind, ofFramePlan::kWhole);
}

}  // namespace

namespace {

// Several parts: each box in window rows (x, y from the bottom, w, h).
struct PartsCase {
  std::string name;
  // Rows count from the top here, unlike in the expected parts.
  std::vector<ofRectangle> areas;
  ofFramePlan::Kind kind;
  std::vector<ofFramePlan::Box> parts;  // for kPart, in any order
};

bool sameBox(const ofFramePlan::Box& a, const ofFramePlan::Box& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The near gap is measured between edges. A box ending at column 110 joins one starting at 140, 30
// pixels away, but not one at 142, 32 away. Joining repeats until no near pair is left: in the
// chain, 0 to 10, 30 to 40, 60 to 70 and 90 to 320 are each 20 apart, and the box at 300 lies
// inside the last, so one box 320 wide remains.
TEST(FramePlanTest, PartsApartAreDrawnApartAndNearOnesAsOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 1920 x 1080: a box at drawing row r with height h starts at row 1080 - r - h.
  const std::vector<PartsCase> cases = {
      {"no areas: nothing", {}, ofFramePlan::kNothing, {}},
      {"empty ones: nothing", {{0, 0, 0, 0}, {5, 5, 0, 3}}, ofFramePlan::kNothing, {}},
      {"two far apart",
       {{10, 10, 100, 50}, {1700, 900, 100, 100}},
       ofFramePlan::kPart,
       {{10, 1020, 100, 50}, {1700, 80, 100, 100}}},
      {"an empty one among them is left out",
       {{10, 10, 100, 50}, {500, 500, 0, 0}},
       ofFramePlan::kPart,
       {{10, 1020, 100, 50}}},
      {"overlapping: one box around both",
       {{10, 10, 100, 50}, {60, 30, 100, 50}},
       ofFramePlan::kPart,
       {{10, 1000, 150, 70}}},
      {"closer than the near gap: one box",
       {{10, 10, 100, 50}, {140, 10, 20, 20}},
       ofFramePlan::kPart,
       {{10, 1020, 150, 50}}},
      {"just the near gap apart: two",
       {{10, 10, 100, 50}, {142, 10, 20, 20}},
       ofFramePlan::kPart,
       {{10, 1020, 100, 50}, {142, 1050, 20, 20}}},
      {"a chain of near ones becomes one",
       {{0, 0, 10, 10}, {300, 0, 10, 10}, {30, 0, 10, 10}, {60, 0, 10, 10}, {90, 0, 230, 10}},
       ofFramePlan::kPart,
       {{0, 1070, 320, 10}}},
      {"more parts than the most: the closest two as one",
       {{0, 0, 10, 10}, {100, 0, 10, 10}, {200, 0, 10, 10}, {300, 0, 10, 10}, {400, 0, 10, 10},
        {500, 0, 10, 10}, {600, 0, 10, 10}, {700, 0, 10, 10}, {745, 0, 10, 10}},
       ofFramePlan::kPart,
       {{0, 1070, 10, 10}, {100, 1070, 10, 10}, {200, 1070, 10, 10}, {300, 1070, 10, 10}, {400, 1070, 10, 10},
        {500, 1070, 10, 10}, {600, 1070, 10, 10}, {700, 1070, 55, 10}}},
      {"the cheapest unions first: a column of three just apart",
       {{0, 0, 10, 10}, {200, 0, 10, 10}, {400, 0, 10, 10}, {600, 0, 10, 10}, {800, 0, 10, 10},
        {1000, 0, 10, 10}, {1200, 0, 10, 10}, {1600, 0, 10, 10}, {1600, 100, 10, 10}, {1600, 45, 10, 20}},
       ofFramePlan::kPart,
       {{0, 1070, 10, 10}, {200, 1070, 10, 10}, {400, 1070, 10, 10}, {600, 1070, 10, 10}, {800, 1070, 10, 10},
        {1000, 1070, 10, 10}, {1200, 1070, 10, 10}, {1600, 970, 10, 110}}},
      {"parts that together cover more than half: whole",
       {{0, 0, 900, 1080}, {1000, 0, 100, 1080}},
       ofFramePlan::kWhole,
       {}},
      {"one not a number: whole", {{0, 0, 10, 10}, {nan, 0, 10, 10}}, ofFramePlan::kWhole, {}},
  };
  // Two cases go past the limit of eight parts. With nine areas, the pair 35 columns apart becomes
  // one box 55 wide. With ten, two unions are needed, and the column at 1600 takes both: its rows
  // 0 to 10, 45 to 65 and 100 to 110 become one box 110 high, starting at row 1080 - 110 = 970.
  for (const PartsCase& c : cases) {
    ofFramePlanner planner;
    planner.setPartialPresentAvailable(true);
    planner.plan(1920, 1080, true, std::vector<ofRectangle>{{0, 0, 5, 5}});
    const ofFramePlan plan = planner.plan(1920, 1080, true, c.areas);
    EXPECT_EQ(plan.kind, c.kind) << c.name;
    if (c.kind != ofFramePlan::kPart || plan.kind != ofFramePlan::kPart) continue;
    // With equal counts and distinct expected boxes, finding each expected box below proves there
    // are no extra parts, whatever their order.
    ASSERT_EQ(plan.parts.size(), c.parts.size()) << c.name;
    // The extents start inside out, so the first box sets them all. For the two boxes far apart
    // they end as 10, 80 and 1800, 1070, a box of 1790 by 990.
    int x0 = 1920, y0 = 1080, x1 = 0, y1 = 0;
    for (const ofFramePlan::Box& want : c.parts) {
      EXPECT_TRUE(std::any_of(plan.parts.begin(), plan.parts.end(),
                              [&](const ofFramePlan::Box& got) { return sameBox(got, want); }))
          << c.name << ": no part " << want.x << "," << want.y << " " << want.width << "x" << want.height;
      x0 = std::min(x0, want.x);
      y0 = std::min(y0, want.y);
      x1 = std::max(x1, want.x + want.width);
      y1 = std::max(y1, want.y + want.height);
    }
    // The plan's own box is the one around all parts.
    EXPECT_TRUE(sameBox({plan.x, plan.y, plan.width, plan.height}, {x0, y0, x1 - x0, y1 - y0})) << c.name;
  }
}

// The overload taking a single rectangle must fill the list of parts as well as the plan's own
// box, so code that walks the parts works for either overload.
TEST(FramePlanTest, OneAreaIsOnePart) {
  ofFramePlanner planner;
  planner.setPartialPresentAvailable(true);
  planner.plan(640, 480, true, ofRectangle(0, 0, 5, 5));
  const ofFramePlan plan = planner.plan(640, 480, true, ofRectangle(10, 20, 30, 40));
  ASSERT_EQ(plan.kind, ofFramePlan::kPart);
  // Stops the test before the first part is read from a list that might be empty.
  ASSERT_EQ(plan.parts.size(), 1u);
  EXPECT_TRUE(sameBox(plan.parts[0], {plan.x, plan.y, plan.width, plan.height}));
}

}  // namespace
