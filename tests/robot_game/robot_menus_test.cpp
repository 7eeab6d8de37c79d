// The robot game's menus and map carousel inside the screen, headless on the
// stepped clock: scrolling and settling, the arrows' 300 px rule, the editor
// picture, the sound button, the description's scrolling, instruction pages,
// the in-game menu's words and toggles, and the add-robot tape's pages.

#include <set>

#include "ofEvents.h"
#include "ofRandom.h"
#include "robot_game/carousel/RobbyTile.h"
#include "robot_game/common/RobotSequences.h"
#include "robot_screen_support.h"

using namespace robot_game;
using namespace robot_test;

namespace {

using MenusTest = RobbyScreenFixture;

struct Words {
  explicit Words(ofEvent<std::string>& e) : event(e) { ofAddListener(event, this, &Words::on); }
  ~Words() { ofRemoveListener(event, this, &Words::on); }
  void on(std::string& word) { seen.push_back(word); }
  ofEvent<std::string>& event;
  std::vector<std::string> seen;
};

TEST_F(MenusTest, CarouselStepsSettlesAndChoosesOnlyOnATap) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ASSERT_TRUE(until([&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); }));
  EXPECT_NEAR(carousel.scroll, 0, 0.5);
  carousel.scrollNext();
  EXPECT_EQ(carousel.targetScroll, -413);
  ASSERT_TRUE(until([&] { return carousel.isAtRest(); }));
  EXPECT_NEAR(carousel.scroll, -392, 0.5);
  carousel.scrollPrevious();
  EXPECT_EQ(carousel.targetScroll, static_cast<int>(carousel.scroll + 392));
  ASSERT_TRUE(until([&] { return carousel.isAtRest(); }));
  EXPECT_NEAR(carousel.scroll, 0, 0.5);

  // A released strip settles toward the start.
  for (auto [from, to] : {std::pair{-500.0f, -392.0f}, std::pair{-300.0f, 0.0f}}) {
    carousel.scroll = from;
    carousel.layoutDirty = true;
    ASSERT_TRUE(until([&] { return carousel.isAtRest(); }));
    EXPECT_NEAR(carousel.scroll, to, 0.5) << from;
  }

  // A fling past the last tile is held at the limit.
  robby->touchDown(1500, 200, 1);
  for (int x = 1500; x > 300; x -= 100) {
    robby->touchMoved(x, 200, 1);
    frame();
  }
  robby->touchUp(300, 200, 1);
  ASSERT_TRUE(until([&] { return carousel.isAtRest(); }));
  EXPECT_NEAR(carousel.scroll, -784, 0.5);
  EXPECT_FALSE(robby->mainMenu().mapChosen);  // a drag chooses nothing

  // A finger that moves 12 px or less is a tap.
  ofVec3f c = carousel.findTile(4)->rect.getCenter();
  robby->touchDown(static_cast<int>(c.x), static_cast<int>(c.y), 2);
  robby->touchMoved(static_cast<int>(c.x) + 12, static_cast<int>(c.y), 2);
  robby->touchUp(static_cast<int>(c.x) + 12, static_cast<int>(c.y), 2);
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_INFO; }));
  EXPECT_EQ(wideToUtf8(robby->infoMapMenu().mapName), "Контрольная точка");

  // The strip sent away is at rest once it is out of sight, though it eases on.
  EXPECT_EQ(carousel.state, 2);
  EXPECT_FALSE(carousel.isAtRest());
  ASSERT_TRUE(until([&] { return carousel.isAtRest(); }));
  const ofRectangle& last = carousel.findTile(6)->rect;
  EXPECT_LE(last.x + last.width, carousel.viewRect.x + 0.5f) << last.x;  // the last tile is left of the view
  EXPECT_TRUE(carousel.animatingToTarget);
}

