// The right-place screen headless on the stepped clock with the generated
// sample content: the objects' appearance, a level placed to the well-done
// screen and back to the logo, the level switch (and the first level at
// start wherever the scene puts it), the menu buttons' clicks as they grow,
// the sound button, and "exit" in each state.

#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofSoundPlayer.h"
#include "tests/games/shapes/right_place/RightPlaceFixture.h"

using namespace shapes::right_place;

namespace {

using right_place_test::RightPlaceScreen;

TEST_F(RightPlaceScreen, ALevelAppearsIsPlacedAndTheMenuComesBack) {
  tap(centre(object("menu", "play")));
  std::vector<uint64_t> appeared;
  ASSERT_TRUE(until([&] {
    if (core().sounds().played("appear") > static_cast<int>(appeared.size())) appeared.push_back(ofGetElapsedTimeMillis());
    return core().state() == RightPlaceState::Play;
  }));
  EXPECT_EQ(count("show_pause"), 1);
  auto& items = core().board().items();
  ASSERT_EQ(items.size(), 4u);
  ASSERT_EQ(appeared.size(), items.size());
  for (std::size_t i = 1; i < appeared.size(); ++i) EXPECT_GE(appeared[i] - appeared[i - 1], 90u);
  EXPECT_EQ(core().sounds().played("task"), 1);
  EXPECT_EQ(object("background", "background0")->getColor().a, 255);
  EXPECT_EQ(object("background", "background1")->getColor().a, 0);
  EXPECT_EQ(object("places", "tools")->getColor().a, 0) << "the other level's places are hidden";
  for (const auto& item : items) {
    EXPECT_EQ(item->object()->getScale(), ofVec3f(1, 1, 1));
    const ofRectangle r(item->position.x, item->position.y, item->object()->getSize().x, item->object()->getSize().y);
    for (const char* place : {"fruits", "blocks", "vegetables", "toys"}) {
      ofxInteractiveObject* p = object("places", place);
      const ofRectangle pr(p->getBasePosition().x, p->getBasePosition().y, p->getSize().x, p->getSize().y);
      EXPECT_FALSE(r.intersects(pr)) << item->object()->getName() << " starts on " << place;
    }
  }
  ASSERT_TRUE(until([&] { return game->reportedRest() == "play"; }));

  const int selects = core().sounds().played("select");
  for (const auto& item : items) {
    const ofVec3f c = item->centre();
    drag(ofVec2f(c.x, c.y), baseCentre(object("places", item->type())));
    EXPECT_FALSE(item->movable) << item->object()->getName();
  }
  EXPECT_EQ(core().sounds().played("select"), selects + 4);
  ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::WellDone; }));
  EXPECT_EQ(core().sounds().played("well_done"), 1);
  ASSERT_TRUE(until([&] { return core().sounds().played("well_done_voice") == 1; }));
  EXPECT_EQ(core().state(), RightPlaceState::WellDone) << "the voice plays on the well-done screen";
  ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::Logo; }));
  EXPECT_EQ(count("hide_pause"), 1);
  for (const auto& item : items) {
    EXPECT_TRUE(item->movable);
    EXPECT_EQ(item->object()->getScale(), ofVec3f(0, 0, 0));
  }
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_FALSE(game->handlesExit()) << "in the waiting menu the application closes the game";
}

// A hidden item of the last level lies under the menu: a press there takes
// nothing, and no place leans out.
TEST_F(RightPlaceScreen, ItemsLeftBehindTheMenuTakeNoTouches) {
  play();
  ASSERT_TRUE(game->handlesExit());
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  ASSERT_EQ(core().board().items().size(), 4u) << "the level's items stay behind the menu";
  for (const auto& item : core().board().items()) {
    const ofVec3f c = item->centre();
    drag(ofVec2f(c.x, c.y), baseCentre(object("places", item->type())), 1200);
    EXPECT_TRUE(item->touches().empty());
    EXPECT_TRUE(item->movable);
  }
  for (const char* place : {"fruits", "blocks", "vegetables", "toys"}) {
    EXPECT_EQ(object("places", place)->getTargetScale().x, 1.f) << place;
  }
}

