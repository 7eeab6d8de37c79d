// Effect list reading, randomInt, fileNameFromPath and the wandering point.

#include "app/effects/EffectFactory.h"
#include "app/effects/EffectList.h"
#include "app/helpers/WanderingPoint.h"
#include "app/helpers/fileNameFromPath.h"
#include "app/helpers/randomInt.h"
#include "ofLoopClock.h"
#include "ofRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
std::string writeTemp(const std::string& text) {
  char name[] = "/tmp/tesmira-fx-XXXXXX";
  int fd = mkstemp(name);
  close(fd);
  std::ofstream(name) << text;
  return name;
}
}  // namespace

TEST(EffectList, ReadsRootlessEntriesInFileOrder) {
  std::string path = writeTemp(
      "<default>3</default>"
      "<effect><keyboardShortcut>7</keyboardShortcut><buttonName>chess</buttonName>"
      "<effectType>fish</effectType><settings>fish.xml</settings></effect>"
      "<effect><buttonName>chess</buttonName><effectType>chess</effectType></effect>"
      "<effect><keyboardShortcut>x</keyboardShortcut></effect>");
  EffectList list;
  list.load(path);
  EXPECT_EQ(list.defaultEffect, 3);
  ASSERT_EQ(list.effects.size(), 3u);
  EXPECT_EQ(list.effects[0].keyboardShortcut, 7);
  EXPECT_EQ(list.effects[0].buttonName, "chess");
  EXPECT_EQ(list.effects[1].index, 1);
  EXPECT_EQ(list.effects[1].keyboardShortcut, 0);
  EXPECT_EQ(list.effects[2].keyboardShortcut, 0);  // not a number
  EXPECT_EQ(list.effects[2].buttonName, "");

  EffectDetails d;
  ASSERT_TRUE(EffectList::readEffectDetails(path, 0, d));
  EXPECT_EQ(d.effectType, "fish");
  EXPECT_EQ(d.settings, "fish.xml");
  EXPECT_FALSE(EffectList::readEffectDetails(path, 3, d));
  std::remove(path.c_str());

  EffectList missing;
  missing.load("/nonexistent/settings_fx.xml");
  EXPECT_TRUE(missing.effects.empty());
  EXPECT_EQ(missing.defaultEffect, 0);
}

TEST(EffectFactory, KnowsOnlyRegisteredTypesExactly) {
  EffectFactory factory;
  struct Fish : InteractiveEffect {};
  factory.registerClass<Fish>("fish");
  factory.registerClass<Fish>("paint", EffectFactory::Attachment::SecondOnly);
  ASSERT_NE(factory.find("fish"), nullptr);
  EXPECT_NE(factory.find("fish")->create(), nullptr);
  EXPECT_EQ(factory.find("paint")->attachment, EffectFactory::Attachment::SecondOnly);
  EXPECT_EQ(factory.find("Fish"), nullptr);
  EXPECT_EQ(factory.find("fis"), nullptr);
}

TEST(EffectFactory, RefusesASecondRegistrationOfAType) {
  EffectFactory factory;
  struct Fish : InteractiveEffect {};
  struct Shark : InteractiveEffect {};
  factory.registerClass<Fish>("fish");
  try {
    factory.registerClass<Shark>("fish", EffectFactory::Attachment::SecondOnly);
    FAIL() << "a second registration was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "effect type \"fish\" is registered twice");
  }
  // The first registration stays as it was.
  EXPECT_EQ(factory.find("fish")->attachment, EffectFactory::Attachment::First);
  EXPECT_NE(dynamic_cast<Fish*>(factory.find("fish")->create().get()), nullptr);
  EXPECT_THROW(factory.registerType("empty", {}), std::invalid_argument);
  EXPECT_EQ(factory.find("empty"), nullptr);
}

TEST(RandomInt, CoversTheClosedRange) {
  using tesmira::randomInt;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(randomInt(3, 3), 3);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    int v = randomInt(-2, 2);
    EXPECT_GE(v, -2);
    EXPECT_LE(v, 2);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  for (int i = 0; i < 100; ++i) seen.insert(randomInt(7, 5));  // bounds the wrong way round
  EXPECT_EQ(*seen.rbegin(), 7);
}

