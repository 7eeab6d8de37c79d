/*
 * Runs what lessons share: board, tutor, voices, control buttons, stage changes and the end panel.
 * Taps and stage changes meet in the records of basePlayer: mouseReleased starts a click pulse,
 * and when it ends onAnimationEnd resets the old stage, moves the index and sets up the new one.
 * onAnimationUpdate copies running values into winValue, stageTitleValue and endPanelAlpha, which
 * the draw methods read. setup has to come first, because it finds the layer, the board and the
 * controls the other methods work on.
 */
#include "lessons/core/LessonBase.h"

#include "lessons/core/LessonScene.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "scene/ClickPulses.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <iostream>

namespace lessons {

namespace {

// A control's show and hide animations: the button gets the instance ending
// "_text_scale", its label the one ending "_scale" (only "_scale" matters).
struct ControlPair {
  const char* showTemplate;
  const char* first;
  const char* firstInstance;
  const char* second;
  const char* secondInstance;
};

// showControls and hideControls put "show_" or "hide_" before the instance names, and
// controlsTakeInput looks for the "show_" records. The back button, for example, grows under
// "show_back_button_text_scale"; a renamed instance must keep "_scale", or onAnimationUpdate no
// longer scales its target.
const ControlPair kControlPairs[] = {
    {"showTaskText", "stage_text", "stage_text_scale", "task_decription_text", "task_decription_text_scale"},
    {"showBackButton", "back_stage_btn", "back_button_text_scale", "back_stage_text", "back_button_scale"},
    {"showRepeatButton", "repeat_stage_btn", "repeat_button_text_scale", "repeat_stage_text", "repeat_button_scale"},
    {"showNextButton", "next_stage_btn", "next_button_text_scale", "next_stage_text", "next_button_scale"},
    {"showExitButton", "exit_learn_task_btn", "exit_button_text_scale", "exit_learn_task_text", "exit_button_scale"},
};

// The end panel's parts. setup puts them at scale 0, at which controlTakesTouch refuses them, and
// scaleEndPanel brings them up.
const char* const kBigObjects[] = {"repeat_stage_big_btn",     "repeat_stage_big_text", "exit_learn_task_big_btn",
                                   "exit_learn_task_big_text", "next_stage_big_btn",    "next_stage_big_text"};

// Exact names, so the big end panel buttons are not hidden on the first or last stage along with
// the small ones.
bool isNextControl(const std::string& name) { return name == "next_stage_btn" || name == "next_stage_text"; }
bool isBackControl(const std::string& name) { return name == "back_stage_btn" || name == "back_stage_text"; }

}  // namespace

// Each angle belongs to the class, not to a lesson, so the rays of a new lesson go on from where
// the last one left them.
float LearnTask::winRaysAngle = 0;
float LearnTaskCheckers::winRaysAngle = 0;

LearnTask::LearnTask() : LessonBase("Chess/learns/animations_tasks.xml", &LearnTask::winRaysAngle) {}
LearnTaskCheckers::LearnTaskCheckers()
    : LessonBase("Checkers/learns/animations_tasks.xml", &LearnTaskCheckers::winRaysAngle) {}

LessonBase::LessonBase(const char* animationFile, float* angle)
    : baseAnimationFile(animationFile),
      raysAngle(angle),
      baseUpdateListener(basePlayer.updateEvent.newListener(this, &LessonBase::onAnimationUpdate)),
      baseEndListener(basePlayer.endEvent.newListener(this, &LessonBase::onAnimationEnd)) {}

// Listeners go first, so that nothing below can call back into an object being destroyed. The
// pieces are owned here and deleted here.
LessonBase::~LessonBase() {
  tutorListener.unsubscribe();
  baseUpdateListener.unsubscribe();
  baseEndListener.unsubscribe();
  stopVoices();
  for (LessonPiece* piece : pieces) delete piece;
  pieces.clear();
}

ofxInteractiveObject* LessonBase::sound(const std::string& name) const { return sceneObject(scene, "sounds", name); }

ofxInteractiveObject* LessonBase::learnObject(const std::string& name) const { return layerObject(learnLayer, name); }

// The index counts from 0 and the label from 1: stage 0 ends in "1".
std::wstring LessonBase::stageLabel(int stageIndex) {
  return L"\u042D\u0422\u0410\u041F " + std::to_wstring(stageIndex + 1);
}

void LessonBase::setup(ofxInteractive* hostScene, const std::string& lessonName, const std::wstring& description) {
  (void)lessonName;
  tutor.setup(hostScene);
  // The tutor is subscribed to once, even if setup runs again; a second listener would handle each
  // tutor event twice.
  if (!tutorSubscribed) {
    tutorListener = tutor.tutorEvent.newListener(this, &LessonBase::onTutorEvent);
    tutorSubscribed = true;
  }
  basePlayer.load(baseAnimationFile);
  board = std::make_unique<LearnBoard>(kBoardWidth, kBoardHeight, kBoardX, kBoardY, hostScene);
  stage = 0;
  scene = hostScene;
  learnLayer = sceneLayer(scene, "learn");
  controls.clear();
  if (learnLayer != nullptr) {
    // The filter takes the small buttons, the big ones and the labels alike. The layer's object
    // order becomes both the drawing order and the order in which mouseReleased tries them.
    for (ofxInteractiveObject* object : learnLayer->getObjects()) {
      const std::string name = object->getName();
      if (nameContains(name, "btn") || nameContains(name, "text")) controls.push_back(object);
    }
  }
  if (ofxInteractiveObject* text = learnObject("stage_text")) text->setText(stageLabel(stage));
  if (ofxInteractiveObject* text = learnObject("task_decription_text")) text->setText(description);
  for (const char* name : kBigObjects) jumpScaleOf(learnObject(name), 0);
  showControls();
}

void LessonBase::update() {
  tutor.update();
  updateVoices();
  basePlayer.update();
  for (ofxInteractiveObject* control : controls) control->update();
  if (replayVoice != nullptr && replayVoice->isFinished()) replayVoice = nullptr;
  // Logged once per showControls, which resets the flag.
  if (!controlsReported && controlsTakeInput()) {
    controlsReported = true;
    ofLogNotice("lesson") << "controls take input";
  }
}

// Labels share the controls list with the buttons, so the type is checked too. A button fading out
// stops taking taps at alpha 99, while it can still be seen.
bool LessonBase::controlTakesTouch(const ofxInteractiveObject& control) {
  return control.getType() == RESOURCE_OPACITY_BUTTON && control.getScale().x > 0 && control.getColor().a > 99;
}

// Ready means the tutor has finished appearing, no show animation of a control is running and the
// exit button takes touches. A scene without an exit button counts as ready.
bool LessonBase::controlsTakeInput() const {
  if (!tutor.shown) return false;
  for (const ControlPair& pair : kControlPairs) {
    if (basePlayer.isPlaying(std::string("show_") + pair.firstInstance) ||
        basePlayer.isPlaying(std::string("show_") + pair.secondInstance)) {
      return false;
    }
  }
  const ofxInteractiveObject* exit = learnObject("exit_learn_task_btn");
  return exit == nullptr || controlTakesTouch(*exit);
}

bool LessonBase::isMoving() const { return !tutor.player.getAnimations().empty() || movesBesideTutor(); }

// True when the tutor is the one thing moving and its layer reports a changed box, which is then
// widened by the edge margin. The layer is asked last, so it is not queried while something else
// moves.
bool LessonBase::tutorChangedBounds(ofRectangle& bounds) const {
  if (tutor.layer == nullptr || movesBesideTutor() || !tutor.layer->changedBounds(bounds)) return false;
  bounds = scene::growBox(bounds, ofxInteractive::kEdgeMargin);
  return true;
}

bool LessonBase::movesBesideTutor() const {
  if (!basePlayer.getAnimations().empty() || !scriptPlayer.getAnimations().empty()) return true;
  // Marked cells count as motion because their stripes move with the clock, without any animation
  // record.
  if (winValue != 0 || (board && !board->markedCells.empty())) return true;
  return std::any_of(pieces.begin(), pieces.end(), [](const LessonPiece* piece) { return piece->isMoving(); });
}

// Drops finished voices. The tutor stops talking once the list is empty, so a new voice that
// replaces an old one keeps it talking.
void LessonBase::updateVoices() {
  voices.erase(std::remove_if(voices.begin(), voices.end(), [](ofxInteractiveObject* v) { return v->isFinished(); }),
               voices.end());
  if (voices.empty()) tutor.stopTalking();
}

void LessonBase::fillScene(int alpha) {
  if (scene == nullptr) return;
  ofEnableAlphaBlending();
  ofFill();
  ofSetColor(0, 0, 0, alpha);
  ofDrawRectangle(0, 0, static_cast<float>(scene->getNativeWidth()), static_cast<float>(scene->getNativeHeight()));
  ofSetColor(255);
}

// The order matters: the dimming fill lies under the tutor, the board and the controls. The win
// picture, end panel and stage title have draw methods of their own and are not drawn here.
void LessonBase::draw() {
  fillScene(64);
  tutor.draw();
  if (board) board->draw();
  for (ofxInteractiveObject* control : controls) {
    const std::string name = control->getName();
    if (stage == stageCount - 1 && isNextControl(name)) continue;
    if (stage == 0 && isBackControl(name)) continue;
    control->draw();
  }
}

void LessonBase::mousePressed(int x, int y, int button) {
  down_ = ofVec2f(static_cast<float>(x), static_cast<float>(y));
  tutor.mousePressed(x, y, button);
}

void LessonBase::mouseDragged(int x, int y, int button) {
  (void)x;
  (void)y;
  (void)button;
}

void LessonBase::repeatTask() {}

void LessonBase::keyPressed(int key) { tutor.keyPressed(key); }

void LessonBase::mouseReleased(int x, int y, int button) {
  // A release without a recorded press counts as a tap in place. The press point is used up here,
  // so it cannot serve a later release.
  const ofVec2f down = down_.value_or(ofVec2f(static_cast<float>(x), static_cast<float>(y)));
  down_.reset();
  tutor.mouseReleased(x, y, button, static_cast<int>(down.x), static_cast<int>(down.y));
  // A copy: a stage change below may not change the list, but a lesson's
  // resetStage is free to do anything.
  const std::vector<ofxInteractiveObject*> touchable = controls;
  for (ofxInteractiveObject* control : touchable) {
    // Both ends of the tap must lie on the control, so sliding off a button before lifting cancels
    // it.
    if (!control->hitTest(static_cast<float>(x), static_cast<float>(y)) || !control->hitTest(down.x, down.y)) continue;
    if (!controlTakesTouch(*control)) continue;
    const std::string name = control->getName();
    // A button still pulsing ignores further taps, so one pulse leads to one action.
    if (basePlayer.isPlaying(name + "_click")) continue;
    // The end panel takes one choice: once it hides, a second big button
    // (the other one, or the same one again) would set the stage up a
    // second time when its own hide ends, over the first.
    if (nameContains(name, "_big_btn") && basePlayer.isPlaying("hide_end_task")) continue;
    // The next button on the last stage and the back button on the first are not drawn. Without a
    // pulse they have no end event either, and so change no stage.
    bool hiddenControl = (isNextControl(name) && stage == stageCount - 1) || (isBackControl(name) && stage == 0);
    if (!hiddenControl) {
      basePlayer.play(name + "_click", "clickButton", control);
      playSound(scene, nameContains(name, "exit") ? "menu_back" : "click");
    }
    // Drops the other pulses, since one still running, such as that of the small exit button,
    // would act when it ends. The tapped button keeps its own.
    if (nameContains(name, "_big_btn")) endControlClicks(name + "_click");
    // The old stage is reset before the index moves. With three stages, stage 1 goes to 2, and 2
    // would wrap to 0. The new stage is not set up here but when "hide_end_task" ends.
    if (nameContains(name, "next_stage_big_btn")) {
      resetStage(stage);
      stage = stage + 1 >= stageCount ? 0 : stage + 1;
      repeatRequested = false;
      hideEndTask();
    } else if (nameContains(name, "repeat_stage_big_btn")) {
      resetStage(stage);
      repeatRequested = true;
      hideEndTask();
    } else if (nameContains(name, "exit_learn_task_big_btn")) {
      // Raises the same event as the small exit button, but at once instead of after the pulse.
      resetStage(stage);
      playSound(scene, "menu_back");
      raise("exit_learn_task_btn_click");
    }
  }
}

// Null just silences what is playing. Stopped voices stay in the list until updateVoices finds
// them finished. With remember set, the voice becomes the one the tutor repeats.
void LessonBase::playVoice(ofxInteractiveObject* voice, bool remember) {
  for (ofxInteractiveObject* playing : voices) playing->stop();
  if (voice == nullptr) return;
  tutor.talk();
  voices.push_back(voice);
  voice->play();
  if (remember) repeatVoice = voice;
}

void LessonBase::stopVoices() {
  for (ofxInteractiveObject* voice : voices) voice->stop();
  voices.clear();
}

// With no voice remembered, a tap on the tutor's repeat button does nothing in onTutorEvent.
void LessonBase::clearRepeatVoice() {
  if (repeatVoice != nullptr) repeatVoice->stop();
  repeatVoice = nullptr;
  replayVoice = nullptr;
}

void LessonBase::playOn(const std::string& instance, const std::string& templateName, const char* objectName) {
  basePlayer.play(instance, templateName, objectName == nullptr ? nullptr : learnObject(objectName));
}

void LessonBase::showBoard() { playOn("show_board_scale", "showBoard", "board"); }

void LessonBase::hideBoard() { playOn("hide_board_scale", "hideBoard", "board"); }

// The pieces are not shown here: they follow when "show_board_scale" ends.
void LessonBase::showControls() {
  controlsReported = false;
  tutor.show();
  showBoard();
  for (const ControlPair& pair : kControlPairs) {
    playOn(std::string("show_") + pair.firstInstance, pair.showTemplate, pair.first);
    playOn(std::string("show_") + pair.secondInstance, pair.showTemplate, pair.second);
  }
}

// Clicks are ended first, so that no pending pulse changes the stage while everything hides. The
// tutor's own hiding later leads to "completeHidedTask" through onTutorEvent.
void LessonBase::hideControls() {
  endControlClicks();
  tutor.hide();
  hideBoard();
  for (LessonPiece* piece : pieces) piece->hide();
  for (const ControlPair& pair : kControlPairs) {
    playOn(std::string("hide_") + pair.firstInstance, "hideElement", pair.first);
    playOn(std::string("hide_") + pair.secondInstance, "hideElement", pair.second);
  }
}

void LessonBase::showStageTitle() { basePlayer.play("showStage", "showStage"); }

// Two records: the first drives winValue for drawWin, and the end of the second plays the sound.
void LessonBase::showRight() {
  basePlayer.play("showRight", "showRight");
  basePlayer.play("showRightSound", "showRightSound");
}

// While endPanelOpen is set, the small next, repeat and back buttons still pulse, but the end of
// their pulse changes nothing.
void LessonBase::showEndTask() {
  basePlayer.play("show_end_task_bgr", "showEndTaskBgr");
  basePlayer.play("show_end_task_buttons", "showEndTaskButtons");
  endPanelOpen = true;
}

void LessonBase::hideEndTask() { basePlayer.play("hide_end_task", "hideEndTask"); }

void LessonBase::drawWin() {
  if (winValue == 0) return;
  *raysAngle += static_cast<float>(ofGetLastFrameTime()) * 30;
  // At 30 degrees a second a turn takes 12 seconds. The wrap keeps the angle small: 361 becomes 1.
  if (*raysAngle > 360) *raysAngle -= 360;
  ofxInteractiveObject* win = learnObject("win");
  ofxInteractiveObject* rays = learnObject("winRays");
  jumpScaleOf(win, winValue);
  jumpScaleOf(rays, winValue);
  if (rays != nullptr) {
    rays->setTargetRotation(0, 0, *raysAngle, true);
    rays->draw();
  }
  if (win != nullptr) win->draw();
}

void LessonBase::drawEndTask() {
  if (!endPanelOpen) return;
  fillScene(endPanelAlpha);
  // These parts are also in controls, so draw shows them too. They are drawn again after the fill,
  // which would otherwise darken them.
  for (const char* name : {"repeat_stage_big_btn", "repeat_stage_big_text", "next_stage_big_btn", "next_stage_big_text",
                           "exit_learn_task_big_btn", "exit_learn_task_big_text"}) {
    if (ofxInteractiveObject* object = learnObject(name)) object->draw();
  }
}

// The animation value serves as alpha for both the dark fill and the title. The label is set again
// on each drawn frame, so it follows a stage change.
void LessonBase::drawStageTitle() {
  if (stageTitleValue == 0) return;
  int alpha = static_cast<int>(stageTitleValue);
  fillScene(alpha);
  if (ofxInteractiveObject* title = learnObject("stage_big_text")) {
    title->setText(stageLabel(stage));
    ofColor colour = title->getColor();
    colour.a = static_cast<unsigned char>(ofClamp(static_cast<float>(alpha), 0, 255));
    title->setTargetColor(colour, true);
    title->draw();
  }
  ofSetColor(255);
  ofDisableAlphaBlending();
}

// The board and selectedPiece hold plain pointers to these pieces, so they must be cleared
// together with the deletion.
void LessonBase::clearPieces() {
  for (LessonPiece* piece : pieces) delete piece;
  pieces.clear();
  if (board) board->boardPieces.clear();
  selectedPiece = nullptr;
}

void LessonBase::showPieces() {
  for (LessonPiece* piece : pieces) piece->show();
}

void LessonBase::hidePieces() {
  for (LessonPiece* piece : pieces) piece->hide();
}

// Adds to the pieces already there, so call clearPieces first for a fresh position. Both colours
// together add 32 pieces.
void LessonBase::placeStartPosition(bool black, bool white) {
  struct Man {
    const char* name;
    int kind;
  };
  // Per colour: bishop, king, knight, pawn, queen, rook with their columns on
  // the back rank (pawns: every column of the pawn rank).
  auto placeColour = [&](bool isWhite) {
    const char* colour = isWhite ? "white" : "black";
    // Row 0 is the top of the board, so white's back rank is row 7 and its pawns stand on row 6.
    int backRow = isWhite ? 7 : 0;
    int pawnRow = isWhite ? 6 : 1;
    auto put = [&](const char* man, int kind, int column, int row) {
      // The pieces list owns the new piece; the board only borrows it.
      auto* piece = new LessonPiece(learnObject(std::string(colour) + man), scene, kind);
      pieces.push_back(piece);
      if (board) board->placePiece(piece, column, row);
    };
    int offset = isWhite ? 1 : 0;  // white codes are the even ones
    for (int column : {2, 5}) put("Bishop", kKindBlackBishop + offset, column, backRow);
    put("King", kKindBlackKing + offset, 4, backRow);
    for (int column : {1, 6}) put("Knight", kKindBlackKnight + offset, column, backRow);
    for (int column = 0; column < 8; ++column) put("Pawn", kKindBlackPawn + offset, column, pawnRow);
    put("Queen", kKindBlackQueen + offset, 3, backRow);
    for (int column : {0, 7}) put("Rook", kKindBlackRook + offset, column, backRow);
  };
  if (white) placeColour(true);
  if (black) placeColour(false);
}

// Stops each name until none of its records is left, as the same name may be playing more than
// once.
void LessonBase::stopScript(AnimationPlayer& player, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    while (player.isPlaying(name)) player.stop(name);
  }
}

