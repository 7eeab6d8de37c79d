// Image sets and both variants of the flee particles, headless on the stepped
// clock and seeded: ordering, folders, exit points, flight timing, touches,
// scatter / return / reset with the present count, and the console texts.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "app/input/blobTracker.h"
#include "effects/flee/ofxFleeParticles.h"
#include "effects/flee/ofxIaV.h"
#include "ofLoopClock.h"
#include "ofTexture.h"
#include "ofRandom.h"
#include "tests/support/DataFolder.h"
#include "tests/support/LogRecorder.h"

using namespace effects;

namespace {

// Captures std::cout for one scope.
class FleeCoutCapture {
 public:
  // rdbuf swaps in the new buffer and returns the old one, so one call both starts the capture and
  // keeps what the destructor needs to put back.
  FleeCoutCapture() : previous_(std::cout.rdbuf(buffer_.rdbuf())) {}
  // std::cout must get its own buffer back here, before buffer_ is destroyed, or later output
  // would be written through a dangling pointer.
  ~FleeCoutCapture() { std::cout.rdbuf(previous_); }
  std::string text() const { return buffer_.str(); }

 private:
  // Must stay declared before previous_: members are initialised in declaration order, and the
  // initialiser of previous_ already uses this stream's buffer.
  std::ostringstream buffer_;
  std::streambuf* previous_;
};

std::vector<std::string> ordered(std::vector<std::string> names) {
  std::vector<ofxIaV> images(names.size());
  ImageSet::order(names, images);
  return names;
}

TEST(ImageSetOrder, PassesOfTheNamingRule) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ordered({"b1", "a2"}), (V{"a2", "b1"}));
  EXPECT_EQ(ordered({"a2", "a1"}), (V{"a1", "a2"}));
  EXPECT_EQ(ordered({"a9", "b1"}), (V{"a9", "b1"}));
  // Not an alphabetical sort: the expected b, a, c is what a single left to right pass of
  // neighbour swaps gives, with c moving past b and then past a.
  EXPECT_EQ(ordered({"c", "b", "a"}), (V{"b", "a", "c"}));
}

TEST(ImageSetLoad, FoldersFilesAndRadius) {
  test_support::DataFolder data;
  data.image("pics/b.png", 100, 60, ofColor(255, 0, 0));
  data.image("pics/a.png", 10, 10, ofColor(0, 255, 0));
  data.write("pics/notes.txt", "hello");
  data.image("dotted.v2/a.png", 10, 10, ofColor(0, 0, 255));

  ImageSet set;
  {
    LogRecorder log;  // the note is passed over without a word
    ASSERT_TRUE(set.load("pics", true));
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
  }
  EXPECT_EQ(set.count, 2);
  EXPECT_EQ(set.names, (std::vector<std::string>{"a.png", "b.png"}));
  // Index 1 is b.png, since the set is ordered by name. Its picture is 100 x 60 and the inner
  // radius is half the shorter side, 30.
  EXPECT_FLOAT_EQ(set.images[1].getInnerRadius(), 30);
  // The folder holds a valid picture and is still refused, unlike pics above, whose name has no
  // dot.
  EXPECT_FALSE(set.load("dotted.v2", true));
  EXPECT_FALSE(set.load("missing", true));
  // A path to a single picture works as well as a folder, and loading again replaces the earlier
  // two entries instead of adding to them.
  ASSERT_TRUE(set.load("pics/b.png", true));
  EXPECT_EQ(set.count, 1);

  // Copies share the picture; the last copy releases it.
  ofxIaV copy = set.images[0];
  EXPECT_EQ(copy.getTexture(), set.images[0].getTexture());
  // The set's own images go away here, so the width read next can only come from the picture that
  // the copy still holds.
  set.images.clear();
  EXPECT_FLOAT_EQ(copy.getTexture()->getWidth(), 100);

  ofxIaV none;
  FleeCoutCapture out;
  none.draw(1, 1, 1, 1, 1, 0);
  EXPECT_NE(out.text().find("ofxIaV draw: resource is not loaded. Please use load function first"), std::string::npos);
}

