// The seasons game screen headless on the stepped clock with the generated
// sample content: the cycle of seasons from the menu and back, the summer
// groups, the well-done wait, leaving a season with "exit", and the leaves.

#include "ofxXmlSettings.h"
#include "scene/ofxInteractiveLayer.h"
#include "tests/games/action/seasons/SeasonsFixture.h"

using namespace action::seasons;
using seasons_test::SeasonsGameTest;

namespace {

uint64_t now() { return ofGetElapsedTimeMillis(); }

TEST_F(SeasonsGameTest, TheMenuStandsStillAndLetsTheApplicationClose) {
  EXPECT_EQ(game->state(), SeasonsState::Menu);
  EXPECT_EQ(game->season(), Season::None);
  for (int b = 0; b < SeasonsMenu::ButtonCount; ++b) {
    EXPECT_TRUE(game->menu().clicked(static_cast<SeasonsMenu::Button>(b))) << "each button clicks as it grows";
  }
  frame();
  EXPECT_FALSE(game->needsDraw());
  EXPECT_FALSE(game->handlesExit()) << "in the menu the application closes the game";
}

// From each chosen season the cycle runs until that season would come again.
TEST_F(SeasonsGameTest, ACycleFromEachSeasonReturnsToTheMenu) {
  struct Case {
    unsigned seed;
    SeasonsMenu::Button button;
    std::vector<Season> expected;
  };
  const Case cases[] = {
      {45, SeasonsMenu::Autumn, {Season::Autumn, Season::Winter, Season::Spring, Season::Summer}},
      {7, SeasonsMenu::Spring, {Season::Spring, Season::Summer, Season::Autumn, Season::Winter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    open(c.seed);
    seasonsSeen.clear();
    sent.clear();
    choose(c.button);
    EXPECT_TRUE(sentMessage("show_pause"));
    for (Season expected : c.expected) {
      if (expected == Season::Spring) {
        playSpring();
      } else {
        collect(expected);
      }
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(seasonsSeen, c.expected);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    EXPECT_EQ(game->season(), Season::None);
    EXPECT_TRUE(sentMessage("hide_pause"));
    EXPECT_TRUE(game->pickedItems().empty());
    EXPECT_TRUE(game->lyingItems().empty());
  }
}

// The first thing grows at once, the others in groups of one to three at
// least 200 ms apart, and the hedgehogs set out at least 200 ms after the
// last group.
TEST_F(SeasonsGameTest, SummerThingsGrowInGroupsAtLeast200MsApart) {
  choose(SeasonsMenu::Summer);
  const auto& items = game->pickedItems();
  ASSERT_EQ(items.size(), 7u);
  std::vector<std::pair<uint64_t, int>> groups;
  std::vector<bool> seen(items.size(), false);
  uint64_t walkStart = 0;
  ASSERT_TRUE(until([&] {
    int grown = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!seen[i] && items[i]->appearing()) {
        seen[i] = true;
        ++grown;
      }
    }
    if (grown > 0) groups.emplace_back(now(), grown);
    if (walkStart == 0 && game->hedgehogs()[0]->moving()) walkStart = now();
    return walkStart != 0;
  }));
  ASSERT_GE(groups.size(), 3u);
  EXPECT_EQ(groups[0].second, 1);
  int total = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    total += groups[g].second;
    EXPECT_GE(groups[g].second, 1);
    EXPECT_LE(groups[g].second, 3);
    if (g > 0) {
      EXPECT_GE(groups[g].first - groups[g - 1].first, 200u) << "group " << g;
    }
  }
  EXPECT_EQ(total, 7);
  EXPECT_GE(walkStart - groups.back().first, 200u);
}

// Well done 500 ms after the last good thing arrived; the declined one
// never holds it up.
TEST_F(SeasonsGameTest, WellDoneFollowsTheLastDeliveryAfter500Ms) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  const auto& items = game->pickedItems();
  std::size_t good = 0;
  for (const auto& item : items) {
    if (item->getType() == "bad") continue;
    const ofVec3f c = item->centre();
    tap(ofVec2f(c.x, c.y));
    ++good;
  }
  // The sample summer: three apples, three pears and a toadstool.
  ASSERT_EQ(good, 6u);
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& i) { return i->getType() == "bad"; }));
  ASSERT_TRUE(until([&] { return game->allDoneTime() > 0; }));
  const uint64_t done = game->allDoneTime();
  EXPECT_EQ(std::count_if(items.begin(), items.end(),
                          [](const auto& i) { return i->getType() != "bad" && i->itemState == 2; }),
            6);
  ASSERT_TRUE(until([&] {
    if (game->state() == SeasonsState::Collect) {
      EXPECT_LE(now() - done, 500u);
    }
    return game->state() != SeasonsState::Collect;
  }));
  EXPECT_EQ(game->state(), SeasonsState::WellDone);
  EXPECT_GT(now() - done, 499u);
  EXPECT_TRUE(playing("common", "well_done_sound"));
}

