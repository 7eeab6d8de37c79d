/*
 * Switches one window between the main menu, a single running effect and a separate laboratory
 * program, and passes the loop's calls and the input on to them. setup() only clears state; the
 * first update() runs setupApp(), and until then key presses, mouse presses and drags are dropped.
 * A menu button's name goes through the effect list and the factory to become currentEffect.
 * Closing is a request, set by Escape or the "exit" message and carried out later in updateApp().
 * Touches reach the tracker at once and also wait in touchesDown for the next update.
 */
#include "app/KorvaniApp.h"

#include "scene/ofxInteractive.h"

#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofDataPath.h"
#include "ofFilePath.h"
#include "ofLog.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "ofxFTGLFont.h"
#include "platform/folders/WorkFolder.h"
#include "platform/process/ProcessList.h"
#include "platform/touch/MyTouchEngine.h"
#include "platform/x11/DisplayControl.h"
#include "platform/x11/ProcessWindow.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

const char* const kVersionText = "v 1.3.3";

namespace {
const int kEscape = 27;
const uint64_t kLabShrinkDelayMs = 1500;
}  // namespace

KorvaniApp::KorvaniApp(EffectFactory& factory) : factory_(factory) {
  // Ending at once, nothing torn down: threads may still run. A display
  // mode changed at start-up goes back in ofEndProcess, as on every end.
  endProcess = [](int code) { ofEndProcess(code); };
  // The global is read at each call, so an engine made after this constructor is still reached.
  forgetTouches = [] {
    if (touchEngine) touchEngine->forgetTouches();
  };
}

KorvaniApp::~KorvaniApp() = default;

void KorvaniApp::setup() {
  currentEffect.reset();
  setupDone = false;
  ofSetWindowTitle("Korvani");
  tesmira::MemoryReturn::setUp();
  createWorkFolder();
  labShownTime = 0;
}

void KorvaniApp::setupApp() {
  int sw = ofGetScreenWidth(), sh = ofGetScreenHeight();
  ofSetWindowPosition(0, 0);
  // windowResized() and watchLab() set this same size again; change all three together.
  ofSetWindowShape(sw + 1, sh + 1);
  if (ofAppGlutWindow* window = ofGetWindowPtr()) makeBorderless(window->getX11Display(), window->getX11Window());
  ofBackground(0, 0, 0, 255);
  subscribeTouchEvents();
  keepDisplayAwake();
  effects.defaultEffect = 0;
  effects.load(ofToDataPath(effectListPath));
  if (makeMenu) menu = makeMenu();
  if (menu) menuListener_ = menu->buttonEvent.newListener(this, &KorvaniApp::onMenuEvent);
  ofSetVerticalSync(true);
  // Escape belongs to keyPressed(), which closes a running effect first and ends the process only
  // from the menu.
  ofSetEscapeQuitsApp(false);
  closeRequested = false;
  versionFont_.reset(new ofxFTGLFont());
  versionFont_->loadFont("GUI/HelveticaNeueCyr-Bold.otf", 16, true, false, false, 0, 72);
  heldButtons.clear();
  leftButtons.clear();
}

void KorvaniApp::update() {
  if (!setupDone) {
    setupApp();
    setupDone = true;
  }
  updateApp();
}

// Runs on each update while the laboratory is started: finds its window, shrinks ours behind it,
// and brings ours back once the program ends, even if its window was never found.
void KorvaniApp::watchLab() {
  if (!labWindow) {
    // The window of the program we started, found by its process id.
    labWindow = findProcessWindow(static_cast<uint32_t>(labProcess.pid()));
    if (labWindow) labShownTime = ofGetElapsedTimeMillis();
  }
  // A labShownTime of 0 means no shrink is pending, so the window shrinks once per launch. With
  // the window found at 10000 ms, that is the first update after 11500 ms.
  if (labShownTime != 0 && ofGetElapsedTimeMillis() - labShownTime > kLabShrinkDelayMs) {
    labShownTime = 0;
    ofSetWindowShape(1, 1);
    if (menu) menu->setLabLoading(false);
  }
  if (!labProcess.isRunning()) {
    ofSetWindowShape(ofGetScreenWidth() + 1, ofGetScreenHeight() + 1);
    ofShowWindow();
    std::cout << "LAB EXIT!" << std::endl;
    labProcess.reset();
    // With this at 0, updateApp() goes on with its normal work in the same update instead of
    // returning early.
    labWindow = 0;
    labShownTime = 0;
    ofRaiseWindow();
    if (menu) menu->show();
  }
}