// One flee settings file.
std::string fleeXml(const std::string& images, int count, float leave, float back, const std::string& extra = "") {
  // Both random ranges run from 1 to 1, so the size factor is fixed and the full turn is exactly
  // 90 degrees. Times are in seconds, and extra lands inside the particles element.
  std::ostringstream s;
  s << "<ofxFleeParticles><particles><path_to_images>" << images << "</path_to_images><count>" << count
    << "</count><width>20</width><random_width_min>1</random_width_min><random_width_max>1</random_width_max>"
    << "<turn_angle><value>90</value><random><min>1</min><max>1</max></random></turn_angle>"
    << "<time_to_leave>" << leave << "</time_to_leave><time_to_return>" << back << "</time_to_return>" << extra
    << "</particles><window><use_this_resolution>1</use_this_resolution><x>1000</x><y>800</y></window>"
    << "<mouse><enable>1</enable><radius>5</radius></mouse></ofxFleeParticles>";
  return s.str();
}

class FleeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ofSeedRandom(24);
    data.image("dots/dot.png", 20, 20, ofColor(255));
  }
  // Flights that begin on the first update start at 10000 ms, which the absolute clock settings in
  // the timing test count on.
  ofManualClock clock{10000};
  test_support::DataFolder data;
};

TEST_F(FleeTest, ExitPoints) {
  ofVec2f window(1000, 800);
  float leave = 1, back = 1;
  FleeParticle p;
  // The particle keeps pointers to the window size and both times, so these locals must outlive
  // it.
  p.window = &window;
  p.timeToLeave = &leave;
  p.timeToReturn = &back;
  p.radius = 10;
  // Exits lie one radius (10) outside the 1000 x 800 window, hence -10, 1010 and 810. The particle
  // flies away from the touch: from (400, 350) to home (500, 400) the step is (100, 50), so the
  // 510 px to x = 1010 bring 255 px down, to y = 655.
  struct Case {
    ofVec2f home, from, exit;
  } cases[] = {
      {{100, 100}, {50, 50}, {1010, 810}},    // |dx| = |dy|: the far corner
      {{100, 100}, {150, 50}, {-10, 810}},    // the other corner
      {{300, 200}, {100, 200}, {-10, 200}},   // dy = 0 in the left half: out left, though the touch is on the left
      {{700, 200}, {100, 200}, {1010, 200}},  // dy = 0 in the right half
      {{300, 300}, {300, 100}, {300, -10}},   // dx = 0 in the top half
      {{300, 500}, {300, 100}, {300, 810}},   // dx = 0 in the lower half
      {{500, 400}, {400, 350}, {1010, 655}},  // |dx| > |dy|: the right side
      {{500, 400}, {450, 300}, {705, 810}},   // |dy| > |dx|: the bottom
  };
  for (const Case& c : cases) {
    p.home = c.home;
    EXPECT_TRUE(p.getExitPoint(c.from.x, c.from.y).match(c.exit, 0.01f))
        << c.home.x << "," << c.home.y << " from " << c.from.x << "," << c.from.y;
  }
}