void LessonBase::stopScript(AnimationPlayer& player, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    while (player.isPlaying(name)) player.stop(name);
  }
}

// Ends the pulses without their end events, so no button acts. The record named keep is spared,
// and the tutor's clicks end too.
void LessonBase::endControlClicks(const std::string& keep) {
  scene::endClickPulses(basePlayer.getAnimations(), [&keep](const Animation& record) {
    return record.name != keep && scene::isPulseOfTarget(record, "_click");
  });
  tutor.endClicks();
}

void LessonBase::raise(const std::string& text) {
  // The event passes its argument by mutable reference, so a listener gets this copy and not the
  // caller's string.
  std::string message = text;
  ofNotifyEvent(taskEvent, message);
}

// Repeat is scaled in either case, and beside it either exit or next. The pair not chosen keeps
// its scale, which setup made 0.
void LessonBase::scaleEndPanel(float v) {
  jumpScaleOf(learnObject("repeat_stage_big_btn"), v);
  jumpScaleOf(learnObject("repeat_stage_big_text"), v);
  const char* button = endPanelShowsExit ? "exit_learn_task_big_btn" : "next_stage_big_btn";
  const char* label = endPanelShowsExit ? "exit_learn_task_big_text" : "next_stage_big_text";
  jumpScaleOf(learnObject(button), v);
  jumpScaleOf(learnObject(label), v);
}

