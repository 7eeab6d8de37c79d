// The main menu on the sample content: intro, game buttons, page slide,
// hidden state, close and information buttons, pause tabs.

#include "app/menu/PageSlide.h"
#include "tests/support/LogRecorder.h"
#include "menu_fixture.h"

using menu_test::MenuFixture;

namespace {

class MainMenuTest : public MenuFixture {};

TEST_F(MainMenuTest, IntroFadesTheLogoAndEndsInTheInteractiveMenu) {
  EXPECT_EQ(menu->state, KorvaniMenuZR::kIntro);
  EXPECT_EQ(menu->subState, KorvaniMenuZR::kIntroLogo);
  ofxInteractiveObject* logo = object("main", "logo");
  frames(30);
  EXPECT_GT(logo->getColor().a, 0);
  // No input during the intro.
  tap(centre("buttons", "button_game_chess"));
  EXPECT_FALSE(playing("button_game_chess_click"));

  ASSERT_TRUE(until([&] { return menu->subState == KorvaniMenuZR::kAppearing; }));
  EXPECT_FALSE(menu->isShown());
  showMenu();
  EXPECT_EQ(menu->state, KorvaniMenuZR::kShown);
  // The heading has come down and rests where it stopped.
  ofxInteractiveObject* head = object("buttons", "head_text");
  EXPECT_FLOAT_EQ(head->getBasePosition().y, 60);
  EXPECT_FLOAT_EQ(head->getPosition().y, 60);
  for (const char* button : {"button_game_lab", "button_game_robby", "button_game_checkers", "button_game_chess"}) {
    EXPECT_FLOAT_EQ(object("buttons", button)->getScale().x, 1) << button;
  }
  EXPECT_FLOAT_EQ(object("main", "button_close")->getScale().x, 1);
}

TEST_F(MainMenuTest, AnyKeySkipsTheIntroAtOnce) {
  frames(10);
  menu->keyPressed('q');
  EXPECT_EQ(menu->subState, KorvaniMenuZR::kAppearing);
  EXPECT_EQ(object("main", "logo")->getColor().a, 0);
  frame();
  EXPECT_EQ(object("main", "logo")->getColor().a, 0);  // the logo animation no longer shows it
  // The main screen takes 1.4 s to appear, far less than the 2.2 s logo.
  ASSERT_TRUE(until([&] { return menu->isShown(); }, 100));
}

TEST_F(MainMenuTest, GameStartsWhenTheClickAnimationEndsAndASecondTapIsIgnored) {
  showMenu();
  ofVec2f chess = centre("buttons", "button_game_chess");
  tap(chess);
  EXPECT_TRUE(playing("button_game_chess_click"));
  EXPECT_TRUE(games.empty());
  frames(3);
  tap(chess);
  EXPECT_EQ(running(menu->player, "button_game_chess_click"), 1);
  ASSERT_TRUE(until([&] { return !games.empty(); }, 60));
  EXPECT_EQ(games, std::vector<std::string>{"chess"});
  frames(60);
  EXPECT_EQ(games.size(), 1u);
}

TEST_F(MainMenuTest, ButtonsReactOnlyWhenMoreOpaqueThan99) {
  showMenu();
  struct Case {
    int alpha;
    bool reacts;
  };
  for (Case c : {Case{0, false}, Case{99, false}, Case{100, true}, Case{255, true}}) {
    ofxInteractiveObject* lab = object("buttons", "button_game_lab");
    lab->setTargetColor(ofColor(255, 255, 255, static_cast<unsigned char>(c.alpha)), true);
    tap(centre("buttons", "button_game_lab"));
    EXPECT_EQ(playing("button_game_lab_click"), c.reacts) << "alpha " << c.alpha;
    ASSERT_TRUE(until([&] { return !playing("button_game_lab_click"); }));
  }
  EXPECT_EQ(games, (std::vector<std::string>{"lab", "lab"}));
}

TEST_F(MainMenuTest, SwipesChangeThePageByOneAndStayInRange) {
  showMenu();
  struct Step {
    float from, to;
    int page;
  };
  // A tenth of the 1920-pixel frame is 192 pixels.
  const Step steps[] = {
      {1500, 1320, 0},  // too short
      {1500, 1300, 1},  // left: next page
      {1500, 1000, 1},  // left again: still the last page
      {1000, 1150, 1},  // too short
      {1000, 1500, 0},  // right: back
      {1000, 1600, 0},  // right again: still the first page
  };
  for (const Step& s : steps) {
    swipe(s.from, s.to);
    EXPECT_EQ(menu->pages.page, s.page) << s.from << " -> " << s.to;
    waitForRest();
    EXPECT_FLOAT_EQ(menu->pages.offset, s.page == 1 ? -1920.0f : 0.0f);
  }
}

TEST_F(MainMenuTest, ButtonsAreInertUntilTheSlideHasSettled) {
  showMenu();
  ofxInteractiveObject* fish = object("buttons", "button_game_fish");
  float restX = fish->getBasePosition().x;
  swipe(1500, 1000);
  ASSERT_EQ(menu->pages.page, 1);
  frame();
  ofVec2f onPageOne(restX - 1920 + fish->getSize().x / 2, fish->getBasePosition().y + fish->getSize().y / 2);
  tap(onPageOne);
  EXPECT_FALSE(playing("button_game_fish_click"));
  waitForRest();
  EXPECT_FLOAT_EQ(fish->getPosition().x, restX - 1920);
  tap(onPageOne);
  EXPECT_TRUE(playing("button_game_fish_click"));
  ASSERT_TRUE(until([&] { return !games.empty(); }, 60));
  EXPECT_EQ(games, std::vector<std::string>{"fish"});
}

TEST_F(MainMenuTest, HiddenMenuIgnoresInput) {
  showMenu();
  LogRecorder log;
  menu->hide();
  EXPECT_FALSE(menu->isShown());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"[notice] menu: hidden"});
  tap(centre("buttons", "button_game_chess"));
  swipe(1500, 1000);
  frames(30);
  EXPECT_FALSE(playing("button_game_chess_click"));
  EXPECT_EQ(menu->pages.page, 0);
  EXPECT_FLOAT_EQ(menu->pages.offsetTarget, 0);
  // Back after a game: it says it takes input again, and it does.
  menu->show();
  EXPECT_EQ(log.count("menu: takes input"), 1);
  menu->show();  // already shown: nothing more to say
  EXPECT_EQ(log.count("menu: takes input"), 1);
  tap(centre("buttons", "button_game_chess"));
  EXPECT_TRUE(playing("button_game_chess_click"));
}