// The strip's glide back to the start passes the same positions in the same
// time at any frame rate: an update takes the steps its frame's time holds
// at the loop's rate of 90 a second (slow software frames would stretch it).
TEST_F(MenusTest, TheStripGlidesInItsOwnTimeHoweverSlowTheFrames) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ASSERT_TRUE(until([&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); }));
  ofSetFrameRate(90);  // the game's rate; the clock puts the old one back
  const auto glide = [&](float fps) {
    carousel.scroll = -1568;
    carousel.resetScroll(true);
    std::vector<float> heads;
    for (int i = 0; i < 3000 && !carousel.isAtRest(); ++i) {
      clock.stepFrame(fps);
      carousel.update();
      heads.push_back(carousel.findTile(1)->position.x);
    }
    EXPECT_TRUE(carousel.isAtRest());
    return heads;
  };
  const std::vector<float> designed = glide(90);
  ASSERT_GT(designed.size(), 80u);
  for (int fps : {45, 18, 9}) {
    SCOPED_TRACE(fps);
    const std::vector<float> seen = glide(static_cast<float>(fps));
    EXPECT_NEAR(seen.size() / static_cast<double>(fps), designed.size() / 90.0, 1.0 / fps);
    const size_t per = static_cast<size_t>(90 / fps);
    for (size_t k = 0; k + 1 < seen.size(); ++k) ASSERT_FLOAT_EQ(seen[k], designed[(k + 1) * per - 1]) << k;
    EXPECT_NEAR(seen.back(), 0, 0.05);
  }
}

// Presses reach the tiles only through the carousel (above): a tile made
// and dropped leaves the window's press listeners as they were.
TEST_F(MenusTest, TilesDoNotListenToTheWindowsPresses) {
  const size_t before = ofEvents().mousePressed.size();
  {
    RobbyTile tile(ofImage(), ofVec2f(0, 0), 99, 98, L"tile", nullptr, L"");
    EXPECT_EQ(ofEvents().mousePressed.size(), before);
  }
  EXPECT_EQ(ofEvents().mousePressed.size(), before);
}

// The arrows tapped as a child taps them, ">" then "<" (a table of runs):
// the strip comes back to its start, every caption shows again and no
// part of a fifth tile is in view.
TEST_F(MenusTest, ArrowTapsThereAndBackLeaveFourWholeCaptionedTiles) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ofxInteractiveObject* left = object("main_menu", "left_button");
  ofxInteractiveObject* right = object("main_menu", "right_button");
  auto atRest = [&] { return carousel.isAtRest() && menuIdle(robby->mainMenu()); };
  auto tapArrow = [&](ofxInteractiveObject* arrow) {
    ASSERT_TRUE(until(atRest));
    ASSERT_GT(arrow->getScale().x, 0);
    tap(arrow);
    ASSERT_TRUE(until(atRest));
  };
  struct Run {
    int forward, back;
    float scroll;
  };
  for (Run r : {Run{1, 1, 0}, Run{2, 1, -392}, Run{2, 2, 0}}) {
    for (int i = 0; i < r.forward; ++i) tapArrow(right);
    for (int i = 0; i < r.back; ++i) tapArrow(left);
    ASSERT_FALSE(HasFatalFailure());
    const std::string run = std::to_string(r.forward) + " > and " + std::to_string(r.back) + " <";
    EXPECT_NEAR(carousel.scroll, r.scroll, 0.5) << run;
    const float viewRight = carousel.viewRect.x + carousel.viewRect.width;
    int whole = 0;
    for (int id = 1; id <= carousel.tileCount(); ++id) {
      const RobbyTile* tile = carousel.findTile(id);
      EXPECT_NEAR(tile->labelAlpha, 255, 1) << run << ", tile " << id;
      const bool inView = tile->rect.getRight() > carousel.viewRect.x && tile->rect.x < viewRight;
      const bool wholeInView = tile->rect.x >= carousel.viewRect.x && tile->rect.getRight() <= viewRight;
      EXPECT_EQ(inView, wholeInView) << run << ", tile " << id << " " << tile->rect;
      whole += wholeInView;
    }
    EXPECT_EQ(whole, 4) << run;
    carousel.resetScroll(true);
  }
}

