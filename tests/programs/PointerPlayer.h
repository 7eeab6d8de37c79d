#pragma once
// A game played by gestures in this process, as a child plays it: taps,
// drags and holds with the mouse or with one finger, and waits for the
// game's own console lines. A finger goes in where the touch screen's
// events go in, the touch translator (platform/touch/TouchTranslator.h),
// whose touches reach the tracker and whose mouse events (the first finger
// also acts as the mouse) reach the game, as the application routes them
// (app/KorvaniApp.cpp), touch presses handed again to a game whose row in
// the table of games asks for them. Shared by the tests that play every
// game (one_finger_gl_test.cpp, fling_gl_test.cpp).

#include "app/effects/InteractiveEffect.h"
#include "app/input/blobTracker.h"
#include "ofInputState.h"
#include "ofVec2f.h"
#include "platform/touch/TouchTranslator.h"

#include <X11/extensions/XI2.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace game_run {

using Point = ofVec2f;

// Everything the process writes to its standard output (the console lines
// of the games, printed or logged), kept in a file while it lives.
class ConsoleFile {
 public:
  explicit ConsoleFile(const std::string& path) : path_(path) {
    std::cout.flush();
    std::fflush(stdout);
    saved_ = ::dup(1);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 1);
    ::close(fd);
  }
  ~ConsoleFile() {
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
  }
  std::string text() const {
    std::cout.flush();
    std::fflush(stdout);
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string path_;
  int saved_ = -1;
};

enum class Input { Mouse, Finger };

// Plays a script with one kind of input and keeps what it noted. `step`
// runs one frame of the game.
class Player {
 public:
  Player(std::function<void()> step, InteractiveEffect& game, blobTracker& tracker, bool takesTouchPresses,
         Input input, const ConsoleFile& console)
      : step_(std::move(step)),
        game_(game),
        tracker_(tracker),
        touchPresses_(takesTouchPresses),
        input_(input),
        console_(console),
        translator_({[this](const TouchPoint& p) { touch(p); },
                     [this](MouseAction a, int x, int y, int button) { mouse(a, x, y, button); }}) {}

  // ---- gestures, in window pixels ----
  void press(Point at) {
    mark_ = console_.text().size();
    if (input_ == Input::Finger) {
      translator_.handle(XI_TouchBegin, kFinger, at.x, at.y);
    } else {
      mouse(MouseAction::Moved, int(at.x), int(at.y), 0);
      mouse(MouseAction::Pressed, int(at.x), int(at.y), 0);
    }
    frames(2);
  }
  void moveTo(Point to) {
    if (input_ == Input::Finger) {
      translator_.handle(XI_TouchUpdate, kFinger, to.x, to.y);
    } else {
      mouse(MouseAction::Dragged, int(to.x), int(to.y), 0);
    }
    frames(2);
  }
  void release(Point at) {
    if (input_ == Input::Finger) {
      translator_.handle(XI_TouchEnd, kFinger, at.x, at.y);
    } else {
      mouse(MouseAction::Released, int(at.x), int(at.y), 0);
    }
    frames(2);
  }
  void tap(Point at) {
    press(at);
    release(at);
  }
  void drag(Point from, Point to, int steps) {
    press(from);
    glide(from, to, steps);
    release(to);
  }
  void glide(Point from, Point to, int steps) {
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      step_();
      // After the update, as the application does: each touch that went
      // down since the last one, again as a mouse press.
      if (touchPresses_) {
        for (const Point& p : newTouches_) {
          game_.mousePressed(int(p.x), int(p.y), InteractiveEffect::kTouchPressButton);
        }
      }
      newTouches_.clear();
    }
  }

  // ---- the game's lines ----
  // Runs frames until the console has the text since the last press (or
  // since the start), within the game's time and the wall clock.
  // With `tell` false, only answers.
  bool waitFor(const std::string& text, int mostFrames = 6000, bool tell = true) {
    using Clock = std::chrono::steady_clock;
    const auto limit = Clock::now() + std::chrono::seconds(180);
    for (int i = 0; i < mostFrames && Clock::now() < limit; ++i) {
      if (since().find(text) != std::string::npos) return true;
      frames(1);
    }
    if (since().find(text) != std::string::npos) return true;
    if (!tell) return false;
    fail("no \"" + text + "\" in the console:\n" + since());
    return false;
  }
  // The numbers of the first console line since the last press that
  // matches the pattern, its groups in order.
  std::vector<float> numbers(const std::string& pattern) {
    std::smatch match;
    const std::string text = since();
    std::vector<float> found;
    if (!std::regex_search(text, match, std::regex(pattern))) {
      fail("no line matches " + pattern + " in:\n" + text);
      return found;
    }
    for (std::size_t i = 1; i < match.size(); ++i) found.push_back(std::stof(match[i].str()));
    return found;
  }
  // How often the console has the text since the last press.
  std::size_t count(const std::string& text) const {
    const std::string lines = since();
    std::size_t n = 0;
    for (std::size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
  void note(const std::string& what) { notes_.push_back(what); }
  const std::vector<std::string>& notes() const { return notes_; }
  // What went wrong, told once the console is the test's again.
  void fail(const std::string& what) { problems_.push_back(what); }
  const std::vector<std::string>& problems() const { return problems_; }
  // The rest of the first console line since the last press that holds the
  // text, after the text.
  std::string lineAfter(const std::string& text) {
    const std::string lines = since();
    const std::size_t at = lines.find(text);
    if (at == std::string::npos) {
      fail("no \"" + text + "\" in:\n" + lines);
      return "";
    }
    const std::size_t from = at + text.size();
    return lines.substr(from, lines.find('\n', from) - from);
  }
  InteractiveEffect& game() { return game_; }

 private:
  static constexpr int kFinger = 5;

  std::string since() const {
    const std::string text = console_.text();
    return text.substr(std::min(mark_, text.size()));
  }
  // The application's routes: a touch to the tracker (and, for a game that
  // takes them, to the touches handed again), the mouse to the game.
  void touch(const TouchPoint& p) {
    switch (p.phase) {
      case TouchPhase::Down:
        newTouches_.push_back(Point(p.x, p.y));
        tracker_.touchDown(p.id, p.x, p.y);
        break;
      case TouchPhase::Moved:
        tracker_.touchMoved(p.id, p.x, p.y);
        break;
      case TouchPhase::Up:
        tracker_.touchUp(p.id, p.x, p.y);
        break;
    }
  }
  void mouse(MouseAction action, int x, int y, int button) {
    ofInputState& state = ofInputState::get();
    state.mouseMovedTo(x, y);
    switch (action) {
      case MouseAction::Moved:
        game_.mouseMoved(x, y);
        break;
      case MouseAction::Pressed:
        state.mouseButton(button, true);
        game_.mousePressed(x, y, button);
        break;
      case MouseAction::Dragged:
        game_.mouseDragged(x, y, button);
        break;
      case MouseAction::Released:
        state.mouseButton(button, false);
        game_.mouseReleased(x, y, button);
        break;
    }
  }

  std::function<void()> step_;
  InteractiveEffect& game_;
  blobTracker& tracker_;
  bool touchPresses_;
  Input input_;
  const ConsoleFile& console_;
  TouchTranslator translator_;
  std::vector<Point> newTouches_;
  std::size_t mark_ = 0;
  std::vector<std::string> notes_, problems_;
};

}  // namespace game_run
