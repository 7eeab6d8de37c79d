#include "app/menu/KorvaniMenuZR.h"

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofGLHeaders.h"
#include "ofGLContext.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofMath.h"
#include "ofStringUtils.h"
#include "scene/ClickPulses.h"
#include "scene/SceneBounds.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const kSceneFile = "mainMenuZR/game.xml";
const char* const kMenuAnimationFile = "mainMenuZR/animations.xml";
// Game buttons are named "button_game_" followed by the game's name.
const std::string kGameButtonPrefix = "button_game_";
// Buttons react only when more opaque than this, so a faded or still fading
// button cannot be hit.
constexpr int kMinimumClickAlpha = 99;
// A swipe changes the page when longer than this share of the frame's width.
constexpr float kSwipeShare = 0.1f;

// One animation that builds the main screen: template, instance, layer, object.
struct ShowStep {
  const char* templateName;
  const char* instance;
  const char* layer;
  const char* object;
};

// In the order they start; the chess button's sound runs under the checkers
// instance name, so both sounds play when their cues end.
const ShowStep kMainScreenSteps[] = {
    {"showMainBackground", "show_opacity_background", "main", "mainBackground"},
    {"showLab", "show_scale_lab", "buttons", "button_game_lab"},
    {"showRobby", "show_scale_robby", "buttons", "button_game_robby"},
    {"showCheckers", "show_scale_checkers", "buttons", "button_game_checkers"},
    {"showChess", "show_scale_chess", "buttons", "button_game_chess"},
    {"showLabSound", "show_scale_lab_sound", "buttons", "sound_show_button"},
    {"showRobbySound", "show_scale_robby_sound", "buttons", "sound_show_button"},
    {"showCheckersSound", "show_scale_checkers_sound", "buttons", "sound_show_button"},
    {"showChessSound", "show_scale_checkers_sound", "buttons", "sound_show_button"},
    {"showHeadText", "show_position_y_headtext", "buttons", "head_text"},
    {"showClose", "show_scale_close", "main", "button_close"},
    {"showCloseSound", "show_scale_close_sound", "buttons", "sound_show_button2"},
};

bool isSoundCue(const std::string& name) {
  return name == "show_scale_lab_sound" || name == "show_scale_robby_sound" || name == "show_scale_checkers_sound" ||
         name == "show_scale_close_sound";
}

void jumpToPlace(ofxInteractiveObject& object, float x, float y) { object.setTargetPosition(x, y, 0, true); }

// Ends every click the menu and its robot run ("<object name>_click") at
// once, without its end event: its button takes the click's last size and
// nothing acts.
void endClicks(AnimationPlayer& menu, AnimationPlayer& mascot) {
  scene::endClickPulses(menu, "_click");
  scene::endClickPulses(mascot, "_click");
}

}  // namespace

KorvaniMenuZR::KorvaniMenuZR()
    : endProcess([] { ofEndProcess(0); }),
      updateListener(player.updateEvent.newListener(this, &KorvaniMenuZR::onAnimationUpdate)),
      endListener(player.endEvent.newListener(this, &KorvaniMenuZR::onAnimationEnd)) {
  setup();
}

KorvaniMenuZR::~KorvaniMenuZR() = default;

void KorvaniMenuZR::setup() {
  state = kCreated;
  scene.load(kSceneFile);
  fbo.allocate(scene.getNativeWidth(), scene.getNativeHeight(), GL_RGBA);
  mainLayer = scene.getLayer("main");
  buttonsLayer = scene.getLayer("buttons");
  mascot.setup(&scene);
  infoListener = mascot.infoEvent.newListener(this, &KorvaniMenuZR::onInfoClick);
  pages = PageSlide();
  pageAtRest = 0;
  pressX = 0;
  introStarted = false;
  subState = kIntroLogo;
  player.load(kMenuAnimationFile);
}

void KorvaniMenuZR::update() {
  scene.update();
  if (!scene.isLoaded()) return;
  if (!introStarted) {
    introStarted = true;
    startIntro();
  }
  updateSlide();
  mascot.update();
  player.update();
}

void KorvaniMenuZR::startIntro() {
  state = kIntro;
  player.play("show_logo1", "showLogo1", scene::getObject(mainLayer, "logo"));
}

void KorvaniMenuZR::skipIntro() {
  if (state != kIntro || subState != kIntroLogo) return;
  showMainScreen();
  if (ofxInteractiveObject* logo = scene::getObject(mainLayer, "logo"))
    logo->setTargetColor(scene::whiteWithAlpha(0), true);
}

