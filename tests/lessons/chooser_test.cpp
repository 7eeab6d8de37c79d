// The lesson choosers and their card tape on the sample content, with stub
// lessons: states, layout, swipes and arrows, starting lessons by card name,
// leaving a lesson and the chooser, and the guarded cases.

#include "LessonTestSupport.h"
#include "lessons/menu/LearnMenu.h"
#include "lessons/menu/LearnMenuTapes.h"

#include <algorithm>

using lesson_test::CheckersStub;
using lesson_test::ChessStub;
using lessons::LearnMenu;
using lessons::LearnMenuCheckers;
using lessons::LearnMenuTapes;
using lessons::TapeLayout;

namespace {

template <class Chooser, class Stub>
class ChooserFixture : public lesson_test::SceneFixture {
 protected:
  explicit ChooserFixture(const char* path) : SceneFixture(path) {}

  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    chooser = std::make_unique<Chooser>();
    // The shipped lessons' rows off: these tests give each card its stub (or none).
    chooser->cards = {};
    perFrame = [this] {
      chooser->update();
      scene->update();
    };
  }
  void TearDown() override {
    if (chooser && subscribed) ofRemoveListener(chooser->menuEvent, this, &ChooserFixture::onMenu);
    chooser.reset();
  }
  void onMenu(std::string& text) { menuEvents.push_back(text); }

  void addStub(const std::string& card, int stages = 3) {
    chooser->cards.add(card, [card, stages] {
      auto stub = std::make_unique<Stub>(stages);
      stub->lessonName = "created for " + card;
      return stub;
    });
  }
  void setUpChooser() {
    chooser->setup(scene.get());
    ofAddListener(chooser->menuEvent, this, &ChooserFixture::onMenu);
    subscribed = true;
  }
  void showChooser() {
    chooser->showBackButton();
    EXPECT_EQ(chooser->state, 1);
    ASSERT_TRUE(until([this] { return chooser->state == 2; }));
    ASSERT_TRUE(until([this] { return std::fabs(chooser->tape.offset) < 0.5f; }));
  }
  void tapAt(ofVec2f p) {
    chooser->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0);
    chooser->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }
  ofVec2f cardCentre(size_t card) {
    ofVec3f c = chooser->tape.drawnRect(card).getCenter();
    return ofVec2f(c.x, c.y);
  }
  void tapBack() { tapAt(centre("player_menu", "back")); }
  Stub* running() { return static_cast<Stub*>(chooser->lesson.get()); }
  // The chooser set up with a stub behind the fourth card, shown, and that
  // card tapped: the stub that runs, or null.
  Stub* openFourthCard() {
    addStub("task4");
    setUpChooser();
    showChooser();
    tapAt(cardCentre(3));
    return running();
  }

  std::unique_ptr<Chooser> chooser;
  std::vector<std::string> menuEvents;
  bool subscribed = false;
};

class ChessChooser : public ChooserFixture<LearnMenu, ChessStub> {
 protected:
  ChessChooser() : ChooserFixture("Chess/game.xml") {}
};

class CheckersChooser : public ChooserFixture<LearnMenuCheckers, CheckersStub> {
 protected:
  CheckersChooser() : ChooserFixture("Checkers/game.xml") {}
};

}  // namespace

TEST_F(ChessChooser, ShowsGoesActiveAndLeavesThroughItsBackButton) {
  setUpChooser();
  EXPECT_EQ(chooser->state, 0);
  EXPECT_FALSE(chooser->needsDraw());
  frames(5);
  EXPECT_EQ(chooser->state, 0);
  showChooser();
  EXPECT_TRUE(until([&] { return !chooser->needsDraw(); })) << "shown and still: nothing new to draw";
  EXPECT_EQ(chooser->tape.state, 0);
  EXPECT_TRUE(chooser->tape.shown);
  EXPECT_EQ(object("player_menu", "back")->getScale().x, 1);

  tapBack();
  EXPECT_TRUE(chooser->needsDraw()) << "the back button's click runs";
  tapBack();  // during the click: ignored
  auto& records = chooser->player.getAnimations();
  EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const Animation& a) { return a.name == "back_click"; }),
            1);
  EXPECT_TRUE(soundPlaying("menu_back"));
  ASSERT_TRUE(until([&] { return chooser->state == 3; }));
  EXPECT_TRUE(menuEvents.empty());
  ASSERT_TRUE(until([&] { return chooser->state == 0; }));
  EXPECT_EQ(menuEvents, std::vector<std::string>{"select_back_start_menu"});
  ASSERT_TRUE(until([&] { return chooser->tape.state == 1; }));
  EXPECT_FALSE(chooser->needsDraw()) << "once the tape has faded out too";
  // Hidden: input is ignored, and it can be shown again.
  tapBack();
  EXPECT_FALSE(chooser->player.isPlaying("back_click"));
  showChooser();
}

