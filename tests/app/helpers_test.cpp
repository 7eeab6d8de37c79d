// Effect list reading, randomInt, fileNameFromPath and the wandering point.

#include "app/effects/EffectFactory.h"
#include "app/effects/EffectList.h"
#include "app/helpers/WanderingPoint.h"
#include "app/helpers/fileNameFromPath.h"
#include "app/helpers/randomInt.h"
#include "ofLoopClock.h"
#include "ofRandom.h"

#include <gtest/gtest.h>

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
