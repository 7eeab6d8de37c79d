// Input that outlives its screen: a press begun on a game must end on that
// game, whatever screen stands when it ends, and a tap on the menu that a game
// has replaced must not act once the menu is back.
//
// Every game of the main menu is opened from the menu by a tap on its button
// and waited for on its first screen at rest; then
//  - HeldThroughClose: what closes the game from that screen is held for
//    three seconds, with one finger and then (in a fresh program) with the
//    mouse, and let go;
//  - EscapeWithFingerHeld: a finger is put down on the game where a menu
//    button lies under it, ESC closes the game, and the finger is lifted
//    once the menu takes input again;
// and each time the game must have closed, the menu must stand taking input
// on the page it was on, no game may have started after the close and the
// program must still run. TwoGameButtons taps two game buttons 30 ms apart,
// closes the game the first one opened, and waits: nothing may start.
//
// The whole program runs in this process as main() wires it: the application
// (KorvaniApp) with the real main menu (KorvaniMenuZR), the real games
// (tesmira::registerGames) on the whole sample content and a working folder
// seeded as ./run seeds it (GameRunFixture.h). Frames run on the stepped
// clock as the window's loop runs them: input first, then the application's
// update and the toolkit's update event, and a frame drawn one in a few. A
// finger goes in where the touch screen's events go in, the touch translator
// (platform/touch/TouchTranslator.h): its touches reach the toolkit's touch
// events, which the application subscribes to, and the mouse made of the
// first finger reaches the application's mouse handlers with the toolkit's
// input state kept as the window keeps it (ofAppGlutWindow's inject calls);
// the mouse reaches the same handlers the same way. Messages reach the
// application as the window subscribes it. The process's end, in the
// application and in the menu, is replaced by counters.

#include "tests/programs/GameRunFixture.h"

#include "app/KorvaniApp.h"
#include "app/menu/KorvaniMenuZR.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "platform/touch/TouchTranslator.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <X11/extensions/XI2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