TEST_F(ChessChooser, CardsFillTheGridColumnByColumnWithTheirCaptions) {
  setUpChooser();
  LearnMenuTapes& tape = chooser->tape;
  ASSERT_EQ(tape.cards.size(), 10u);
  EXPECT_EQ(tape.pages, 1);
  EXPECT_EQ(tape.minOffset, 0);
  for (size_t i = 0; i < 10; ++i) {
    ofVec3f c = tape.cardRects[i].getCenter();
    EXPECT_FLOAT_EQ(c.x, 160 + (i / 2) * 300 + 150) << i;
    EXPECT_FLOAT_EQ(c.y, 180 + (i % 2) * 270 + 135) << i;
    EXPECT_FLOAT_EQ(tape.cardRects[i].width, 240) << "smaller than its cell: own size";
  }
  EXPECT_EQ(tape.captions[6], L"\u0421\u043B\u043E\u043D");
  EXPECT_EQ(tape.cardOffsets[9], ofVec2f(0, 0));
}

TEST_F(CheckersChooser, CheckersCardsSitInOneRow) {
  setUpChooser();
  LearnMenuTapes& tape = chooser->tape;
  ASSERT_EQ(tape.cards.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    ofVec3f c = tape.cardRects[i].getCenter();
    EXPECT_FLOAT_EQ(c.x, 260 + i * 500 + 250) << i;
    EXPECT_FLOAT_EQ(c.y, 380 + 135) << i;
  }
  addStub("task3", 4);
  showChooser();
  tapAt(cardCentre(2));
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(running()->stageCount, 4);
  EXPECT_EQ(running()->lessonName, "task3");
}

TEST_F(ChessChooser, ACardStartsTheLessonOfItsWholeNameWithoutThatRelease) {
  addStub("task1");
  addStub("task10");
  setUpChooser();
  showChooser();
  stopSounds();
  tapAt(cardCentre(9));
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(running()->lessonName, "task10");
  EXPECT_EQ(chooser->lessonRunning, 1);
  EXPECT_TRUE(running()->releases.empty()) << "the starting release stays with the tape";
  EXPECT_EQ(running()->calls, std::vector<std::string>{"setup 0"});
  EXPECT_EQ(object("learn", "task_decription_text")->getText(), L"\u0428\u0430\u0445 \u0438 \u043C\u0430\u0442");
  EXPECT_TRUE(soundPlaying("start_game"));
  EXPECT_EQ(object("player_menu", "back")->getTargetColor().a, 0);
  EXPECT_EQ(ChessStub::live, 1);
  // The tape goes away; later releases reach the lesson.
  ASSERT_TRUE(until([&] { return chooser->tape.state == 1; }));
  tapAt(ofVec2f(100, 100));
  EXPECT_EQ(running()->releases.size(), 1u);
}

// On a slow machine few frames pass while the tape's animations run, and
// it can be ready while the strip still slides in: a tap would turn the page.
// The chooser waits for a card only once the strip stands on its page.
TEST_F(ChessChooser, WaitsForACardOnlyOnceTheTapeStandsOnItsPage) {
  addStub("task1");
  setUpChooser();
  EXPECT_FALSE(chooser->waitsForACard()) << "hidden";
  chooser->showBackButton();
  ASSERT_TRUE(until([&] { return chooser->state == 2; }));
  EXPECT_TRUE(chooser->tape.takesInput());
  EXPECT_NE(chooser->tape.offset, chooser->tape.targetOffset) << "ready while the strip still eases in";
  EXPECT_FALSE(chooser->waitsForACard());
  // Put on its page once within a quarter of a pixel: it stands within a
  // few dozen frames instead of easing in fractions of a pixel for ever.
  ASSERT_TRUE(until([&] { return chooser->waitsForACard(); }, 60));
  EXPECT_EQ(chooser->tape.offset, chooser->tape.targetOffset);
  EXPECT_FALSE(chooser->needsDraw());
  // A finger on the strip holds it back; the tap on the card starts its lesson.
  const ofVec2f card = cardCentre(0);
  chooser->mousePressed(static_cast<int>(card.x), static_cast<int>(card.y), 0);
  EXPECT_FALSE(chooser->waitsForACard());
  chooser->mouseReleased(static_cast<int>(card.x), static_cast<int>(card.y), 0);
  ASSERT_NE(running(), nullptr);
  EXPECT_FALSE(chooser->waitsForACard()) << "a lesson runs";
}

