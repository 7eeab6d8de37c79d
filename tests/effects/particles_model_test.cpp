// The particle engine's parts on their own: timers, curves, the settings
// reader, emission, particle motion and life, and deflection. Headless, on the
// stepped clock and a seeded random source.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>

#include "effects/particles/ofxParticle.h"
#include "effects/particles/ofxParticleDeflector.h"
#include "effects/particles/ofxParticleInterpolator.h"
#include "effects/particles/ofxParticlesEmitter.h"
#include "effects/particles/ofxParticlesEmitterSettings.h"
#include "effects/particles/ofxParticlesSamples.h"
#include "effects/particles/ofxParticlesTimer.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "tests/effects/ParticlesFixture.h"

using namespace effects;
using Deflectors = std::list<std::unique_ptr<ofxParticleDeflector>>;

namespace {

// A particle type with constant curves.
ofxParticlesSettings constantType(float size, float velocity, int life = 10, int number = 10) {
  // Life, lifeMin and lifeMax are set alike so that no random variation enters: a test can say in
  // advance when a particle ends. Life counts in tenths of a second, so the default 10 is 1 s.
  ofxParticlesSettings type;
  type.life = type.lifeMin = type.lifeMax = life;
  type.number = number;
  type.baseSize = size;
  // Both ends of every curve are set, because a curve with a single point at 0 gives 0 up to time
  // 1 and its value only after that.
  type.sizeCurve.addPoint(0, size);
  type.sizeCurve.addPoint(1, size);
  type.velocityCurve.addPoint(0, velocity);
  type.velocityCurve.addPoint(1, velocity);
  type.alphaCurve.addPoint(0, 255);
  type.alphaCurve.addPoint(1, 255);
  type.visibility = 100;
  type.sampleIndex = 0;
  return type;
}

// Wraps one type in an emitter centred on (500, 400). Both emission flags keep their defaults, so
// tests of circles, lines and polygons set the directions they need.
ofxParticlesEmitterSettings emitterSettings(const std::string& shape, ofxParticlesSettings type) {
  ofxParticlesEmitterSettings s;
  s.shapeType = shape;
  s.centerX = 500;
  s.centerY = 400;
  s.order = 1;
  // The modifiers are percentages, and 100 leaves the type's own values as they are. They have to
  // be set here: an emitter read without a "modification" block has them at 0, and a modNumber of
  // 0 stops emission altogether.
  s.modLife = s.modNumber = s.modSize = s.modVelocity = s.modWeight = s.modSpin = s.modVisibility = 100;
  s.frameWidth = 1920;
  s.frameHeight = 1080;
  s.particleTypes = {type};
  return s;
}

// Gives each test the same random sequence and a clock standing at 1000. An emitter's setup takes
// no time argument and its timers start from this clock, which is why the tests pass update times
// such as 1010 for "10 ms later". Particles that a test sets up directly get 1000 as their start
// time.
class ParticlesModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ofSeedRandom(27);
    // At 90 frames a second a frame lasts about 11 ms, the step by which the tests below advance
    // particles.
    clock.fixFrameRate(90);
  }
  ofManualClock clock{1000};
  // Left empty: motion and life can be tested without any picture loaded.
  ofxParticlesSamples samples;
  Deflectors deflectors;
};

}  // namespace