namespace {

using Point = ofVec2f;
using game_run::Clock;

constexpr int kEscape = 27;
constexpr float kFrameRate = 60;
// A slow press: three seconds of the stepped clock, well past the time any
// close control takes to act.
constexpr int kHoldFrames = 3 * 60;
// A finger held still is still reported now and then by the touch screen.
constexpr int kFingerReportFrames = 20;
// The touch screen's number for the finger.
constexpr uint32_t kFinger = 5;
// The patience of a wait on something the program does: the wall clock (the
// loader threads read in real time, on a busy machine slowly) and frames.
constexpr auto kPatience = std::chrono::seconds(180);
constexpr int kMostFrames = 60000;
// After the last input, how many frames (of the stepped clock) the program
// has to show what it does with it: a game's exit animation, a menu
// button's click and the game it starts all take well under this.
constexpr int kSettleFrames = 15 * 60;
// Once it has settled, it is watched for this many frames more.
constexpr int kWatchFrames = 60;

enum class Pointer { Finger, Mouse };

const char* nameOf(Pointer pointer) { return pointer == Pointer::Finger ? "finger" : "mouse"; }

std::string where(Point at) {
  return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
}

// A game of the menu: how it shows that its first screen stands, what closes
// it from there, and a point of that screen over a menu button.
struct Game {
  const char* type;  // its effect type, which is also its menu button's name
  const char* firstScreen;
  // Window pixels; `closes` false when nothing on the first screen closes
  // the game (the note says why).
  bool closes;
  Point close;
  Point overMenu;
  const char* note;
};

void PrintTo(const Game& game, std::ostream* out) { *out << game.type; }

// A game closed from its first screen by the control at `close`.
Game closedBy(const char* type, const char* firstScreen, Point close, Point overMenu, const char* note) {
  return Game{type, firstScreen, true, close, overMenu, note};
}
// A game that only ESC closes.
Game leftByEscape(const char* type, const char* firstScreen, Point overMenu, const char* note) {
  return Game{type, firstScreen, false, Point(), overMenu, note};
}

// The points come from each game's sample content (tools/) and the press its
// screen acts on. Over the menu's second page (the game buttons' grid, six
// 250 x 190 buttons a row from x 110 and y 200, 290 and 240 apart) the menu's
// own close button stays at (1790..1890, 30..130). ESC points lie on a menu
// button of the page the game was opened from, clear of the game's own
// controls that close it: on the second page the paint button (525, 295),
// but in the buttons game and the puzzles the places where a held finger
// was seen opening a game (the buttons and the colouring buttons); on the
// first the robot's button (750, 690), and in the robot game, whose sound
// button lies there, the checkers button (1170, 450).
const Game kGames[] = {
    closedBy("chess", "Chess: start menu at rest", {1380, 520}, {750, 690},
             "the start menu's exit (boardgames/menus/StartMenu), clear of the chess and checkers buttons"),
    closedBy("checkers", "Checkers: start menu at rest", {1380, 520}, {750, 690},
             "the start menu's exit (boardgames/menus/StartMenu), clear of the chess and checkers buttons"),
    closedBy("robby", "Robby: main menu at rest", {1470, 690}, {1170, 450},
             "the main menu's exit (robot_game/menus/RobbyMainMenu), over the menu's chess button"),
    leftByEscape("fish", "Fish: pond at rest", {525, 295}, "the pond has no control: only ESC leaves it"),
    leftByEscape("paint", "Paint: picture at rest", {525, 295}, "the picture has no control: only ESC leaves it"),
    leftByEscape("particlesDemo", "ParticlesDemo: presets at rest", {525, 295},
                 "the presets have no exit: only ESC leaves them"),
    leftByEscape("color_paint", "ParticlesDemo: drawing at rest", {525, 295},
                 "free drawing has no exit: only ESC leaves it"),
    closedBy("germs_game", "Microbes: menu at rest", {1280, 880}, {525, 295},
             "the menu's exit (games/action/microbes/MicrobesMenu), below the grid"),
    leftByEscape("live_piano_game", "LivePiano: play at rest", {525, 295}, "the piano has no exit: only ESC leaves it"),
    leftByEscape("football_game", "FootBall: play at rest", {525, 295}, "the match has no exit: only ESC leaves it"),
    closedBy("funny_balloons_game", "Balloons: menu at rest", {1760, 900}, {525, 295},
             "the menu's exit (games/action/balloons), below the grid"),
    closedBy("goodies_game", "Goodies: menu at rest", {1280, 540}, {525, 295},
             "the menu's exit (games/action/goodies), over the menu's right place button"),
    closedBy("seasons_game", "Seasons: menu at rest", {1800, 980}, {525, 295},
             "the season menu's exit (games/action/seasons), below the grid"),
    closedBy("right_place_game", "RightPlace: menu at rest", {1200, 840}, {525, 295},
             "the menu's exit (games/shapes/right_place), over the menu's buttons button"),
    closedBy("construction_set", "ConstructionSet: start menu at rest", {1680, 900}, {525, 295},
             "the start menu's exit (scene/StartMenu), below the grid"),
    closedBy("amusing_shapes", "AmusingShapes: menu at rest", {1220, 840}, {525, 295},
             "the start menu's exit (scene/StartMenu), over the menu's buttons button"),
    closedBy("puzzles", "Puzzles: menu at rest", {1745, 955}, {1395, 775},
             "the menu's exit (games/pictures/puzzles), below the grid"),
    closedBy("frogs", "Frogs: menu at rest", {1100, 840}, {525, 295},
             "the menu's exit (games/action/frogs), over the menu's buttons button"),
    closedBy("buttons", "Buttons: menu at rest", {1200, 840}, {1105, 775},
             "the menu's exit (games/shapes/buttons/ButtonsMenu), over the menu's buttons button"),
    closedBy("coloring", "ColoringGame: menu at rest", {1840, 70}, {525, 295},
             "the options panel's close (games/pictures/coloring), over the menu's close button"),
    closedBy("guess_sound", "GuessSound: panel at rest", {1550, 210}, {525, 295},
             "the panel's close (games/action/guess_sound), beside the menu's live piano button"),
};

// What the program says, in the order it says it: its console (std::cout:
// "Effect started/closed") and its log ("menu: takes input", the games'
// at-rest lines), as one text, also passed on to the console as before.
class ProgramOutput {
 public:
  ProgramOutput()
      : console_(this),
        previousConsole_(std::cout.rdbuf(&console_)),
        log_(std::make_shared<LogChannel>(this)),
        previousLog_(ofGetLoggerChannel()) {
    ofSetLoggerChannel(log_);
  }
  ~ProgramOutput() {
    ofSetLoggerChannel(previousLog_);
    std::cout.rdbuf(previousConsole_);
  }
  ProgramOutput(const ProgramOutput&) = delete;
  ProgramOutput& operator=(const ProgramOutput&) = delete;

