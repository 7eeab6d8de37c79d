// The options panel and the shared button sounds on the sample content:
// default choices, toggles, run and category buttons, activity and locking,
// hover and wobble.

#include "app/panels/GamesOptions.h"
#include "app/panels/SoundButtons.h"
#include "menu_test_support.h"
#include "ofRandom.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Drives one options panel on a stepped clock: open brings it to the active state, press and frame
// act on it, and the texts it reports through its event gather in choices.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed makes whatever the panel takes from the shared random generator repeat from
    // run to run.
    ofSeedRandom(5);
    clock.fixFrameRate(60);
    fresh();
  }
  void TearDown() override { ofRemoveListener(panel->event, this, &PanelTest::onChoice); }
  // A new panel, not yet set up.
  void fresh() {
    // The listener is tied to one panel's event, so it is removed while that panel still exists,
    // before the new one replaces it. The gathered choices are not cleared here.
    if (panel) ofRemoveListener(panel->event, this, &PanelTest::onChoice);
    panel = std::make_unique<GamesOptions>();
    ofAddListener(panel->event, this, &PanelTest::onChoice);
  }
  void onChoice(std::string& text) { choices.push_back(text); }

  // Set up, loaded, shown for the first time and active.
  void open(const std::string& name) {
    // A failed ASSERT in this helper ends only the helper; the calling test goes on with its
    // failure recorded.
    panel->setup(name);
    ASSERT_TRUE(menu_test::loadFully(panel->scene, [this] { panel->update(); }));
    panel->showInitial();
    ASSERT_TRUE(until([this] { return panel->isActive(); }));
  }
  void frame() {
    // The clock moves first, so the update already sees the new frame's time.
    clock.stepFrame(60);
    panel->update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Checks before each frame, so a condition that already holds costs no time, and once more after
  // the last one. The default limit of 600 frames is ten seconds at 60 frames a second.
  bool until(const std::function<bool()>& condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      frame();
    }
    return condition();
  }
  ofxInteractiveObject* button(const std::string& name) {
    ofxInteractiveObject* b = panel->getButtonsLayer()->getObject(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  // Sends the press alone, without a release: the panel's buttons act on the press. The point is
  // the middle of the picture, cut to whole pixels.
  void press(const std::string& name) {
    ofVec2f p = menu_test::centreOf(*panel->getButtonsLayer(), *button(name));
    panel->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  // The alpha the button is fading towards. It can be checked right after a press, when the
  // current alpha may still be on its way.
  int targetAlpha(const std::string& name) { return button(name)->getTargetColor().a; }
  bool playing(const std::string& instance) { return panel->player.isPlaying(instance); }

  // Declared before the panel, so it is destroyed after it and the panel never outlives the clock
  // it runs on.
  ofManualClock clock{1000};
  std::unique_ptr<GamesOptions> panel;
  std::vector<std::string> choices;
};

TEST_F(PanelTest, WarmUpStartsWithTwoPlayersAndNoTimeLimitAndInactive) {
  panel->setup("WarmUp");
  EXPECT_EQ(panel->playerCount, 2);
  EXPECT_EQ(panel->timeLimit, 0);
  EXPECT_FALSE(panel->isActive());
  ASSERT_TRUE(menu_test::loadFully(panel->scene, [this] { panel->update(); }));
  // Loaded but not yet shown: presses do nothing.
  press("btn_time_30_0");
  EXPECT_EQ(panel->timeLimit, 0);
  panel->showInitial();
  // Each choice has two images: the one ending in _1 shows when it is selected, the one ending in
  // _0 when it is not. With two players and no time limit, these five are the ones out of sight.
  for (const char* hidden :
       {"btn_one_player_1", "btn_two_player_0", "btn_time_inf_0", "btn_time_60_1", "btn_time_30_1"}) {
    EXPECT_EQ(button(hidden)->getColor().a, 0) << hidden;
  }
  EXPECT_FALSE(panel->isActive());
  ASSERT_TRUE(until([this] { return panel->isActive(); }));
  // The panel turns active only when its entrance is complete, so buttons and background must be
  // at full size by now.
  EXPECT_FLOAT_EQ(button("btn_close")->getScale().x, 1);
  EXPECT_FLOAT_EQ(button("btn_two_player_1")->getScale().x, 1);
  EXPECT_FLOAT_EQ(panel->backgroundFraction, 1);
}

TEST_F(PanelTest, TogglesSwapTheirImagesAndSetTheChoices) {
  struct Case {
    const char* press;
    int players, seconds;
    std::vector<const char*> shown, hidden;
  };
  const Case cases[] = {
      {"btn_time_30_0", 2, 30, {"btn_time_30_1", "btn_time_inf_0"}, {"btn_time_30_0", "btn_time_inf_1"}},
      {"btn_time_60_0", 2, 60, {"btn_time_60_1", "btn_time_inf_0"}, {"btn_time_60_0", "btn_time_inf_1"}},
      {"btn_one_player_0", 1, 0, {"btn_one_player_1", "btn_two_player_0"}, {"btn_one_player_0", "btn_two_player_1"}},
      // The selected image changes nothing.
      {"btn_time_inf_1", 2, 0, {"btn_time_inf_1", "btn_two_player_1"}, {"btn_time_inf_0"}},
  };
  for (const Case& c : cases) {
    // Every case starts from a new panel with the default choices; otherwise the choice made by
    // one case would carry over into the next.
    fresh();
    open("WarmUp");
    // Read before the press because the buttons wobble. No frame passes until the twin's position
    // is compared, so the two must match exactly.
    ofVec3f pressedAt = button(c.press)->getPosition();
    press(c.press);
    EXPECT_EQ(panel->playerCount, c.players) << c.press;
    EXPECT_EQ(panel->timeLimit, c.seconds) << c.press;
    for (const char* name : c.shown) EXPECT_EQ(targetAlpha(name), 255) << c.press << ": " << name;
    for (const char* name : c.hidden) EXPECT_EQ(targetAlpha(name), 0) << c.press << ": " << name;
    // Only an image ending in _0 changes places with a twin; pressing btn_time_inf_1, already
    // selected, swaps nothing.
    if (std::string(c.press).back() == '0') {
      std::string twin = c.press;
      twin.back() = '1';
      EXPECT_EQ(button(twin)->getPosition(), pressedAt) << twin << " takes the pressed image's place";
    }
  }
}

TEST_F(PanelTest, ShowAgainRestoresTheStoredChoices) {
  open("WarmUp");
  press("btn_one_player_0");
  press("btn_time_60_0");
  panel->hide();
  // Hiding ends the activity at once, while the animation is still running; the wait below lets it
  // finish before the panel is shown again.
  EXPECT_FALSE(panel->isActive());
  ASSERT_TRUE(until([this] { return !playing("hideGamesOptions"); }));
  panel->show();
  // Current alphas, not targets, and no frame has passed since show: it has to set the images at
  // once from the stored one player and 60 seconds.
  EXPECT_EQ(button("btn_one_player_1")->getColor().a, 255);
  EXPECT_EQ(button("btn_one_player_0")->getColor().a, 0);
  EXPECT_EQ(button("btn_two_player_0")->getColor().a, 255);
  EXPECT_EQ(button("btn_two_player_1")->getColor().a, 0);
  EXPECT_EQ(button("btn_time_60_1")->getColor().a, 255);
  EXPECT_EQ(button("btn_time_60_0")->getColor().a, 0);
  EXPECT_EQ(button("btn_time_inf_0")->getColor().a, 255);
  EXPECT_EQ(button("btn_time_inf_1")->getColor().a, 0);
  EXPECT_EQ(button("btn_time_30_0")->getColor().a, 255);
  EXPECT_EQ(button("btn_time_30_1")->getColor().a, 0);
  ASSERT_TRUE(until([this] { return panel->isActive(); }));
}

TEST_F(PanelTest, RunButtonHidesThePanelAndReportsWhenItsClickEnds) {
  open("WarmUp");
  press("btn_run_game");
  EXPECT_TRUE(playing("btn_run_game_clicked_scale"));
  EXPECT_TRUE(playing("btn_run_game_clicked_opacity"));
  // The press only starts the click animations; the report comes when they end, so the owner does
  // not start the game under a button still moving.
  EXPECT_TRUE(choices.empty());
  ASSERT_TRUE(until([this] { return !choices.empty(); }));
  EXPECT_EQ(choices, std::vector<std::string>{"runGame"});
  // When the report arrives the panel is already inactive and its hiding has begun, though the
  // fade still needs more frames.
  EXPECT_FALSE(panel->isActive());
  EXPECT_TRUE(playing("hideGamesOptions"));
  ASSERT_TRUE(until([this] { return !playing("hideGamesOptions"); }));
  EXPECT_FLOAT_EQ(panel->backgroundFraction, 0);
  EXPECT_EQ(button("btn_close")->getColor().a, 0);
}

TEST_F(PanelTest, CategoryLocksThePanelAndReportsTheCategory) {
  open("GuessSound");
  EXPECT_EQ(button("btn_repeat_sound")->getColor().a, 0);
  press("btn_repeat_sound");  // hidden: no reaction
  EXPECT_FALSE(playing("btn_repeat_sound_clicked_scale"));

  press("btn_category_hot_animals");
  // The lock holds from the press on, before the report is sent, so the press on the birds and the
  // hover that follow must do nothing.
  EXPECT_TRUE(panel->locked);
  EXPECT_TRUE(playing("clickCategoryButton"));
  press("btn_category_birds");
  ofxInteractiveObject* birds = button("btn_category_birds");
  panel->mouseMoved(static_cast<int>(birds->getPosition().x + 10), static_cast<int>(birds->getPosition().y + 10));
  EXPECT_FLOAT_EQ(birds->getTargetScale().x, 1);  // no hover while locked
  ASSERT_TRUE(until([this] { return !choices.empty(); }));
  // The report is a fixed prefix, in exactly this spelling, followed by what stands after
  // btn_category_ in the button's name: btn_category_hot_animals gives hot_animals.
  EXPECT_EQ(choices, std::vector<std::string>{"runGameCatergoryhot_animals"});
  // One more second, in which a press on the birds that had only been put off would show up as a
  // second report.
  frames(60);
  EXPECT_EQ(choices.size(), 1u);

  // Showing the panel again is what releases the lock; without it no second category could be
  // chosen.
  panel->show();
  EXPECT_FALSE(panel->locked);
  ASSERT_TRUE(until([this] { return panel->isActive(); }));
  press("btn_category_birds");
  ASSERT_TRUE(until([this] { return choices.size() == 2; }));
  EXPECT_EQ(choices.back(), "runGameCatergorybirds");
}

TEST_F(PanelTest, HoverScalesTheButtonUnderThePoint) {
  open("Coloring");
  ofxInteractiveObject* close = button("btn_close");
  ofVec2f over = menu_test::centreOf(*panel->getButtonsLayer(), *close);
  panel->mouseMoved(static_cast<int>(over.x), static_cast<int>(over.y));
  // Hovering changes the target scale at once and the button grows towards it over later frames,
  // so the target is what can be checked here.
  EXPECT_FLOAT_EQ(close->getTargetScale().x, 1.1f);
  EXPECT_FLOAT_EQ(button("btn_run_game")->getTargetScale().x, 1.0f);
  panel->mouseMoved(0, 0);
  EXPECT_FLOAT_EQ(close->getTargetScale().x, 1.0f);
}

TEST_F(PanelTest, SlideButtonsAndOtherButtonsClick) {
  open("Coloring");
  float slideBefore = button("btn_slide_left")->getScale().x;
  press("btn_slide_left");
  EXPECT_TRUE(playing("btn_slide_left_clicked_scale"));
  // A slide button pulses in size only, while the close button below fades as well.
  EXPECT_FALSE(playing("btn_slide_left_clicked_opacity"));
  ASSERT_TRUE(until([this] { return !playing("btn_slide_left_clicked_scale"); }));
  float before = button("btn_close")->getScale().x;
  press("btn_close");
  EXPECT_TRUE(playing("btn_close_clicked_scale"));
  EXPECT_TRUE(playing("btn_close_clicked_opacity"));
  float largest = before;
  ASSERT_TRUE(until([&] {
    // The condition runs once per frame, which makes it the place to catch the peak: when the
    // animation has ended, the scale is back and the swelling can no longer be seen.
    largest = std::max(largest, button("btn_close")->getScale().x);
    return !playing("btn_close_clicked_scale");
  }));
  // The click adds the animation's values frame by frame: a pulse that
  // swells and comes back, leaving the button its size.
  EXPECT_GT(largest, before + 0.05f);
  EXPECT_NEAR(button("btn_close")->getScale().x, before, 0.05f);
  EXPECT_NEAR(button("btn_slide_left")->getScale().x, slideBefore, 0.05f);
  EXPECT_TRUE(choices.empty());  // closing is the owner's business
  EXPECT_TRUE(panel->isActive());
}

// Two of the buttons that leave the panel pressed together, 30 ms apart
// (two fingers, or the mouse twice): only the first acts, and the second
// ends nothing later. The panel hidden while the close button's click is
// under way (the game goes on to its next screen): the close never ends.
struct LeavingTogether {
  const char* what;
  const char* panel;
  const char* first;
  const char* second;  // null: the panel hides 30 ms after the first press
  const char* choice;  // the panel's report, or null for none
  int closes;          // ends of the close button's click
};

// GoogleTest finds this by the argument's type, so it has to stay in the struct's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const LeavingTogether& c, std::ostream* out) { *out << c.what; }

class ButtonsThatLeaveThePanel : public PanelTest, public ::testing::WithParamInterface<LeavingTogether> {};

TEST_P(ButtonsThatLeaveThePanel, PressedTogetherOnlyTheFirstActs) {
  const LeavingTogether& c = GetParam();
  open(c.panel);
  int closes = 0;
  // A click plays a scale and an opacity animation, so only the scale one is counted, giving one
  // per click. The listener is declared after the counter it writes to and is therefore removed
  // first.
  ofEventListener ends = panel->player.endEvent.newListener([&](Animation& a) {
    closes += a.name == "btn_close_clicked_scale" ? 1 : 0;
  });
  press(c.first);
  // Two frames at 60 a second are about 33 ms, so the first click is still running when the second
  // action comes.
  frames(2);
  if (c.second != nullptr) {
    press(c.second);
  } else {
    panel->hide();
  }
  // Two seconds, long enough for a wrongly accepted second click to end and be counted or
  // reported.
  frames(120);
  const std::vector<std::string> expected = c.choice == nullptr ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{c.choice};
  EXPECT_EQ(choices, expected) << c.what;
  EXPECT_EQ(closes, c.closes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Panel, ButtonsThatLeaveThePanel,
    ::testing::Values(LeavingTogether{"run, then close", "WarmUp", "btn_run_game", "btn_close", "runGame", 0},
                      LeavingTogether{"close, then run", "WarmUp", "btn_close", "btn_run_game", nullptr, 1},
                      LeavingTogether{"close, then a category", "GuessSound", "btn_close", "btn_category_birds",
                                      nullptr, 1},
                      LeavingTogether{"a category, then close", "GuessSound", "btn_category_birds", "btn_close",
                                      "runGameCatergorybirds", 0},
                      LeavingTogether{"close, then the panel hides", "Coloring", "btn_close", nullptr, nullptr, 0}));

TEST_F(PanelTest, ButtonsWobbleAroundTheirPlacesExceptCategories) {
  open("GuessSound");
  std::vector<ofVec3f> start;
  for (ofxInteractiveObject* b : panel->buttons) start.push_back(b->getPosition());
  float farthest = 0;
  // Twenty seconds of wobble. The lists buttons and wander run in parallel: entry j of one belongs
  // to entry j of the other.
  for (int i = 0; i < 1200; ++i) {
    frame();
    for (size_t j = 0; j < panel->buttons.size(); ++j) {
      ofxInteractiveObject* b = panel->buttons[j];
      if (b->getName().find("category") != std::string::npos) {
        ASSERT_EQ(b->getPosition(), start[j]) << b->getName();
        continue;
      }
      float dx = std::fabs(b->getPosition().x - panel->wander[j].centerX);
      float dy = std::fabs(b->getPosition().y - panel->wander[j].centerY);
      farthest = std::max({farthest, dx, dy});
      // Measured from the centre of the wandering, not from the first position. The reach is 14
      // pixels on each axis; the 0.1 and the thousandth on top are tolerance.
      ASSERT_LE(dx, 14 + 0.1f + 1e-3f) << b->getName();
      ASSERT_LE(dy, 14 + 0.1f + 1e-3f) << b->getName();
    }
  }
  EXPECT_GT(farthest, 3);  // it does move
}

TEST(SoundButtonsTest, OneInstancePlaysByNameAndAtRandom) {
  ofManualClock clock(1000);
  SoundButtons* sounds = SoundButtons::instance();
  ASSERT_EQ(sounds, SoundButtons::instance());
  ASSERT_TRUE(sounds->scene.isLoaded());
  ASSERT_NE(sounds->layer, nullptr);
  auto playingCount = [&](const std::string& text) {
    int n = 0;
    for (ofxInteractiveObject* o : sounds->layer->getObjects()) {
      if (o->getName().find(text) != std::string::npos && !o->isFinished()) ++n;
    }
    return n;
  };
  // Sounds earlier tests started would still count on a clock set back.
  for (ofxInteractiveObject* o : sounds->layer->getObjects()) o->stop();
  sounds->play("no_such_sound");
  sounds->playRandom("no_such_sound");
  EXPECT_EQ(playingCount(""), 0);
  sounds->play("button_click");
  EXPECT_EQ(playingCount("button_click"), 1);
  // Whether a sound has finished follows the stepped clock, so moving it on by a second ends the
  // click without any real waiting.
  clock.advanceMillis(1000);
  EXPECT_EQ(playingCount(""), 0);

  std::set<std::string> chosen;
  // If the three sounds are equally likely, the chance that 60 draws miss one of them is about 3 *
  // (2/3)^60, below one in a billion.
  for (int i = 0; i < 60; ++i) {
    sounds->playRandom("bang");
    EXPECT_EQ(playingCount("bang"), 1);
    for (ofxInteractiveObject* o : sounds->layer->getObjects()) {
      if (!o->isFinished()) chosen.insert(o->getName());
    }
    // Lets the sound end before the next draw, so the count of one in the next round is not raised
    // by this one.
    clock.advanceMillis(1000);
  }
  EXPECT_EQ(chosen, (std::set<std::string>{"bang_1", "bang_2", "bang_3"}));
}

}  // namespace

// A game resting under the panel sleeps until a button it shows next moves
// by a pixel: the soonest of the seen wobbling buttons, hidden ones and the
// categories (which stay put) left out.
TEST_F(PanelTest, TheWaitIsTheSoonestMoveOfAButtonThatCanBeSeen) {
  open("GuessSound");
  frame();
  // Start value for the minimum, and also the panel's own answer when no button that moves can be
  // seen.
  uint64_t soonest = UINT64_MAX;
  ofxInteractiveObject* soonestButton = nullptr;
  for (size_t j = 0; j < panel->buttons.size(); ++j) {
    ofxInteractiveObject* b = panel->buttons[j];
    if (b->getName().find("category") != std::string::npos || b->getColor().a == 0) continue;
    if (panel->wander[j].millisUntilShownMoves() < soonest) {
      soonest = panel->wander[j].millisUntilShownMoves();
      soonestButton = b;
    }
  }
  ASSERT_NE(soonestButton, nullptr);
  EXPECT_EQ(panel->millisUntilShownMoves(), soonest);
  // Takes effect without a frame, so the panel has to look at the alpha at the time of the call.
  // Another button may be due at the same moment, hence a wait at least as long, not strictly
  // longer.
  soonestButton->jumpAlpha(0);
  EXPECT_GE(panel->millisUntilShownMoves(), soonest) << "hidden, it is left out";
  for (ofxInteractiveObject* b : panel->buttons) b->jumpAlpha(0);
  EXPECT_EQ(panel->millisUntilShownMoves(), UINT64_MAX);
}
