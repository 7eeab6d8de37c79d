/*
 * Runs the lesson chooser as a state machine driven by events. Ended animations, the tape's
 * notices and the lesson's taskEvent arrive in callbacks, and the state then moves through take,
 * which refuses a step the table lacks. A chosen card travels from the tape to onTapeEvent, which
 * creates and starts the lesson; the lesson's own notices to onTaskEvent later take it down again.
 * setup must come first, since it finds the menu layer and subscribes to the tape.
 */
#include "lessons/menu/LearnMenu.h"

#include "lessons/core/LessonScene.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "scene/ClickPulses.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <iostream>
#include <optional>

namespace lessons {

template <class Lesson>
LessonChooser<Lesson>::LessonChooser(const char* file, TapeLayout tapeLayout, bool needsScale)
    : tape(std::move(tapeLayout)),
      animationFile(file),
      backNeedsScale(needsScale),
      updateListener(player.updateEvent.newListener(this, &LessonChooser::onAnimationUpdate)),
      endListener(player.endEvent.newListener(this, &LessonChooser::onAnimationEnd)) {}

template <class Lesson>
LessonChooser<Lesson>::~LessonChooser() = default;

template <class Lesson>
const scene::StateTable<typename LessonChooser<Lesson>::State, typename LessonChooser<Lesson>::Step>&
LessonChooser<Lesson>::steps() {
  using E = Step;
  // Built once for each lesson family and shared by its choosers. The row from kActive to kActive
  // lets the tape announce itself again after a lesson without the step being refused.
  static const scene::StateTable<State, Step> table{
      {
          {kHidden, E::Show, kShowing},
          {kShowing, E::BackShown, kActive},
          {kHidden, E::TapeShown, kActive},
          {kShowing, E::TapeShown, kActive},
          {kActive, E::TapeShown, kActive},
          {kHiding, E::TapeShown, kActive},
          {kActive, E::Hide, kHiding},
          {kHiding, E::BackHidden, kHidden},
      },
      {
          {kHidden, "hidden"},
          {kShowing, "showing"},
          {kActive, "active"},
          {kHiding, "hiding"},
      }};
  return table;
}

template <class Lesson>
bool LessonChooser<Lesson>::take(Step step) {
  return steps().take(state, step);
}

template <class Lesson>
void LessonChooser<Lesson>::setup(ofxInteractive* hostScene) {
  scene = hostScene;
  state = kHidden;
  menuLayer = sceneLayer(scene, "player_menu");
  player.load(animationFile);
  tape.setup(scene);
  cardListener = tape.cardEvent.newListener(this, &LessonChooser::onTapeEvent);
  noticeListener = tape.noticeEvent.newListener(this, &LessonChooser::onTaskEvent);
  lessonRunning = 0;
  // Unsubscribed first, while the lesson that owns the event still exists.
  lessonListener.unsubscribe();
  lesson.reset();
}

template <class Lesson>
void LessonChooser<Lesson>::show() {
  if (!take(Step::Show)) return;
  // The record's name matters: onAnimationUpdate takes the object to scale from the part before
  // "_show", and onAnimationEnd compares the whole name.
  player.play("back_show_scale", "showBackButton");
  tape.show();
}

template <class Lesson>
void LessonChooser<Lesson>::hide() {
  if (!take(Step::Hide)) return;
  tapeReturnPending = false;  // leaving: the tape stays away
  player.play("back_hide_scale", "hideBackButton");
  tape.hide();
}

template <class Lesson>
void LessonChooser<Lesson>::update() {
  // Done here, in the host's frame, so that a lesson is not destroyed underneath the notification
  // it is still sending.
  droppedLesson.reset();
  // A card without a lesson: the tape comes back once it has gone.
  if (tapeReturnPending && tape.state == 1 && state == kActive) {
    // Cleared before the call, so the tape is asked to come back once and not on each frame.
    tapeReturnPending = false;
    tape.show();
  }
  player.update();
  tape.update();
  // Fetched after the player and the tape have run, because their callbacks may have started a
  // lesson. If this update makes the lesson finish, the object lives on in droppedLesson until the
  // next one.
  if (Lesson* running = lesson.get()) running->update();
}

template <class Lesson>
void LessonChooser<Lesson>::draw() {
  if (menuLayer != nullptr) {
    for (ofxInteractiveObject* object : menuLayer->getObjects()) {
      ofEnableAlphaBlending();
      object->draw();
      ofDisableAlphaBlending();
    }
  }
  // Drawn after the menu layer and before the lesson, so the lesson lies on top.
  tape.draw();
  if (lesson) lesson->draw();
}

template <class Lesson>
void LessonChooser<Lesson>::mousePressed(int x, int y, int button) {
  if (state != kActive) return;
  // The tape is told button 0 whichever button was used; the lesson gets the real one.
  tape.mousePressed(x, y, 0);
  if (lesson) lesson->mousePressed(x, y, button);
}

template <class Lesson>
void LessonChooser<Lesson>::mouseDragged(int x, int y, int button) {
  if (state != kActive) return;
  tape.mouseDragged(x, y, 0);
  if (lesson) lesson->mouseDragged(x, y, button);
}

template <class Lesson>
void LessonChooser<Lesson>::mouseReleased(int x, int y, int button, int downX, int downY) {
  if (state != kActive) return;
  ofxInteractiveObject* back = layerObject(menuLayer, "back");
  // Both the down point and the release point must hit the button. The alpha test refuses it while
  // setBackAlpha(0) hides it during a lesson, and the isPlaying test keeps a second tap from
  // restarting the click.
  if (back != nullptr && back->hitTest(static_cast<float>(x), static_cast<float>(y)) &&
      back->hitTest(static_cast<float>(downX), static_cast<float>(downY)) &&
      back->getType() == RESOURCE_OPACITY_BUTTON && back->getColor().a > 99 &&
      (!backNeedsScale || back->getScale().x > 0) && !player.isPlaying("back_click")) {
    // This only starts the pulse; leaving happens in onAnimationEnd when the pulse is over. The
    // button is passed as the target that onAnimationUpdate scales.
    player.play("back_click", "clickButton", back);
    playSound(scene, "menu_back");
  }
  // A lesson that this very release starts does not receive it.
  Lesson* before = lesson.get();
  tape.mouseReleased(x, y, 0, false);
  // With no lesson running, before is null, so a lesson just created differs from it and is
  // skipped.
  if (lesson && lesson.get() == before) lesson->mouseReleased(x, y, button);
}

template <class Lesson>
void LessonChooser<Lesson>::setBackAlpha(float alpha) {
  // alpha must lie within 0 to 255, as converting a float outside the range of unsigned char is
  // undefined.
  ofColor colour(255, 255, 255, static_cast<unsigned char>(alpha));
  if (ofxInteractiveObject* back = layerObject(menuLayer, "back")) back->setTargetColor(colour);
  if (ofxInteractiveObject* label = layerObject(menuLayer, "back_text")) label->setTargetColor(colour);
}

template <class Lesson>
void LessonChooser<Lesson>::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  float v = animation.seq.getValue();
  if (nameContains(name, "_click") && animation.target != nullptr) jumpScaleOf(animation.target, v);
  // For "back_show_scale" the part is "back", so "back" and "back_text" are scaled together.
  // "_hide" is looked for only when "_show" is absent.
  size_t word = name.find("_show");
  if (word == std::string::npos) word = name.find("_hide");
  if (word != std::string::npos) {
    const std::string part = name.substr(0, word);
    jumpScaleOf(layerObject(menuLayer, part), v);
    jumpScaleOf(layerObject(menuLayer, part + "_text"), v);
  }
}

