#pragma once
// The main program in this process, as main() wires it: the application
// (KorvaniApp) with the real main menu (KorvaniMenuZR) and the real games
// (tesmira::registerGames), on the whole sample content and a working folder
// seeded as ./run seeds it (GameRunFixture.h). Frames run on the stepped
// clock as the window's loop runs them: input first, then the application's
// update and the toolkit's update event, and a frame drawn one in a few.
//
// A finger goes in where the touch screen's events go in, the touch
// translator (platform/touch/TouchTranslator.h): its touches reach the
// toolkit's touch events, which the application subscribes to, and the mouse
// made of the first finger reaches the application's mouse handlers with the
// toolkit's input state kept as the window keeps it (ofAppGlutWindow's
// inject calls); the mouse reaches the same handlers the same way, keys too.
// Messages reach the application as the window subscribes it. The process's
// end, in the application and in the menu, is replaced by counters. What the
// program says is kept as one text (tests/support/ProgramOutput.h).

#include "tests/programs/GameRunFixture.h"
#include "tests/support/ProgramOutput.h"

#include "app/KorvaniApp.h"
#include "app/menu/KorvaniMenuZR.h"
#include "ofEvents.h"
#include "platform/touch/TouchTranslator.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <X11/extensions/XI2.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace app_run {

using Point = ofVec2f;
using game_run::Clock;

constexpr float kFrameRate = 60;
// A finger held still is still reported now and then by the touch screen.
constexpr int kFingerReportFrames = 20;
// The touch screen's number for the finger.
constexpr uint32_t kFinger = 5;
// The patience of a wait on something the program does: the wall clock (the
// loader threads read in real time, on a busy machine slowly) and frames.
constexpr auto kPatience = std::chrono::seconds(180);
constexpr int kMostFrames = 60000;
// How many frames (of the stepped clock) the program has to show what it
// does with an input: a page's slide, a game's exit animation, a menu
// button's click and the game it starts all take well under this.
constexpr int kSettleFrames = 15 * 60;

enum class Pointer { Finger, Mouse };

inline const char* nameOf(Pointer pointer) { return pointer == Pointer::Finger ? "finger" : "mouse"; }

inline std::string where(Point at) {
  return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
}

// The lines of a text that tell what the program did (which game started or
// closed, what the menu and the games said), for a failure's message.
inline std::string story(const std::string& text) {
  std::istringstream lines(text);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    for (const char* word : {"Effect ", "menu: ", " at rest", "exit", "test: "}) {
      if (line.find(word) != std::string::npos) {
        out += "  " + line + "\n";
        break;
      }
    }
  }
  return out;
}

class AppRunFixture : public game_run::GameRunFixture {
 protected:
  void SetUp() override {
    setUp_ = true;
    GameRunFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(prepare(""));
    factory_ = std::make_unique<EffectFactory>();
    tesmira::registerGames(*factory_);
  }
  void TearDown() override {
    if (!setUp_) return;  // skipped before it began
    stopProgram();        // with the context still current
    GameRunFixture::TearDown();
  }

  // ---- the program ----

  // The program started and run until its menu takes input, on a fresh
  // output; false (with a failure) when it does not get there.
  bool startProgram() {
    stopProgram();
    output_ = std::make_unique<test_support::ProgramOutput>();
    appEnds_ = menuEnds_ = 0;
    app_ = std::make_unique<KorvaniApp>(*factory_);
    app_->makeMenu = [this] {
      auto made = std::make_unique<KorvaniMenuZR>();
      made->endProcess = [this] { ++menuEnds_; };
      menu_ = made.get();
      return std::unique_ptr<MainMenu>(std::move(made));
    };
    app_->endProcess = [this](int) { ++appEnds_; };
    // The application lets go of the fingers held when the screen changes
    // in this translator, as the program's in its touch bridge.
    app_->forgetTouches = [this] {
      if (translator_) translator_->forgetAll();
    };
    messages_ = ofEvents().messageEvent.newListener([this](ofMessage& message) { app_->gotMessage(message); });
    translator_ = std::make_unique<TouchTranslator>(
        TouchSinks{[this](const TouchPoint& p) { touch(p); },
                   [this](MouseAction a, int x, int y, int button) { mouse(a, x, y, button); }});
    ofInputState::get().releaseAll();
    app_->setup();
    frame();  // the application's set-up, which makes the menu
    if (menu_ == nullptr) {
      ADD_FAILURE() << "the application made no menu";
      return false;
    }
    return until([this] { return menuTakesInput(); }, kMostFrames, "the menu to take input");
  }
  void stopProgram() {
    messages_.unsubscribe();
    translator_.reset();
    app_.reset();
    menu_ = nullptr;
    held_ = false;
    output_.reset();
    ofInputState::get().releaseAll();
  }

