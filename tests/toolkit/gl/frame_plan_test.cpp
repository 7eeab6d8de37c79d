// When the loop draws a frame whole, in part or not at all, and which window
// pixels a part covers (rows counted from the bottom, as glScissor and the
// partial copy take them). Pure arithmetic: no window, no GL.

#include "ofFramePlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct PlanCase {
  std::string name;
  bool appKnows;
  ofRectangle area;
  ofFramePlan::Kind kind;
  int x, y, width, height;  // for kPart
};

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
    ofFramePlanner planner;
    planner.setPartialPresentAvailable(true);
    EXPECT_EQ(planner.plan(1920, 1080, true, {0, 0, 5, 5}).kind, ofFramePlan::kWhole) << "the first frame";
    const ofFramePlan plan = planner.plan(1920, 1080, c.appKnows, c.area);
    EXPECT_EQ(plan.kind, c.kind) << c.name;
    if (c.kind != ofFramePlan::kPart || plan.kind != ofFramePlan::kPart) continue;
    EXPECT_EQ(plan.x, c.x) << c.name;
    EXPECT_EQ(plan.y, c.y) << c.name;
    EXPECT_EQ(plan.width, c.width) << c.name;
    EXPECT_EQ(plan.height, c.height) << c.name;
  }
}

TEST(FramePlanTest, WithoutThePartialCopyOrSwitchedOffEveryFrameIsWhole) {
  const ofRectangle small(10, 10, 20, 20);
  ofFramePlanner without;
  without.plan(640, 480, true, small);
  EXPECT_EQ(without.plan(640, 480, true, small).kind, ofFramePlan::kWhole);
  // Nothing changed stays nothing: there is no frame to show either way.
  EXPECT_EQ(without.plan(640, 480, true, {0, 0, 0, 0}).kind, ofFramePlan::kNothing);
  EXPECT_EQ(without.plan(640, 480, true, {700, 10, 20, 20}).kind, ofFramePlan::kNothing);

  ofFramePlanner off;
  off.setPartialPresentAvailable(true);
  off.setEnabled(false);
  off.plan(640, 480, true, small);
  EXPECT_EQ(off.plan(640, 480, true, small).kind, ofFramePlan::kWhole);
  EXPECT_EQ(off.plan(640, 480, true, {0, 0, 0, 0}).kind, ofFramePlan::kNothing);
  off.setEnabled(true);
  EXPECT_EQ(off.plan(640, 480, true, small).kind, ofFramePlan::kPart);
}

TEST(FramePlanTest, AWholeFrameRequestCountsForOneFrame) {
  ofFramePlanner planner;
  planner.setPartialPresentAvailable(true);
  const ofRectangle small(10, 10, 20, 20);
  EXPECT_EQ(planner.plan(640, 480, true, small).kind, ofFramePlan::kWhole);
  EXPECT_EQ(planner.plan(640, 480, true, small).kind, ofFramePlan::kPart);
  planner.requestWholeFrame();
  planner.requestWholeFrame();
  EXPECT_EQ(planner.plan(640, 480, true, small).kind, ofFramePlan::kWhole);
  EXPECT_EQ(planner.plan(640, 480, true, small).kind, ofFramePlan::kPart);
  // A window of no size has nothing to clip to.
  EXPECT_EQ(planner.plan(0, 0, true, small).kind, ofFramePlan::kWhole);
}

}  // namespace
