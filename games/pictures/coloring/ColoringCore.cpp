/*
 * Carries the colouring game between its menu, strip and painting screens. Input seldom changes
 * the screen itself: it starts a named animation on the player, whose update and end callbacks do
 * the work, and setState() then resets what belonged to the old screen. setup() has to run before
 * begin(); until begin() has handed over the scene, update() runs only the options panel.
 * Per-screen flags, the screen serial and the list of leaving animations together keep a second
 * press from acting while a screen gives way.
 */
#include "games/pictures/coloring/ColoringCore.h"

#include <algorithm>
#include <cmath>

#include "games/pictures/coloring/ColoringScore.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofStringUtils.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::coloring {

namespace {

// Builds an object outside any scene layer: it is loaded and its resources created at once, and
// the caller owns it.
std::unique_ptr<ofxInteractiveObject> standalone(const std::string& path) {
  auto o = std::make_unique<ofxInteractiveObject>(path);
  o->loadResource();
  o->createResource();
  return o;
}

// The options panel's click on its close button.
const char* const kCloseClick = "btn_close_clicked_scale";
// The curtains that take a screen away (to the next one, or out of the game).
const char* const kLeavingSteps[] = {"showMoveFromOptions", "showChoosePaintingsFromMenu", "showMoveChooseToGame",
                                     "showMoveChooseToMain", "showChoosePaintingsFromGame", "showMoveFromGame",
                                     "exitToGamesMenu"};

}  // namespace

int64_t ColoringCore::now() { return static_cast<int64_t>(ofGetElapsedTimeMillis()); }

void ColoringCore::setAlpha(ofxInteractiveObject* o, int a, bool jump) {
  if (o != nullptr) o->setTargetColor(ofColor(255, 255, 255, a), jump);
}

// Subscribing here and not in setup() keeps one subscription per event, however often setup()
// runs.
ColoringCore::ColoringCore() {
  listeners_.push_back(player_.updateEvent.newListener(this, &ColoringCore::onAnimationUpdate));
  listeners_.push_back(player_.endEvent.newListener(this, &ColoringCore::onAnimationEnd));
  listeners_.push_back(options_.player.endEvent.newListener(this, &ColoringCore::onOptionsAnimationEnd));
  listeners_.push_back(tape_.pageChanged.newListener(this, &ColoringCore::onTapePageChanged));
  listeners_.push_back(tape_.imageClicked.newListener(this, &ColoringCore::onTapeImageClicked));
}

ColoringCore::~ColoringCore() = default;

void ColoringCore::setup() {
  options_.setup("Coloring");
  state_ = ColoringState::Menu;
  // Until begin() sets this again, update() runs just the options panel, and moves and drags are
  // ignored.
  loadedOnce_ = false;
  player_.load(std::string(kFolder) + "animations.xml");
  introDone_ = false;
  pendingSound_.clear();
  successTextX_ = 960;
  successTextY_ = 540;
  hintTimer_ = fireflyTimer_ = resultsTime_ = 0;
  mistakes_ = picturesDone_ = 0;
  resultsShown_ = false;
  indexMap_.reset();
  brushHidden_ = true;  // the brush layer is hidden once the scene is there
  paintName_.clear();
  progressBar_ = standalone(std::string(kFolder) + "objects/complete_full.xml");
  loadingColor_ = standalone(std::string(kFolder) + "objects/loading_color.xml");
  loadCircle_ = standalone(std::string(kFolder) + "objects/load_circle.xml");
  tape_.setup(std::string(kFolder) + "paintingImages", false);
  readPaintingList();
  progress_ = success_ = 0;
  regionCount_ = 0;
  current_ = nullptr;
  paintingActive_ = wrongShowing_ = ready_ = false;
  potPlaced_.fill(false);
}