  std::string text() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_;
  }
  std::size_t size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_.size();
  }
  // A line of the test's own among the program's, so that a failure's
  // story tells what was done when.
  void note(const std::string& line) { add("test: " + line + "\n"); }

 private:
  void add(const std::string& s) {
    std::lock_guard<std::mutex> lock(mutex_);
    text_ += s;
    previousConsole_->sputn(s.data(), static_cast<std::streamsize>(s.size()));
  }

  class Console : public std::streambuf {
   public:
    explicit Console(ProgramOutput* owner) : owner_(owner) {}

   protected:
    int overflow(int c) override {
      if (c != traits_type::eof()) owner_->add(std::string(1, static_cast<char>(c)));
      return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
      owner_->add(std::string(s, static_cast<std::size_t>(n)));
      return n;
    }

   private:
    ProgramOutput* owner_;
  };
  struct LogChannel : ofBaseLoggerChannel {
    explicit LogChannel(ProgramOutput* owner) : owner(owner) {}
    void log(ofLogLevel level, const std::string& module, const std::string& message) override {
      owner->add(ofFormatLogLine(level, module, message) + "\n");
    }
    ProgramOutput* owner;
  };

  mutable std::mutex mutex_;
  std::string text_;
  Console console_;
  std::streambuf* previousConsole_;
  std::shared_ptr<LogChannel> log_;
  std::shared_ptr<ofBaseLoggerChannel> previousLog_;
};