void KorvaniMenuZR::showMainScreen() {
  subState = kAppearing;
  playSound(mainLayer, "sound_logo2");
  for (const ShowStep& step : kMainScreenSteps) {
    ofxInteractiveLayer* layer = std::string(step.layer) == "main" ? mainLayer : buttonsLayer;
    player.play(step.instance, step.templateName, scene::getObject(layer, step.object));
  }
}

void KorvaniMenuZR::keyPressed(int key) {
  (void)key;
  skipIntro();
}

void KorvaniMenuZR::playSound(ofxInteractiveLayer* layer, const std::string& name) {
  if (ofxInteractiveObject* sound = scene::getObject(layer, name)) sound->play();
}

void KorvaniMenuZR::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  float v = animation.seq.getValue();
  ofxInteractiveObject* target = animation.target;
  if (target == nullptr) return;
  if (name == "show_logo1" && subState == kIntroLogo) target->setTargetColor(scene::whiteWithAlpha(v), true);
  if (ofIsStringInString(name, "position_y")) {
    ofVec3f p = target->getPosition();
    target->setTargetPosition(p.x, v, p.z, true);
  }
  if (ofIsStringInString(name, "show_opacity")) target->setTargetColor(scene::whiteWithAlpha(v), true);
  if (ofIsStringInString(name, "show_scale")) {
    target->jumpScale(v);
    scaleButtonTexts(target->getName(), v);
  }
  if (ofIsStringInString(name, "_click")) target->jumpScale(v);
}

// A button's captions grow with it. Content names them in one of three ways:
// "_1text"/"_2text", "_text1"/"_text2", or "_text" (with an optional "_text2").
void KorvaniMenuZR::scaleButtonTexts(const std::string& buttonName, float v) {
  auto scale = [&](const char* ending) {
    ofxInteractiveObject* text = scene::findObject(buttonsLayer, buttonName + ending);
    if (text != nullptr) text->jumpScale(v);
    return text != nullptr;
  };
  bool first = scale("_1text");
  bool second = scale("_2text");
  if (first || second) return;
  if (!scale("_text1")) scale("_text");
  scale("_text2");
}

void KorvaniMenuZR::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  ofxInteractiveObject* target = animation.target;
  if (name == "show_logo1" && subState == kIntroLogo) showMainScreen();
  if (isSoundCue(name) && target != nullptr) target->play();
  if (ofIsStringInString(name, "button_game") && target != nullptr) {
    std::string button = target->getName();
    if (button.compare(0, kGameButtonPrefix.size(), kGameButtonPrefix) == 0) {
      std::string game = button.substr(kGameButtonPrefix.size());
      ofNotifyEvent(buttonEvent, game);
    }
  }
  if (name == "button_close_click" && endProcess) endProcess();
  if (ofIsStringInString(name, "button_return_click")) turnPageByClick(0);
  if (name == "show_position_y_headtext") {
    if (ofxInteractiveObject* head = scene::getObject(buttonsLayer, "head_text"))
      head->setBasePosition(head->getPosition());
    mascot.show();
  }
  if (name == "show_scale_close") {
    subState = kInteractive;
    state = kShown;
    // Tests and people watching the output wait for this rather than tapping until something answers.
    ofLogNotice("menu") << "takes input";
  }
}

void KorvaniMenuZR::show() {
  const bool back = state == kHidden;
  state = kShown;
  if (back && takesInput()) ofLogNotice("menu") << "takes input";
}

void KorvaniMenuZR::hide() {
  if (takesInput()) ofLogNotice("menu") << "hidden";
  state = kHidden;
  endClicks(player, mascot.player);
  if (pressTaken) {
    pressTaken = false;
    slideToPage(pages.page);
  }
  pressedButtons.clear();
  mascotPressed = false;
}

void KorvaniMenuZR::onInfoClick(std::string& text) {
  if (text == "button_info_click") turnPageByClick(1);
}

void KorvaniMenuZR::turnPageByClick(int p) {
  endClicks(player, mascot.player);
  slideToPage(p);
}

void KorvaniMenuZR::setSlideTarget(float s) { pages.setSlideTarget(s); }

void KorvaniMenuZR::slideToPage(int p) {
  pages.slideToPage(p);
  bool info = pages.page == 1;
  if (ofxInteractiveObject* back = scene::getObject(mainLayer, "button_return"))
    back->setTargetColor(scene::whiteWithAlpha(info ? 255 : 0));
  if (ofxInteractiveObject* button = mascot.part("button_info"))
    button->setTargetColor(scene::whiteWithAlpha(info ? 0 : 255));
}