void ColoringCore::begin(ofxInteractive& scene) {
  scene_ = &scene;
  background_ = scene.getLayer("background");
  painters_ = scene.getLayer("painters");
  sounds_ = scene.getLayer("sounds");
  buttons_ = scene.getLayer("buttons");
  cursor_ = scene.getLayer("cursor_layer");
  win_ = scene.getLayer("win_layer");
  firefly_ = scene.getLayer("firefly");
  numbers_ = scene.getLayer("numbers");
  swimming_ = scene.getLayer("swimming_firefly");
  menu_.attach(buttons_, background_);
  buildFireflies();
  if (cursor_ != nullptr) {
    // The cursor's objects jump to transparent, so none of them shows during the intro.
    for (ofxInteractiveObject* o : cursor_->getObjects()) o->setTargetColor(ofColor(255, 255, 255, 0), true);
  }

  loadedOnce_ = true;
  player_.play("showBackground", "showBackground", object(background_, "background1"));
  options_.showInitial();
  playSound("background");
  for (int i = 0; i < ColoringMenu::kItems; ++i) player_.play("show_button", "show_button", menu_.item(i));
}

void ColoringCore::update() {
  if (!loadedOnce_) {
    options_.update();
    return;
  }
  // The player goes first: its callbacks may change the state, and the code below then already
  // works on the new screen.
  player_.update();
  options_.update();
  // The labels are owned by the paint groups, so they are updated here.
  for (PaintGroup& g : paintGroups_) {
    for (auto& label : g.labels) label->update();
  }
  if (!introDone_) return;
  const int64_t t = now();
  if (state_ == ColoringState::Painting) {
    drift();
    if (!paintingActive_) setBrushHidden(true);
    // While the picture is not ready both timers are held at the present, so the waits for the
    // hint and the fireflies count from the moment it is.
    if (!ready_) hintTimer_ = fireflyTimer_ = t;
    updateHint(t);
    updateFireflies(t);
    // 0 means that no timer runs. Results shown at 12000 move the progress down at the first
    // update after 12500; clearing the time first makes that happen once.
    if (resultsTime_ != 0 && t - resultsTime_ > 500) {
      resultsTime_ = 0;
      player_.play("moveProgressDown", "moveProgressDown");
    }
    stepFireflies();
    // The button onwards waits for the completion sound to end. Once picturesDone_ has reached the
    // mode's series length, it is the button to the results, otherwise the one to the next
    // picture.
    if (!pendingSound_.empty()) {
      if (scene::soundFinished(scene::findObject(sounds_, pendingSound_))) {
        pendingSound_.clear();
        const bool last = picturesDone_ >= seriesLength(mode_);
        player_.play("show_button", "show_button", object(buttons_, last ? "btn_progress" : "btn_next"));
      }
    }
  }
  if (state_ == ColoringState::Choosing) tape_.update();
}

// ---- input -------------------------------------------------------------------

void ColoringCore::press(int x, int y, bool touch, int pointer) {
  // A screen on its way out takes no press, the options panel neither: the
  // first choice made on it is the one that acts.
  if (leaving()) return;
  // The panel does not tell here whether it took the press, so the running close clicks are
  // counted before and after: a rise, such as from 0 to 1, means that this press hit the close
  // button. The press is then used up, and the click is tied to this screen's serial.
  const std::size_t closeClicks = closeClicksPlaying();
  options_.mousePressed(x, y);
  if (closeClicksPlaying() > closeClicks) {
    closePressedOn_ = screenSerial_;
    return;
  }
  // The options panel above already takes presses during the intro; the game's own controls wait
  // for its end.
  if (!loadedOnce_ || !introDone_) return;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  switch (state_) {
    case ColoringState::Menu: {
      const ColoringMenu::Choice choice = menu_.hit(fx, fy);
      if (choice.button == nullptr) return;
      pictures_.clearDone();
      mode_ = choice.mode;
      player_.play("buttonClick", "buttonClick", choice.button);
      // Free mode goes to the strip to choose a picture; the other modes go straight to painting.
      if (mode_ == ColoringMode::Free) {
        player_.play("showChoosePaintingsFromMenu", "showChoosePaintingsFromMenu");
      } else {
        paintingActive_ = true;
        player_.play("showMoveFromOptions", "showMoveFromOptions");
        if (mode_ == ColoringMode::Easy) hintTimer_ = now();
      }
      return;
    }
    case ColoringState::Choosing: {
      for (const auto& [name, step] : {std::pair<const char*, int>{"btn_slide_left", -1}, {"btn_slide_right", 1}}) {
        ofxInteractiveObject* arrow = object(buttons_, name);
        // An arrow scaled to 0 is not on the screen and takes no press.
        if (arrow == nullptr || arrow->getTargetScale().x <= 0 || !arrow->hitTest(fx, fy)) continue;
        // The page slides away under a finger holding the strip: its press
        // taps nothing there.
        tape_.letGo();
        tape_.page += step;
        tape_.applyPage();
        player_.play("buttonClick", "buttonClick", arrow);
      }
      tape_.mousePressed(x, y, pointer);
      return;
    }
    case ColoringState::Painting:
      // A touch brings no pointer move before it: the brush goes to the
      // finger first, as a mouse's move would have taken it.
      if (touch) moveBrush(fx, fy);
      pressPainting(x, y);
      return;
  }
}