// A second tap on the chosen card while the tape fades out (a double tap)
// neither starts the lesson again nor clicks the card.
TEST_F(ChessChooser, TheFadingTapeTakesNoSecondCard) {
  addStub("task1");
  setUpChooser();
  showChooser();
  std::vector<std::string> chosen;
  ofEventListener listener = chooser->tape.cardEvent.newListener([&](std::string& c) { chosen.push_back(c); });
  const ofVec2f card = cardCentre(0);
  tapAt(card);
  ASSERT_NE(running(), nullptr);
  ChessStub* first = running();
  ASSERT_TRUE(until([&] { return !chooser->tape.isAnimating("task1_scale"); }));
  ASSERT_TRUE(chooser->tape.leaving());
  EXPECT_FALSE(chooser->tape.takesInput());
  tapAt(card);
  EXPECT_EQ(chosen, std::vector<std::string>{"task1"});
  EXPECT_EQ(running(), first);
  EXPECT_EQ(ChessStub::live, 1);
  EXPECT_FALSE(chooser->tape.isAnimating("task1_scale"));
  EXPECT_EQ(first->releases.size(), 1u) << "the lesson has the release";
}

TEST_F(ChessChooser, ACardWithoutALessonBringsTheTapeBack) {
  addStub("task1");
  setUpChooser();
  showChooser();
  tapAt(cardCentre(1));  // "task2": no lesson
  EXPECT_EQ(chooser->lesson, nullptr);
  EXPECT_EQ(chooser->lessonRunning, 0);
  EXPECT_EQ(object("player_menu", "back")->getTargetColor().a, 255);
  ASSERT_TRUE(until([&] { return chooser->tape.state == 1; }));
  ASSERT_TRUE(until([&] { return chooser->tape.state == 0 && chooser->tape.shown; }));
  // Everything still works: another card, or back.
  tapAt(cardCentre(0));
  ASSERT_NE(running(), nullptr);
  EXPECT_EQ(running()->lessonName, "task1");
}

TEST_F(ChessChooser, LeavingRightAfterACardWithoutALessonKeepsTheTapeAwayLater) {
  addStub("task1");
  setUpChooser();
  showChooser();
  tapAt(cardCentre(1));  // "task2": no lesson; the tape goes and would come back
  tapBack();
  ASSERT_TRUE(until([&] { return chooser->state == 0 && chooser->tape.state == 1; }));
  // Shown again, a lesson starts: the tape goes and stays away while it runs.
  showChooser();
  tapAt(cardCentre(0));
  ASSERT_NE(running(), nullptr);
  ASSERT_TRUE(until([&] { return chooser->tape.state == 1; }));
  frames(120);
  EXPECT_EQ(chooser->tape.state, 1);
}

TEST_F(ChessChooser, LeavingALessonBringsTheTapeBackAndFreesTheLessonAfterwards) {
  ChessStub* lesson = openFourthCard();
  ASSERT_NE(lesson, nullptr);
  ASSERT_TRUE(until([&] { return lesson->tutor.shown && object("learn", "exit_learn_task_btn")->getScale().x == 1; }));
  // The back button does not leave while a lesson runs.
  tapBack();
  frames(60);
  EXPECT_EQ(chooser->state, 2);
  EXPECT_TRUE(menuEvents.empty());

  std::vector<std::string> lessonEvents;
  ofEventListener listener = lesson->taskEvent.newListener([&](std::string& t) { lessonEvents.push_back(t); });
  tapAt(centre("learn", "exit_learn_task_btn"));
  ASSERT_TRUE(until([&] { return !lessonEvents.empty(); }, 60));
  EXPECT_EQ(lessonEvents[0], "exit_learn_task_btn_click");
  EXPECT_TRUE(lesson->basePlayer.isPlaying("hide_board_scale"));
  // The tutor hides; the chooser drops the lesson and deletes it one update later.
  ASSERT_TRUE(until([&] { return chooser->lesson == nullptr; }));
  listener.unsubscribe();
  EXPECT_EQ(ChessStub::live, 1);
  EXPECT_EQ(chooser->lessonRunning, 0);
  frame();
  EXPECT_EQ(ChessStub::live, 0);
  ASSERT_TRUE(until([&] { return chooser->tape.state == 0; }));
  ASSERT_TRUE(until([&] { return object("player_menu", "back")->getColor().a > 99; }));
  tapBack();
  ASSERT_TRUE(until([&] { return !menuEvents.empty(); }));
  EXPECT_EQ(menuEvents, std::vector<std::string>{"select_back_start_menu"});
}