void KorvaniApp::dropEffect() {
  if (!currentEffect) return;
  // Copied because the effect that holds the name is gone by the time it is printed.
  const std::string type = currentEffect->getName();
  currentEffect.reset();
  tesmira::MemoryReturn::trim();
  std::cout << "Effect closed: " << type << std::endl;
}

void KorvaniApp::closeEffect() {
  // Cleared before the check, so a request made with no effect running does not linger and close
  // the next one.
  closeRequested = false;
  if (!currentEffect) return;
  dropEffect();
  leaveHeldPointersBehind();
  if (menu) menu->show();
  ofSendMessage("hide_pause");
}

void KorvaniApp::leaveHeldPointersBehind() {
  // For example, button 0 still down when a game starts moves from heldButtons to leftButtons;
  // mouseDragged() then ignores it, and mouseReleased() swallows its release and forgets it.
  leftButtons.insert(heldButtons.begin(), heldButtons.end());
  heldButtons.clear();
  // The tracker raises nothing for ids it does not know, so the fingers'
  // later moves and lifts reach no one, and the next game finds no blob.
  tracker.forgetAll();
  // The bridge no longer counts them as down: with one of them still there,
  // no other finger would act as the mouse on the next screen, and one whose
  // lift the system lost would keep every later finger from it for good.
  if (forgetTouches) forgetTouches();
  // Touches that went down on the screen that has gone are not handed on
  // as presses.
  touchesDown.clear();
}

void KorvaniApp::updateApp() {
  if (labProcess.started()) {
    watchLab();
    // Once the laboratory's window is up, nothing of ours updates; until then the menu keeps
    // running.
    if (labWindow) return;
  }
  // Effects are deleted here, before this update's work, and not inside the key or message handler
  // that asked, where the effect's own code may still be on the call stack.
  if (closeRequested) closeEffect();
  memoryReturn_.update(ofxInteractive::loadingCount());
  // Hidden behind a running game the menu shows nothing and takes no input:
  // it rests until the game closes.
  if (menu && !currentEffect) menu->update();
  if (currentEffect) {
    currentEffect->updateInteraction();
    currentEffect->update();
  }
  if (currentEffect && currentTakesTouchPresses_) {
    for (auto& entry : touchesDown) {
      currentEffect->mousePressed(static_cast<int>(entry.second.x), static_cast<int>(entry.second.y),
                                  InteractiveEffect::kTouchPressButton);
    }
  }
  // Emptied even when nobody took the presses, so that an effect started later does not receive
  // old touches.
  touchesDown.clear();
}

void KorvaniApp::draw() {
  if (setupDone) drawApp();
}

bool KorvaniApp::needsDraw() {
  if (!setupDone || labProcess.started() || !drawnOnce_) return true;
  const bool effect = currentEffect != nullptr;
  const bool menuShown = menu && menu->isShown();
  // The start count catches one effect replaced by another between two draws: both times an effect
  // is running, but the count has gone from, say, 1 to 2.
  if (effect != drawnEffect_ || (effect && drawnEffectStart_ != effectStarts_) || menuShown != drawnMenuShown_) {
    return true;
  }
  if (effect) return currentEffect->needsDraw();
  return menu ? menu->needsDraw() : false;
}

uint64_t KorvaniApp::idleWaitMillis() {
  if (!setupDone || labProcess.started() || closeRequested || !touchesDown.empty()) return 0;
  if (currentEffect) return currentEffect->idleWaitMillis();
  return menu ? menu->idleWaitMillis() : 0;
}

bool KorvaniApp::changedArea(ofRectangle& area) {
  if (!shownAsDrawn()) return false;
  if (currentEffect != nullptr) return currentEffect->changedArea(area);
  // The version text beside the menu stays where it is.
  return menu && menu->changedArea(area);
}

bool KorvaniApp::changedAreas(std::vector<ofRectangle>& areas) {
  if (!shownAsDrawn()) return false;
  if (currentEffect != nullptr) return currentEffect->changedAreas(areas);
  return ofBaseApp::changedAreas(areas);
}

bool KorvaniApp::windowPartsUseDepth() {
  if (currentEffect != nullptr) return currentEffect->windowPartsUseDepth();
  return !menu || menu->windowPartsUseDepth();
}