TEST_F(MainMenuTest, CloseButtonEndsTheProcessWhenItsClickEnds) {
  showMenu();
  tap(centre("main", "button_close"));
  EXPECT_TRUE(playing("button_close_click"));
  EXPECT_EQ(processEnds, 0);
  ASSERT_TRUE(until([&] { return processEnds > 0; }, 60));
  EXPECT_EQ(processEnds, 1);
  EXPECT_TRUE(games.empty());
}

TEST_F(MainMenuTest, InformationButtonOpensPageOneAndReturnButtonComesBack) {
  showMenu();
  ASSERT_TRUE(until([&] { return menu->mascot.shown; }));
  ofVec2f info = centre("bolvik", "button_info");
  tap(info);
  EXPECT_TRUE(menu->mascot.player.isPlaying("button_info_click"));
  // The information button lies on the body: no speech from this tap.
  EXPECT_FALSE(menu->mascot.talking);
  ASSERT_TRUE(until([&] { return menu->pages.page == 1; }, 60));
  waitForRest();
  ofxInteractiveObject* back = object("main", "button_return");
  ASSERT_TRUE(until([&] { return back->getColor().a > 99; }));
  EXPECT_EQ(back->getTargetColor().a, 255);
  EXPECT_EQ(object("bolvik", "button_info")->getTargetColor().a, 0);
  tap(centre("main", "button_return"));
  ASSERT_TRUE(until([&] { return menu->pages.page == 0; }, 60));
  waitForRest();
  EXPECT_EQ(back->getTargetColor().a, 0);
  // The robot is back on its place after travelling with the page.
  for (ofxInteractiveObject* part : menu->scene.getLayer("bolvik")->getObjects()) {
    if (part->getName().find("eye") != std::string::npos) continue;  // the eyes follow the gaze
    EXPECT_FLOAT_EQ(part->getPosition().x, part->getBasePosition().x) << part->getName();
  }
}