TEST_F(MenusTest, ArrowsShowOnlyWhereTheStripCanMove300Pixels) {
  RobbyCarouselManager& carousel = RobbyCarouselManager::getInstance();
  ofxInteractiveObject* left = object("main_menu", "left_button");
  ofxInteractiveObject* right = object("main_menu", "right_button");
  struct Case {
    float scroll;
    int left, right;
  };
  // Limit 784: the right arrow needs 784 - |s| >= 300, the left one s < -300.
  for (Case c : {Case{0, 0, 255}, Case{-300, 0, 255}, Case{-301, 255, 255}, Case{-484, 255, 255}, Case{-485, 255, 0},
                 Case{-784, 255, 0}}) {
    carousel.scroll = c.scroll;
    carousel.animatingToTarget = false;
    carousel.pressed = true;  // held: the strip stays where it is
    robby->mainMenu().update();
    EXPECT_EQ(left->getTargetColor().a, c.left) << c.scroll;
    EXPECT_EQ(right->getTargetColor().a, c.right) << c.scroll;
  }
  carousel.pressed = false;
}

TEST_F(MenusTest, EditorPictureEatsTheNextTouchAndSoundTogglesSilently) {
  RobbyMainMenu& menu = robby->mainMenu();
  ASSERT_TRUE(until([&] { return menuIdle(menu); }));
  tap(object("main_menu", "button_editor"));
  ASSERT_TRUE(until([&] { return menu.editorFade == 1; }));
  Words words(menu.menuEvent);
  tap(object("main_menu", "button_instruction"));  // only dismisses the picture
  frames(60);
  EXPECT_TRUE(words.seen.empty());
  EXPECT_EQ(robby->screenState(), Robby::STATE_MAIN_MENU);
  ASSERT_TRUE(until([&] { return menu.editorFade == 0; }));

  ofxInteractiveObject* sound = object("main_menu", "button_sound");
  ofxInteractiveObject* click = object("sounds", "button_click");
  click->stop();
  tap(sound);
  EXPECT_FALSE(menu.soundOn);
  EXPECT_TRUE(click->isFinished());  // turning sound off is silent
  ASSERT_TRUE(until([&] { return menuIdle(menu); }));
  EXPECT_EQ(sound->getTargetColor().a, 100);
  tap(sound);
  EXPECT_TRUE(menu.soundOn);
  ASSERT_TRUE(until([&] { return menuIdle(menu); }));
  EXPECT_EQ(sound->getTargetColor().a, 255);

  // A second tap during a click pulse starts nothing new.
  tap(sound);
  size_t running = menu.player.getAnimations().size();
  tap(sound);
  EXPECT_EQ(menu.player.getAnimations().size(), running);
  EXPECT_TRUE(menu.soundOn == false);
}

TEST_F(MenusTest, DescriptionScrollsOnlyWhenTallerThanItsArea) {
  TempFolder temp;
  std::string longText;
  for (int i = 0; i < 400; ++i) longText += "Длинное описание карты для робота. ";
  for (auto [text, scrolls] : {std::pair{std::string("Коротко."), false}, std::pair{longText, true}}) {
    std::string path = temp.file(std::string(scrolls ? "long" : "short") + ".zip");
    ASSERT_TRUE(writeZip(temp, path,
                         {{"map.xml", "<map><name>Имя</name><description>" + text + "</description></map>"},
                          {"icon.jpg", solidPng(64, 64, ofColor(10, 200, 10)), false}}));
    RobbyInfoMapMenu& info = robby->infoMapMenu();
    ASSERT_TRUE(info.loadMap(utf8ToWide(path)));
    EXPECT_EQ(info.descriptionBox.height > 800, scrolls);
    info.visible = true;
    info.touchDown(900, 600, 1);
    for (int y = 600; y > -3000; y -= 200) info.touchMoved(900, y, 1);
    const float bottom = scrolls ? -(info.descriptionBox.height - 800) : 0;
    EXPECT_FLOAT_EQ(info.scrollTarget, bottom);
    for (int y = -3000; y < 3000; y += 200) info.touchMoved(900, y, 1);
    EXPECT_FLOAT_EQ(info.scrollTarget, 0);
    info.releaseTouch(1);
    info.visible = false;
  }
  // A missing or undecodable icon refuses the map.
  std::string noIcon = temp.file("noicon.zip");
  ASSERT_TRUE(writeZip(temp, noIcon, {{"map.xml", mapXml(2, 2)}}));
  EXPECT_FALSE(robby->infoMapMenu().loadMap(utf8ToWide(noIcon)));
}

