/*
 * Runs the puzzle game's screens: menu, adding pictures, and play. Nearly all control passes
 * through named animations: a tap starts a click run, and onAnimationEnd() acts on the name of the
 * run that ended, often by starting the next one. The names are therefore part of the logic and
 * must match between the start and the end handler. screen_ says where the game is and changes
 * through moveTo(), while phase_ tells whether that screen takes taps yet. Pointers go to the
 * board, the carousel and the tap handlers, depending on both. begin() must come before update()
 * has any effect.
 */
#include "games/pictures/puzzles/PuzzlesCore.h"

#include <cmath>

#include "games/pictures/puzzles/CarouselManager.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofxFTGLFont.h"
#include "scene/AnimationNameRules.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::puzzles {

const char* const PuzzlesCore::kAnimations = "Puzzles/animations.xml";
const char* const PuzzlesCore::kTemplates[] = {
    "showBackgroundMainMenu",  "showPlay",
    "hidePlay",                "showImagesTape",
    "showLeftArrowButton",     "hideLeftArrowButton",
    "showHintButton",          "hideHintButton",
    "showExitGamePuzzleButton", "hideExitGamePuzzleButton",
    "soundShowExitGamePuzzleButton", "showRightArrowButton",
    "hideRightArrowButton",    "showExit",
    "hideExit",                "showSound",
    "hideSound",               "showAddImage",
    "hideAddImageButton",      "selectvEasyLevel",
    "clickButton",             "soundShowHintButton",
    "soundShowSound",          "soundShowPlay",
    "soundShowExit",           "soundShowAddImage",
    "soundShowvEasySelectButton", "showSoundLeftArrowButton",
    "showSoundRightArrowButton", "hideButtonDelete",
    "showLogo",                "hideLogo",
};

