#pragma once
// Taps as a child makes them on a headless game screen, played on the
// stepped clock one frame at a time (tests/support/GameScreenFixture.h):
//  - two controls tapped together: two fingers 30 ms apart, one lifted 30 ms
//    before the other goes down, or the mouse clicked twice 30 ms apart;
//    or, counted in frames, two fingers a few frames apart (each also
//    handed over as a mouse press where the application does that) or the
//    mouse twice as quickly;
//  - a stroke that goes down off a control, slides onto it in moves 30 ms
//    apart and lifts there;
//  - a finger (or the mouse) held on a control for 3 s, moving a pixel this
//    way or that every 100 to 300 ms as a real finger held still does, and
//    lifted where it last was; or the same trembling alone, for a test that
//    presses and lifts itself (holdTrembling).
// Each gesture runs the frames its events fall in and the frame after its
// last event, no more: the test waits for what follows itself.
//
//   ChildTaps taps{tracker, [&]() -> InteractiveEffect& { return *game; }, [&] { frame(); }, rate};
//   taps.together(TwoTaps::FingersTogether, play, exit);
//   taps.together(PointerKind::Mouse, play, exit, 3);
//   taps.strokeOnto(PointerKind::Mouse, away, play);
//   taps.holdStill(PointerKind::Finger, knob);
//
// WithChildTaps mixes them into a game screen fixture, with the
// application's answer to "exit" (see there).

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/effects/InteractiveEffect.h"
#include "app/input/blobTracker.h"
#include "ofEvents.h"
#include "ofVec2f.h"
#include "tests/support/HeldPointer.h"

namespace test_support {

enum class TwoTaps {
  FingersTogether,  // the second finger down 30 ms after the first, both held 80 ms
  FingersInTurn,    // the second down 30 ms after the first lifted
  MouseTwice,       // two clicks 30 ms apart
};

inline std::string twoTapsName(TwoTaps way) {
  switch (way) {
    case TwoTaps::FingersTogether:
      return "two fingers 30 ms apart";
    case TwoTaps::FingersInTurn:
      return "a finger, then another 30 ms after its lift";
    default:
      return "the mouse clicked twice 30 ms apart";
  }
}

inline const TwoTaps kAllTwoTaps[] = {TwoTaps::FingersTogether, TwoTaps::FingersInTurn, TwoTaps::MouseTwice};

// A row of a table of two controls tapped together: the pointer, and the
// two controls by the names the test looks them up by; it prints as its name.
struct TapPair {
  const char* name;
  PointerKind input;
  const char* first;
  const char* second;
};

inline void PrintTo(const TapPair& pair, std::ostream* out) { *out << pair.name; }

// Runs `frame` at `frameRate` from a gesture's start, each frame first
// handing `fire` the events whose time (`at`, in ms since the start) has
// come, as the loop takes the input that arrived since the last frame; the
// frame after the last event is the last.
template <class Event, class Fire>
void playOnFrames(std::vector<Event> events, int frameRate, const std::function<void()>& frame, Fire fire) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
  const double frameMillis = 1000.0 / frameRate;
  double now = 0;
  for (std::size_t next = 0; next < events.size(); now += frameMillis) {
    for (; next < events.size() && events[next].at <= now + 1e-6; ++next) fire(events[next]);
    frame();
  }
}

// The moves of a finger held still for `millis`: a pixel this way or that
// from where it went down, every 100 to 300 ms.
struct Tremble {
  double at;  // ms since the press
  ofVec2f by;
};

inline std::vector<Tremble> trembling(double millis = 3000) {
  static const double kPauses[] = {150, 100, 270, 300, 120, 210, 180, 240};
  static const ofVec2f kNudges[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}, {0, 0}, {1, -1}};
  std::vector<Tremble> moves;
  double t = 0;
  for (int i = 0; t < millis; ++i) {
    t += kPauses[i % 8];
    moves.push_back({t, kNudges[i % 8]});
  }
  return moves;
}

