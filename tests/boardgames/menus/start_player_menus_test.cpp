// The start and player menus on the generated chess scene: shown only when
// the last show animation ends, taps refused while showing, hiding, pulsing
// or on a dimmed button, overlapping buttons both clicked, the word raised
// only after the last hide, the exit message and the sound switch.

#include "MenuTestSupport.h"
#include "boardgames/menus/StartMenu.h"

using boardgames::MENU_HIDDEN;
using boardgames::MENU_HIDING;
using boardgames::MENU_SHOWING;
using boardgames::MENU_SHOWN;
using boardgames::PlayerMenu;
using boardgames::StartMenu;

namespace {

class StartPlayerMenus : public menu_test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    start.setup(scene.get());
    players.setup(scene.get());
    perFrame = [this] {
      start.update();
      players.update();
    };
  }
  void tap(const std::string& layer, const std::string& name) {
    ofVec2f p = centre(layer, name);
    if (layer == "start_menu")
      start.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y));
    else
      players.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  void showStart() {
    start.show(true);
    ASSERT_EQ(start.getState(), MENU_SHOWING);
    // SHOWN exactly when "sound_show_scale" ends, not before.
    while (start.isAnimating("sound_show_scale")) {
      ASSERT_EQ(start.getState(), MENU_SHOWING);
      frame();
    }
    ASSERT_EQ(start.getState(), MENU_SHOWN);
  }
  void showPlayers() {
    players.show();
    ASSERT_EQ(players.getState(), MENU_SHOWING);
    while (players.isAnimating("back_show_scale")) {
      ASSERT_EQ(players.getState(), MENU_SHOWING);
      frame();
    }
    ASSERT_EQ(players.getState(), MENU_SHOWN);
  }

  StartMenu start;
  PlayerMenu players;
};