void ColoringCore::release(int x, int y, int pointer) {
  if (state_ != ColoringState::Choosing) return;
  // While the strip's screen gives way a lift taps no picture.
  if (leaving()) {
    // Only the pointer that holds the strip lets it go; another finger's lift changes nothing.
    if (tape_.heldBy(pointer)) tape_.letGo();
    return;
  }
  tape_.mouseReleased(x, y, pointer);
}

void ColoringCore::move(int x, int y) {
  if (!loadedOnce_) return;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // Sets a button to 1.2 under the pointer and back to 1 elsewhere. It therefore brings up a
  // hidden button as well, so a caller must leave out those that should stay hidden.
  auto hover = [&](ofxInteractiveObject* b) {
    if (b == nullptr) return;
    const float s = b->hitTest(fx, fy) ? 1.2f : 1.0f;
    b->setTargetScale(s, s, s);
  };
  switch (state_) {
    case ColoringState::Menu:
      menu_.hover(fx, fy);
      return;
    case ColoringState::Painting:
      if (paintingActive_) {
        moveBrush(fx, fy);
        for (const char* name : {"btn_next", "btn_progress"}) {
          ofxInteractiveObject* b = object(buttons_, name);
          // A target scale of 0 means hidden; without this test, moving the brush would make the
          // button appear before the picture is complete.
          if (b != nullptr && b->getTargetScale().x > 0) hover(b);
        }
      } else {
        hover(object(win_, "btn_repeat"));
        hover(object(win_, "btn_mainpage"));
      }
      return;
    case ColoringState::Choosing:
      tape_.mouseMoved(x, y);
      return;
  }
}

void ColoringCore::drag(int x, int y, int pointer) {
  if (!loadedOnce_) return;
  if (state_ == ColoringState::Choosing) tape_.mouseDragged(x, y, pointer);
  if (state_ == ColoringState::Painting) moveBrush(static_cast<float>(x), static_cast<float>(y));
}

bool ColoringCore::handlesExit() {
  switch (state_) {
    case ColoringState::Painting:
      finishPainting();
      return true;
    case ColoringState::Choosing:
      player_.play("showMoveChooseToMain", "showMoveChooseToMain");
      return true;
    case ColoringState::Menu:
      return false;
  }
  return false;
}

// ---- states and results --------------------------------------------------------

void ColoringCore::apply(ColoringEvent event, const std::string& animation) {
  setState(nextColoringState(state_, event), animation);
}

void ColoringCore::setState(ColoringState next, const std::string& animation) {
  // The old animations go before the new one is played; the other way round, the new one would be
  // wiped out with them.
  player_.getAnimations().clear();
  // What was under way on the screen that gives way ends here: a picture's
  // click, the options panel's close click (closePressedOn_ names an older
  // screen now), "exit" sent, the results' timer.
  ++screenSerial_;
  exitSent_ = false;
  tape_.cancelTap();
  resultsTime_ = 0;
  // The counters start again with every change of screen, so anything that needs the old totals
  // has to read them before this.
  progress_ = success_ = 0;
  state_ = next;
  picturesDone_ = mistakes_ = 0;
  resultsShown_ = ready_ = false;
  player_.play(animation, animation);
  send(next == ColoringState::Painting ? "show_pause" : "hide_pause");
}

