// A tap acts once, for the control it pressed, in the lessons and their
// chooser (stub lessons on the sample content, the stepped clock):
//  - two controls of a lesson tapped two frames apart (the mouse clicked
//    twice): the first to end acts, and the other's click ends at once, at
//    its size at rest, without acting, then or later;
//  - a stroke begun elsewhere (the board, below the cards, another card)
//    and lifted on a control or a card presses nothing;
//  - a finger held on a card for three seconds, trembling by a pixel now and
//    then, starts its lesson on the lift.

#include "LessonTestSupport.h"
#include "lessons/menu/LearnMenu.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using lesson_test::ChessStub;
using lessons::LearnMenu;

namespace {

// ---- a lesson's controls ---------------------------------------------------------

class LessonTaps : public lesson_test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    lesson = std::make_unique<ChessStub>(3);
    listener = lesson->taskEvent.newListener([this](std::string& text) { events.push_back(text); });
    lesson->setup(scene.get(), "task1", L"Description");
    lesson->showBoard();
    perFrame = [this] { lesson->update(); };
    ASSERT_TRUE(until([this] {
      return lesson->tutor.shown && control("exit_learn_task_btn")->getScale().x == 1 &&
             lesson->basePlayer.getAnimations().empty();
    }));
    lesson->stage = 1;  // back and next both shown
    lesson->calls.clear();
  }

  ofxInteractiveObject* control(const std::string& name) { return object("learn", name); }
  void press(ofVec2f p) { lesson->mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), 0); }
  void release(ofVec2f p) { lesson->mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), 0); }
  void click(const std::string& name) {
    press(centre("learn", name));
    release(centre("learn", name));
  }
  bool clicking() {
    const auto& running = lesson->basePlayer.getAnimations();
    return std::any_of(running.begin(), running.end(),
                       [](const Animation& a) { return a.name.find("_click") != std::string::npos; });
  }

  std::unique_ptr<ChessStub> lesson;
  std::vector<std::string> events;
  ofEventListener listener;
};

struct ControlPair {
  const char *first, *second;
  std::vector<std::string> calls;  // the first's action alone
  std::vector<std::string> events;
};

TEST_F(LessonTaps, OfTwoControlsTappedTogetherTheFirstActsAndTheOtherNever) {
  const ControlPair pairs[] = {
      {"exit_learn_task_btn", "next_stage_btn", {"reset 1"}, {"exit_learn_task_btn_click"}},
      {"next_stage_btn", "exit_learn_task_btn", {"reset 1", "setup 2"}, {}},
      {"back_stage_btn", "repeat_stage_btn", {"reset 1", "setup 0"}, {}},
      {"repeat_stage_btn", "back_stage_btn", {"reset 1", "setup 1"}, {}},
  };
  for (const ControlPair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.first) + " then " + pair.second);
    lesson->stage = 1;
    lesson->calls.clear();
    events.clear();
    click(pair.first);
    frames(2);
    click(pair.second);
    ASSERT_TRUE(lesson->basePlayer.isPlaying(std::string(pair.second) + "_click"));
    ASSERT_TRUE(until([&] { return !lesson->calls.empty(); }));
    EXPECT_FALSE(clicking()) << "the other's click goes on";
    EXPECT_FLOAT_EQ(control(pair.second)->getScale().x, 1.0f) << "the other's button is not at its size at rest";
    frames(120);
    EXPECT_EQ(lesson->calls, pair.calls);
    EXPECT_EQ(events, pair.events);
  }
}

TEST_F(LessonTaps, AnEndPanelButtonEndsASmallButtonsClickUnderWay) {
  lesson->showEndTask();
  ASSERT_TRUE(until([&] { return !lesson->basePlayer.isPlaying("show_end_task_buttons"); }));
  lesson->calls.clear();
  click("exit_learn_task_btn");
  frames(2);
  click("next_stage_big_btn");
  ASSERT_TRUE(until([&] { return !lesson->basePlayer.isPlaying("hide_end_task") && !lesson->endPanelOpen; }));
  frames(120);
  EXPECT_EQ(lesson->calls, (std::vector<std::string>{"reset 1", "setup 2"}));
  EXPECT_TRUE(events.empty()) << "the lesson was left too";
}