bool KorvaniApp::windowCoveredByDraw() {
  return setupDone && currentEffect != nullptr && currentEffect->windowCoveredByDraw();
}

// Exact opposite of the checks with which needsDraw() forces a frame. A new kind of visible change
// must be added to both and recorded in drawApp().
bool KorvaniApp::shownAsDrawn() const {
  if (!setupDone || labProcess.started() || !drawnOnce_) return false;
  const bool effect = currentEffect != nullptr;
  const bool menuShown = menu && menu->isShown();
  return effect == drawnEffect_ && (!effect || drawnEffectStart_ == effectStarts_) && menuShown == drawnMenuShown_;
}

void KorvaniApp::drawApp() {
  drawnOnce_ = true;
  drawnEffect_ = currentEffect != nullptr;
  drawnEffectStart_ = effectStarts_;
  drawnMenuShown_ = menu && menu->isShown();
  if (currentEffect) {
    currentEffect->draw();
    return;
  }
  if (!menu) return;
  menu->draw();
  if (!menu->isShown() || !versionFont_) return;
  ofSetColor(255);
  // Measured at the origin for its size alone, then used to align the text to the right. On a 1920
  // x 1080 menu at 0, 0, a text of 60 x 20 is drawn at 1830, 1060.
  ofRectangle box = versionFont_->getStringBoundingBox(kVersionText, 0, 0);
  ofRectangle screen = menu->getScreenRect();
  versionFont_->drawString(kVersionText, screen.getMaxX() - box.width - 30, screen.getMaxY() - box.height);
  ofSetColor(255);
}

void KorvaniApp::windowResized(int w, int h) {
  // While the laboratory runs the window is shrunk on purpose.
  if (w > 0 && setupDone && !labProcess.started()) ofSetWindowShape(ofGetScreenWidth() + 1, ofGetScreenHeight() + 1);
  // The effect gets the size reported, not the one just asked for above.
  if (currentEffect) currentEffect->windowResized(w, h);
}

void KorvaniApp::keyPressed(int key) {
  if (!setupDone) return;
  if (menu) menu->keyPressed(key);
  if (key == kEscape) {
    if (!currentEffect) {
      endProcess(0);
      // A replaced endProcess may return; without this, a close request would be left standing.
      return;
    }
    // Only noted, so the effect still receives this key below before a later update closes it.
    closeRequested = true;
  }
  if (currentEffect) currentEffect->keyPressed(key);
}

void KorvaniApp::keyReleased(int key) {
  if (currentEffect) currentEffect->keyReleased(key);
}

void KorvaniApp::mouseMoved(int x, int y) {
  if (currentEffect) currentEffect->mouseMoved(x, y);
}

void KorvaniApp::mouseDragged(int x, int y, int button) {
  if (!setupDone || leftButtons.count(button) != 0) return;
  if (currentEffect) currentEffect->mouseDragged(x, y, button);
  if (menu) menu->mouseDragged(x, y, button);
}

void KorvaniApp::mousePressed(int x, int y, int button) {
  if (!setupDone) return;
  // A button pressed again was lifted: a release the window lost.
  leftButtons.erase(button);
  // Recorded before the handlers run: if this press changes the screen, leaveHeldPointersBehind()
  // must find the button among those held.
  heldButtons.insert(button);
  // The effect comes before the menu, so one that the menu starts from this very press does not
  // get the press as well.
  if (currentEffect) currentEffect->mousePressed(x, y, button);
  if (menu) menu->mousePressed(x, y, button);
}

void KorvaniApp::mouseReleased(int x, int y, int button) {
  if (!setupDone) return;
  // Taken out before the handlers run, so a screen change caused by this release does not treat
  // the button as still down.
  heldButtons.erase(button);
  if (leftButtons.erase(button) != 0) return;
  if (currentEffect) currentEffect->mouseReleased(x, y, button);
  if (menu) menu->mouseReleased(x, y, button);
}

void KorvaniApp::gotMessage(ofMessage msg) {
  if (msg.message == "exit") {
    closeRequested = true;
    // An effect that handles the exit itself stays, and this also withdraws a close asked for
    // earlier, such as by Escape.
    if (currentEffect && currentEffect->handlesExit()) closeRequested = false;
  } else if (msg.message == "show_pause") {
    if (menu) menu->setPauseVisible(true);
  } else if (msg.message == "hide_pause") {
    if (menu) menu->setPauseVisible(false);
  }
}