// Leaves the painting screen in one or two steps. Free mode has no results and returns to the
// strip. In the other modes the first call shows the results and the next one, finding
// resultsShown_ set, goes on to the curtain.
void ColoringCore::finishPainting() {
  if (mode_ == ColoringMode::Free) {
    player_.play("showChoosePaintingsFromGame", "showChoosePaintingsFromGame");
    return;
  }
  if (resultsShown_) {
    player_.play("showMoveFromGame", "showMoveFromGame");
    return;
  }
  ofxInteractiveObject* next = object(buttons_, "btn_next");
  ofxInteractiveObject* progressButton = object(buttons_, "btn_progress");
  // Either button being up means that the picture is complete and already counted, so the branch
  // for unfinished pictures is passed over.
  const bool nextShown = next != nullptr && next->getTargetScale().x != 0;
  const bool progressShown = progressButton != nullptr && progressButton->getTargetScale().x != 0;
  if (!nextShown && !progressShown) {
    // A picture completed a moment ago (its "nice_" sound still plays) was
    // counted then; only a picture left unfinished counts here.
    if (pendingSound_.empty()) picturesDone_ += 1;
    pendingSound_.clear();
    showResults();
    return;
  }
  // Several animations of one name can run at once, as begin() starts one "show_button" per menu
  // item, so each name is stopped until none is left. One still running could scale up again the
  // button hidden below.
  for (const char* name : {"buttonClick", "show_button", "hide_button"}) {
    while (player_.isPlaying(name)) player_.stop(name);
  }
  ofxInteractiveObject* shown = nextShown ? next : progressButton;
  shown->setTargetScale(0, 0, 0);
  showResults();
}

void ColoringCore::showResults() {
  ready_ = false;
  successTextX_ = 960;
  successTextY_ = 540;
  // The score is worked out from picturesDone_, so a caller has to finish counting before it calls
  // this.
  success_ = seriesSuccess(success_, picturesDone_);
  resultsShown_ = true;
  // At least 1, because 0 stands for no timer: results shown at clock time 0 would otherwise never
  // move their progress down.
  resultsTime_ = std::max<int64_t>(now(), 1);
  setBrushHidden(true);
  player_.play("showCompletePaintingBackground", "showCompletePaintingBackground", object(win_, "win_background"));
  player_.play("showEndGameComponent", "showEndGameComponent", object(win_, rankObject(success_)));
  playSound("win");
  // The labels are not part of the win layer and would stay visible over the results, so they jump
  // to transparent.
  if (mode_ == ColoringMode::Normal || mode_ == ColoringMode::Hard) {
    for (PaintGroup& g : paintGroups_) {
      for (auto& label : g.labels) label->setTargetColor(ofColor(255, 255, 255, 0), true);
    }
  }
  send("hide_pause");
}

// Puts the results away at once. The layer's first object is hidden by its opacity and keeps its
// scale, the others are scaled to nothing, so the order of objects in the layer matters.
void ColoringCore::hideWinLayer() {
  if (win_ == nullptr) return;
  const std::vector<ofxInteractiveObject*>& objects = win_->getObjects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (i == 0) {
      objects[i]->setTargetColor(ofColor(255, 255, 255, 0), true);
    } else {
      objects[i]->setTargetScale(0, 0, 0, true);
    }
  }
}

// Fades out the arrow that would lead past an end. With 3 pages, page 0 shows only the right
// arrow, page 1 both and page 2 only the left; with one page or none, both are hidden.
void ColoringCore::onTapePageChanged(int& page) {
  const int n = tape_.pageCount;
  ofxInteractiveObject* left = object(buttons_, "btn_slide_left");
  ofxInteractiveObject* right = object(buttons_, "btn_slide_right");
  if (page == 0) setAlpha(left, 0, false);
  if (page >= n - 1) setAlpha(right, 0, false);
  if (page > 0) setAlpha(left, 255, false);
  if (page < n - 1) setAlpha(right, 255, false);
}