namespace {
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

PuzzlesCore::PuzzlesCore() : carousel_(CarouselManager::getInstance()) {
  listeners_.push_back(board_.completed.newListener([this] { onPuzzleCompleted(); }));
  listeners_.push_back(board_.pieceAttached.newListener([this] { onPieceAttached(); }));
  // The carousel is a shared instance and not a member, so this subscription has to be dropped in
  // end().
  listeners_.push_back(
      carousel_.deleteRequested.newListener([this](std::wstring& name) { onDeleteRequested(name); }));
  animationListeners_.push_back(animations_.updateEvent.newListener(
      [](Animation& record) { scene::applyNameRules(record, record.seq.getValue()); }));
  animationListeners_.push_back(
      animations_.endEvent.newListener([this](Animation& ended) { onAnimationEnd(ended); }));
}

PuzzlesCore::~PuzzlesCore() { end(); }

// May run twice, once from the owner and again from the destructor; the second call finds the
// lists empty and the font gone.
void PuzzlesCore::end() {
  carousel_.clearTiles();
  listeners_.clear();
  refusalFont_.reset();  // while the screen's GL context stands
}

void PuzzlesCore::loadTemplates() {
  // Read once up front, so that starting an animation during play copies a sequence instead of
  // reading the file.
  for (const char* name : kTemplates) templates_[name].loadFromXml(kAnimations, name);
}

void PuzzlesCore::begin(ofxInteractive& scene, const std::string& workFolder) {
  scene_ = &scene;
  workFolder_ = workFolder;
  // The carousel may still hold tiles from an earlier use, so it is emptied before it gets this
  // folder and scene.
  carousel_.clearTiles();
  carousel_.init(store::folder(workFolder), &scene);
  carousel_.setRect(ofRectangle(162, 60, 1594, 405));
  carousel_.setTileLayout(155, 70);
  refusalFont_ = std::make_unique<ofxFTGLFont>();
  refusalFont_->load(CarouselManager::kFontFile, 26, true, true);
  showMainMenuFirstTime();
}

// Callers have to be ready for null: before begin() there is no scene to look in.
ofxInteractiveObject* PuzzlesCore::object(const std::string& layer, const std::string& name) const {
  return scene_ != nullptr ? scene_->getObject(layer, name) : nullptr;
}

void PuzzlesCore::play(const std::string& sound) {
  if (ofxInteractiveObject* o = object("sounds", sound)) o->play();
}

bool PuzzlesCore::moveTo(PuzzlesScreen next) {
  // Callers must look at the result: on a refusal screen_ stays as it was, and nothing that
  // belongs to the next screen should be started.
  if (!puzzlesScreens().allows(screen_, next)) {
    ofLogWarning("Puzzles") << "no way from " << puzzlesScreens().name(screen_) << " to "
                            << puzzlesScreens().name(next);
    return false;
  }
  screen_ = next;
  return true;
}

// ---- running animations ------------------------------------------------------

void PuzzlesCore::start(const std::string& name, const std::string& templateName, ofxInteractiveObject* target) {
  auto it = templates_.find(templateName);
  // A template the file lacks (or never read) has no keyframes: its run ends
  // at its first update, so whatever waits for it goes on.
  const AnimationSeq seq = it != templates_.end() ? it->second : AnimationSeq();
  animations_.add(name, seq, target);
}

void PuzzlesCore::startClick(const std::string& templateName) {
  // The sound does not play here but when the run ends, so the template's length is the delay
  // before the click is heard.
  start("sound_show_button_click", templateName, object("sounds", "click"));
}

bool PuzzlesCore::isAnimationRunning(const std::string& name, bool containsName) const {
  return animations_.isPlaying(name, containsName);
}

void PuzzlesCore::turnRays() {
  ofxInteractiveObject* rays = object("game", "rays_win");
  // The rays turn while they show; hidden, they keep still so that a still
  // game draws nothing.
  if (rays == nullptr || rays->getScale().x <= 0) return;
  const float fps = ofGetFrameRate();
  if (!(fps > 0)) return;
  const ofVec3f r = rays->getTargetRotation();
  // The step grows as the rate falls: 0.5 per update at 60 frames a second, 1 at 30, so the rays
  // turn by 30 a second at either rate.
  rays->setTargetRotation(r.x, r.y, r.z + 0.5f * 60.0f / fps, true);
}

void PuzzlesCore::updateAnimations() {
  if (screen_ == PuzzlesScreen::Game) turnRays();
  // Closes a fifth of the gap per update, so it nears the target without reaching it; moving()
  // allows for that with a tolerance.
  deleteDialogAlpha_ += (deleteDialogTarget_ - deleteDialogAlpha_) * 0.2f;
  animations_.update();
}

void PuzzlesCore::onAnimationEnd(const Animation& ended) {
  // Copied before anything else, because start() below adds runs to animations_, and a reference
  // into a list that grows may not survive.
  const std::string name = ended.name;
  ofxInteractiveObject* target = ended.target;
  // Screen and phase are taken once at entry. A branch that changes them, such as showMainMenu(),
  // thus cannot make a later branch of the same call fire.
  const bool inGame = screen_ == PuzzlesScreen::Game, inAdd = screen_ == PuzzlesScreen::AddImage;
  const bool transition = phase_ == PuzzlesPhase::Transition;
  if (name == "select_veasy_level_opacity") carousel_.selectFirstTile();
  if (name == "menu_add_scale") phase_ = PuzzlesPhase::Ready;
  if (name == "add_del_button_hide_scale" && inAdd) showMainMenu();
  if (name == "sound_show_button_click" && target != nullptr) target->play();
  if (name == "show_images_tape") carousel_.show(true);
  if (name == "button_exit_game_scale") leaveGame();
  if (name == "onSelectedAddImageFileName" && !chosenPath_.empty()) loadPreview();
  // The add screen's row comes under the crop window when "Drop" has come
  // in, and the screen takes taps when ">" has come in, but only with the row
  // in place: on slow frames both ends fall into one update, ">" first.
  if (name == "add_button_del_image_scale" && inAdd && transition) {
    carousel_.setRect(ofRectangle(162, 595, 1594, 405));
    carousel_.setTileLayout(155, 605);
    carousel_.setTilesVisible(true);
    carousel_.show(true);
    if (!isAnimationRunning("add_right_arrow_button_scale")) takeTapsInAddMode();
  }
  if (name == "add_right_arrow_button_scale" && inAdd && transition &&
      !isAnimationRunning("add_button_del_image_scale")) {
    takeTapsInAddMode();
  }
  // The same run hides the menu for both ways out of it. moveTo() has already set the new screen,
  // which tells this branch from the one that starts the game.
  if (name == "menu_sound_on_button_hide_scale" && inAdd && transition) showAddMode();
  if (name == "no_del_menu_button_scale") closeDeleteDialog(false);
  if (name == "yes_del_menu_button_scale") closeDeleteDialog(true);
  if (name == "menu_sound_on_button_hide_scale" && inGame && transition) {
    if (ofxInteractiveObject* background = object("game", "background")) {
      background->setTargetColor(ofColor(255, 255, 255, 255));
    }
    play("showPuzzles");
    board_.show();
    board_.start();
    start("game_button_hint_scale", "showHintButton", object("game", "button_hint"));
    startClick("soundShowHintButton");
  }
  // The game's way in ends here: the hint button's arrival opens the screen to taps, whether or
  // not the pieces have landed.
  if (name == "game_button_hint_scale" && inGame && transition) phase_ = PuzzlesPhase::Ready;
  // The win sequence is a chain of ends: the logo has come in, rays and logo are hidden, and only
  // when the logo is gone does the exit button appear with its sound.
  if (name == "win_like_logo_scale" && inGame) {
    start("hide_win_rays_scale", "hideLogo", object("game", "rays_win"));
    start("hide_win_like_logo_scale", "hideLogo", object("game", "like_logo"));
  }
  if (name == "hide_win_like_logo_scale" && inGame) {
    start("show_exit_game_button_scale", "showExitGamePuzzleButton", object("game", "button_exit_puzzle"));
    startClick("soundShowExitGamePuzzleButton");
  }
  if (name == "hide_button_game_exit_scale" && inGame) showMainMenu();
  if (name == "menu_sound_scale") {
    if (ofxInteractiveObject* off = object("main_menu", "sound_off")) {
      const float s = soundEnabled_ ? 0.0f : 1.0f;
      off->setTargetScale(s, s, s);
    }
  }
  // This is where a tapped button takes effect, after its click has played out. A tap on "play"
  // runs "play_menu_button_scale" and then arrives here as "play". The delete answers match too,
  // but buttonAction() has no branch for them.
  if (contains(name, "_menu_button_scale") && target != nullptr) buttonAction(target->getName());
}

void PuzzlesCore::buttonAction(const std::string& button) {
  // The screen and the question are checked again, because both may have changed between the tap
  // and the end of its click.
  const bool inAdd = screen_ == PuzzlesScreen::AddImage;
  if (button == "button_add_image" && inAdd && dialogClosed()) {
    openDialog();
  } else if (button == "button_add_image" && screen_ == PuzzlesScreen::Menu) {
    lastAddedName_.clear();
    if (moveTo(PuzzlesScreen::AddImage)) hideMainMenu();
  }
  if (button == "button_save_image" && inAdd && dialogClosed()) saveImage();
  if (button == "button_del_image" && inAdd && dialogClosed()) dropPreview();
  if (button == "button_exit" && inAdd && dialogClosed()) hideAddMode();
  if (button == "button_left_arrow" && dialogClosed()) carousel_.scrollPrevious();
  if (button == "button_right_arrow" && dialogClosed()) carousel_.scrollNext();
  if (button == "exit") {
    // Set before the message goes out, so that leaving() already refuses further taps while the
    // message is being handled.
    exitSent_ = true;
    ofSendMessage("exit");
  }
  if (button == "sound_on") {
    if (ofxInteractiveObject* off = object("main_menu", "sound_off")) {
      const float s = soundEnabled_ ? 0.0f : 1.0f;
      off->setTargetScale(s, s, s);
    }
  }
  // The length test must stay the same as in leaving(); otherwise a click on play could block
  // other taps without leading anywhere.
  if (button == "play" && screen_ == PuzzlesScreen::Menu && carousel_.selectedFileName.size() > 2) {
    // The puzzle is set up first: when startGame() fails, the screen is still the menu and nothing
    // has been hidden.
    if (startGame() && moveTo(PuzzlesScreen::Game)) {
      lastAddedName_.clear();
      hideMainMenu();
    }
  }
}

// ---- frames and pointers -----------------------------------------------------

void PuzzlesCore::update() {
  if (scene_ == nullptr) return;
  takeChosenPath();
  // Goes before the board, so a game started by an animation that ends here gets its first board
  // update in the same call.
  updateAnimations();
  carousel_.update();
  if (screen_ == PuzzlesScreen::Game) board_.update();
  updatePreview();
  // Copied last, so that during the next update it still holds the touches as they were at this
  // one.
  previousTouches_ = touches_;
}

void PuzzlesCore::pointerDown(int x, int y, int id) {
  if (screen_ == PuzzlesScreen::Loading) return;
  touches_[id] = ofVec2f(x, y);
  pressedAt_[id] = ofVec2f(x, y);
  const ofRectangle& box = store::kPreviewBox;
  // The latest finger pressed in the box takes over the drag. The edges do not count: whole pixels
  // from 680 to 1240 across and 22 to 582 down do.
  if (x > box.x && x < box.getRight() && y > box.y && y < box.getBottom()) dragTouchId_ = id;
  if (screen_ == PuzzlesScreen::Game) board_.touchDown(x, y, id);
  // A screen on its way out takes no press on its row or a remove button.
  if (leaving()) return;
  if (phase_ == PuzzlesPhase::Ready && screen_ != PuzzlesScreen::Game && dialogClosed()) {
    carousel_.mousePressed(x, y, 7, id);
  }
  carousel_.pressRemoveButtons(static_cast<float>(x), static_cast<float>(y));
}

void PuzzlesCore::pointerMoved(int x, int y, int id) {
  if (screen_ == PuzzlesScreen::Loading) return;
  if (phase_ == PuzzlesPhase::Ready && screen_ != PuzzlesScreen::Game && dialogClosed()) {
    carousel_.mouseDragged(x, y, 7, id);
  }
  if (screen_ == PuzzlesScreen::Game) board_.touchMoved(x, y, id);
  touches_[id] = ofVec2f(x, y);
}

void PuzzlesCore::pointerUp(int x, int y, int id) {
  if (screen_ == PuzzlesScreen::Loading) return;
  if (screen_ == PuzzlesScreen::Game) board_.touchUp(x, y, id);
  const auto pressed = pressedAt_.find(id);
  // A pointer whose press this screen did not take taps nothing.
  if (phase_ == PuzzlesPhase::Ready && pressed != pressedAt_.end() && !leaving()) {
    onTap(ofVec2f(x, y), pressed->second);
  }
  if (carousel_.heldBy(id)) {
    // The row taps only where it still takes pointers; elsewhere it lets go.
    if (phase_ == PuzzlesPhase::Ready && screen_ != PuzzlesScreen::Game && dialogClosed() && !leaving()) {
      carousel_.mouseReleased(x, y, 7, id);
    } else {
      carousel_.letGo();
    }
  }
  touches_.erase(id);
  if (pressed != pressedAt_.end()) pressedAt_.erase(pressed);
  if (dragTouchId_ == id) dragTouchId_ = -1;
}

// Clears the same records as pointerUp() but judges no tap, so the release that may still follow
// finds no press and triggers nothing.
void PuzzlesCore::letGo(int id) {
  board_.letGo(id);
  touches_.erase(id);
  pressedAt_.erase(id);
  if (carousel_.heldBy(id)) carousel_.letGo();
  if (dragTouchId_ == id) dragTouchId_ = -1;
}

bool PuzzlesCore::handlesExit() {
  // False leaves the exit to the caller; only a running game turns it into a way back to the menu.
  if (screen_ != PuzzlesScreen::Game) return false;
  leaveGame();
  return true;
}

// ---- taps --------------------------------------------------------------------

void PuzzlesCore::clickObject(ofxInteractiveObject& o) { start(o.getName() + "_menu_button_scale", "clickButton", &o); }

void PuzzlesCore::onTap(const ofVec2f& at, const ofVec2f& pressed) {
  if (scene_ == nullptr) return;
  switch (screen_) {
    case PuzzlesScreen::Game:
      tapInGame(at, pressed);
      break;
    case PuzzlesScreen::AddImage:
      tapInAddImage(at, pressed);
      break;
    case PuzzlesScreen::Menu:
      tapInMenu(at, pressed);
      break;
    case PuzzlesScreen::Loading:
      break;
  }
}

namespace {
// A tap made on the object: pressed there and released there.
bool tappedOn(ofxInteractiveObject& o, const ofVec2f& at, const ofVec2f& pressed) {
  // Both points are tested against where the object is at the release, so one that has moved away
  // from under the press takes no tap.
  return o.hitTest(at.x, at.y) && o.hitTest(pressed.x, pressed.y);
}
}  // namespace

void PuzzlesCore::tapInGame(const ofVec2f& at, const ofVec2f& pressed) {
  ofxInteractiveObject* exit = object("game", "button_exit_puzzle");
  // The exact 1 means fully grown: a button that is hidden or still changing size takes no tap.
  // Its run has a name of its own, whose end calls leaveGame() directly instead of going through
  // buttonAction().
  if (exit != nullptr && tappedOn(*exit, at, pressed) && exit->getScale().x == 1) {
    play("click");
    start("button_exit_game_scale", "clickButton", exit);
  }
  ofxInteractiveObject* hint = object("game", "button_hint");
  if (hint != nullptr) {
    const ofVec2f size = hint->getSize();
    // The tap area reaches 17 px past the button at the sides and 5 px above and below. A button
    // of 100 x 80 at (50, 40) answers between x 33 and 167 and between y 35 and 125.
    const ofRectangle area(hint->getPosition().x - 17, hint->getPosition().y - 5, size.x + 34, size.y + 10);
    auto inside = [&](const ofVec2f& p) {
      return p.x > area.x && p.x < area.getRight() && p.y > area.y && p.y < area.getBottom();
    };
    if (inside(at) && inside(pressed)) {
      play("click");
      clickObject(*hint);
      board_.toggleHint();
    }
  }
}

void PuzzlesCore::tapInAddImage(const ofVec2f& at, const ofVec2f& pressed) {
  ofxInteractiveLayer* layer = scene_->getLayer("add");
  if (layer == nullptr) return;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    if (!tappedOn(*o, at, pressed)) continue;
    const std::string name = o->getName();
    const bool answer = name == "yes_del" || name == "no_del";
    // While the question stands only its answers take taps, once fully in.
    if (answer != !dialogClosed()) continue;
    // A target other than 1 means the question is already on its way out, though its buttons may
    // still be visible.
    if (answer && (deleteDialogTarget_ != 1 || o->getScale().x != 1)) continue;
    if (!answer && o->getType() != RESOURCE_OPACITY_BUTTON) continue;
    // A second tap during the click is dropped, so one button cannot act twice for a double tap.
    if (isAnimationRunning(name + "_menu_button_scale")) continue;
    play("click");
    clickObject(*o);
    // The first control that takes the screen away is the one that acts.
    if (leaving()) return;
  }
}