TEST_F(ParticlesModelTest, TimerCountsWholePeriodsAndDropsTheRest) {
  struct Case {
    float period;
    int64_t elapsed;
    int ticks;
    // Elapsed time in periods, with the part that ticks leaves out, and not limited by kMaxTicks.
    float fraction;
    bool restarted;
  };
  // 250 ms at a period of 100 gives 2 ticks and restarts at 1250, so the odd 50 ms are lost. 99 ms
  // gives no tick and keeps the old start, so waiting time still adds up over several updates.
  // 5000 periods of 1 ms are cut to kMaxTicks, and a period of 0 counts as one tick instead of
  // dividing by zero.
  for (const Case& c : {Case{100, 250, 2, 2.5f, true}, Case{100, 99, 0, 0.99f, false}, Case{100, 100, 1, 1, true},
                        Case{1, 5000, ofxParticlesTimer::kMaxTicks, 5000, true}, Case{0, 7, 1, 1, true}}) {
    ofxParticlesTimer timer;
    timer.setPeriod(c.period);
    // A value of -1 marks a timer that has not been updated since it was made, as opposed to 0,
    // which means updated but not yet due.
    EXPECT_EQ(timer.ticks, -1);
    timer.start(1000);
    timer.update(1000 + c.elapsed);
    EXPECT_EQ(timer.ticks, c.ticks) << c.period << " " << c.elapsed;
    EXPECT_FLOAT_EQ(timer.fraction, c.fraction) << c.period << " " << c.elapsed;
    EXPECT_EQ(timer.lastTick, c.restarted ? 1000 + c.elapsed : 1000);
  }
  // Without start(), update() must leave the timer alone, however much time has gone by.
  ofxParticlesTimer stopped;
  stopped.setPeriod(10);
  stopped.update(500);
  EXPECT_EQ(stopped.ticks, -1);
}

TEST_F(ParticlesModelTest, CurvesInterpolateBetweenPointsAndHoldTheLastPastOne) {
  ofxParticleInterpolator curve;
  // A first point later than 0 gets a point (0, 0) put before it, so this one call leaves two
  // points and the curve rises from 0.
  curve.addPoint(0.5f, 10);
  ASSERT_EQ(curve.points.size(), 2u);
  EXPECT_FLOAT_EQ(curve.points[0].time, 0);
  EXPECT_FLOAT_EQ(curve.points[0].value, 0);
  struct Case {
    float t, value;
  };
  // 0.25 lies halfway between (0, 0) and (0.5, 10), hence 5. After the last point, but not past
  // time 1, there is no segment to interpolate on and the value is 0. Only past 1 does the last
  // value, 10, come back.
  for (Case c : {Case{0.25f, 5}, Case{0.5f, 10}, Case{0.75f, 0}, Case{1.0f, 0}, Case{1.2f, 10}}) {
    EXPECT_FLOAT_EQ(curve.getValue(c.t), c.value) << c.t;
  }
  ofxParticleInterpolator empty, single, twin;
  single.addPoint(0, 7);
  twin.addPoint(0, 1);
  twin.addPoint(0, 3);  // two points at one time: no division by zero
  for (float t : {0.0f, 0.5f, 1.0f, 2.0f}) {
    EXPECT_EQ(empty.getValue(t), 0) << t;
    // One point makes no segment, so 0 is returned even at the point's own time; past 1 the last
    // value is held.
    EXPECT_EQ(single.getValue(t), t > 1 ? 7 : 0) << t;
    // Only finiteness is required here; which of the two values wins is left open.
    EXPECT_TRUE(std::isfinite(twin.getValue(t))) << t;
  }
  // Scaling changes the stored points themselves: the 10 becomes 5, and halfway up to it lies 2.5.
  curve.scaleValues(0.5f);
  EXPECT_FLOAT_EQ(curve.getValue(0.25f), 2.5f);
}

TEST_F(ParticlesModelTest, VariationsAreExactPercentagesOfLifeAndRate) {
  struct Case {
    int life, lifeVariation, numberVariation;
    int lifeMin, lifeMax;
    float factorMin, factorMax;
  };
  // 20 % of 30 is 6, hence 24 to 36. A variation above 100 % would go below zero and is held at 0:
  // life 10 with 150 % gives 0 to 25 rather than -5 to 25, and the rate factor runs from 0 to 2.5.
  // With no variation, 29 and 57 must come back unchanged, not one lower through rounding.
  for (Case c : {Case{30, 20, 150, 24, 36, 0.0f, 2.5f}, Case{29, 0, 0, 29, 29, 1, 1},
                 Case{57, 0, 50, 57, 57, 0.5f, 1.5f}, Case{10, 150, 0, 0, 25, 1, 1}}) {
    ofxParticlesSettings type;
    type.life = c.life;
    type.lifeVariation = c.lifeVariation;
    type.numberVariation = c.numberVariation;
    type.deriveVariations();
    EXPECT_EQ(type.lifeMin, c.lifeMin) << c.life;
    EXPECT_EQ(type.lifeMax, c.lifeMax) << c.life;
    EXPECT_FLOAT_EQ(type.numberFactorMin, c.factorMin);
    EXPECT_FLOAT_EQ(type.numberFactorMax, c.factorMax);
  }
}