void ColoringCore::onOptionsAnimationEnd(Animation& animation) {
  if (!ofIsStringInString(animation.name, "_clicked_scale") || animation.target == nullptr) return;
  if (animation.target->getName() != "btn_close") return;
  // A close pressed on a screen that has given way since acts no more.
  if (closePressedOn_ != screenSerial_) return;
  // The serial starts at 0 and only rises, so -1 matches no screen and one press cannot act twice.
  closePressedOn_ = -1;
  // The menu leaves with its own curtain; the other screens send "exit" and leave the next step to
  // whoever receives it.
  if (state_ == ColoringState::Menu) {
    player_.play("exitToGamesMenu", "exitToGamesMenu");
  } else {
    send("exit");
  }
}

std::size_t ColoringCore::closeClicksPlaying() const {
  const std::vector<Animation>& running = options_.player.getAnimations();
  return static_cast<std::size_t>(
      std::count_if(running.begin(), running.end(), [](const Animation& a) { return a.name == kCloseClick; }));
}

// Both conditions are needed: a click begun on an earlier screen may still be playing, and it must
// not block the new one.
bool ColoringCore::closing() const {
  return closePressedOn_ == screenSerial_ && options_.player.isPlaying(kCloseClick);
}

// Checked before a press or a lift may act. A new animation that takes a screen away has to be
// added to kLeavingSteps, otherwise presses would still get through while it plays.
bool ColoringCore::leaving() const {
  if (exitSent_ || closing() || (state_ == ColoringState::Choosing && tape_.tapRunning())) return true;
  for (const char* step : kLeavingSteps) {
    if (player_.isPlaying(step)) return true;
  }
  return false;
}

void ColoringCore::send(const std::string& message) {
  // Set before the message goes out, so that a listener called during the send already finds
  // leaving() true. setState() clears it again.
  if (message == "exit") exitSent_ = true;
  messagesSent_.push_back(message);
  ofSendMessage(message);
}

void ColoringCore::playSound(const std::string& name) {
  // The name is recorded even if the scene has no such sound; then nothing is played.
  soundsPlayed_.push_back(name);
  if (ofxInteractiveObject* sound = object(sounds_, name)) sound->play();
}

ofxInteractiveObject* ColoringCore::object(ofxInteractiveLayer* layer, const std::string& name) const {
  return scene::getObject(layer, name);
}

ofxInteractiveLayer* ColoringCore::pictureLayer() const {
  if (scene_ == nullptr || current_ == nullptr) return nullptr;
  // A picture's layer carries the picture's own name.
  return scene_->getLayer(current_->name);
}

ofxInteractiveObject* ColoringCore::background3() const { return object(background_, "background_3"); }

bool ColoringCore::animating() const {
  return !player_.getAnimations().empty() || !options_.player.getAnimations().empty();
}

bool ColoringCore::moving() const {
  if (animating()) return true;
  if (state_ == ColoringState::Choosing && tape_.moving()) return true;
  if (state_ == ColoringState::Painting && introDone_) return true;  // pots drift, fireflies rise
  return false;
}

// Not the opposite of moving(): a picture always counts as moving once the intro is over, because
// of its pots and fireflies, yet it can be at rest for a tap.
bool ColoringCore::atRest() const {
  if (!introDone_) return false;
  for (const Animation& a : player_.getAnimations()) {
    // These two animations do not hold up a tap; any other one running means the screen is still
    // busy.
    if (a.name != "showPaintingElement" && a.name != "hidePaintingElement") return false;
  }
  switch (state_) {
    case ColoringState::Menu:
      return options_.isActive();
    case ColoringState::Choosing:
      return options_.isActive() && !tape_.moving();
    case ColoringState::Painting:
      // While painting, the options panel is not asked; a wrong choice being shown, a completion
      // sound or the results' timer keeps the screen busy.
      return !wrongShowing_ && pendingSound_.empty() && resultsTime_ == 0;
  }
  return false;
}

}  // namespace pictures::coloring