// The toolkit's seeding call restarts randomInt too, so a seeded test repeats
// a game's levels and placements exactly.
TEST(RandomInt, RepeatsAfterTheToolkitIsSeeded) {
  using tesmira::randomInt;
  const auto draw = [] {
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) values.push_back(randomInt(0, 1000000));
    return values;
  };
  ofSeedRandom(42);
  const std::vector<int> first = draw();
  ofSeedRandom(42);
  EXPECT_EQ(draw(), first);
  ofSeedRandom(43);
  EXPECT_NE(draw(), first);
  ofSeedRandom(42);
  randomInt(0, 1);
  EXPECT_NE(draw(), first);  // one draw more shifts the sequence
  ofSeedRandom();            // fresh entropy: a new sequence
  EXPECT_NE(draw(), first);
}

TEST(FileNameFromPath, TakesThePartAfterTheLastSeparator) {
  using tesmira::fileNameFromPath;
  const std::pair<std::string, std::string> cases[] = {{"pictures/cat.png", "cat.png"},
                                                       {"C:\\puzzles\\dog.jpg", "dog.jpg"},
                                                       {"a/b\\c/d.bmp", "d.bmp"},
                                                       {"plain.png", "plain.png"},
                                                       {"folder/", ""},
                                                       {"", ""},
                                                       {"Картинки/ёжик.png", "ёжик.png"},
                                                       {"\\", ""}};
  for (const auto& c : cases) EXPECT_EQ(fileNameFromPath(c.first), c.second) << c.first;
  EXPECT_EQ(fileNameFromPath(std::wstring(L"C:\\Картинки/ёжик.png")), std::wstring(L"ёжик.png"));
  EXPECT_EQ(fileNameFromPath(std::wstring(L"noseparator")), std::wstring(L"noseparator"));
}

TEST(WanderingPoint, FixedStepScalesWithFrameRateAndOvershoots) {
  ofManualClock clock;
  struct Case {
    float fps;
    float expectedStep;
  };
  for (Case c : {Case{60, 0.5f}, Case{30, 1.0f}}) {
    clock.fixFrameRate(c.fps);
    WanderingPoint p;
    p.centerX = p.centerY = 100;
    p.x = p.y = 100;
    p.halfWidth = p.halfHeight = 14;
    p.speed = 0.5f;
    p.targetX = 110;
    p.targetY = 90;
    ofVec2f v = p.update();
    EXPECT_FLOAT_EQ(v.x, 100 + c.expectedStep);
    EXPECT_FLOAT_EQ(v.y, 100 - c.expectedStep);
  }
  // Closer than one step on an axis: it passes the target and turns back.
  clock.fixFrameRate(60);
  WanderingPoint p;
  p.centerX = p.centerY = 0;
  p.halfWidth = p.halfHeight = 100;
  p.speed = 4;
  p.x = 0;
  p.targetX = 1;
  p.y = 0;
  p.targetY = 50;
  p.update();
  EXPECT_FLOAT_EQ(p.x, 4);
  p.update();
  EXPECT_FLOAT_EQ(p.x, 0);
}

TEST(WanderingPoint, TakesANewTargetWhenWithinTwoPixels) {
  WanderingPoint p;
  p.centerX = 500;
  p.centerY = 300;
  p.halfWidth = 14;
  p.halfHeight = 14;
  p.speed = 0.1f;
  p.x = 500;
  p.y = 300;
  p.targetX = 501;
  p.targetY = 300;
  p.update();
  EXPECT_FALSE(p.targetX == 501 && p.targetY == 300);
  EXPECT_GE(p.targetX, 486);
  EXPECT_LE(p.targetX, 514);
  EXPECT_GE(p.targetY, 286);
  EXPECT_LE(p.targetY, 314);
}

namespace {
// A point heading for (targetX, targetY) from (x, y), centred at the origin.
WanderingPoint headingPoint(float x, float y, float targetX, float targetY, float speed) {
  WanderingPoint p;
  p.halfWidth = p.halfHeight = 100;
  p.speed = speed;
  p.x = x;
  p.y = y;
  p.targetX = targetX;
  p.targetY = targetY;
  return p;
}
}  // namespace