TEST_F(RightPlaceScreen, TheLevelSwitchSnapsToTheNearerPointOnAnyRelease) {
  const auto& snaps = RightPlaceMenu::snapPoints();
  ofxInteractiveObject* pip = object("menu", "pip");
  const ofVec2f half = pip->getSize() * 0.5f;
  // A first finger drags the switch most of the way down and stays; a second
  // finger's tap elsewhere snaps it.
  tracker.touchDown(1001, snaps[0].x + half.x, snaps[0].y + half.y);
  frame();
  for (int y = 0; y <= 160; y += 20) {
    tracker.touchMoved(1001, snaps[0].x + half.x, snaps[0].y + half.y + static_cast<float>(y));
    frame();
  }
  tap(ofVec2f(300, 540), 1002);
  EXPECT_EQ(core().menu().level(), 1);
  EXPECT_EQ(pip->getTargetPosition(), ofVec3f(snaps[1].x, snaps[1].y, 0));
  tracker.touchUp(1001, snaps[0].x + half.x, snaps[0].y + half.y + 160);
  frame();
  // Dragged up, but nearer the lower point: the level stays.
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  const ofVec2f at = centre(pip);
  drag(at, at - ofVec2f(0, 100), 1003);
  EXPECT_EQ(core().menu().level(), 1);
  drag(centre(pip), centre(pip) + ofVec2f(0, 500), 1004);
  EXPECT_EQ(pip->getPosition().y, snaps[1].y) << "held between the two points";
}

// "exit" closes the game only from the waiting menu; from every other state
// it brings the logo back with "hide_pause".
TEST_F(RightPlaceScreen, ExitInEachState) {
  struct Case {
    RightPlaceState state;
    bool handled;
  };
  const Case cases[] = {{RightPlaceState::Menu, false},     {RightPlaceState::Appear, true},
                        {RightPlaceState::Play, true},      {RightPlaceState::WellDone, true},
                        {RightPlaceState::WellDoneHide, true}, {RightPlaceState::Logo, true},
                        {RightPlaceState::ButtonsGrow, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    if (c.state == RightPlaceState::Logo || c.state == RightPlaceState::ButtonsGrow) {
      ASSERT_TRUE(game->handlesExit() == false);
      tap(centre(object("menu", "play")));
      ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::Appear; }));
      ASSERT_TRUE(game->handlesExit());
    } else if (c.state != RightPlaceState::Menu) {
      tap(centre(object("menu", "play")));
      if (c.state == RightPlaceState::WellDone || c.state == RightPlaceState::WellDoneHide) {
        ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::Play; }));
        ASSERT_EQ(core().board().items().size(), 4u);
        for (const auto& item : core().board().items()) {
          core().board().snapToPlace(*item, object("places", item->type()));
        }
      }
    }
    ASSERT_TRUE(until([&] { return core().state() == c.state; }));
    const int hides = count("hide_pause");
    EXPECT_EQ(game->handlesExit(), c.handled);
    EXPECT_EQ(count("hide_pause"), hides + (c.handled ? 1 : 0));
    if (c.handled) {
      EXPECT_EQ(core().state(), RightPlaceState::Logo);
    }
  }
  // A well-done screen left while its voice speaks plays whole the next time,
  // voice and all.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    tap(centre(object("menu", "play")));
    ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::Play; }));
    ASSERT_EQ(core().board().items().size(), 4u);
    for (const auto& item : core().board().items()) core().board().snapToPlace(*item, object("places", item->type()));
    const int voices = core().sounds().played("well_done_voice");
    ASSERT_TRUE(until([&] { return core().sounds().played("well_done_voice") == voices + 1; }));
    EXPECT_EQ(core().state(), RightPlaceState::WellDone);
    if (round == 0) {
      ASSERT_TRUE(game->handlesExit());
    }
  }
  ASSERT_TRUE(until([&] { return core().state() == RightPlaceState::WellDoneHide; }));
}