// The trembling of a finger held still on `at`, for a test that presses
// before and lifts after, through whatever input its screen takes: `move`
// gets each point, and the frames run at `frameRate`, up to the one after
// the last move.
//
//   held.press(at);
//   test_support::holdTrembling(at, 60, [&] { frame(); }, [&](ofVec2f p) { held.move(p); });
//   held.lift(at + ofVec2f(1, 0));
template <class Move>
void holdTrembling(ofVec2f at, int frameRate, const std::function<void()>& frame, Move move, double millis = 3000) {
  playOnFrames(trembling(millis), frameRate, frame, [&](const Tremble& t) { move(at + t.by); });
}

struct ChildTaps {
  static constexpr int kFirstFinger = 2101;
  static constexpr int kSecondFinger = 2102;

  blobTracker& tracker;
  std::function<InteractiveEffect&()> screen;
  std::function<void()> frame;
  int frameRate;
  // Each finger also reaches the screen as the mouse press (with this
  // button) that the application hands some games for every touch; 0: not.
  int touchPressButton = 0;

  void together(TwoTaps way, ofVec2f first, ofVec2f second) {
    const PointerKind kind = way == TwoTaps::MouseTwice ? PointerKind::Mouse : PointerKind::Finger;
    std::vector<Event> events;
    if (way == TwoTaps::FingersTogether) {
      events = {{0, Down, kind, kFirstFinger, first},
                {30, Down, kind, kSecondFinger, second},
                {80, Up, kind, kFirstFinger, first},
                {110, Up, kind, kSecondFinger, second}};
    } else if (way == TwoTaps::FingersInTurn) {
      events = {{0, Down, kind, kFirstFinger, first},
                {80, Up, kind, kFirstFinger, first},
                {110, Down, kind, kSecondFinger, second},
                {190, Up, kind, kSecondFinger, second}};
    } else {
      events = {{0, Down, kind, kFirstFinger, first},
                {0, Up, kind, kFirstFinger, first},
                {30, Down, kind, kSecondFinger, second},
                {30, Up, kind, kSecondFinger, second}};
    }
    play(events);
  }

  // Counted in frames: two fingers, the second down `gapFrames` frames after
  // the first, the first lifted a frame later and the second a frame after
  // that; or the mouse clicked (down a frame) on the first and again on the
  // second `gapFrames` frames after the first press (at least 2).
  void together(PointerKind kind, ofVec2f first, ofVec2f second, int gapFrames = 2) {
    const double f = 1000.0 / frameRate;
    std::vector<Event> events;
    if (kind == PointerKind::Finger) {
      events = {{0, Down, kind, kFirstFinger, first},
                {gapFrames * f, Down, kind, kSecondFinger, second},
                {(gapFrames + 1) * f, Up, kind, kFirstFinger, first},
                {(gapFrames + 2) * f, Up, kind, kSecondFinger, second}};
    } else {
      const int gap = std::max(gapFrames, 2);
      events = {{0, Down, kind, kFirstFinger, first},
                {f, Up, kind, kFirstFinger, first},
                {gap * f, Down, kind, kSecondFinger, second},
                {(gap + 1) * f, Up, kind, kSecondFinger, second}};
    }
    play(events);
  }

  void strokeOnto(PointerKind kind, ofVec2f from, ofVec2f to, int moves = 20) {
    std::vector<Event> events{{0, Down, kind, kFirstFinger, from}};
    for (int i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      events.push_back({30.0 * i, Move, kind, kFirstFinger, from + (to - from) * t});
    }
    events.push_back({30.0 * moves + 30, Up, kind, kFirstFinger, to});
    play(events);
  }

  void holdStill(PointerKind kind, ofVec2f at, double millis = 3000) {
    std::vector<Event> events{{0, Down, kind, kFirstFinger, at}};
    ofVec2f last = at;
    double t = 0;
    for (const Tremble& move : trembling(millis)) {
      t = move.at;
      last = at + move.by;
      events.push_back({t, Move, kind, kFirstFinger, last});
    }
    events.push_back({t + 100, Up, kind, kFirstFinger, last});
    play(events);
  }