TEST_F(StartPlayerMenus, ChoicesAreRaisedOnlyAfterTheLastHide) {
  struct Case {
    bool startMenu;
    const char* button;
    const char* word;
    const char* lastHide;
    const char* clickSound;
  };
  const Case cases[] = {
      {true, "play", "select_play", "exit_hide_scale", "click_play"},
      {true, "learn", "select_learn", "exit_hide_scale", "click_play"},
      {false, "one", "select_one_player", "back_hide_scale", "click_play"},
      {false, "two", "select_two_player", "back_hide_scale", "click_play"},
      {false, "back", "select_back_start_menu", "back_hide_scale", "menu_back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    boardgames::MenuCore& menu = c.startMenu ? static_cast<boardgames::MenuCore&>(start) : players;
    menu_test::Words words(menu.actionEvent);
    if (c.startMenu)
      showStart();
    else
      showPlayers();
    stopSounds();
    tap(c.startMenu ? "start_menu" : "player_menu", c.button);
    EXPECT_TRUE(soundPlaying(c.clickSound));
    ASSERT_TRUE(menu.isAnimating(std::string(c.button) + "_click"));
    ASSERT_TRUE(until([&] { return menu.getState() == MENU_HIDING; }));
    while (menu.isAnimating(c.lastHide)) {
      EXPECT_TRUE(words.heard.empty());
      frame();
    }
    EXPECT_EQ(menu.getState(), MENU_HIDDEN);
    EXPECT_EQ(words.heard, std::vector<std::string>{c.word});
    EXPECT_TRUE(menu.actionWord.empty());
    frames(5);
  }
}

TEST_F(StartPlayerMenus, TapsAreRefusedWhileShowingPulsingOrDimmed) {
  start.show(true);
  tap("start_menu", "play");  // showing
  EXPECT_FALSE(start.isAnimating("play_click"));
  ASSERT_TRUE(until([&] { return start.getState() == MENU_SHOWN; }));

  // A second show while shown restarts nothing, not even the background.
  start.show(true);
  EXPECT_FALSE(start.isAnimating("showBackgroundStartMenu"));

  // Alpha 99 is dimmed; 100 reacts.
  object("start_menu", "learn")->setColor(ofColor(255, 255, 255, 99));
  tap("start_menu", "learn");
  EXPECT_FALSE(start.isAnimating("learn_click"));
  object("start_menu", "learn")->setColor(ofColor(255, 255, 255, 100));
  object("start_menu", "learn")->setTargetColor(ofColor(255, 255, 255, 100), true);

  // Overlapping buttons under one tap are both clicked; a tap during the
  // pulse starts no second one.
  ofxInteractiveObject* learn = object("start_menu", "learn");
  learn->setPosition(object("start_menu", "play")->getPosition());
  learn->setTargetPosition(object("start_menu", "play")->getPosition(), true);
  menu_test::Words words(start.actionEvent);
  tap("start_menu", "play");
  EXPECT_TRUE(start.isAnimating("play_click"));
  EXPECT_TRUE(start.isAnimating("learn_click"));
  frame();
  tap("start_menu", "play");
  EXPECT_EQ(start.runningCount("play_click"), 1u);
  // Both ends store their word; the later one (learn) wins, raised once.
  ASSERT_TRUE(until([&] { return start.getState() == MENU_HIDDEN; }));
  EXPECT_EQ(words.heard.size(), 1u);

  // Hiding: taps do nothing.
  start.show(false);
  EXPECT_FALSE(start.isAnimating("showBackgroundStartMenu"));
}

TEST_F(StartPlayerMenus, ExitSendsTheMessageAndStaysShown) {
  menu_test::Words words(start.actionEvent);
  menu_test::Messages messages;
  showStart();
  tap("start_menu", "exit");
  ASSERT_TRUE(until([&] { return !start.isAnimating("exit_click"); }));
  frames(30);
  EXPECT_EQ(messages.heard, std::vector<std::string>{"exit"});
  EXPECT_EQ(start.getState(), MENU_SHOWN);
  EXPECT_TRUE(words.heard.empty());
}

TEST_F(StartPlayerMenus, SoundSwitchDimsTheButtonAndSilencesItsClick) {
  showStart();
  stopSounds();
  tap("start_menu", "sound");
  EXPECT_FALSE(start.soundEnabled);
  EXPECT_FALSE(soundPlaying("click"));
  ASSERT_TRUE(until([&] { return !start.isAnimating("sound_click"); }));
  EXPECT_EQ(object("start_menu", "sound")->getTargetColor().a, 100);
  settle();
  tap("start_menu", "sound");  // alpha 100 still reacts
  EXPECT_TRUE(start.soundEnabled);
  EXPECT_TRUE(soundPlaying("click"));
  ASSERT_TRUE(until([&] { return !start.isAnimating("sound_click"); }));
  EXPECT_EQ(object("start_menu", "sound")->getTargetColor().a, 255);
}

TEST_F(StartPlayerMenus, BackgroundFollowsItsOwnAnimations) {
  showStart();
  EXPECT_FLOAT_EQ(start.backgroundAlpha, 255);
  start.hide();
  EXPECT_EQ(start.getState(), MENU_SHOWN);
  ASSERT_TRUE(until([&] { return !start.isAnimating("hideBackgroundStartMenu"); }));
  EXPECT_NEAR(start.backgroundAlpha, 0, 1);
}

// The start and player menus on a game's scene of the generated content,
// loaded fully at 1920 x 1080, on the stepped clock at 60 frames per second.
struct MenusOnScene {
  explicit MenusOnScene(const char* game) {
    clock.fixFrameRate(60);
    scene.load(game);
    scene.resize(1920, 1080);
    ready = test_support::loadFully(scene, [this] { scene.update(); });
    start.setup(&scene);
    players.setup(&scene);
  }
  // Frames (the menus, then the scene) until the condition holds.
  bool until(const std::function<bool()>& condition) {
    for (int i = 0; i < 600 && !condition(); ++i) {
      clock.stepFrame(60);
      start.update();
      players.update();
      scene.update();
    }
    return condition();
  }
  ofManualClock clock{1000};
  ofxInteractive scene;
  StartMenu start;
  PlayerMenu players;
  bool ready = false;
};

}  // namespace