TEST_F(ParticlesModelTest, ReaderTakesDefaultsCentresAndReadsBlocksAfterAMissingOne) {
  particles_test::DataFolder data;
  // The first emitter: a line with decimal ends, no "colors" block (the
  // blocks after it are still read), no angle type, an unknown blend type.
  // The second: a polygon. The third: no "modification" at all.
  data.write("config.xml",
             "<ofxEmitter><emitter><shape><type>line</type><line_position Ax=\"10.7\" Ay=\"20\" Bx=\"30\" By=\"40\"/>"
             "<through_line>1</through_line><line_life_time>1</line_life_time></shape>"
             "<emission><order>1</order><emission_angle>45</emission_angle></emission>"
             "<modification><life>50</life><number>200</number></modification>"
             "<particles><particle><image>none.png</image><life>30</life><life_variation>20</life_variation>"
             "<size><point time=\"0.5\" value=\"16\"/></size><blend_type>glow</blend_type></particle></particles>"
             "</emitter>"
             "<emitter><shape><type>polygon</type><center_x>5</center_x><polygon_point x=\"0\" y=\"0\"/>"
             "<polygon_point x=\"100\" y=\"0\"/><polygon_point x=\"50\" y=\"90\"/></shape></emitter>"
             "<emitter><shape><type>circle</type><center_x>7</center_x></shape></emitter>"
             "<deflector><friction>0.5</friction><center_x>3</center_x><polygon_point x=\"1\" y=\"2\"/></deflector>"
             "</ofxEmitter>");
  ofxXmlSettings xml;
  ASSERT_TRUE(xml.loadFile("config.xml"));
  // The emitters and the deflector are looked up by index among the children of this tag, so it
  // must be entered before any load and stay entered until the deflector has been read.
  ASSERT_TRUE(xml.pushTag("ofxEmitter"));
  ofxParticlesSamples loaded;
  ofxParticlesEmitterSettings line, polygon, circle;
  // All three loads share one sample list, and a particle type remembers its index in it. The line
  // emitter comes first, so its image becomes entry 0.
  line.load(0, xml, loaded, 1920, 1080);
  polygon.load(1, xml, loaded, 1920, 1080);
  circle.load(2, xml, loaded, 1920, 1080);

  EXPECT_EQ(line.lineAX, 10);  // "10.7" read as an integer
  // A line's centre is the middle of its ends, taken after they were cut to integers: (10 + 30) /
  // 2 = 20, not 20.35.
  EXPECT_FLOAT_EQ(line.centerX, 20);
  EXPECT_FLOAT_EQ(line.centerY, 30);
  EXPECT_FLOAT_EQ(line.referenceX, 20);
  EXPECT_TRUE(line.throughLine && line.lineLifeTime);
  EXPECT_FALSE(line.colorBlend);
  EXPECT_EQ(line.order, 1);
  EXPECT_FLOAT_EQ(line.emissionAngle, 45);
  EXPECT_EQ(line.modLife, 50);
  EXPECT_EQ(line.modNumber, 200);
  EXPECT_EQ(line.frameWidth, 1920);
  ASSERT_EQ(line.particleTypes.size(), 1u);
  const ofxParticlesSettings& type = line.particleTypes[0];
  EXPECT_EQ(type.lifeMin, 24);
  EXPECT_EQ(type.lifeMax, 36);
  // The base size comes from the size curve, as the particle has no size of its own in the file.
  EXPECT_FLOAT_EQ(type.baseSize, 16);
  EXPECT_EQ(type.sizeCurve.points.size(), 2u);  // (0, 0) put in front
  // The next three are fallbacks: no angle type means Specify, the unknown "glow" becomes Add, and
  // a missing animation rate becomes 30.
  EXPECT_EQ(type.angleType, ofxParticlesSettings::Specify);
  EXPECT_EQ(type.blendType, ofxParticlesSettings::Add);
  EXPECT_EQ(type.fpsAnimation, 30);
  EXPECT_EQ(type.sampleIndex, 0);
  EXPECT_EQ(loaded.size(), 1);
  EXPECT_EQ(loaded.getInfo(0).count, 0);  // the image is missing: an entry with no pictures
  // The entry still records the size asked for, although there is no picture to measure.
  EXPECT_EQ(loaded.getInfo(0).width, 16);

  // The centre is the mean of the corners and replaces the center_x of 5 in the file. For y that
  // is (0 + 0 + 90) / 3 = 30, whereas the middle of the bounding box would be 45.
  EXPECT_FLOAT_EQ(polygon.centerX, 50);
  EXPECT_FLOAT_EQ(polygon.centerY, 30);
  EXPECT_EQ(polygon.polygon.size(), 3u);
  EXPECT_EQ(polygon.modNumber, 0);

  EXPECT_FLOAT_EQ(circle.centerX, 7);
  // A circle takes its centre from the file but leaves the reference at 0, unlike the line above,
  // whose reference equals its centre.
  EXPECT_EQ(circle.referenceX, 0);
  EXPECT_EQ(circle.modLife, 0);
  EXPECT_EQ(circle.order, 0);

  ofxParticleDeflectorSettings deflector;
  deflector.load("deflector", 0, xml, 800, 600);
  // Reading a deflector does not switch it on; one that is not active deflects nothing.
  EXPECT_FALSE(deflector.active);
  EXPECT_FLOAT_EQ(deflector.friction, 0.5f);
  // The reference is the center_x from the file, not the mean of the points, which would be 1
  // here.
  EXPECT_FLOAT_EQ(deflector.referenceX, 3);
  EXPECT_EQ(deflector.polygon.size(), 1u);
  EXPECT_EQ(deflector.frameHeight, 600);
}