template <class Lesson>
void LessonChooser<Lesson>::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "back_hide_scale" && take(Step::BackHidden)) {
    // The word is moved to a local and the state is already kHidden before listeners run, so a
    // listener may call show() straight away.
    std::string text = pendingEvent;
    pendingEvent.clear();
    ofNotifyEvent(menuEvent, text);
  } else if (name == "back_click" && lessonRunning == 0) {
    // Kept until the hide animation ends, which is when menuEvent carries it.
    pendingEvent = "select_back_start_menu";
    hide();
  } else if (name == "back_show_scale" && !tape.hasLayer) {
    // Without a card tape nothing else would make the chooser active.
    take(Step::BackShown);
  }
}

template <class Lesson>
void LessonChooser<Lesson>::onTapeEvent(std::string& card) {
  std::cout << "RUN TASK! << " << card << std::endl;
  std::unique_ptr<Lesson> created = cards.create(card);
  if (!created) {
    ofLogWarning("lessons") << "the card \"" << card << "\" starts no lesson";
    // update() watches this flag and calls the tape back.
    tapeReturnPending = true;
    return;
  }
  lessonRunning = 1;
  tapeReturnPending = false;
  scene::endClickPulses(player, "_click");
  lesson = std::move(created);
  lesson->setup(scene, card, tape.selectedCaption);
  lesson->showBoard();
  // Subscribed after setup and showBoard, so a notice raised during those two calls does not reach
  // onTaskEvent.
  lessonListener = lesson->taskEvent.newListener(this, &LessonChooser::onTaskEvent);
  playSound(scene, "start_game");
  setBackAlpha(0);
}

// Serves both the tape's noticeEvent and the lesson's taskEvent; a text it does not know is
// ignored.
template <class Lesson>
void LessonChooser<Lesson>::onTaskEvent(std::string& text) {
  if (text == "on_show_tape") {
    std::cout << "onShowTape!!!" << std::endl;
    take(Step::TapeShown);
  } else if (text == "exit_learn_task_btn_click") {
    if (lesson) lesson->hideControls();
    if (ofxInteractiveLayer* sounds = sceneLayer(scene, "sounds")) {
      for (ofxInteractiveObject* sound : sounds->getObjects()) {
        // The sound "show_main_button" is left playing.
        if (sound->getName() != "show_main_button") sound->stop();
      }
    }
  } else if (text == "completeHidedTask") {
    if (!lesson) return;
    lessonListener.unsubscribe();  // inside the lesson's own event: it may let go
    droppedLesson = std::move(lesson);  // still running the notification; deleted next update
    // lesson is already null here, so drawing and input no longer reach it. Setting lessonRunning
    // to 0 and the alpha to 255 lets the back button act again.
    tape.show();
    lessonRunning = 0;
    setBackAlpha(255);
  }
}

// The template's members are defined in a .cpp, so a further lesson family needs its own line here
// or its chooser will not link.
template class LessonChooser<LearnTask>;
template class LessonChooser<LearnTaskCheckers>;

LearnMenu::LearnMenu() : LessonChooser("Chess/learn_menu_animations.xml", TapeLayout::chess(), false) {
  // The base class, and with it cards, is fully built by now.
  addChessLessonCards(cards);
}

void LearnMenu::keyPressed(int key) {
  // Unlike the mouse methods, this does not test the state.
  if (lesson) lesson->keyPressed(key);
}

LearnMenuCheckers::LearnMenuCheckers()
    : LessonChooser("Checkers/learn_menu_animations.xml", TapeLayout::checkers(), true) {
  addCheckersLessonCards(cards);
}

}  // namespace lessons