// The lines of a text that tell what the program did (which game started or
// closed, what the menu and the games said), for a failure's message.
std::string story(const std::string& text) {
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

class HeldInput : public game_run::GameRunFixture {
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
    output_ = std::make_unique<ProgramOutput>();
    appEnds_ = menuEnds_ = 0;
    app_ = std::make_unique<KorvaniApp>(*factory_);
    app_->makeMenu = [this] {
      auto made = std::make_unique<KorvaniMenuZR>();
      made->endProcess = [this] { ++menuEnds_; };
      menu_ = made.get();
      return std::unique_ptr<MainMenu>(std::move(made));
    };
    app_->endProcess = [this](int) { ++appEnds_; };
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

  // Taps the game's menu button (on its page) and waits for the game's first
  // screen at rest.
  bool openGame(Pointer pointer, const Game& game) {
    if (gameButton(game.type) == nullptr) {
      ADD_FAILURE() << "the menu has no button for " << game.type;
      return false;
    }
    if (!slideTo(pointer, pageOf(game.type))) return false;
    const std::size_t from = output_->size();
    tap(pointer, buttonCentre(game.type));
    return until(
        [&] { return said("Effect started: " + std::string(game.type), from) && said(game.firstScreen, from); },
        kMostFrames, std::string(game.type) + "'s first screen");
  }
  // Frames until the program has done what it does with the input given: the
  // game gone and the menu taking input with nothing under way, or a game
  // started, or the end asked for; then kWatchFrames more.
  void settle(std::size_t from) {
    until(
        [&] {
          return appEnds_ + menuEnds_ > 0 || (app_->currentEffect != nullptr && startedAfterClose(from)) ||
                 (app_->currentEffect == nullptr && menuTakesInput() && app_->idleWaitMillis() != 0);
        },
        kSettleFrames, "the program to settle");
    frames(kWatchFrames);
  }

  // ---- what the program said ----

  bool said(const std::string& text, std::size_t from) const {
    return output_->text().find(text, from) != std::string::npos;
  }
  std::size_t closeAt(std::size_t from) const { return output_->text().find("Effect closed: ", from); }
  bool startedAfterClose(std::size_t from) const {
    const std::size_t closed = closeAt(from);
    return closed != std::string::npos && said("Effect started", closed);
  }

  // The game closed since `from`, the menu standing on `page` and taking
  // input, nothing started after the close, the program running; one
  // failure naming all that is otherwise, with what the program said.
  void expectMenuStands(const std::string& how, const Game& game, int page, std::size_t from) {
    const std::string text = output_->text();
    const std::size_t closedAt = text.find("Effect closed: " + std::string(game.type), from);
    std::vector<std::string> wrong;
    if (closedAt == std::string::npos) {
      wrong.push_back("the game did not close");
    } else {
      const std::size_t started = text.find("Effect started", closedAt);
      if (started != std::string::npos) {
        wrong.push_back("a game started after the close (\"" +
                        text.substr(started, text.find('\n', started) - started) + "\")");
      }
      if (text.find("menu: takes input", closedAt) == std::string::npos) {
        wrong.push_back("the menu did not say it takes input after the close");
      }
    }
    if (app_->currentEffect != nullptr) wrong.push_back("a game is open: " + app_->currentEffect->getName());
    if (!menuTakesInput()) wrong.push_back("the menu takes no input (state " + std::to_string(menu_->state) + ")");
    if (menu_->pages.page != page || menu_->pageAtRest != page) {
      wrong.push_back("the menu went from page " + std::to_string(page) + " to page " +
                      std::to_string(menu_->pages.page) + " (at rest: " + std::to_string(menu_->pageAtRest) + ")");
    }
    if (menuEnds_ > 0) wrong.push_back("the menu's close button ended the program");
    if (appEnds_ > 0) wrong.push_back("the application ended the program");
    if (wrong.empty()) return;
    std::string all;
    for (const std::string& w : wrong) all += (all.empty() ? "" : "; ") + w;
    ADD_FAILURE() << how << ": " << all << "\nthe program said:\n" << story(text.substr(from));
  }

  // How long a part took on the wall clock, for the report.
  void tellTime(const std::string& what, Clock::time_point began) {
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << seconds;
    RecordProperty(what + "_seconds", line.str());
    std::cout << what << ": " << line.str() << " s" << std::endl;
  }

  bool setUp_ = false;
  std::unique_ptr<EffectFactory> factory_;
  std::unique_ptr<ProgramOutput> output_;
  std::unique_ptr<KorvaniApp> app_;
  KorvaniMenuZR* menu_ = nullptr;
  std::unique_ptr<TouchTranslator> translator_;
  ofEventListener messages_;
  int appEnds_ = 0, menuEnds_ = 0;
  bool held_ = false;
  Point heldAt_;
  int heldFrames_ = 0;
};

class HeldThroughClose : public HeldInput, public ::testing::WithParamInterface<Game> {
 protected:
  // A game that nothing on its first screen closes has no row to hold: it
  // says so, before the content is copied for nothing.
  void SetUp() override {
    if (!GetParam().closes)
      GTEST_SKIP() << GetParam().type << ": nothing on its first screen closes it; " << GetParam().note;
    HeldInput::SetUp();
  }
};

// What closes the game from its first screen, held three seconds and let go,
// with one finger and with the mouse.
TEST_P(HeldThroughClose, ClosesTheGameAndLeavesTheMenuAlone) {
  const Game& game = GetParam();
  for (Pointer pointer : {Pointer::Finger, Pointer::Mouse}) {
    const auto began = Clock::now();
    const std::string how = std::string(nameOf(pointer)) + " held on " + game.type + "'s close control";
    ASSERT_TRUE(startProgram()) << how;
    ASSERT_TRUE(openGame(pointer, game)) << how;
    const int page = menu_->pages.page;
    const std::string under = menuButtonsAt(game.close);
    const std::size_t from = output_->size();
    press(pointer, game.close);
    frames(kHoldFrames);
    lift(pointer, game.close);
    settle(from);
    expectMenuStands(how + " (" + game.note + "; under it on the menu: " + (under.empty() ? "nothing" : under) + ")",
                     game, page, from);
    stopProgram();
    tellTime(std::string(game.type) + "_" + nameOf(pointer), began);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, HeldThroughClose, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.type); });