TEST_F(ParticlesModelTest, PointEmitterShootsByItsAngle) {
  struct Case {
    float angle, range;
    float dirX, dirY;
  };
  // Angles start at the left and, with y growing downwards, turn by way of up to the right: the
  // direction is (-cos, -sin) of the angle.
  for (Case c : {Case{0, 0, -1, 0}, Case{90, 0, 0, -1}, Case{180, 0, 1, 0}}) {
    // 100 particles a second make a period of 10 ms, so the update at 1010 emits exactly one.
    ofxParticlesEmitterSettings s = emitterSettings("point", constantType(8, 1, 10, 100));
    s.emissionAngle = c.angle;
    s.emissionRange = c.range;
    ofxParticlesEmitter emitter;
    emitter.setup(s, "e");
    ofxParticlesEmitter::Particles particles;
    emitter.update(particles, 1010, s);
    ASSERT_EQ(particles.size(), 1u) << c.angle;
    EXPECT_NEAR(particles[0].dirX, c.dirX, 1e-5) << c.angle;
    EXPECT_NEAR(particles[0].dirY, c.dirY, 1e-5) << c.angle;
    EXPECT_FLOAT_EQ(particles[0].x, 500);
    EXPECT_FLOAT_EQ(particles[0].y, 400);
  }
  // Range 360: every quarter of the compass gets particles.
  ofxParticlesEmitterSettings s = emitterSettings("point", constantType(8, 1, 10, 1000));
  s.emissionRange = 360;
  ofxParticlesEmitter emitter;
  emitter.setup(s, "e");
  ofxParticlesEmitter::Particles particles;
  // 400 ms at one particle a millisecond give 400 in a single update, about 100 for each quarter.
  // The bound of 40 leaves ample room for chance.
  emitter.update(particles, 1400, s);
  int quarters[4] = {0, 0, 0, 0};
  // Adding 1 for rightward and 2 for downward numbers the quarters 0 to 3.
  for (const ofxParticle& p : particles) quarters[(p.dirX >= 0 ? 1 : 0) + (p.dirY >= 0 ? 2 : 0)]++;
  for (int q : quarters) EXPECT_GT(q, 40);
}