TEST_F(FleeTest, FlightTimingForBothVariants) {
  for (FleeVariant variant : {FleeVariant::Seasons, FleeVariant::GuessSound}) {
    data.write("flee.xml", fleeXml("dots", 1, 2, 3));
    ofxFleeParticles system(variant);
    ASSERT_TRUE(variant == FleeVariant::Seasons ? system.setup("flee.xml") : system.setup("flee.xml", ""));
    FleeParticle& p = system.particles[0];
    const ofVec2f home = p.home;
    // Three pixels left of home is a hit. The release after the update keeps the pointer from
    // setting the particle off again once it is back.
    system.setMousePoint(home.x - 3, home.y);
    system.update(nullptr);
    system.releaseMouse();
    ASSERT_TRUE(p.moving);
    // The distances below follow d * f / 2 * (t / T)^2 with T = 2 s. For f 2 at 1 s that is d / 4,
    // while the turn grows evenly with time, to 45 of its 90 degrees.
    const float d = p.exitPoint.distance(home);
    if (variant == FleeVariant::Seasons) {
      // f 2: the exit point at T exactly.
      clock.advanceMillis(1000);
      system.update(nullptr);
      EXPECT_NEAR(p.current.distance(home), d / 4, 0.05f);
      EXPECT_NEAR(p.turn, 45, 0.01f);
      clock.advanceMillis(1000);
      system.update(nullptr);
      EXPECT_EQ(p.state, 1);
      EXPECT_EQ(p.current, p.exitPoint);
    } else {
      // f 6: passes the exit point at T / sqrt 3, ends three times as far out.
      clock.advanceMicros(static_cast<uint64_t>(2e6 / std::sqrt(3.0)));
      // With f 6 the factor is 3 * (t / T)^2, and at t = T / sqrt 3 it is 3 * 1/3 = 1, which is
      // the exit point itself.
      system.update(nullptr);
      EXPECT_NEAR(p.current.distance(home), d, 0.1f);
      EXPECT_FALSE(p.present);
      EXPECT_EQ(system.presentCount, 0u);
      // One millisecond before the end, (1999 / 2000)^2 is about 0.999, so the particle is within
      // the 0.3 percent allowed around 3 * d.
      clock.setElapsedMillis(10000 + 1999);
      system.update(nullptr);
      EXPECT_NEAR(p.current.distance(home), 3 * d, 0.003f * 3 * d);
      clock.advanceMillis(1);
      system.update(nullptr);
      EXPECT_EQ(p.state, 1);
      EXPECT_NEAR(p.current.distance(home), 3 * d, 0.003f * 3 * d);  // stays
    }
    // Away for 3 s, then home over 2 s.
    clock.advanceMillis(3000);
    // State 1 is waiting outside and state 2 is flying home. The return time of 3 s is the length
    // of the wait; the flight home takes the leave time of 2 s again.
    system.update(nullptr);
    EXPECT_EQ(p.state, 2);
    clock.advanceMillis(2000);
    system.update(nullptr);
    EXPECT_FALSE(p.moving);
    EXPECT_EQ(p.current, home);
    EXPECT_EQ(p.turn, 0);
    if (variant == FleeVariant::GuessSound) {
      EXPECT_EQ(system.presentCount, 1u);
    }
    // The next variant starts from the same moment, since its check sets the clock to 10000 + 1999
    // outright.
    clock.setElapsedMillis(10000);
  }
}

TEST_F(FleeTest, OneTouchHitsThreeAndFlyingParticlesIgnoreTouches) {
  data.write("flee.xml", fleeXml("dots", 3, 1, 1));
  ofxFleeParticles system;
  ASSERT_TRUE(system.setup("flee.xml"));
  // Put the three homes around (500, 400), within reach of one touch.
  const ofVec2f homes[3] = {{480, 400}, {520, 400}, {500, 425}};
  // Home and current are moved together, so each particle is at rest in its new place when the
  // touch comes.
  for (int i = 0; i < 3; ++i) system.particles[i].home = system.particles[i].current = homes[i];
  blobTracker tracker;
  tracker.setScreenSize(1920, 1080);
  // The window is 1000 x 800 but the blob scale is the display's: a touch at
  // display pixel (500, 400).
  tracker.touchDown(1, 500, 400);
  system.update(&tracker);
  for (const FleeParticle& p : system.particles) EXPECT_TRUE(p.moving);
  // The touch lies between the first two homes, so they leave to opposite sides.
  EXPECT_NE(system.particles[0].direction, system.particles[1].direction);
  const ofVec2f exit0 = system.particles[0].exitPoint;
  tracker.touchMoved(1, 600, 300);
  clock.advanceMillis(500);
  system.update(&tracker);
  // The finger has moved, but the exit chosen at the start of a flight stays until it is over.
  EXPECT_EQ(system.particles[0].exitPoint, exit0);
  // Halfway through its 1 s flight the first particle has covered a quarter of the way from x =
  // 480 to the left edge, roughly 120 px.
  EXPECT_TRUE(system.touchesParticle(system.particles[0].current.x, system.particles[0].current.y, 20));
  EXPECT_FALSE(system.touchesParticle(480, 400, 0));  // it measures from where the particle is now
}

TEST_F(FleeTest, NoTimeToLeave) {
  data.write("flee.xml", fleeXml("dots", 1, 0, 2));
  ofxFleeParticles system;
  ASSERT_TRUE(system.setup("flee.xml"));
  FleeParticle& p = system.particles[0];
  system.setMousePoint(p.home.x, p.home.y + 1);
  system.update(nullptr);
  system.releaseMouse();
  // A leave time of 0 must end the flight in the update that starts it, with no division by zero
  // reaching the position or the acceleration.
  EXPECT_EQ(p.state, 1);  // gone at once
  EXPECT_TRUE(std::isfinite(p.current.x) && std::isfinite(p.current.y));
  EXPECT_EQ(p.flightAcceleration, 0);
  clock.advanceMillis(2000);
  system.update(nullptr);
  // The flight home also lasts 0 s; the first update after the wait can start it and this one
  // finds it finished.
  system.update(nullptr);
  EXPECT_FALSE(p.moving);
  EXPECT_EQ(p.current, p.home);
}