TEST_F(MenusTest, InfoButtonsReactOnlyAboveHalfTheirSize) {
  startMap(1);
  tap(object("game_menu", "game_menu_button"));
  // From the main menu again, the start button while it pops in.
  RobbyInfoMapMenu& info = robby->infoMapMenu();
  ofxInteractiveObject* start = object("info_map_menu", "button_start");
  info.show(true);
  info.active = true;
  for (float scale : {0.3f, 0.5f, 0.6f}) {
    info.player.stop("show_button_start_scale");
    info.player.stop("button_start_scale");
    start->setTargetScale(scale, scale, scale, true);
    info.clickButtonAt(static_cast<int>(centre(start).x), static_cast<int>(centre(start).y));
    EXPECT_EQ(info.isRunning("button_start_scale"), scale > 0.5f) << scale;
  }
}

TEST_F(MenusTest, InstructionPagesTurnByArrowsAndSwipes) {
  RobbyInstructionMenu& menu = robby->instructionMenu();
  ASSERT_TRUE(until([&] { return menuIdle(robby->mainMenu()); }));
  tap(object("main_menu", "button_instruction"));
  ASSERT_TRUE(until([&] { return robby->screenState() == Robby::STATE_INSTRUCTION && menuIdle(menu); }));
  EXPECT_EQ(menu.pageLimit, -7680);
  ofxInteractiveObject* left = menu.leftArrow;
  ofxInteractiveObject* right = menu.rightArrow;
  EXPECT_EQ(left->getScale().x, 0);
  EXPECT_GT(right->getScale().x, 0.5f);

  // The right arrow: page 2, and the left arrow pops in.
  tap(right);
  tap(right);  // refused: the first click pulse still runs
  ASSERT_TRUE(until([&] { return menuIdle(menu); }));
  EXPECT_EQ(menu.pageTarget, -1920);
  EXPECT_GT(left->getScale().x, 0.5f);

  // Swipes: more than 192 px turns one page whatever its length; less eases back.
  struct Swipe {
    int dx;
    float page;
  };
  for (Swipe s : {Swipe{-900, -3840}, Swipe{-150, -3840}, Swipe{-193, -5760}, Swipe{-2000, -7680}, Swipe{-600, -7680},
                  Swipe{300, -5760}}) {
    robby->touchDown(900, 300, 4);
    robby->touchMoved(900 + s.dx, 300, 4);
    robby->touchUp(900 + s.dx, 300, 4);
    ASSERT_TRUE(until([&] { return menuIdle(menu) && std::fabs(menu.pageOffset - menu.pageTarget) < 1; }));
    EXPECT_EQ(menu.pageTarget, s.page) << s.dx;
    EXPECT_EQ(right->getScale().x > 0, s.page != -7680) << s.dx;
  }
  // The pages follow the strip.
  ofxInteractiveObject* page2 = object("instruction_menu", "2");
  EXPECT_NEAR(page2->getPosition().x, page2->getBasePosition().x - 5760, 1);

  // Closing: the arrows shrink; the menu stays open until everything has ended.
  tap(object("instruction_menu", "button_return"));
  ASSERT_TRUE(until([&] { return menu.closing; }));
  EXPECT_TRUE(menu.open);
  ASSERT_TRUE(until([&] { return !menu.open; }));
  EXPECT_EQ(left->getScale().x, 0);
  EXPECT_EQ(right->getScale().x, 0);
  EXPECT_EQ(robby->screenState(), Robby::STATE_MAIN_MENU);
}