TEST_F(ParticlesModelTest, CircleLineAndPolygonEmitOutwardAndInward) {
  // Circle: both flags give two particles at one rim point, out then in.
  ofxParticlesEmitterSettings circle = emitterSettings("circle", constantType(8, 1, 10, 100));
  // The length is the diameter: 200 puts the rim 100 from the centre.
  circle.length = 200;
  circle.outEmission = circle.inEmission = true;
  ofxParticlesEmitter e1;
  e1.setup(circle, "c");
  ofxParticlesEmitter::Particles particles;
  e1.update(particles, 1010, circle);
  ASSERT_EQ(particles.size(), 2u);
  EXPECT_FLOAT_EQ(particles[0].x, particles[1].x);
  EXPECT_NEAR(std::hypot(particles[0].x - 500, particles[0].y - 400), 100, 1e-3);
  // Outward points away from the centre.
  EXPECT_GT((particles[0].x - 500) * particles[0].dirX + (particles[0].y - 400) * particles[0].dirY, 0);
  EXPECT_NEAR(particles[1].dirX, -particles[0].dirX, 1e-5);
  // With neither direction chosen the emitter's timer still comes due, but no particle may result.
  circle.outEmission = circle.inEmission = false;
  ofxParticlesEmitter silent;
  silent.setup(circle, "c");
  particles.clear();
  silent.update(particles, 1020, circle);
  EXPECT_TRUE(particles.empty());

  // Line A(0, 50) - B(100, 50): outward is d turned +90 (down on screen).
  ofxParticlesEmitterSettings line = emitterSettings("line", constantType(8, 1, 10, 100));
  // A to B runs to the right, so the outward direction has dirY 1 and the inward one -1.
  line.lineAX = 0, line.lineAY = 50, line.lineBX = 100, line.lineBY = 50;
  line.outEmission = line.inEmission = true;
  ofxParticlesEmitter e2;
  e2.setup(line, "l");
  particles.clear();
  e2.update(particles, 1010, line);
  ASSERT_EQ(particles.size(), 2u);
  EXPECT_NEAR(particles[0].dirY, 1, 1e-5);
  EXPECT_NEAR(particles[1].dirY, -1, 1e-5);
  EXPECT_FLOAT_EQ(particles[0].y, 50);

  // A vertical line emits at a random height between its ends.
  line.lineBX = 0;
  line.lineBY = 150;
  ofxParticlesEmitter vertical;
  vertical.setup(line, "v");
  particles.clear();
  vertical.update(particles, 1200, line);
  ASSERT_FALSE(particles.empty());
  for (const ofxParticle& p : particles) {
    EXPECT_EQ(p.x, 0);
    EXPECT_TRUE(p.y >= 50 && p.y <= 150) << p.y;
  }

  // A polygon without points emits nothing; a square emits from its edges.
  ofxParticlesEmitterSettings polygon = emitterSettings("polygon", constantType(8, 1, 10, 100));
  polygon.outEmission = true;
  ofxParticlesEmitter empty;
  empty.setup(polygon, "p");
  particles.clear();
  empty.update(particles, 2000, polygon);
  EXPECT_TRUE(particles.empty());
  // The emitter gets the settings anew on each update, but a fresh one is made here so that its
  // timers start at 1000 again and the update at 2000 finds particles due.
  polygon.polygon = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  ofxParticlesEmitter square;
  square.setup(polygon, "p");
  square.update(particles, 2000, polygon);
  ASSERT_FALSE(particles.empty());
  for (const ofxParticle& p : particles) {
    // The edges are parallel to the axes, so every point on them has one coordinate at exactly 0
    // or 10.
    const bool onEdge = p.x == 0 || p.x == 10 || p.y == 0 || p.y == 10;
    EXPECT_TRUE(onEdge) << p.x << "," << p.y;
  }
}