void KorvaniMenuZR::updateSlide() {
  if (subState != kInteractive) return;
  pages.step(60.0f / ofGetFrameRate());
  if (pages.atRest() && pages.offset == pages.offsetTarget && pages.page != pageAtRest) {
    pageAtRest = pages.page;
    ofLogNotice("menu") << "page " << pageAtRest << " at rest";
  }
  if (buttonsLayer != nullptr) {
    for (ofxInteractiveObject* object : buttonsLayer->getObjects()) {
      ofVec3f rest = object->getBasePosition();
      jumpToPlace(*object, rest.x + pages.offset, rest.y);
    }
  }
  // The robot travels with the page while it is away from home, and is put
  // back on its place once, in the frame the page snaps home.
  if (mascot.layer == nullptr || !(pages.offset < 0 || mascotMoved)) return;
  float shift = pages.offset < 0 ? pages.offset : 0.0f;
  for (ofxInteractiveObject* object : mascot.layer->getObjects()) {
    ofVec3f rest = object->getBasePosition();
    jumpToPlace(*object, rest.x + shift, rest.y);
  }
  mascotMoved = pages.offset < 0;
}

void KorvaniMenuZR::mousePressed(int x, int y, int button) {
  if (!takesInput()) return;
  pressTaken = true;
  ofVec2f p = scene.mapToFrame(x, y);
  pressX = lastX = p.x;
  pressedButtons.clear();
  if (pages.atRest()) {
    for (ofxInteractiveLayer* layer : {buttonsLayer, mainLayer}) {
      for (ofxInteractiveObject* object : buttonsAt(layer, p.x, p.y)) pressedButtons.push_back(object);
    }
  }
  mascotPressed = pages.offset == 0;
  if (mascotPressed) mascot.mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), button);
}

void KorvaniMenuZR::mouseDragged(int x, int y, int button) {
  (void)button;
  if (!takesInput() || !pressTaken) return;
  ofVec2f p = scene.mapToFrame(x, y);
  float d = p.x - lastX;
  pages.slide -= ofMap(d, -1920, 1920, -0.1f, 0.1f);
  if (pages.slide < 0) pages.slide = 0;
  setSlideTarget(pages.slide);
  lastX = p.x;
}

void KorvaniMenuZR::mouseReleased(int x, int y, int button) {
  const bool taken = pressTaken;
  pressTaken = false;
  if (!takesInput() || !taken) return;
  ofVec2f p = scene.mapToFrame(x, y);
  clickButtonAt(buttonsLayer, p.x, p.y);
  clickButtonAt(mainLayer, p.x, p.y);
  pressedButtons.clear();
  if (mascotPressed) mascot.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), button);
  mascotPressed = false;
  int page = pages.page;
  if (std::fabs(pressX - p.x) > kSwipeShare * static_cast<float>(scene.getNativeWidth())) page += pressX > p.x ? 1 : -1;
  slideToPage(page);
}

std::vector<ofxInteractiveObject*> KorvaniMenuZR::buttonsAt(ofxInteractiveLayer* layer, float x, float y) const {
  std::vector<ofxInteractiveObject*> found;
  if (layer == nullptr) return found;
  for (ofxInteractiveObject* object : layer->getObjects()) {
    if (object->getType() != RESOURCE_OPACITY_BUTTON || !object->hitTestInLayer(layer, x, y)) continue;
    if (object->getColor().a <= kMinimumClickAlpha) continue;
    found.push_back(object);
  }
  return found;
}

void KorvaniMenuZR::clickButtonAt(ofxInteractiveLayer* layer, float x, float y) {
  for (ofxInteractiveObject* object : buttonsAt(layer, x, y)) {
    if (std::find(pressedButtons.begin(), pressedButtons.end(), object) == pressedButtons.end()) continue;
    std::string click = object->getName() + "_click";
    if (player.isPlaying(click)) continue;
    player.play(click, "clickButton", object);
    playSound(buttonsLayer, "sound_click_button");
  }
}

void KorvaniMenuZR::setPauseVisible(bool visible) {
  if (ofxInteractiveObject* left = scene.getObject("pause", "pause_left")) {
    left->setTargetPosition(visible ? 0.0f : -53.0f, 486, 0);
  }
  if (ofxInteractiveObject* right = scene.getObject("pause", "pause_right")) {
    right->setTargetPosition(visible ? 1867.0f : 1920.0f, 486, 0);
  }
}

void KorvaniMenuZR::setLabLoading(bool on) {
  ofxInteractiveObject* indicator = scene::getObject(buttonsLayer, "lab_load");
  if (indicator == nullptr) return;
  if (on) {
    indicator->setTargetColor(scene::whiteWithAlpha(255));
  } else {
    indicator->setTargetColor(scene::whiteWithAlpha(0), true);
  }
}