// The chooser lets go of a lesson inside that lesson's own "completeHidedTask":
// the dropped lesson, alive until the next update, reaches it no more.
TEST_F(ChessChooser, ALeftLessonIsLetGoInsideItsOwnWordAndDeletedAfterIt) {
  ChessStub* lesson = openFourthCard();
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(lesson->taskEvent.size(), 1u);
  std::string word = "completeHidedTask";
  ofNotifyEvent(lesson->taskEvent, word);
  EXPECT_EQ(chooser->lesson, nullptr);
  EXPECT_EQ(ChessStub::live, 1);
  EXPECT_TRUE(lesson->taskEvent.empty()) << "the dropped lesson still reaches the chooser";
  frame();
  EXPECT_EQ(ChessStub::live, 0);
}

TEST_F(ChessChooser, KeysReachARunningLessonInAnyState) {
  addStub("task1");
  setUpChooser();
  chooser->keyPressed('5');  // no lesson: nothing
  showChooser();
  tapAt(cardCentre(0));
  ASSERT_NE(running(), nullptr);
  chooser->state = 1;
  chooser->keyPressed('5');
  EXPECT_TRUE(running()->tutor.talking);
}

TEST_F(ChessChooser, WithoutACardLayerTheChooserGoesActiveOnceItsBackButtonIsShown) {
  auto& layers = scene->getLayers();
  auto found =
      std::find_if(layers.begin(), layers.end(), [](ofxInteractiveLayer* l) { return l->getName() == "learn_tasks"; });
  ASSERT_NE(found, layers.end());
  delete *found;
  layers.erase(found);
  setUpChooser();
  EXPECT_FALSE(chooser->tape.hasLayer);
  chooser->showBackButton();
  ASSERT_TRUE(until([&] { return chooser->state == 2; }, 120));
  chooser->draw();
  tapBack();
  ASSERT_TRUE(until([&] { return !menuEvents.empty(); }));
}

namespace {

// A tape of one card per page: ten cards, ten pages.
class PagedTape : public lesson_test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    TapeLayout layout = TapeLayout::chess();
    layout.columns = layout.rows = 1;
    tape = std::make_unique<LearnMenuTapes>(layout);
    tape->setup(scene.get());
    perFrame = [this] {
      tape->update();
      scene->update();
    };
  }
  void showTape() {
    tape->show();
    ASSERT_TRUE(until([this] { return tape->state == 0; }));
    ASSERT_TRUE(until([this] { return std::fabs(tape->offset - tape->targetOffset) < 0.5f; }));
  }
  void swipe(float from, float to) {
    tape->mousePressed(static_cast<int>(from), 540, 0);
    for (int i = 1; i <= 10; ++i) tape->mouseDragged(static_cast<int>(from + (to - from) * i / 10), 540, 0);
    tape->mouseReleased(static_cast<int>(to), 540, 0, false);
  }
  ofVec2f arrowCentre(const char* name) { return centre("learn", name); }

  std::unique_ptr<LearnMenuTapes> tape;
};

}  // namespace

TEST_F(PagedTape, PagesAreOneSceneWidthApart) {
  EXPECT_EQ(tape->pages, 10);
  EXPECT_EQ(tape->minOffset, -9 * 1920);
  EXPECT_FLOAT_EQ(tape->cardRects[3].getCenter().x, 160 + 150 + 3 * 1920);
}