void PuzzlesCore::tapInMenu(const ofVec2f& at, const ofVec2f& pressed) {
  ofxInteractiveLayer* layer = scene_->getLayer("main_menu");
  if (layer == nullptr) return;
  // Gathered first because the level is a selector's position among the selectors alone, in the
  // layer's order: the third one sets level_ to 2, whatever lies between them. Reordering them in
  // the scene changes the levels.
  std::vector<ofxInteractiveObject*> selectors;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    if (contains(o->getName(), "level_selector")) selectors.push_back(o);
  }
  for (ofxInteractiveObject* o : layer->getObjects()) {
    const std::string name = o->getName();
    const bool button = o->getType() == RESOURCE_OPACITY_BUTTON;
    if (!button && !contains(name, "level_selector")) continue;
    if (!tappedOn(*o, at, pressed)) continue;
    if (!button) {
      // An opacity of 255 marks the chosen level, so tapping it again makes no sound.
      if (o->getTargetColor().a != 255) play("click");
      for (size_t i = 0; i < selectors.size(); ++i) {
        selectors[i]->setTargetColor(ofColor(255, 255, 255, selectors[i] == o ? 255 : 0));
        if (selectors[i] == o) level_ = static_cast<int>(i);
      }
      continue;
    }
    if (isAnimationRunning(name + "_menu_button_scale")) continue;
    if (name == "sound_on") {
      // The sound switches at once, not at the end of the click, so switching off is silent and
      // switching on is heard. The crossed icon follows later, in buttonAction().
      soundEnabled_ = !soundEnabled_;
      scene_->setSoundEnabled(soundEnabled_);
      if (soundEnabled_) play("click");
    } else {
      play("click");
    }
    clickObject(*o);
    if (leaving()) return;
  }
}