// A season left with "exit" in the half second between its last delivery
// and its well done leaves nothing behind: the next season waits for its
// own things.
TEST_F(SeasonsGameTest, ASeasonLeftJustAfterItsLastDeliveryDoesNotEndTheNextOne) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  int good = 0;
  for (const auto& item : game->pickedItems()) {
    if (item->getType() == "bad") continue;
    const ofVec3f c = item->centre();
    tap(ofVec2f(c.x, c.y));
    ++good;
  }
  ASSERT_GT(good, 0);
  ASSERT_TRUE(until([&] { return game->allDoneTime() > 0; }));
  ASSERT_EQ(game->state(), SeasonsState::Collect);
  ASSERT_TRUE(game->handlesExit());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  choose(SeasonsMenu::Summer);
  const uint64_t from = now();
  ASSERT_TRUE(until([&] { return now() - from > 3000 || game->state() == SeasonsState::WellDone; }));
  EXPECT_EQ(game->season(), Season::Summer);
  EXPECT_EQ(game->state(), SeasonsState::Collect) << "no thing of this summer was taken";
}

// Things go to the least loaded hedgehog, so four good taps reach four
// hedgehogs.
TEST_F(SeasonsGameTest, EachDeliveryGoesToTheLeastLoadedHedgehog) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "summer"; }));
  int taps = 0;
  for (const auto& item : game->pickedItems()) {
    if (item->getType() == "bad" || taps == 4) continue;
    const ofVec3f c = item->centre();
    tap(ofVec2f(c.x, c.y));
    ASSERT_TRUE(until([&] { return game->reportedRest() == "summer"; }));
    ++taps;
  }
  ASSERT_EQ(taps, 4);
  ASSERT_EQ(game->hedgehogs().size(), 4u);
  for (const auto& hog : game->hedgehogs()) EXPECT_EQ(hog->carried().size(), 1u);
}