TEST_F(ParticlesModelTest, RatesGivePeriodsAndBurstsAreCapped) {
  struct Case {
    int number, modNumber;
    float period;  // 0: never started
    // Milliseconds between setup and the single update.
    int64_t wait;
    std::size_t emitted;
  };
  // The period is 1000 / rate in whole milliseconds: 3 a second give 333, and 5000 a second are
  // held at 1 ms, so 10 ms yield 10 particles, not 50. A wait of 5000 periods is capped at 1000
  // particles. 1 % of 50 is half a particle a second, which counts as none, so that timer never
  // starts and even 100 s bring nothing.
  for (Case c : {Case{3, 100, 333, 333, 1}, Case{10, 100, 100, 1000, 10}, Case{1000, 100, 1, 5000, 1000},
                 Case{5000, 100, 1, 10, 10}, Case{50, 1, 0, 100000, 0}, Case{10, 0, 0, 100000, 0}}) {
    ofxParticlesEmitterSettings s = emitterSettings("point", constantType(8, 1, 10, c.number));
    s.modNumber = c.modNumber;
    ofxParticlesEmitter emitter;
    emitter.setup(s, "e");
    ASSERT_EQ(emitter.timers.size(), 1u);
    EXPECT_FLOAT_EQ(emitter.timers[0].period, c.period) << c.number;
    ofxParticlesEmitter::Particles particles;
    emitter.update(particles, 1000 + c.wait, s);
    EXPECT_EQ(particles.size(), c.emitted) << c.number;
    // "number_variation" 0: the period stays.
    if (c.period > 0) {
      EXPECT_FLOAT_EQ(emitter.timers[0].period, c.period);
    }
  }
}

TEST_F(ParticlesModelTest, ThroughLineParticleRunsToBAndDiesAt99Percent) {
  // Life 1 is only 0.1 s, far less than the 1.1 s the particle needs for its 100 updates, so
  // surviving that long shows that the line decides its end.
  ofxParticlesEmitterSettings s = emitterSettings("line", constantType(8, 10, 1, 10));
  s.lineAX = 0, s.lineAY = 100, s.lineBX = 1000, s.lineBY = 100;
  s.throughLine = s.lineLifeTime = true;
  ofxParticlesEmitter emitter;
  emitter.setup(s, "l");
  ofxParticlesEmitter::Particles particles;
  emitter.update(particles, 1100, s);
  ASSERT_EQ(particles.size(), 1u);
  ofxParticle& p = particles[0];
  EXPECT_TRUE(p.onLine);
  EXPECT_EQ(p.x, 0);
  int steps = 0;
  // The limit of 200 turns a particle that never dies into a failed check instead of an endless
  // loop.
  while (p.alive && steps < 200) {
    p.update(1100 + 11 * ++steps, samples, deflectors);  // its life of 0.1 s does not end it
  }
  EXPECT_FALSE(p.alive);
  // 10 px a step: the update that finds it at 990 (99 % of the way) ends it.
  EXPECT_EQ(steps, 100);

  // The start rotation follows the line: 45 degrees down-right here, handed
  // to an "align_to_motion" particle as its angle.
  ofxParticlesSettings aligned = constantType(8, 1, 10, 10);
  aligned.angleType = ofxParticlesSettings::AlignToMotion;
  aligned.angle = 5;
  ofxParticlesEmitterSettings diagonal = emitterSettings("line", aligned);
  diagonal.lineAX = 0, diagonal.lineAY = 0, diagonal.lineBX = 100, diagonal.lineBY = 100;
  diagonal.throughLine = true;
  ofxParticlesEmitter slanted;
  slanted.setup(diagonal, "d");
  particles.clear();
  slanted.update(particles, 1100, diagonal);
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_FALSE(particles[0].onLine);  // without "line_life_time" it lives its life
  // The type's own angle of 5 is subtracted from the line's 45, leaving 40.
  EXPECT_EQ(particles[0].baseAngle, 45 - 5);
  // The direction is a unit vector, not the difference B - A, so the length of the line does not
  // affect the speed.
  EXPECT_NEAR(particles[0].dirX, std::sqrt(0.5), 1e-5);
}