TEST_F(MenusTest, GameMenuWordsTogglesAndShuffle) {
  startMap(1);
  RobbyGameMenu& menu = robby->gameMenu();
  ASSERT_TRUE(until([&] { return object("game_menu", "game_menu_button")->getColor().a == 255; }));
  Words words(menu.menuEvent);
  // Closed, the sliding buttons wait beyond the right edge.
  ofxInteractiveObject* path = object("game_menu", "show_path_button");
  EXPECT_EQ(path->getColor().a, 100);
  EXPECT_GE(object("game_menu", "close_button_text")->getPosition().x, 1920);
  tap(object("game_menu", "game_menu_button"));
  EXPECT_TRUE(menu.busy);
  ASSERT_TRUE(until([&] { return menu.open && menuIdle(menu); }));
  EXPECT_EQ(object("game_menu", "close_button")->getPosition(), object("game_menu", "close_button")->getBasePosition());
  tap(path);
  ASSERT_TRUE(until([&] { return menuIdle(menu); }));
  EXPECT_EQ(path->getTargetColor().a, 255);
  tap(path);
  ASSERT_TRUE(until([&] { return menuIdle(menu); }));
  EXPECT_EQ(path->getTargetColor().a, 100);
  tap(object("game_menu", "show_history"));
  ASSERT_TRUE(until([&] { return menuIdle(menu); }));
  EXPECT_EQ(words.seen, (std::vector<std::string>{"show_path_button_1", "show_path_button_0", "show_history_0"}));
  EXPECT_FALSE(robby->queuePanel().showHistory);
  tap(object("game_menu", "return_button"));
  ASSERT_TRUE(until([&] { return !menu.busy && menuIdle(menu); }));
  EXPECT_FALSE(menu.open);
  EXPECT_GE(object("game_menu", "close_button_text")->getPosition().x, 1919);
  // The instruction button speaks only while the menu is open.
  Animation late("instruction_button_scale", AnimationSeq(), object("game_menu", "instruction_button"));
  menu.player.getAnimations().push_back(late);
  menu.update();
  EXPECT_EQ(words.seen.size(), 3u);

  // The slide timings are shuffled with the seeded generator.
  auto order = [&](unsigned seed) {
    ofSeedRandom(seed);
    std::vector<AnimationSeq> fresh;
    for (int i = 1; i <= 5; ++i) fresh.push_back(RobotSequences::get("hideShowGameMenu" + std::to_string(i)));
    menu.slideSequences = fresh;
    menu.shuffleSlides();
    std::string names;
    for (const AnimationSeq& s : menu.slideSequences) names += s.getName().back();
    return names;
  };
  EXPECT_EQ(order(11), order(11));
  std::set<std::string> orders;
  for (unsigned seed = 1; seed <= 20; ++seed) orders.insert(order(seed));
  EXPECT_GT(orders.size(), 3u);
  for (const std::string& o : orders) {
    std::string sorted = o;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "12345");
  }
}

TEST_F(MenusTest, TapeTurnsPagesByDragsAndArrowsNearItsPage) {
  startMap(1);
  RobbyAddRobotMenu& tape = robby->addRobotMenu();
  EXPECT_EQ(tape.minTargetX, 0);  // three kinds: one page
  ASSERT_TRUE(until([&] { return object("add_menu", "add_robot_button")->getColor().a == 255; }));
  tap(object("add_menu", "add_robot_button"));
  ASSERT_TRUE(until([&] { return tape.state == 0 && menuIdle(tape); }));
  // As nine kinds would make it: two pages, the second at -1920.
  tape.minTargetX = -1920;
  struct Drag {
    int dx;
    float target;
  };
  for (Drag d : {Drag{-150, 0}, Drag{-200, -1920}, Drag{-900, -1920}, Drag{250, 0}, Drag{400, 0}}) {
    robby->touchDown(900, 900, 2);
    robby->touchDown(600, 900, 3);  // a second finger is ignored
    robby->touchMoved(600 + d.dx * 3, 900, 3);
    robby->touchMoved(900 + d.dx, 900, 2);
    robby->touchUp(600, 900, 3);
    robby->touchUp(900 + d.dx, 900, 2);
    EXPECT_EQ(tape.targetX, d.target) << d.dx;
    ASSERT_TRUE(until([&] { return menuIdle(tape) && std::fabs(tape.tapeX - tape.targetX) < 1; }));
  }
  // An arrow's click turns the page only within 70 px of the page position.
  ofxInteractiveObject* right = object("add_menu", "right_button");
  ASSERT_GT(right->getScale().x, 0);
  tape.tapeX = tape.targetX - 80;
  tape.player.getAnimations().emplace_back("right_button_scale", AnimationSeq(), right);
  tape.update();
  EXPECT_EQ(tape.targetX, 0);
  tape.tapeX = tape.targetX - 60;
  tape.player.getAnimations().emplace_back("right_button_scale", AnimationSeq(), right);
  tape.update();
  EXPECT_EQ(tape.targetX, -1920);
}

}  // namespace