// The scene puts the switch on the second point; the game still starts on
// the first level, and the switch stays where the scene put it.
TEST_F(RightPlaceScreen, TheFirstLevelAtStartWhereverTheSceneSetsTheSwitch) {
  const ofVec2f second = RightPlaceMenu::snapPoints()[1];
  const std::string pipFile = ofToDataPath("RightPlace/objects/menu/pip.xml");
  TiXmlDocument doc;
  ASSERT_TRUE(doc.LoadFile(pipFile));
  TiXmlElement* pos = doc.RootElement() != nullptr ? doc.RootElement()->FirstChildElement("currentPos") : nullptr;
  ASSERT_NE(pos, nullptr);
  pos->SetAttribute("y", static_cast<int>(second.y));
  ASSERT_TRUE(doc.SaveFile(pipFile));
  std::filesystem::remove(ofToDataPath("RightPlace/game.zip"));
  openScreen();
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  EXPECT_EQ(object("menu", "pip")->getPosition().y, second.y);
  EXPECT_EQ(core().menu().level(), 0);
  play();
  EXPECT_EQ(object("background", "background0")->getColor().a, 255);
  EXPECT_EQ(object("places", "fruits")->getColor().a, 255);
  EXPECT_EQ(object("places", "tools")->getColor().a, 0);
}

// Each of play, exit and sound clicks once as it grows past 0.8, every time
// the menu comes back.
TEST_F(RightPlaceScreen, TheButtonsClickOnceEachAsTheyGrow) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    play();
    const int before = core().sounds().played("select");
    ASSERT_TRUE(game->handlesExit());
    std::map<std::string, int> firstPast;  // the frame each button first grew past 0.8
    std::vector<int> clicks;               // the frames that played "select"
    int selects = before;
    for (int f = 0; f < 2000 && game->reportedRest() != "menu"; ++f) {
      frame();
      for (const char* name : {"play", "exit", "sound"}) {
        if (object("menu", name)->getScale().x > 0.8f && firstPast.count(name) == 0) firstPast[name] = f;
      }
      for (; selects < core().sounds().played("select"); ++selects) clicks.push_back(f);
    }
    ASSERT_EQ(game->reportedRest(), "menu");
    ASSERT_EQ(firstPast.size(), 3u);
    EXPECT_EQ(clicks, (std::vector<int>{firstPast["play"], firstPast["exit"], firstPast["sound"]}));
  }
}

// The sound button's release: the sound flips, "select" plays (before the
// scene is muted), the crossed-out mark glides to full size or away, and
// every sound object of the scene is muted or heard again.
TEST_F(RightPlaceScreen, TheSoundButtonMutesTheSceneAndShowsItsMark) {
  ofxInteractiveObject* off = object("menu", "sound_off");
  ofSoundPlayer* select = core().sounds().object("select")->getSoundPlayer();
  ASSERT_NE(select, nullptr);
  const float loud = select->getVolume();
  ASSERT_GT(loud, 0);
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    const int selects = core().sounds().played("select");
    tap(centre(object("menu", "sound")));
    EXPECT_EQ(core().menu().soundOn(), on);
    EXPECT_EQ(core().sounds().played("select"), selects + 1);
    const float mark = on ? 0.f : 1.f;
    EXPECT_EQ(off->getTargetScale(), ofVec3f(mark, mark, mark));
    EXPECT_NE(off->getScale(), off->getTargetScale()) << "it glides there";
    EXPECT_EQ(select->getVolume(), on ? loud : 0.f);
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    EXPECT_NEAR(off->getScale().x, mark, 0.01f);
  }
}

// "exit" tried on a screen whose load has begun and not ended: the
// application closes the game, and the screen, left open, still comes up at
// its menu.
TEST_F(RightPlaceScreen, WhileLoadingExitClosesTheGame) {
  EXPECT_GE(openTryingExitWhileLoading(), 1);
  ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
}

}  // namespace