TEST_F(ParticlesModelTest, AttachedParticlesFollowTheirEmitterAndKeepItsLastCentre) {
  ofxParticlesEmitterSettings s = emitterSettings("point", constantType(8, 5, 100, 10));
  s.attach = true;
  // Held by pointer so that the emitter can be destroyed below while its particle lives on.
  auto emitter = std::make_unique<ofxParticlesEmitter>();
  emitter->setup(s, "a");
  ofxParticlesEmitter::Particles particles;
  emitter->update(particles, 1100, s);
  ASSERT_EQ(particles.size(), 1u);
  particles[0].update(1110, samples, deflectors);
  EXPECT_EQ(particles[0].drawnPosition(), ofVec2f(500, 400));  // it does not move by itself
  // No particle update follows the move: the drawn position is taken from the emitter's present
  // centre each time it is asked for.
  emitter->moveTo(700, 300);
  EXPECT_EQ(particles[0].drawnPosition(), ofVec2f(700, 300));
  // The particle must not reach into the destroyed emitter; it goes on with the centre that was
  // last set, (700, 300).
  emitter.reset();
  EXPECT_EQ(particles[0].drawnPosition(), ofVec2f(700, 300));
}

TEST_F(ParticlesModelTest, SegmentsIntersectOnlyWhenTheyCrossStrictly) {
  struct Case {
    ofVec2f p1, p2, p3, p4;
    bool crosses;
  };
  // Touching does not count as crossing, whether at an end, in a T or along a shared line. The
  // last four cases also cover segments that would meet only if extended, or not at all.
  for (const Case& c : {Case{{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},    // an X
                        Case{{0, 0}, {10, 0}, {5, 0}, {5, 10}, false},     // a T: one end on the other
                        Case{{0, 0}, {10, 0}, {10, 0}, {20, 5}, false},    // shared end point
                        Case{{0, 0}, {10, 0}, {0, 1}, {10, 1}, false},     // parallel
                        Case{{0, 0}, {10, 0}, {20, -5}, {20, 5}, false},   // beyond the end
                        Case{{0, 0}, {10, 0}, {5, 0}, {15, 0}, false}}) {  // overlapping on one line
    ofVec2f hit;
    EXPECT_EQ(ofxParticle::segmentsIntersect(c.p1, c.p2, c.p3, c.p4, hit), c.crosses)
        << c.p1.x << "," << c.p1.y << " " << c.p3.x << "," << c.p3.y;
  }
  ofVec2f hit;
  ASSERT_TRUE(ofxParticle::segmentsIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}, hit));
  EXPECT_NEAR(hit.x, 5, 1e-5);
  EXPECT_NEAR(hit.y, 5, 1e-5);
}

TEST_F(ParticlesModelTest, ARightAngleHitBouncesBackAndFrictionSlowsEachBounce) {
  // A particle from (100, 500) to the right at 10 px a frame; a box from x 200 to 300.
  ofxParticlesEmitterSettings s = emitterSettings("point", constantType(8, 10, 100, 10));
  ofxParticle p;
  // Position (100, 500), then direction (1, 0), then the start time 1000.
  p.setup(s, 0, 100, 500, 1, 0, 1000, 0);
  ofxParticleDeflectorSettings box;
  box.friction = 0.5f;
  box.polygon = {{200, 400}, {300, 400}, {300, 600}, {200, 600}};
  auto deflector = std::make_unique<ofxParticleDeflector>();
  deflector->setup(box);
  deflector->settings.active = true;
  // The list takes over the deflector, so later changes have to go through deflectors.front().
  deflectors.push_back(std::move(deflector));

  // The particle passes x 200 with its eleventh step, at 1121, well before the limit of 1200 that
  // ends the loop if it never gets there.
  int64_t now = 1000;
  while (p.x <= 200 && now < 1200) p.update(now += 11, samples, deflectors);
  // The step that crossed the edge is undone at the next update: back on the
  // edge, heading back the way it came, at half speed.
  p.update(now += 11, samples, deflectors);
  EXPECT_NEAR(p.dirX, -1, 1e-4);
  EXPECT_NEAR(p.dirY, 0, 1e-4);
  // Friction scales the velocity curve held by the particle itself, from 10 to 5. The shared
  // settings keep 10, which the free particle below relies on.
  EXPECT_NEAR(p.velocityCurve.getValue(0.5f), 5, 1e-4);
  EXPECT_NEAR(p.x, 195, 1e-3);  // on the edge (200), then one step of 5 back
  EXPECT_NEAR(p.y, 500, 1e-3);
  for (int i = 0; i < 5; ++i) p.update(now += 11, samples, deflectors);
  // Five steps of 5 from 195. The friction was applied once for the hit, not again on the way out.
  EXPECT_NEAR(p.x, 170, 1e-3);  // it keeps going back at 5 px a frame

  // An inactive deflector or one without points deflects nothing.
  ofxParticle free;
  free.setup(s, 0, 100, 500, 1, 0, 1000, 0);
  deflectors.front()->settings.active = false;
  auto empty = std::make_unique<ofxParticleDeflector>();
  empty->settings.active = true;
  deflectors.push_back(std::move(empty));
  for (int i = 0; i < 20; ++i) free.update(1000 + 11 * (i + 1), samples, deflectors);
  // 20 steps of 10 from x 100: it has crossed the box's left edge at full speed, past both the
  // switched-off box and the active deflector that has no points.
  EXPECT_NEAR(free.x, 300, 1e-3);
}

