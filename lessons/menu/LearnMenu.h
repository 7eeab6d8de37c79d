#pragma once
// The "learn" screen of a board game: the lesson tape with one card per
// lesson and a back button ("back" and "back_text" of layer "player_menu").
// A tapped card starts its lesson (LessonCards); the chooser passes update,
// draw and input to the running lesson and takes it down when the child
// leaves it, then shows the tape again.
//
// States: 0 hidden -> show / showBackButton -> 1 showing -> the tape's
// "on_show_tape" (or, without a tape layer, the back button's appearance) ->
// 2 active -> the back button's click ends without a lesson -> 3 hiding ->
// its hide animation ends: 0, and menuEvent carries "select_back_start_menu".
// Input reaches the chooser only in state 2 (keys reach a running lesson in
// any state). While a lesson runs the tape is away and the back button is
// transparent, so touches reach only the lesson.
//
// The back button takes only a tap made on it (pressed and lifted there;
// mouseReleased's down point), as do the tape's cards and arrows
// (LearnMenuTapes) and the lesson's controls (LessonBase). A card that starts
// a lesson ends the back button's click under way: it never acts after.
//
// A lesson is left through its taskEvent: "exit_learn_task_btn_click" hides
// its controls and stops the sounds, "completeHidedTask" drops it (it is
// deleted at the chooser's next update, after the notification has
// returned), brings the tape back and makes the back button usable.
//
// LearnMenu serves chess (its lessons derive from LearnTask),
// LearnMenuCheckers serves checkers (LearnTaskCheckers); the host screen
// creates one as a member, calls setup with its scene, showBackButton when
// the child picks "learn", forwards update, draw and input in scene
// coordinates and listens to menuEvent. The chooser (and its lesson, which
// stops its voices and toy sounds when deleted) must go before the scene:
// declare the scene before the chooser.

#include "lessons/core/LessonBase.h"
#include "lessons/menu/LearnMenuTapes.h"
#include "lessons/menu/LessonCards.h"
#include "ofEvent.h"
#include "scene/AnimationPlayer.h"
#include "scene/StateTable.h"

#include <memory>
#include <string>

class ofxInteractive;
class ofxInteractiveLayer;
class ofxInteractiveObject;

namespace lessons {

template <class Lesson>
class LessonChooser {
 public:
  enum State { kHidden = 0, kShowing = 1, kActive = 2, kHiding = 3 };
  // What moves the chooser between its states:
  //   kHidden  --show-->        kShowing  (the back button and the tape come)
  //   kShowing --backShown-->   kActive   (without a card tape)
  //   any      --tapeShown-->   kActive   (the tape has come)
  //   kActive  --hide-->        kHiding
  //   kHiding  --backHidden-->  kHidden   (the stored word is raised)
  enum class Step { Show, BackShown, TapeShown, Hide, BackHidden };
  static const scene::StateTable<State, Step>& steps();

  ~LessonChooser();
  LessonChooser(const LessonChooser&) = delete;
  LessonChooser& operator=(const LessonChooser&) = delete;

  void setup(ofxInteractive* scene);
  // Both show the back button and the tape (from state 0 only).
  void show();
  void showBackButton() { show(); }
  void update();
  void draw();
  // Whether the chooser's picture changes this frame: its own animations
  // (the back button, showing and hiding) or the tape's run, the tape eases,
  // or the running lesson moves (LessonBase::isMoving). A host that draws
  // only on change asks it; a chooser waiting for a touch answers false.
  bool needsDraw() const {
    return !player.getAnimations().empty() || tape.isMoving() || (lesson != nullptr && lesson->isMoving());
  }
  // While a running lesson's tutor is all of the chooser that moves: where
  // the picture changes (LessonBase::tutorChangedBounds) and the tutor's
  // layer. False when no lesson runs or anything else of the chooser or the
  // lesson moves.
  bool tutorAloneMoves(ofRectangle& bounds, const ofxInteractiveLayer*& tutorLayer) const {
    if (lesson == nullptr || !player.getAnimations().empty() || tape.isMoving()) return false;
    tutorLayer = lesson->tutor.layer;
    return lesson->tutorChangedBounds(bounds);
  }
  // The running lesson's tutor layer, or null.
  const ofxInteractiveLayer* tutorLayer() const { return lesson != nullptr ? lesson->tutor.layer : nullptr; }
  // Whether the chooser waits for a card: active, no lesson running, its
  // own animations over and the tape standing ready (LearnMenuTapes::
  // standsReady). Its back button takes a tap then too.
  bool waitsForACard() const {
    return state == kActive && lesson == nullptr && player.getAnimations().empty() && tape.standsReady();
  }
  void mousePressed(int x, int y, int button);
  void mouseDragged(int x, int y, int button);
  // A tap made in place; the release of a pointer that went down at
  // (downX, downY).
  void mouseReleased(int x, int y, int button) { mouseReleased(x, y, button, x, y); }
  void mouseReleased(int x, int y, int button, int downX, int downY);
  // The pointers down now belong to another screen: the tape lets go of
  // its finger.
  void letGo() { tape.letGo(); }

  ofEvent<std::string> menuEvent;
  int lessonRunning = 0;
  ofxInteractive* scene = nullptr;
  ofxInteractiveLayer* menuLayer = nullptr;
  int state = kHidden;
  std::string pendingEvent;
  AnimationPlayer player;
  LearnMenuTapes tape;
  std::unique_ptr<Lesson> lesson;
  LessonCards<Lesson> cards;

 protected:
  // The chooser's animation file; whether the back button must also be
  // scaled up to count as touched (the checkers chooser).
  LessonChooser(const char* animationFile, TapeLayout tapeLayout, bool backNeedsScale);

 private:
  // Takes the step where the table has it; false (state unchanged) otherwise.
  bool take(Step step);
  void hide();
  void setBackAlpha(float alpha);
  void onAnimationUpdate(Animation& animation);
  void onAnimationEnd(Animation& animation);
  void onTapeEvent(std::string& card);
  void onTaskEvent(std::string& text);

  const char* animationFile;
  const bool backNeedsScale;
  std::unique_ptr<Lesson> droppedLesson;
  bool tapeReturnPending = false;
  // Last, so that they unsubscribe before anything their callbacks use goes:
  // the player's, the tape's (from setup) and the running lesson's.
  ofEventListener updateListener, endListener;
  ofEventListener cardListener, noticeListener;
  ofEventListener lessonListener;
};

class LearnMenu : public LessonChooser<LearnTask> {
 public:
  LearnMenu();
  // To the running lesson, in any state.
  void keyPressed(int key);
};

class LearnMenuCheckers : public LessonChooser<LearnTaskCheckers> {
 public:
  LearnMenuCheckers();
};

}  // namespace lessons