void KorvaniApp::onMenuEvent(std::string& name) {
  startEffect(name);
  // When the button started the laboratory there is no effect, and launchLab() has hidden the menu
  // itself.
  if (currentEffect && menu) menu->hide();
}

// Looks the button up by name, reads that entry's details afresh from the file by its index, and
// builds the effect from its registered type. The walk goes on after a match; if several entries
// share the name, each new effect replaces the one before.
void KorvaniApp::startEffect(const std::string& buttonName) {
  const std::string path = ofToDataPath(effectListPath);
  for (const EffectEntry& entry : effects.effects) {
    std::cout << entry.buttonName << std::endl;
    if (entry.buttonName != buttonName) continue;
    EffectDetails details;
    if (!EffectList::readEffectDetails(path, entry.index, details)) return;  // the file changed under us
    // Comes after the details were read, so a failed read leaves the running effect alone, and
    // before the new one is made, so two effects do not exist side by side.
    dropEffect();
    if (details.effectType == "lab") {
      launchLab();
      continue;
    }
    const EffectFactory::Registration* type = factory_.find(details.effectType);
    if (!type) {
      std::cout << "ERROR: Unknown effect. Ignoring." << std::endl;
      continue;
    }
    // The tracker is emptied before the new effect is attached to it, so fingers from the old
    // screen do not show up as its blobs.
    leaveHeldPointersBehind();
    std::unique_ptr<InteractiveEffect> effect = type->create();
    if (type->attachment == EffectFactory::Attachment::SecondOnly)
      effect->setSecondTracker(&tracker);
    else
      effect->setTracker(&tracker);
    if (type->showsPause) ofSendMessage("show_pause");
    effect->loadSettings(details.settings);
    effect->keyboardShortcut = details.keyboardShortcut;
    effect->setName(details.effectType);
    // Becomes current only with tracker, settings and name in place, so the loop's calls never
    // meet a half-prepared effect.
    currentEffect = std::move(effect);
    currentTakesTouchPresses_ = type->takesTouchPresses;
    std::cout << "Effect started: " << details.effectType << std::endl;
    ++effectStarts_;
  }
  // StepPacer counts carousel steps against this target rate, so another value changes how fast
  // the carousels move.
  ofSetFrameRate(90);
}

void KorvaniApp::launchLab() {
  std::string program = labProgramPath.empty() ? ofFilePath::getCurrentExeDir() + "lab/lab" : labProgramPath;
  // On failure the menu stays up and no state changes here, though startEffect() has already
  // closed the effect that was running.
  if (!labProcess.start(program)) {
    ofLogNotice("KorvaniApp") << "laboratory not started: " << program << ": " << labProcess.error();
    return;
  }
  labWindow = 0;
  labShownTime = 0;
  leaveHeldPointersBehind();
  if (menu) {
    menu->setLabLoading(true);
    menu->hide();
  }
}

void KorvaniApp::subscribeTouchEvents() {
  // Set-up can run again after another setup(); a second subscription would deliver each touch
  // twice.
  if (!touchListeners_.empty()) return;
  touchListeners_.push_back(ofEvents().touchDown.newListener(this, &KorvaniApp::onTouchDown));
  touchListeners_.push_back(ofEvents().touchMoved.newListener(this, &KorvaniApp::onTouchMoved));
  touchListeners_.push_back(ofEvents().touchUp.newListener(this, &KorvaniApp::onTouchUp));
  touchListeners_.push_back(ofEvents().touchDoubleTap.newListener(this, &KorvaniApp::ignoreTouch));
  touchListeners_.push_back(ofEvents().touchCancelled.newListener(this, &KorvaniApp::ignoreTouch));
}

// Takes two paths: the tracker follows the finger from now on, while touchesDown keeps the spot
// until updateApp() hands it over once as a press, if the effect's registration asks for that.
void KorvaniApp::onTouchDown(ofTouchEventArgs& touch) {
  touchesDown.emplace(touch.id, ofPoint(touch.x, touch.y, 0));  // the first position of an id stays
  tracker.touchDown(touch.id, touch.x, touch.y);
}

void KorvaniApp::onTouchMoved(ofTouchEventArgs& touch) { tracker.touchMoved(touch.id, touch.x, touch.y); }

void KorvaniApp::onTouchUp(ofTouchEventArgs& touch) { tracker.touchUp(touch.id, touch.x, touch.y); }