TEST_F(PagedTape, AReleasedStripComesToStandExactlyOnItsPage) {
  showTape();
  swipe(1200, 200);
  EXPECT_EQ(tape->targetOffset, -1920);
  EXPECT_FALSE(tape->standsReady());
  ASSERT_TRUE(until([&] { return !tape->isMoving(); }, 120));
  EXPECT_EQ(tape->offset, -1920);
  EXPECT_TRUE(tape->standsReady());
  // A strip held by a finger stands, but is not ready for a tap on a card.
  tape->mousePressed(900, 540, 0);
  EXPECT_FALSE(tape->isMoving());
  EXPECT_FALSE(tape->standsReady());
}

TEST_F(PagedTape, ASwipeTurnsThePageOnlyBeyondATenthOfTheSceneWidth) {
  showTape();
  swipe(1200, 1200 - 191);
  EXPECT_EQ(tape->targetOffset, 0);
  ASSERT_TRUE(until([&] { return std::fabs(tape->offset) < 0.5f; }));
  swipe(1200, 1200 - 193);
  EXPECT_EQ(tape->targetOffset, -1920);
  ASSERT_TRUE(until([&] { return std::fabs(tape->offset + 1920) < 0.5f; }));
  EXPECT_TRUE(tape->isAnimating("show_button_left_scale") || object("learn", "left_button")->getScale().x > 0);
  swipe(600, 900);  // back again
  EXPECT_EQ(tape->targetOffset, 0);
  ASSERT_TRUE(until([&] { return std::fabs(tape->offset) < 0.5f; }));
  swipe(600, 900);  // not before the first page
  EXPECT_EQ(tape->targetOffset, 0);
}

TEST_F(PagedTape, ArrowsTurnPagesOnlyWhenTheStripIsWithinSeventyPixels) {
  showTape();
  ASSERT_GT(object("learn", "right_button")->getScale().x, 0);
  ofVec2f right = arrowCentre("right_button");
  // Far from its page when the click ends: no turn.
  tape->offset = tape->targetOffset + 3000;
  tape->touches[5] = ofVec2f(0, 0);  // a finger holds the strip
  tape->interact(static_cast<int>(right.x), static_cast<int>(right.y));
  ASSERT_TRUE(tape->isAnimating("right_button_scale"));
  ASSERT_TRUE(until([&] { return !tape->isAnimating("right_button_scale"); }));
  EXPECT_EQ(tape->targetOffset, 0);
  tape->touches.clear();
  ASSERT_TRUE(until([&] { return std::fabs(tape->offset - tape->targetOffset) < 0.5f; }));
  // Settled: the click's end turns the page.
  tape->interact(static_cast<int>(right.x), static_cast<int>(right.y));
  ASSERT_TRUE(until([&] { return !tape->isAnimating("right_button_scale"); }));
  EXPECT_EQ(tape->targetOffset, -1920);
}

TEST_F(PagedTape, OneReleaseChoosesOneCardAndNoneWhileSlidingIn) {
  std::vector<std::string> cards;
  ofEventListener listener = tape->cardEvent.newListener([&](std::string& c) { cards.push_back(c); });
  tape->show();
  ASSERT_TRUE(until([&] { return tape->shown; }));
  ASSERT_EQ(tape->state, 2);
  ofVec3f c = tape->drawnRect(0).getCenter();
  tape->mousePressed(static_cast<int>(c.x), static_cast<int>(c.y), 0);
  tape->mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y), 0, false);
  EXPECT_TRUE(tape->isAnimating("task1_scale")) << "the card clicks";
  EXPECT_TRUE(cards.empty()) << "but starts nothing while sliding in";
  ASSERT_TRUE(until([&] { return tape->state == 0; }));
  ASSERT_TRUE(until([&] { return std::fabs(tape->offset - tape->targetOffset) < 0.5f; }));
  // A second finger neither drags nor taps.
  c = tape->drawnRect(0).getCenter();
  float resting = tape->offset;
  tape->mousePressed(static_cast<int>(c.x), static_cast<int>(c.y), 0);
  tape->mousePressed(static_cast<int>(c.x), static_cast<int>(c.y), 1);
  tape->mouseDragged(static_cast<int>(c.x) + 500, static_cast<int>(c.y), 1);
  tape->mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y), 1, false);
  EXPECT_TRUE(cards.empty());
  EXPECT_EQ(tape->offset, resting);
  // The first finger's release picks exactly one card, and the tape hides.
  tape->mouseReleased(static_cast<int>(c.x), static_cast<int>(c.y), 0, false);
  EXPECT_EQ(cards, std::vector<std::string>{"task1"});
  EXPECT_TRUE(tape->isAnimating("hide_background_add_robot"));
}