void LessonBase::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  float v = animation.seq.getValue();
  if ((nameContains(name, "_scale") || nameContains(name, "_click")) && animation.target != nullptr) {
    jumpScaleOf(animation.target, v);
  }
  if (name == "show_end_task_bgr" && endPanelOpen) endPanelAlpha = static_cast<int>(v * 255);
  if (name == "show_end_task_buttons" && endPanelOpen) {
    // Decided while the panel appears and kept while it hides: a tap on next has moved the stage
    // by then. With three stages, going from 1 to 2 would otherwise switch to the exit pair
    // halfway.
    endPanelShowsExit = stage == stageCount - 1;
    scaleEndPanel(v);
  }
  if (name == "hide_end_task" && endPanelOpen) {
    scaleEndPanel(v);
    // The minimum lets the fill only get lighter: from alpha 180 a value of 0.9 gives 229.5 and
    // stays at 180, while 0.5 gives 127.
    endPanelAlpha = static_cast<int>(std::min(v * 255, static_cast<float>(endPanelAlpha)));
  }
  if (name == "showStage") {
    stageTitleValue = v;
    // The big title is a control too and is drawn with the others every
    // frame: its alpha follows the animation down to 0 (drawStageTitle only
    // runs while the value is not 0 and would leave the last faint alpha).
    if (ofxInteractiveObject* title = learnObject("stage_big_text")) {
      ofColor colour = title->getColor();
      colour.a = static_cast<unsigned char>(ofClamp(v, 0, 255));
      title->setTargetColor(colour, true);
    }
  }
  if (name == "showRight") winValue = v;
}