// A walker given more things than the others piles them up: autumn's five
// good things go to four hedgehogs, the fifth onto the first hedgehog's
// pile; winter's four all ride on the sledge. Each lands where it flew and
// each stays in sight: no carried thing lies on top of another.
TEST_F(SeasonsGameTest, EveryThingAWalkerCarriesStaysInSight) {
  struct Case {
    Season season;
    SeasonsMenu::Button button;
    std::size_t good;
  };
  for (const Case& c : {Case{Season::Autumn, SeasonsMenu::Autumn, 5}, Case{Season::Winter, SeasonsMenu::Winter, 4}}) {
    SCOPED_TRACE(seasonName(c.season));
    open(45);
    choose(c.button);
    ASSERT_TRUE(until([&] { return game->reportedRest() == seasonName(c.season); }));
    std::vector<const SeasonItem*> good;
    for (const auto& item : game->lyingItems()) {
      if (item->getType() != "bad") good.push_back(item.get());
    }
    ASSERT_EQ(good.size(), c.good);
    for (const SeasonItem* item : good) {
      if (c.season == Season::Autumn) game->leaves().particles.clear();
      const ofVec3f at = item->centre();
      tap(ofVec2f(at.x, at.y));
      ASSERT_EQ(item->itemState, 1) << "taken and flying";
      const ofVec3f aim = item->target();
      ASSERT_TRUE(until([&] { return item->itemState == 2 && game->reportedRest() == seasonName(c.season); }));
      EXPECT_EQ(item->position(), aim) << "it rides where it flew";
    }
    std::vector<const HedgeHog*> walkers;
    if (c.season == Season::Winter) {
      walkers.push_back(game->snowman());
    } else {
      for (const auto& hog : game->hedgehogs()) walkers.push_back(hog.get());
    }
    std::size_t carried = 0;
    for (const HedgeHog* walker : walkers) {
      const auto& things = walker->carried();
      carried += things.size();
      for (std::size_t i = 0; i < things.size(); ++i) {
        for (std::size_t j = i + 1; j < things.size(); ++j) {
          EXPECT_GE(things[i]->centre().distance(things[j]->centre()), 40.0f) << "things " << i << " and " << j;
        }
      }
    }
    EXPECT_EQ(carried, c.good);
  }
}

// "exit" in a season fades the picture, puts every scene object back at its
// file values and brings the menu back, growing with its clicks.
TEST_F(SeasonsGameTest, ExitDuringASeasonFadesOutAndTheMenuGrowsAgain) {
  choose(SeasonsMenu::Winter);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  sent.clear();
  EXPECT_TRUE(game->handlesExit());
  EXPECT_EQ(game->state(), SeasonsState::Leaving);
  frame();
  EXPECT_LT(game->pictureAlpha(), 255);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Menu; }));
  EXPECT_TRUE(sentMessage("hide_pause"));
  EXPECT_TRUE(game->lyingItems().empty());
  EXPECT_TRUE(game->pickedItems().empty());
  EXPECT_FALSE(game->snowman()->moving());
  int looked = 0;
  for (ofxInteractiveLayer* layer : game->gameScene()->getLayers()) {
    if (layer->getName() == "menu") continue;
    for (ofxInteractiveObject* o : layer->getObjects()) {
      ++looked;
      if (o->getType() == RESOURCE_SOUND) {
        EXPECT_TRUE(o->isFinished()) << o->getName();
        continue;
      }
      EXPECT_EQ(o->getTargetColor(), o->getBaseColor()) << layer->getName() << "/" << o->getName();
      EXPECT_EQ(o->getTargetScale(), o->getBaseScale()) << layer->getName() << "/" << o->getName();
    }
  }
  // The sample scene's season layers hold some forty objects.
  EXPECT_GT(looked, 30);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_TRUE(game->menu().clicked(SeasonsMenu::Exit));
  // A new season starts cleanly after the early end.
  choose(SeasonsMenu::Winter);
  collect(Season::Winter);
}

// In autumn a leaf within reach of the tap keeps the thing under it: the tap
// only rustles; once the leaf is gone the same tap takes it.
TEST_F(SeasonsGameTest, AnAutumnTapUnderALeafOnlyRustles) {
  choose(SeasonsMenu::Autumn);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  auto& leaves = game->leaves().particles;
  ASSERT_FALSE(leaves.empty());
  const SeasonItem* item = nullptr;
  for (const auto& i : game->lyingItems()) {
    if (i->getType() != "bad") item = i.get();
  }
  ASSERT_NE(item, nullptr);
  const ofVec3f c = item->centre();
  leaves.resize(1);
  leaves[0].current = ofVec2f(c.x + 10, c.y);
  const std::size_t lying = game->lyingItems().size();
  tracker.touchDown(1000, c.x, c.y);
  EXPECT_EQ(game->lyingItems().size(), lying);
  EXPECT_TRUE(playing("autumn_background", "leaves_sound"));
  tracker.touchUp(1000, c.x, c.y);
  frame();
  leaves.clear();
  tap(ofVec2f(c.x, c.y));
  EXPECT_EQ(game->lyingItems().size(), lying - 1);
}