TEST_F(LessonTaps, AStrokeFromTheBoardPressesNoControl) {
  const ofVec2f board(960, 600);
  for (const char* name : {"exit_learn_task_btn", "next_stage_btn", "repeat_stage_btn"}) {
    SCOPED_TRACE(name);
    const ofVec2f to = centre("learn", name);
    press(board);
    for (int i = 1; i <= 10; ++i) {
      lesson->mouseDragged(static_cast<int>(board.x + (to.x - board.x) * i / 10),
                           static_cast<int>(board.y + (to.y - board.y) * i / 10), 0);
      frame();
    }
    release(to);
    EXPECT_FALSE(clicking());
    frames(60);
    EXPECT_TRUE(lesson->calls.empty());
    EXPECT_TRUE(events.empty());
  }
  // The tutor's repeat button likewise.
  press(board);
  frame();
  release(centre("bolvik", "repeat_task_btn"));
  EXPECT_FALSE(lesson->tutor.player.isPlaying("repeat_task_btn_click"));
  // A tap made on a control still acts.
  click("repeat_stage_btn");
  EXPECT_TRUE(lesson->basePlayer.isPlaying("repeat_stage_btn_click"));
}

// ---- the chooser's tape and back button ------------------------------------------------

class ChooserTaps : public lesson_test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    chooser = std::make_unique<LearnMenu>();
    chooser->cards = {};
    for (const char* card : {"task1", "task2"}) {
      chooser->cards.add(card, [] { return std::make_unique<ChessStub>(3); });
    }
    perFrame = [this] {
      chooser->update();
      scene->update();
    };
    chooser->setup(scene.get());
    listener = chooser->menuEvent.newListener([this](std::string& word) { words.push_back(word); });
    chooser->showBackButton();
    ASSERT_TRUE(until([this] { return chooser->waitsForACard(); }));
  }

  ofVec2f card(size_t i) {
    const ofVec3f c = chooser->tape.drawnRect(i).getCenter();
    return ofVec2f(c.x, c.y);
  }
  void stroke(ofVec2f from, ofVec2f to) {
    chooser->mousePressed(static_cast<int>(from.x), static_cast<int>(from.y), 0);
    frame();
    for (int i = 1; i <= 10; ++i) {
      const ofVec2f p = from + (to - from) * (i / 10.0f);
      chooser->mouseDragged(static_cast<int>(p.x), static_cast<int>(p.y), 0);
      frame();
    }
    chooser->mouseReleased(static_cast<int>(to.x), static_cast<int>(to.y), 0, static_cast<int>(from.x),
                           static_cast<int>(from.y));
  }

  std::unique_ptr<LearnMenu> chooser;
  std::vector<std::string> words;
  ofEventListener listener;
};

TEST_F(ChooserTaps, AStrokeBegunElsewhereChoosesNoCardAndPressesNoBackButton) {
  // The first two cards share the first column: "task1" above "task2".
  ASSERT_FLOAT_EQ(card(0).x, card(1).x);
  const ofVec2f back = centre("player_menu", "back");
  const struct {
    const char* name;
    ofVec2f from, to;
  } strokes[] = {
      {"from below the cards onto the first", ofVec2f(card(0).x, 1000), card(0)},
      {"from the second card up onto the first", card(1), card(0)},
      {"from a card onto the back button", card(0), back},
  };
  for (const auto& s : strokes) {
    SCOPED_TRACE(s.name);
    stroke(s.from, s.to);
    frames(120);
    EXPECT_EQ(chooser->lesson, nullptr) << "a card was chosen";
    EXPECT_EQ(chooser->state, LearnMenu::kActive) << "the back button acted";
    EXPECT_TRUE(words.empty());
    ASSERT_TRUE(until([&] { return chooser->waitsForACard(); }));
  }
}

TEST_F(ChooserTaps, AFingerHeldStillOnACardStartsItsLessonOnTheLift) {
  const ofVec2f at = card(0);
  chooser->mousePressed(static_cast<int>(at.x), static_cast<int>(at.y), 0);
  for (int i = 0; i < 180; ++i) {
    frame();
    if (i % 12 == 5) {
      chooser->mouseDragged(static_cast<int>(at.x) + (i % 24 == 5 ? 1 : -1), static_cast<int>(at.y) + (i % 36 == 5), 0);
    }
  }
  chooser->mouseReleased(static_cast<int>(at.x) + 1, static_cast<int>(at.y), 0, static_cast<int>(at.x),
                         static_cast<int>(at.y));
  ASSERT_NE(chooser->lesson, nullptr);
  EXPECT_EQ(static_cast<ChessStub*>(chooser->lesson.get())->lessonName, "task1");
}

}  // namespace