TEST_F(ParticlesModelTest, DegenerateTypesStayFinite) {
  // No size points (base size 0), no animation rate, life 0, a weight drift.
  ofxParticlesSettings type = constantType(0, 2, 0, 10);
  // constantType has put two points of size 0 in the curve; they go, so that the curve is truly
  // empty.
  type.sizeCurve.points.clear();
  type.fpsAnimation = 0;
  type.weightCurve.addPoint(0, 3);
  type.weightCurve.addPoint(1, 3);
  ofxParticlesEmitterSettings s = emitterSettings("point", type);
  ofxParticle p;
  p.setup(s, 0, 50, 60, 0, -1, 1000, 0);
  EXPECT_EQ(p.frame, 0);
  // The time equals the start time, so age and life are both 0. The particle still makes a full
  // step, since motion goes by update and not by time passed.
  p.update(1000, samples, deflectors);
  EXPECT_EQ(p.scale, 0);
  EXPECT_EQ(p.frame, 0);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.rotation));
  EXPECT_FALSE(p.alive);             // a life of 0 ends at the first update
  EXPECT_FLOAT_EQ(p.y, 60 - 2 + 3);  // velocity up, weight down, per frame

  // Outside the frame widened by 100 px a particle dies.
  // A particle reads its emitter's settings while it lives, so they must outlive it.
  ofxParticlesEmitterSettings awaySettings = emitterSettings("point", constantType(8, 0, 100, 10));
  ofxParticle away;
  // One pixel beyond the left limit of -100, with speed 0 and a life of 10 s, so nothing but its
  // position can end it.
  away.setup(awaySettings, 0, -101, 10, 0, 0, 1000, 0);
  away.update(1001, samples, deflectors);
  EXPECT_FALSE(away.alive);
}

TEST_F(ParticlesModelTest, RandomImagePicksFromAllButTheLastPicture) {
  particles_test::DataFolder data;
  data.image("one/a.png", 4, 4, ofColor(255, 0, 0, 255));
  data.image("two/a.png", 4, 4, ofColor(255, 0, 0, 255));
  data.image("two/b.png", 4, 4, ofColor(0, 255, 0, 255));
  ofxParticlesSamples sets;
  // The loading order fixes the entry numbers: "one" with a single picture is 0, "two" with two
  // pictures is 1.
  sets.load("one", 4, 4);
  sets.load("two", 4, 4);
  ASSERT_EQ(sets.getInfo(0).count, 1);
  ASSERT_EQ(sets.getInfo(1).count, 2);
  // The pick leaves out the last picture, so of two only picture 0 can come up, and a lone picture
  // has to be used although it is the last.
  for (int entry : {0, 1}) {
    ofxParticlesSettings type = constantType(4, 0);
    type.randomImage = true;
    type.sampleIndex = entry;
    ofxParticlesEmitterSettings s = emitterSettings("point", type);
    // Repeated because a single draw could give 0 by luck; an even choice between two pictures
    // would hardly do so 20 times running.
    for (int i = 0; i < 20; ++i) {
      ofxParticle p;
      p.setup(s, 0, 10, 10, 0, 0, 1000, 0);
      // With random images the choice is put off: setup does not receive the sample sets, so the
      // number of pictures is known only when draw gets them. Until then the frame is -1.
      EXPECT_EQ(p.frame, -1);
      p.draw(sets);
      EXPECT_EQ(p.frame, 0) << entry;
    }
  }
}