// Covers the time between a tap and the end of its click, when screen_ and phase_ still look
// unchanged. A new button that takes the screen away needs its run's name in this list, or a
// second tap could start another way out meanwhile.
bool PuzzlesCore::leaving() const {
  if (exitSent_) return true;
  for (const Animation& a : animations_.getAnimations()) {
    const std::string& n = a.name;
    if (n == "exit_menu_button_scale" || n == "button_add_image_menu_button_scale" ||
        n == "button_exit_menu_button_scale" || n == "yes_del_menu_button_scale" || n == "no_del_menu_button_scale" ||
        n == "button_exit_game_scale") {
      return true;
    }
    // Play leaves only with a picture to play.
    if (n == "play_menu_button_scale" && carousel_.selectedFileName.size() > 2) return true;
  }
  return false;
}

// Removes clicks that are still running without raising their end event, so the buttons behind
// them never act.
void PuzzlesCore::dropClicks() {
  std::vector<Animation>& running = animations_.getAnimations();
  for (auto it = running.begin(); it != running.end();) {
    if (!contains(it->name, "_menu_button_scale") && it->name != "button_exit_game_scale") {
      ++it;
      continue;
    }
    // A click cut off midway would leave its button at an odd size, and tests for a scale of
    // exactly 1 would then refuse it.
    if (it->target != nullptr) it->target->setTargetScale(1, 1, 1, true);
    it = running.erase(it);
  }
}