// Turns finished animations into actions. The stage buttons share one order: end the other clicks,
// reset the old stage, move the index within 0 and stageCount - 1, then set up. On the last stage
// next would set up the same stage again.
void LessonBase::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "show_board_scale") {
    showPieces();
  } else if (name == "exit_learn_task_btn_click") {
    endControlClicks();
    resetStage(stage);
    if (board) board->clearMarks();
    raise(name);
  } else if (name == "next_stage_btn_click" && !endPanelOpen) {
    std::cout << name << std::endl;
    endControlClicks();
    resetStage(stage);
    stage = std::min(stage + 1, stageCount - 1);
    setupStage(stage, false);
  } else if (name == "repeat_stage_btn_click" && !endPanelOpen) {
    std::cout << name << std::endl;
    endControlClicks();
    resetStage(stage);
    setupStage(stage, false);
  } else if (name == "back_stage_btn_click" && !endPanelOpen) {
    std::cout << name << std::endl;
    endControlClicks();
    resetStage(stage);
    stage = std::max(stage - 1, 0);
    setupStage(stage, false);
  } else if (name == "show_end_task_bgr") {
    std::cout << name << std::endl << name << std::endl;
  } else if (name == "hide_end_task") {
    std::cout << name << std::endl;
    endPanelOpen = false;
    setupStage(stage, repeatRequested);
  } else if (name == "showRightSound") {
    playSound(scene, "right");
  }
}

// The end of the tutor's disappearance is passed on as "completeHidedTask". A repeat plays the
// remembered voice without storing it again, and then calls repeatTask, which is empty here and
// left to the lesson.
void LessonBase::onTutorEvent(std::string& text) {
  std::cout << "eventID = " << text << std::endl;
  if (text == "hidedRobot") {
    raise("completeHidedTask");
  } else if (text == "repeat_task_btn_click" && repeatVoice != nullptr) {
    replayVoice = repeatVoice;
    playVoice(repeatVoice, false);
    repeatTask();
  }
}

}  // namespace lessons