 private:
  enum Action { Down, Move, Up };
  struct Event {
    double at;  // ms since the gesture began
    Action action;
    PointerKind kind;
    int finger;
    ofVec2f where;
  };

  void fire(const Event& e) {
    const int x = static_cast<int>(e.where.x), y = static_cast<int>(e.where.y);
    if (e.kind == PointerKind::Finger) {
      if (e.action == Down) tracker.touchDown(e.finger, e.where.x, e.where.y);
      if (e.action == Down && touchPressButton != 0) screen().mousePressed(x, y, touchPressButton);
      if (e.action == Move) tracker.touchMoved(e.finger, e.where.x, e.where.y);
      if (e.action == Up) tracker.touchUp(e.finger, e.where.x, e.where.y);
      return;
    }
    if (e.action == Down) screen().mousePressed(x, y, 0);
    if (e.action == Move) screen().mouseDragged(x, y, 0);
    if (e.action == Up) screen().mouseReleased(x, y, 0);
  }

  void play(const std::vector<Event>& events) {
    playOnFrames(events, frameRate, frame, [this](const Event& e) { fire(e); });
  }
};

// Mixed into a game screen fixture (tests/support/GameScreenFixture.h or
// one built on it): the child's taps on its screen, and what the
// application does with the game's "exit": asks handlesExit, and closes the
// game when it answers false (`closes` counts those). The fixture keeps
// running the screen after a close, so a test sees whatever would still act.
template <class Fixture>
class WithChildTaps : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    exitAnswer_ = ofEvents().messageEvent.newListener([this](ofMessage& m) {
      if (m.message == "exit" && !this->game->handlesExit()) ++closes;
    });
  }
  ChildTaps taps() {
    return ChildTaps{this->tracker, [this]() -> InteractiveEffect& { return *this->game; }, [this] { this->frame(); },
                     this->rate};
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) this->frame();
  }
  // Two controls were tapped together, exit first: exit acts, once, and
  // however long the screen runs on, play begins nothing ("show_pause").
  void expectExitAlone(int exitsBefore, int showsBefore, int closesBefore) {
    ASSERT_TRUE(this->until([&] { return closes > closesBefore; })) << "exit did not act";
    frames(180);
    EXPECT_EQ(this->count("exit"), exitsBefore + 1);
    EXPECT_EQ(this->count("show_pause"), showsBefore) << "the play tapped with exit acted";
  }
  // Held still on play: play begins, once, and the screen comes to rest in
  // `playing`; "exit" then brings the game's menu back.
  void holdOnPlay(PointerKind kind, ofVec2f play, const std::string& playing) {
    const int shows = this->count("show_pause");
    taps().holdStill(kind, play);
    ASSERT_TRUE(this->until([&] { return this->game->reportedRest() == playing; })) << "play did not act";
    EXPECT_EQ(this->count("show_pause"), shows + 1);
    EXPECT_TRUE(this->game->handlesExit());
  }
  // Held still on the exit button: the game is closed, once.
  void holdOnExit(PointerKind kind, ofVec2f exit) {
    const int closed = closes;
    taps().holdStill(kind, exit);
    ASSERT_TRUE(this->until([&] { return closes > closed; })) << "exit did not act";
    frames(60);
    EXPECT_EQ(closes, closed + 1);
  }
  // Held still on the sound switch, twice: off, then on again.
  void holdOnSoundTwice(PointerKind kind, ofVec2f sound, const std::function<bool()>& soundOn,
                        const std::function<bool()>& atRest) {
    const bool before = soundOn();
    for (bool expected : {!before, before}) {
      taps().holdStill(kind, sound);
      ASSERT_TRUE(atRest());
      EXPECT_EQ(soundOn(), expected);
    }
  }

  int closes = 0;

 private:
  ofEventListener exitAnswer_;
};

}  // namespace test_support