class EscapeWithFingerHeld : public HeldInput, public ::testing::WithParamInterface<Game> {};

// A finger put down on the game over a menu button, ESC, the menu back, the
// finger lifted.
TEST_P(EscapeWithFingerHeld, ClosesTheGameAndTheLiftOpensNothing) {
  const Game& game = GetParam();
  const auto began = Clock::now();
  const std::string how = std::string("finger held on ") + game.type + " through ESC";
  ASSERT_TRUE(startProgram()) << how;
  ASSERT_TRUE(openGame(Pointer::Finger, game)) << how;
  const int page = menu_->pages.page;
  const std::string under = menuButtonsAt(game.overMenu);
  ASSERT_FALSE(under.empty()) << how << ": the finger's point " << game.overMenu << " lies on no menu button";
  const std::size_t from = output_->size();
  press(Pointer::Finger, game.overMenu);
  frames(30);
  key(kEscape);
  ASSERT_TRUE(until([&] { return app_->currentEffect == nullptr && menuTakesInput(); }, kSettleFrames,
                    "the menu back after ESC"))
      << how;
  // Held on over the menu a while, reported now and then, before the lift.
  frames(60);
  lift(Pointer::Finger, game.overMenu);
  settle(from);
  expectMenuStands(how + " (lifted over " + under + ")", game, page, from);
  stopProgram();
  tellTime(game.type, began);
}

INSTANTIATE_TEST_SUITE_P(Games, EscapeWithFingerHeld, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.type); });

using TwoGameButtons = HeldInput;

// "Рыбки" and then "Пазлы" tapped 30 ms apart by two fingers: the pond
// starts; closed by ESC, the menu comes back and nothing starts by itself.
TEST_F(TwoGameButtons, TappedTogetherClosingTheFirstGameStartsNoOther) {
  const Game& fish = *std::find_if(std::begin(kGames), std::end(kGames),
                                   [](const Game& game) { return std::string(game.type) == "fish"; });
  const auto began = Clock::now();
  ASSERT_TRUE(startProgram());
  const int page = pageOf("fish");
  ASSERT_TRUE(slideTo(Pointer::Finger, page));
  const Point first = buttonCentre("fish"), second = buttonCentre("puzzles");
  const std::size_t from = output_->size();
  output_->note("finger 1 taps " + where(first) + ", 30 ms later finger 2 " + where(second));
  translator_->handle(XI_TouchBegin, 1, first.x, first.y);
  translator_->handle(XI_TouchEnd, 1, first.x, first.y);
  frame(1000.0f / 30);
  translator_->handle(XI_TouchBegin, 2, second.x, second.y);
  translator_->handle(XI_TouchEnd, 2, second.x, second.y);
  ASSERT_TRUE(until([&] { return said("Effect started: fish", from) && said(fish.firstScreen, from); }, kMostFrames,
                    "the pond's first screen"));
  EXPECT_FALSE(said("Effect started: puzzles", from)) << "two games started:\n" << story(output_->text().substr(from));
  key(kEscape);
  settle(from);
  expectMenuStands("ESC on the pond opened by the first of two taps", fish, page, from);
  stopProgram();
  tellTime("two_buttons", began);
}

// The table covers every game of the menu.
TEST(HeldInputTable, HasARowForEveryGame) {
  for (const std::string& type : game_run::builtTypes()) {
    bool found = false;
    for (const Game& game : kGames) found = found || type == game.type;
    EXPECT_TRUE(found) << type;
  }
}

}  // namespace