// ---- rest --------------------------------------------------------------------

bool PuzzlesCore::moving() const {
  if (!animations_.getAnimations().empty()) return true;
  // Eased values only approach their targets, so a small gap counts as arrived. From 0 to 1 at a
  // fifth per update the gap falls below 0.002 after 28 updates.
  if (std::fabs(deleteDialogAlpha_ - deleteDialogTarget_) > 0.002f) return true;
  if (std::fabs(previewAlpha_ - previewAlphaTarget_) > 0.5f || dragTouchId_ != -1) return true;
  if (std::fabs(refusalAlpha_ - refusalAlphaTarget_) > 0.5f) return true;
  if (!carousel_.isAtRest()) return true;
  if (screen_ == PuzzlesScreen::Game) {
    if (board_.moving()) return true;
    if (const ofxInteractiveObject* rays = scene_ ? scene_->findObject("game", "rays_win") : nullptr) {
      // Visible rays turn without end, so the game is not at rest until they are hidden.
      if (rays->getScale().x > 0) return true;
    }
  }
  return false;
}

// Stillness alone is not enough: between two steps of a transition nothing may be moving although
// the screen is not yet ready.
bool PuzzlesCore::atRest() const { return phase_ == PuzzlesPhase::Ready && !moving(); }

}  // namespace pictures::puzzles