// A loop that sleeps between updates (a screen at rest) must not slow the
// drift: an update after n frames' time takes the n steps the frames would
// have taken, new targets included (drawn in the same order).
TEST(WanderingPoint, AnUpdateAfterASleepTakesTheStepsOfTheFramesItSlept) {
  ofManualClock clock;
  clock.fixFrameRate(90);
  struct Case {
    int slept;
    float speed;
  };
  for (Case c : {Case{2, 0.1f}, Case{9, 0.1f}, Case{40, 2.0f}}) {
    ofSeedRandom(11);
    WanderingPoint everyFrame = WanderingPoint::around(ofVec2f(300, 200), 14, c.speed);
    WanderingPoint sleeper = everyFrame;
    everyFrame.update();
    sleeper.update();
    ofSeedRandom(12);
    for (int i = 0; i < c.slept; ++i) {
      clock.stepFrame(90);
      everyFrame.update();
    }
    ofSeedRandom(12);
    sleeper.update();
    EXPECT_FLOAT_EQ(sleeper.x, everyFrame.x) << c.slept << " frames";
    EXPECT_FLOAT_EQ(sleeper.y, everyFrame.y) << c.slept << " frames";
    EXPECT_EQ(sleeper.targetX, everyFrame.targetX) << c.slept << " frames";
    EXPECT_EQ(sleeper.targetY, everyFrame.targetY) << c.slept << " frames";
  }
}

// A loop that sleeps between updates wakes a few frames and a fraction of
// one later each time: the point still takes a step for every frame of the
// time that passed, the fractions summed rather than rounded away.
TEST(WanderingPoint, KeepsItsPaceOverUpdatesAFractionOfAFrameApart) {
  ofManualClock clock;
  clock.fixFrameRate(60);
  struct Case {
    uint64_t apartMicros;
    const char* what;
  };
  for (Case c : {Case{40000, "2.4 frames apart"}, Case{41667, "two and a half frames apart"},
                 Case{10000, "less than a frame apart"}, Case{16667, "a frame apart"}}) {
    WanderingPoint p = headingPoint(0, 0, 1000, 0, 0.1f);
    p.update();
    const uint64_t start = ofGetElapsedTimeMicros();
    for (int i = 0; i < 100; ++i) {
      clock.advanceMicros(c.apartMicros);
      p.update();
    }
    const double frames = double(ofGetElapsedTimeMicros() - start) * 60 / 1e6;
    EXPECT_NEAR(p.x, 0.1 + std::max(frames, 100.0) * 0.1, 0.1) << c.what;
  }
}

// The wait a resting screen takes: as long as the frames until the shown
// place (whole pixels) changes or a new target is due, found by updating a
// copy frame by frame; after a sleep that long, one update shows the move.
TEST(WanderingPoint, TheWaitEndsAtTheUpdateThatMovesTheShownPlace) {
  ofManualClock clock;
  clock.fixFrameRate(60);
  struct Case {
    WanderingPoint point;
    const char* what;
  };
  const Case cases[] = {
      {headingPoint(0, 0, 10, 0, 0.1f), "a tenth a frame along x"},
      {headingPoint(0.3f, -0.2f, 0.3f, -9, 0.25f), "a quarter a frame, up"},
      {headingPoint(-0.45f, 0.45f, -8, 6, 0.01f), "slowly, both axes near a boundary"},
      {headingPoint(0, 0, 0, 3, 0.1f), "until the target is near"},
  };
  for (const Case& c : cases) {
    WanderingPoint stepped = c.point;
    stepped.update();
    const uint64_t wait = stepped.millisUntilShownMoves();
    WanderingPoint frameByFrame = stepped;
    int frames = 0;
    while (frameByFrame.shown() == stepped.shown() && std::hypot(frameByFrame.targetX - frameByFrame.x,
                                                                 frameByFrame.targetY - frameByFrame.y) >= 2) {
      ASSERT_LT(frames, WanderingPoint::kMostCatchUpSteps) << c.what;
      clock.stepFrame(60);
      frameByFrame.update();
      ++frames;
    }
    EXPECT_EQ(wait, uint64_t(frames * 1000 / 60)) << c.what;
    // Woken that long after the update (and the frame's own end): the move.
    WanderingPoint sleeper = stepped;
    sleeper.updatedAtMicros = ofGetElapsedTimeMicros() - wait * 1000 - 500;
    sleeper.update();
    EXPECT_EQ(sleeper.shown(), frameByFrame.shown()) << c.what;
  }
  WanderingPoint still = headingPoint(0, 0, 10, 0, 0);
  EXPECT_EQ(still.millisUntilShownMoves(), UINT64_MAX);
}