// A leaf chased by a finger flies off and is home again within a few seconds
// (the leaves' flight and time away are read in seconds).
TEST_F(SeasonsGameTest, AChasedLeafIsHomeAgainWithinSeconds) {
  choose(SeasonsMenu::Autumn);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  auto& leaves = game->leaves().particles;
  ASSERT_FALSE(leaves.empty());
  leaves.resize(1);
  auto& leaf = leaves[0];
  ASSERT_FALSE(leaf.moving);
  tracker.touchDown(1000, leaf.current.x + 5, leaf.current.y);
  frame();
  tracker.touchUp(1000, leaf.current.x, leaf.current.y);
  ASSERT_TRUE(until([&] { return leaf.moving; }, 90));
  // Ten seconds of play at most.
  EXPECT_TRUE(until([&] { return !leaf.moving; }, 900)) << "state " << leaf.state;
  EXPECT_EQ(leaf.current, leaf.home);
}

// A winter tap takes a thing only where the snow is thin.
TEST_F(SeasonsGameTest, AWinterTapTakesOnlyWhereTheSnowIsThin) {
  choose(SeasonsMenu::Winter);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  const ofVec3f c = game->lyingItems().front()->centre();
  const std::size_t lying = game->lyingItems().size();
  for (int alpha : {255, 101}) {
    snowAlpha = alpha;
    tap(ofVec2f(c.x, c.y));
    EXPECT_EQ(game->lyingItems().size(), lying) << alpha;
  }
  snowAlpha = 100;
  tap(ofVec2f(c.x, c.y));
  EXPECT_EQ(game->lyingItems().size(), lying - 1);
}

TEST_F(SeasonsGameTest, AHedgehogTouchedWhileTremblingDoesNotCryAgain) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::Collect; }));
  HedgeHog& hog = *game->hedgehogs()[0];
  const ofVec3f c = hog.position() + hog.pivot();
  tap(ofVec2f(c.x, c.y));
  EXPECT_TRUE(hog.trembling());
  ofxInteractiveObject* pain = object("common", "hedgehog_pain_sound");
  pain->stop();
  tracker.touchDown(1000, c.x, c.y);
  EXPECT_TRUE(pain->isFinished()) << "no cry while it still trembles";
  tracker.touchUp(1000, c.x, c.y);
  ASSERT_TRUE(until([&] { return !hog.trembling(); }));
  tracker.touchDown(1000, c.x, c.y);
  EXPECT_FALSE(pain->isFinished());
  tracker.touchUp(1000, c.x, c.y);
}

}  // namespace

// A summer file with no things (only the hedgehogs' frames) still runs:
// the hedgehogs walk in, and with nothing to collect the well done follows.
TEST_F(SeasonsGameTest, ASummerWithoutThingsGoesStraightToWellDone) {
  ofxXmlSettings original;
  ASSERT_TRUE(original.loadFile("SeasonsGame\\settings_summer.xml"));
  ofxXmlSettings frames;
  for (int i = 0; i < original.getNumTags("hedgehog_frame"); ++i) {
    frames.addValue("hedgehog_frame", original.getValue("hedgehog_frame", std::string(), i));
  }
  ASSERT_TRUE(frames.saveFile("SeasonsGame\\settings_summer.xml"));
  choose(SeasonsMenu::Summer);
  EXPECT_TRUE(game->pickedItems().empty());
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::HedgehogsIn; }));
  ASSERT_TRUE(until([&] { return game->state() == SeasonsState::WellDone; }));
  ASSERT_TRUE(original.saveFile("SeasonsGame\\settings_summer.xml"));
}