TEST_F(FleeTest, UseThisResolutionTwoMeansTheWindow) {
  std::string xml = fleeXml("dots", 2, 1, 1);
  // 22 is the length of the searched text up to and including the 1, so the closing tag stays. The
  // file's 1000 x 800 is then ignored.
  xml.replace(xml.find("<use_this_resolution>1"), 22, "<use_this_resolution>2");
  data.write("flee.xml", xml);
  ofxFleeParticles system;
  ASSERT_TRUE(system.setup("flee.xml"));
  EXPECT_EQ(system.getWindowSize(), ofVec2f(1920, 1080));
}

TEST_F(FleeTest, ScatterReturnResetUnderReturnBlocked) {
  data.write("flee.xml", fleeXml("dots", 5, 1, 0.5f, "<return_blocked>1</return_blocked>"));
  ofxFleeParticles system(FleeVariant::GuessSound);
  ASSERT_TRUE(system.setup("flee.xml", "dots"));
  system.update(nullptr);
  EXPECT_EQ(system.presentCount, 5u);
  system.scatterAll();
  clock.advanceMillis(100);
  system.update(nullptr);
  // Particles stop counting as present early in the flight, here 100 ms into a flight of 1 s.
  EXPECT_EQ(system.presentCount, 0u);
  clock.advanceMillis(5000);
  // Five seconds are well past the 1 s flight and the 0.5 s wait, so only return_blocked keeps
  // them outside.
  for (int i = 0; i < 3; ++i) system.update(nullptr);
  for (const FleeParticle& p : system.particles) EXPECT_EQ(p.state, 1);  // nothing returns
  // An explicit return overrides return_blocked, and the particles count as present again before
  // they reach home.
  system.returnAll();
  clock.advanceMillis(100);
  system.update(nullptr);
  EXPECT_EQ(system.presentCount, 5u);
  clock.advanceMillis(1000);
  system.update(nullptr);
  for (const FleeParticle& p : system.particles) EXPECT_FALSE(p.moving);

  system.scatterAll();
  // The reset follows the scatter with no time in between: it must cancel flights just ordered and
  // put every particle straight back home.
  system.resetAll();
  system.update(nullptr);
  EXPECT_EQ(system.presentCount, 5u);
  for (const FleeParticle& p : system.particles) EXPECT_EQ(p.current, p.home);

  // The first variant ignores the second's commands and key.
  ofxFleeParticles seasons;
  ASSERT_TRUE(seasons.setup("flee.xml"));
  seasons.scatterAll();
  for (const FleeParticle& p : seasons.particles) EXPECT_FALSE(p.moving);
}

TEST_F(FleeTest, ConsoleTexts) {
  data.write("flee.xml", fleeXml("nothing_here", 1, 1, 1));
  {
    FleeCoutCapture out;
    ofxFleeParticles system;
    EXPECT_FALSE(system.setup("missing.xml"));
    // These texts are matched as substrings, byte for byte, so rewording a message in the
    // particles' code breaks this test. A missing file gives two messages, the reader's own and
    // the general one after it.
    EXPECT_NE(out.text().find("ofxFleeParticles:load_xml: невозможно открыть указанный файл настроек ( missing.xml )"),
              std::string::npos);
    EXPECT_NE(out.text().find("ofxFleeParticles: сбой при чтении файла настроек"), std::string::npos);
  }
  {
    FleeCoutCapture out;
    ofxFleeParticles system(FleeVariant::GuessSound);
    EXPECT_FALSE(system.setup("flee.xml", ""));
    EXPECT_NE(out.text().find(" SSS nothing_here"), std::string::npos);
    EXPECT_NE(
        out.text().find("ofxFleeParticles:load_xml: по указанному пути ( nothing_here ) нет подходящих изображений"),
        std::string::npos);
    system.update(nullptr);  // not loaded: nothing
    system.draw(1);
  }
}

}  // namespace