bool KorvaniMenuZR::needsDraw() { return !scene.isLoaded() || (!scene.isAtRest() && !mascotWaits()); }

uint64_t KorvaniMenuZR::idleWaitMillis() {
  if (!scene.isLoaded() || !takesInput() || !player.getAnimations().empty() || !pages.atRest() ||
      pages.offset != pages.offsetTarget) {
    return 0;
  }
  if (scene.isAtRest()) return ofBaseApp::kWaitForInput;
  if (!mascotWaits()) return 0;
  // Away with the page, the robot comes back only with a swipe or a tap.
  if (mascotOutOfSight()) return ofBaseApp::kWaitForInput;
  const uint64_t step = 1000 / kMascotFrameRate;
  return step - ofGetElapsedTimeMillis() % step;
}

bool KorvaniMenuZR::mascotWaits() {
  if (mascot.layer == nullptr) return false;
  for (ofxInteractiveLayer* layer : scene.getLayers()) {
    if (layer != mascot.layer && layer->changedSinceDrawn()) return false;
  }
  // A robot that changes only outside the frame has no step to draw.
  if (mascotOutOfSight()) return true;
  return fboHoldsScene && ofGetElapsedTimeMillis() / (1000 / kMascotFrameRate) == drawnMascotStep_;
}

bool KorvaniMenuZR::mascotOutOfSight() const {
  ofRectangle changed;
  if (mascot.layer == nullptr || !mascot.layer->changedBounds(changed)) return false;
  if (scene::isEmptyBox(changed)) return true;
  // The scene's filtering margin around it: no pixel of the frame is touched.
  const ofRectangle reach = scene::growBox(changed, kWindowMargin);
  return reach.getMaxX() <= 0 || reach.getMaxY() <= 0 || reach.getMinX() >= static_cast<float>(scene.getNativeWidth()) ||
         reach.getMinY() >= static_cast<float>(scene.getNativeHeight());
}

bool KorvaniMenuZR::changedArea(ofRectangle& area) {
  ofRectangle inScene;
  if (!fboHoldsScene || !scene.changedBounds(inScene)) return false;
  area = scene::emptyBox();
  if (scene::isEmptyBox(inScene) || mascotWaits()) return true;
  const ofRectangle fitted = scene.getViewport();
  const float sx = fitted.width / static_cast<float>(scene.getNativeWidth());
  const float sy = fitted.height / static_cast<float>(scene.getNativeHeight());
  area = scene::growBox(
      ofRectangle(fitted.x + inScene.x * sx, fitted.y + inScene.y * sy, inScene.width * sx, inScene.height * sy),
      kWindowMargin);
  return true;
}

void KorvaniMenuZR::draw() {
  drawnMascotStep_ = ofGetElapsedTimeMillis() / (1000 / kMascotFrameRate);
  ofSetColor(255);
  // Only the scene's changed part is drawn again into the frame buffer; the
  // rest of it holds the picture already. With partial frames switched off
  // in the window, the whole scene is drawn every time, as a reference.
  ofAppGlutWindow* window = ofGetWindowPtr();
  const bool partsAllowed = window == nullptr || window->getFramePlanner().isEnabled();
  ofRectangle changed;
  const bool part = partsAllowed && fboHoldsScene && scene.changedBounds(changed);
  if (!part || !scene::isEmptyBox(changed)) {
    fbo.begin();
    if (part) {
      // Whole pixels around the part; the frame buffer's rows run with y.
      const int x0 = std::max(0, static_cast<int>(std::floor(changed.x)));
      const int y0 = std::max(0, static_cast<int>(std::floor(changed.y)));
      const int x1 = std::min(scene.getNativeWidth(), static_cast<int>(std::ceil(changed.x + changed.width)));
      const int y1 = std::min(scene.getNativeHeight(), static_cast<int>(std::ceil(changed.y + changed.height)));
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
    // An opaque white ground under the scene: a clear fills the buffer as the
    // white rectangle did, without drawing two million pixels one by one.
    ofClear(255, 255, 255, 255);
    if (scene.isLoaded()) {
      scene.draw();
      // The return button lies over the mascot and the second page.
      if (ofxInteractiveObject* back = scene::findObject(mainLayer, "button_return")) back->draw();
    }
    if (part) glDisable(GL_SCISSOR_TEST);
    fbo.end();
    fboHoldsScene = scene.isLoaded() && fbo.isAllocated() && ofIsGLReady();
  }
  ofSetColor(255);
  ofRectangle fitted = scene.getViewport();
  fbo.draw(fitted.x, fitted.y, fitted.width, fitted.height);
}