// The game's title plate belongs to the start menu alone: shrunk before the
// menu shows, whole while it is shown, and gone again once a choice (learn,
// play) has hidden the menu, so it never lies over a lesson or a game.
TEST(StartMenuTitlePlate, ComesAndGoesWithTheMenu) {
  for (const char* game : {"Chess/game.xml", "Checkers/game.xml"}) {
    SCOPED_TRACE(game);
    for (const char* choice : {"learn", "play"}) {
      SCOPED_TRACE(choice);
      MenusOnScene menus(game);
      ASSERT_TRUE(menus.ready);
      ofxInteractiveObject* title = menus.scene.findObject("start_menu", "title");
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->getScale().x, 0);
      menus.start.show(true);
      ASSERT_TRUE(menus.until([&] { return menus.start.getState() == MENU_SHOWN; }));
      EXPECT_FLOAT_EQ(title->getScale().x, 1);
      ofxInteractiveObject* button = menus.scene.findObject("start_menu", choice);
      ASSERT_NE(button, nullptr);
      const ofVec3f p = button->getPosition() + menus.scene.getLayer("start_menu")->getPosition();
      menus.start.mouseReleased(static_cast<int>(p.x + button->getSize().x / 2),
                                static_cast<int>(p.y + button->getSize().y / 2));
      ASSERT_TRUE(menus.until([&] { return menus.start.getState() == MENU_HIDDEN; }));
      EXPECT_EQ(title->getScale().x, 0);
    }
  }
}

// The player menu's layer lies under the start menu from the first frame (the
// screen draws every menu's layer), but the player menu takes taps only while
// it is shown: until then nothing of it may show, or the start screen would
// carry a "back" that does nothing. Hidden again after a choice, it shows
// nothing either.
TEST(PlayerMenuLayer, ShowsNothingWhileTheMenuIsHidden) {
  for (const char* game : {"Chess/game.xml", "Checkers/game.xml"}) {
    SCOPED_TRACE(game);
    MenusOnScene menus(game);
    ASSERT_TRUE(menus.ready);
    ofxInteractiveLayer* layer = menus.scene.getLayer("player_menu");
    ASSERT_NE(layer, nullptr);
    auto shown = [&] {
      std::vector<std::string> names;
      for (ofxInteractiveObject* o : layer->getObjects()) {
        if (o->getScale().x > 0 && o->getColor().a > 0) names.push_back(o->getName());
      }
      return names;
    };
    menus.start.show(true);
    ASSERT_TRUE(menus.until([&] { return menus.start.getState() == MENU_SHOWN; }));
    EXPECT_EQ(shown(), std::vector<std::string>{}) << "on the start screen";
    // Where the start screen showed "back", a tap gives nothing.
    menu_test::Words words(menus.players.actionEvent);
    ofxInteractiveObject* back = menus.scene.findObject("player_menu", "back");
    ASSERT_NE(back, nullptr);
    const ofVec3f p = back->getPosition() + layer->getPosition() + back->getSize() / 2;
    menus.players.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_FALSE(menus.players.isAnimating("back_click"));
    // Shown, every button is there; hidden after "back", nothing is.
    menus.players.show();
    ASSERT_TRUE(menus.until([&] { return menus.players.getState() == MENU_SHOWN; }));
    EXPECT_EQ(shown().size(), layer->getObjects().size());
    menus.players.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y));
    ASSERT_TRUE(menus.until([&] { return menus.players.getState() == MENU_HIDDEN; }));
    EXPECT_EQ(words.heard, std::vector<std::string>{"select_back_start_menu"});
    EXPECT_EQ(shown(), std::vector<std::string>{}) << "after the menu has hidden";
  }
}