  // One frame as the window's loop runs it, `fps` long: the held finger
  // reported now and then, the update, the update event, and a frame drawn
  // one in kDrawEvery when asked for.
  void frame(float fps = kFrameRate) {
    clock_.stepFrame(fps);
    if (held_ && ++heldFrames_ % kFingerReportFrames == 0) {
      translator_->handle(XI_TouchUpdate, kFinger, heldAt_.x, heldAt_.y);
    }
    app_->update();
    ofEventArgs args;
    ofNotifyEvent(ofEvents().update, args);
    if (++frameCount_ % game_run::kDrawEvery != 0 || !app_->needsDraw()) return;
    fbo_.begin();
    ofClear(0, 0, 0, 255);
    app_->draw();
    fbo_.end();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Frames until the condition holds (looked at before each frame), within
  // `mostFrames` and the wall clock; a failure naming `what` otherwise.
  bool until(const std::function<bool()>& done, int mostFrames, const std::string& what) {
    const auto limit = Clock::now() + kPatience;
    for (int i = 0; i < mostFrames && Clock::now() < limit; ++i) {
      if (done()) return true;
      frame();
      // Loader threads read while the stepped clock stands between frames.
      if (ofxInteractive::loadingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    if (done()) return true;
    ADD_FAILURE() << "waited in vain for " << what << "; the program said:\n" << story(output_->text());
    return false;
  }

  // ---- input, as the window hands it on ----

  void touch(const TouchPoint& p) {
    const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
    switch (p.phase) {
      case TouchPhase::Down: {
        app_->touchDown(p.id, p.x, p.y);
        ofTouchEventArgs args(ofTouchEventArgs::down, x, y, p.id);
        ofNotifyEvent(ofEvents().touchDown, args);
        break;
      }
      case TouchPhase::Moved: {
        app_->touchMoved(p.id, p.x, p.y);
        ofTouchEventArgs args(ofTouchEventArgs::move, x, y, p.id);
        ofNotifyEvent(ofEvents().touchMoved, args);
        break;
      }
      case TouchPhase::Up: {
        app_->touchUp(p.id, p.x, p.y);
        ofTouchEventArgs args(ofTouchEventArgs::up, x, y, p.id);
        ofNotifyEvent(ofEvents().touchUp, args);
        break;
      }
    }
  }
  void mouse(MouseAction action, int x, int y, int button) {
    ofInputState& state = ofInputState::get();
    state.mouseMovedTo(x, y);
    app_->mouseX = x;
    app_->mouseY = y;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (action) {
      case MouseAction::Moved: {
        app_->mouseMoved(x, y);
        ofMouseEventArgs args(ofMouseEventArgs::Moved, fx, fy, 0);
        ofNotifyEvent(ofEvents().mouseMoved, args);
        break;
      }
      case MouseAction::Pressed: {
        state.mouseButton(button, true);
        app_->mousePressed(x, y, button);
        ofMouseEventArgs args(ofMouseEventArgs::Pressed, fx, fy, button);
        ofNotifyEvent(ofEvents().mousePressed, args);
        break;
      }
      case MouseAction::Dragged: {
        app_->mouseDragged(x, y, button);
        ofMouseEventArgs args(ofMouseEventArgs::Dragged, fx, fy, button);
        ofNotifyEvent(ofEvents().mouseDragged, args);
        break;
      }
      case MouseAction::Released: {
        state.mouseButton(button, false);
        app_->mouseReleased(x, y, button);
        ofMouseEventArgs args(ofMouseEventArgs::Released, fx, fy, button);
        ofNotifyEvent(ofEvents().mouseReleased, args);
        break;
      }
    }
  }
  void key(int key) {
    output_->note("key " + std::to_string(key));
    ofInputState::get().key(key, true);
    app_->keyPressed(key);
    ofKeyEventArgs pressed(ofKeyEventArgs::Pressed, key);
    ofNotifyEvent(ofEvents().keyPressed, pressed);
    ofInputState::get().key(key, false);
    app_->keyReleased(key);
    ofKeyEventArgs released(ofKeyEventArgs::Released, key);
    ofNotifyEvent(ofEvents().keyReleased, released);
  }

  // A pointer put down, moved and lifted; a finger held stays reported.
  void press(Pointer pointer, Point at) {
    output_->note(std::string(nameOf(pointer)) + " down at " + where(at));
    if (pointer == Pointer::Finger) {
      translator_->handle(XI_TouchBegin, kFinger, at.x, at.y);
      held_ = true;
      heldAt_ = at;
      heldFrames_ = 0;
    } else {
      mouse(MouseAction::Moved, static_cast<int>(at.x), static_cast<int>(at.y), 0);
      mouse(MouseAction::Pressed, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
  void move(Pointer pointer, Point to) {
    if (pointer == Pointer::Finger) {
      translator_->handle(XI_TouchUpdate, kFinger, to.x, to.y);
      heldAt_ = to;
    } else {
      mouse(MouseAction::Dragged, static_cast<int>(to.x), static_cast<int>(to.y), 0);
    }
  }
  void lift(Pointer pointer, Point at) {
    output_->note(std::string(nameOf(pointer)) + " up at " + where(at));
    if (pointer == Pointer::Finger) {
      held_ = false;
      translator_->handle(XI_TouchEnd, kFinger, at.x, at.y);
    } else {
      mouse(MouseAction::Released, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    }
  }
  void tap(Pointer pointer, Point at) {
    press(pointer, at);
    frames(3);
    lift(pointer, at);
  }

  // ---- the menu ----

  bool menuTakesInput() const {
    return menu_ != nullptr && menu_->isShown() && menu_->subState == KorvaniMenuZR::kInteractive;
  }
  ofxInteractiveObject* gameButton(const std::string& type) const {
    return menu_->scene.getObject("buttons", "button_game_" + type);
  }
  // The page a game's button is on: its place at rest beyond the first
  // page's width puts it on the second.
  int pageOf(const std::string& type) const {
    ofxInteractiveObject* button = gameButton(type);
    return button != nullptr && button->getBasePosition().x >= static_cast<float>(menu_->scene.getNativeWidth()) ? 1
                                                                                                                 : 0;
  }
  // A point of the menu's scene in window pixels, through its fitted frame.
  Point toWindow(Point scenePoint) const {
    const ofRectangle r = menu_->getScreenRect();
    return Point(r.x + scenePoint.x * r.width / static_cast<float>(menu_->scene.getNativeWidth()),
                 r.y + scenePoint.y * r.height / static_cast<float>(menu_->scene.getNativeHeight()));
  }
  // The middle of a game's button where it stands now, in window pixels.
  Point buttonCentre(const std::string& type) const {
    ofxInteractiveObject* button = gameButton(type);
    ofxInteractiveLayer* layer = menu_->buttonsLayer;
    const ofVec3f p = button->getPosition() + layer->getPosition();
    return toWindow(Point(p.x + button->getSize().x / 2, p.y + button->getSize().y / 2));
  }
  // The menu's buttons (game buttons and its own) under a window pixel, as
  // the menu's click would find them on the page it shows.
  std::string menuButtonsAt(Point at) const {
    const ofVec2f p = menu_->scene.mapToFrame(static_cast<int>(at.x), static_cast<int>(at.y));
    std::string found;
    for (ofxInteractiveLayer* layer : {menu_->buttonsLayer, menu_->mainLayer}) {
      for (ofxInteractiveObject* object : layer->getObjects()) {
        if (object->getType() != RESOURCE_OPACITY_BUTTON || !object->hitTestInLayer(layer, p.x, p.y)) continue;
        found += (found.empty() ? "" : ", ") + object->getName();
      }
    }
    return found;
  }
  bool pageAtRest(int page) const {
    return menu_->pages.page == page && menu_->pageAtRest == page && menu_->pages.atRest() &&
           menu_->pages.offset == menu_->pages.offsetTarget;
  }
  // Swipes the menu to the page with the pointer, low across the screen
  // where no button lies.
  bool slideTo(Pointer pointer, int page) {
    if (pageAtRest(page)) return true;
    const Point from(page == 1 ? 1400 : 300, 950), to(page == 1 ? 300 : 1400, 950);
    press(pointer, from);
    frame();
    for (int i = 1; i <= 10; ++i) {
      move(pointer, from + (to - from) * (static_cast<float>(i) / 10));
      frame();
    }
    lift(pointer, to);
    return until([&] { return pageAtRest(page); }, kSettleFrames, "page " + std::to_string(page) + " at rest");
  }

  // Taps the game's menu button (on its page) and waits for the game's
  // start and for `firstScreen`, the line that says its first screen stands.
  bool openGame(Pointer pointer, const std::string& type, const std::string& firstScreen) {
    if (gameButton(type) == nullptr) {
      ADD_FAILURE() << "the menu has no button for " << type;
      return false;
    }
    if (!slideTo(pointer, pageOf(type))) return false;
    const std::size_t from = output_->size();
    tap(pointer, buttonCentre(type));
    return until([&] { return said("Effect started: " + type, from) && said(firstScreen, from); }, kMostFrames,
                 type + "'s first screen");
  }

  // ---- what the program said ----

  // Whether the program said the text since `from` (a size of its output).
  bool said(const std::string& text, std::size_t from) const {
    return output_->text().find(text, from) != std::string::npos;
  }

  bool setUp_ = false;
  std::unique_ptr<EffectFactory> factory_;
  std::unique_ptr<test_support::ProgramOutput> output_;
  std::unique_ptr<KorvaniApp> app_;
  KorvaniMenuZR* menu_ = nullptr;
  std::unique_ptr<TouchTranslator> translator_;
  ofEventListener messages_;
  int appEnds_ = 0, menuEnds_ = 0;
  bool held_ = false;
  Point heldAt_;
  int heldFrames_ = 0;
};

}  // namespace app_run