// A button acts for a tap made on it: pressed on it and lifted on it. A
// finger held still moves by a pixel now and then (here for three seconds,
// a report every 0.1 to 0.3 s); it still taps, whether it is lifted in the
// frame of its last move or later, and whatever the moves did to the page's
// slide. A drag begun elsewhere presses nothing where it lifts.
struct Gesture {
  const char* what;
  const char* pressLayer;
  const char* pressOn;  // a button, or null for empty ground at (400, 950)
  const char* liftLayer;
  const char* liftOn;     // likewise
  bool heldStill;         // three seconds with one-pixel moves, else a straight drag
  bool liftWithLastMove;  // lifted in the frame of its last move
  const char* acts;       // what must follow: a game, "page 1", or null for nothing
};

void PrintTo(const Gesture& c, std::ostream* out) { *out << c.what; }

class TapsMadeOnAButton : public MenuFixture, public ::testing::WithParamInterface<Gesture> {
 protected:
  ofVec2f pointOf(const char* layer, const char* name) {
    return name == nullptr ? ofVec2f(400, 950) : centre(layer, name);
  }
};

TEST_P(TapsMadeOnAButton, ActOnlyOnTheButtonPressed) {
  const Gesture& c = GetParam();
  showMenu();
  ASSERT_TRUE(until([&] { return menu->mascot.shown; }));
  const ofVec2f from = pointOf(c.pressLayer, c.pressOn), to = pointOf(c.liftLayer, c.liftOn);
  menu->mousePressed(static_cast<int>(from.x), static_cast<int>(from.y), 0);
  ofVec2f at = from;
  if (c.heldStill) {
    // x then y moves of one pixel around where it went down, ending a pixel
    // to the left: the page's slide is left a little off its place.
    const int moves[][2] = {{1, 0}, {0, 0}, {-1, 1}, {0, 1},  {1, 0}, {1, -1}, {0, -1}, {-1, 0},
                            {0, 0}, {1, 1}, {0, 1},  {-1, 0}, {0, 0}, {1, -1}, {-1, 0}};
    const int gaps[] = {12, 6, 18, 9, 15, 6, 12, 18, 9, 6, 15, 12, 18, 6, 9};
    for (std::size_t i = 0; i < std::size(moves); ++i) {
      frames(gaps[i]);
      at = from + ofVec2f(static_cast<float>(moves[i][0]), static_cast<float>(moves[i][1]));
      menu->mouseDragged(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  } else {
    for (int i = 1; i <= 10; ++i) {
      frame();
      at = from + (to - from) * (static_cast<float>(i) / 10);
      menu->mouseDragged(static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
  if (!c.liftWithLastMove) frames(10);
  menu->mouseReleased(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  frames(120);
  waitForRest();
  const std::string acts = c.acts == nullptr ? "" : c.acts;
  EXPECT_EQ(games, acts.empty() || acts == "page 1" ? std::vector<std::string>{} : std::vector<std::string>{acts})
      << c.what;
  EXPECT_EQ(menu->pages.page, acts == "page 1" ? 1 : 0) << c.what;
  EXPECT_EQ(processEnds, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, TapsMadeOnAButton,
    ::testing::Values(
        Gesture{"a finger held still on chess", "buttons", "button_game_chess", "buttons", "button_game_chess", true,
                false, "chess"},
        Gesture{"a finger held still on chess, lifted with its last move", "buttons", "button_game_chess", "buttons",
                "button_game_chess", true, true, "chess"},
        Gesture{"a finger held still on the robot's information button", "bolvik", "button_info", "bolvik",
                "button_info", true, false, "page 1"},
        Gesture{"a drag from the ground onto chess", "buttons", nullptr, "buttons", "button_game_chess", false, false,
                nullptr},
        Gesture{"a drag from chess onto the robot's information button", "buttons", "button_game_chess", "bolvik",
                "button_info", false, false, nullptr},
        Gesture{"a drag from the robot's information button onto chess", "bolvik", "button_info", "buttons",
                "button_game_chess", false, false, nullptr},
        Gesture{"a drag from the ground onto the close button", "main", nullptr, "main", "button_close", false, false,
                nullptr},
        Gesture{"a drag from the ground onto the robot's information button", "bolvik", nullptr, "bolvik",
                "button_info", false, false, nullptr}));

TEST_F(MainMenuTest, PauseTabsAndLaboratoryIndicator) {
  showMenu();
  menu->setPauseVisible(true);
  EXPECT_EQ(object("pause", "pause_left")->getTargetPosition(), ofVec3f(0, 486, 0));
  EXPECT_EQ(object("pause", "pause_right")->getTargetPosition(), ofVec3f(1867, 486, 0));
  EXPECT_EQ(object("pause", "pause_left")->getPosition().x, -53);  // eased, not jumped
  menu->setPauseVisible(false);
  EXPECT_EQ(object("pause", "pause_left")->getTargetPosition(), ofVec3f(-53, 486, 0));
  EXPECT_EQ(object("pause", "pause_right")->getTargetPosition(), ofVec3f(1920, 486, 0));

  ofxInteractiveObject* lab = object("buttons", "lab_load");
  menu->setLabLoading(true);
  EXPECT_EQ(lab->getTargetColor().a, 255);
  EXPECT_EQ(lab->getColor().a, 0);
  frames(20);
  EXPECT_GT(lab->getColor().a, 0);
  menu->setLabLoading(false);
  EXPECT_EQ(lab->getColor().a, 0);
  EXPECT_EQ(lab->getTargetColor().a, 0);
}

TEST(MenuPageSlide, PagesAndTargets) {
  PageSlide slide;
  slide.slideToPage(5);
  EXPECT_EQ(slide.page, 1);
  EXPECT_FLOAT_EQ(slide.slide, 0.5f);
  EXPECT_FLOAT_EQ(slide.settleTarget, -272.5f);
  EXPECT_FLOAT_EQ(slide.offsetTarget, -1920);
  slide.slideToPage(-2);
  EXPECT_EQ(slide.page, 0);
  EXPECT_FLOAT_EQ(slide.settleTarget, 0);
  EXPECT_FLOAT_EQ(slide.offsetTarget, 0);
}

TEST(MenuPageSlide, ComesToRestExactlyAtAnyFrameRate) {
  for (float fps : {240.0f, 60.0f, 30.0f, 20.0f, 10.0f, 5.0f}) {
    PageSlide slide;
    slide.slideToPage(1);
    float k = 60.0f / fps;
    int frames = 0;
    while (!(slide.atRest() && slide.offset == slide.offsetTarget) && frames < 10000) {
      slide.step(k);
      ++frames;
    }
    EXPECT_LT(frames, 10000) << fps << " fps";
    EXPECT_FLOAT_EQ(slide.offset, -1920) << fps << " fps";
    // Once at rest it stays there.
    slide.step(k);
    EXPECT_TRUE(slide.atRest()) << fps << " fps";
  }
}

TEST(MenuPageSlide, EasingAt60FpsFollowsLerpPlusStep) {
  // 100 away: 96 after the lerp, 95 after the constant step.
  EXPECT_FLOAT_EQ(PageSlide::easeToward(-100, 0, 2, 1, 1), -95);
  EXPECT_FLOAT_EQ(PageSlide::easeToward(100, 0, 2, 1, 1), 95);
  EXPECT_FLOAT_EQ(PageSlide::easeToward(1.9f, 0, 2, 1, 1), 0);  // snaps below the threshold
  EXPECT_FLOAT_EQ(PageSlide::easeToward(-20, 0, 12, 10, 1), -9.2f);
  EXPECT_FLOAT_EQ(PageSlide::easeToward(-11, 0, 12, 10, 1), 0);
}

// Taps on two buttons in quick succession: the first one's click ends and
// names its game, and the menu hides as the application hides it. The
// second click was under way; the hidden menu is not updated while the game
// runs, so without more it would end once the menu is back and act: start
// a second game, end the program, turn the page. Hidden, the menu ends it
// unacted; back, it waits for a new tap.
struct TapsApart {
  const char* what;
  int page;            // the page both taps are on
  const char* first;   // a game button of layer "buttons"
  const char* layer;   // the second tap's button
  const char* second;
};

void PrintTo(const TapsApart& c, std::ostream* out) { *out << c.what; }

class ClicksUnderWayWhenTheMenuHides : public MenuFixture, public ::testing::WithParamInterface<TapsApart> {
 protected:
  AnimationPlayer& playerOf(const std::string& layer) {
    return layer == "bolvik" ? menu->mascot.player : menu->player;
  }
};

TEST_P(ClicksUnderWayWhenTheMenuHides, EndWithoutActing) {
  const TapsApart& c = GetParam();
  showMenu();
  ASSERT_TRUE(until([&] { return menu->mascot.shown; }));
  if (c.page == 1) {
    swipe(1500, 1000);
    waitForRest();
  }
  ofxInteractiveObject* second = object(c.layer, c.second);
  ASSERT_TRUE(until([&] { return second->getColor().a > 99; }));
  // The size a finished click leaves its button at.
  ASSERT_FALSE(playerOf(c.layer).getTemplate("clickButton").getKeyframes().empty());
  const float clickedScale = playerOf(c.layer).getTemplate("clickButton").getKeyframes().back().value;
  const std::string secondClick = std::string(c.second) + "_click";
  hideOnGame = true;

  tap(centre("buttons", c.first));
  frames(2);  // about 30 ms later
  tap(centre(c.layer, c.second));
  ASSERT_TRUE(playerOf(c.layer).isPlaying(secondClick)) << c.what;
  ASSERT_TRUE(until([&] { return !games.empty(); }, 60)) << c.what;
  EXPECT_FALSE(menu->isShown());
  // The game runs for a while; the menu is not updated meanwhile.
  for (int i = 0; i < 120; ++i) clock.stepFrame(60);
  menu->show();
  frames(120);

  const std::string firstGame = std::string(c.first).substr(12);
  EXPECT_EQ(games, std::vector<std::string>{firstGame}) << c.what;
  EXPECT_EQ(processEnds, 0) << c.what;
  EXPECT_EQ(menu->pages.page, c.page) << c.what;
  EXPECT_FALSE(playerOf(c.layer).isPlaying(secondClick)) << c.what;
  EXPECT_FLOAT_EQ(second->getScale().x, clickedScale) << c.what << ": the button is left as a finished click leaves it";
  // A new tap on it acts.
  tap(centre(c.layer, c.second));
  EXPECT_TRUE(playerOf(c.layer).isPlaying(secondClick)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, ClicksUnderWayWhenTheMenuHides,
    ::testing::Values(TapsApart{"chess, then checkers", 0, "button_game_chess", "buttons", "button_game_checkers"},
                      TapsApart{"fish, then puzzles", 1, "button_game_fish", "buttons", "button_game_puzzles"},
                      TapsApart{"chess, then the close button", 0, "button_game_chess", "main", "button_close"},
                      TapsApart{"chess, then the robot's information button", 0, "button_game_chess", "bolvik",
                                "button_info"},
                      TapsApart{"fish, then the return button", 1, "button_game_fish", "main", "button_return"}));

// The return or the information button tapped and, 30 ms later, a game
// button of the same page: the page turns when the first click ends, and
// the game's click under way ends with it, unacted.
TEST_F(MainMenuTest, APageTurnedByAClickEndsTheOtherClicksUnderWay) {
  showMenu();
  ASSERT_TRUE(until([&] { return menu->mascot.shown; }));
  tap(centre("bolvik", "button_info"));
  frames(2);
  tap(centre("buttons", "button_game_chess"));
  ASSERT_TRUE(playing("button_game_chess_click"));
  frames(120);
  waitForRest();
  EXPECT_EQ(menu->pages.page, 1);
  EXPECT_TRUE(games.empty()) << "the page turned and chess started";

  ofxInteractiveObject* back = object("main", "button_return");
  ASSERT_TRUE(until([&] { return back->getColor().a > 99; }));
  tap(centre("main", "button_return"));
  frames(2);
  tap(centre("buttons", "button_game_fish"));
  ASSERT_TRUE(playing("button_game_fish_click"));
  frames(120);
  waitForRest();
  EXPECT_EQ(menu->pages.page, 0);
  EXPECT_TRUE(games.empty()) << "the page turned back and the pond started";
}

// The menu acts on a release (a click, a page turned by the distance, the
// robot) only for a press it took itself while it took input: a press made
// while it was hidden, or one it lost when it hid, ends nothing when its
// drags and release come after the menu is back.
struct PressNotTaken {
  const char* what;
  bool pressedWhileShown;  // else pressed while hidden
  bool swipe;              // a swipe to the left long enough to turn the page, else a tap on the chess button
};

void PrintTo(const PressNotTaken& c, std::ostream* out) { *out << c.what; }

class ReleasesOfPressesNotTaken : public MenuFixture, public ::testing::WithParamInterface<PressNotTaken> {};

TEST_P(ReleasesOfPressesNotTaken, ActOnNothing) {
  const PressNotTaken& c = GetParam();
  showMenu();
  const ofVec2f chess = centre("buttons", "button_game_chess");
  const ofVec2f press = c.swipe ? ofVec2f(1300, 1000) : chess;
  const ofVec2f release = c.swipe ? ofVec2f(800, 1000) : chess;
  // An earlier tap on an empty place, where the swipe begins.
  tap(ofVec2f(1300, 1000));
  if (!c.pressedWhileShown) menu->hide();
  menu->mousePressed(static_cast<int>(press.x), static_cast<int>(press.y), 0);
  if (c.pressedWhileShown) {
    const ofVec2f half = (press + release) / 2;
    menu->mouseDragged(static_cast<int>(half.x), static_cast<int>(half.y), 0);
    menu->hide();  // a game started from an earlier tap
  }
  menu->show();
  menu->mouseDragged(static_cast<int>(release.x), static_cast<int>(release.y), 0);
  menu->mouseReleased(static_cast<int>(release.x), static_cast<int>(release.y), 0);
  for (const Animation& a : menu->player.getAnimations()) {
    EXPECT_EQ(a.name.find("_click"), std::string::npos) << c.what << ": " << a.name;
  }
  EXPECT_EQ(menu->pages.page, 0) << c.what;
  waitForRest();
  EXPECT_FLOAT_EQ(menu->pages.offset, 0) << c.what;
  frames(60);
  EXPECT_TRUE(games.empty()) << c.what;
  // The next tap acts as always.
  tap(chess);
  EXPECT_TRUE(playing("button_game_chess_click")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, ReleasesOfPressesNotTaken,
    ::testing::Values(PressNotTaken{"a tap on a game button pressed while hidden", false, false},
                      PressNotTaken{"a swipe pressed while hidden", false, true},
                      PressNotTaken{"a tap on a game button, the menu hid under it", true, false},
                      PressNotTaken{"a swipe, the menu hid under it", true, true}));

}  // namespace
