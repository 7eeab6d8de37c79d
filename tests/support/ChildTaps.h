#pragma once
// Taps as a child makes them on a headless game screen, played on the
// stepped clock one frame at a time (tests/support/GameScreenFixture.h):
//  - two controls tapped together: two fingers 30 ms apart, one lifted 30 ms
//    before the other goes down, or the mouse clicked twice 30 ms apart;
//  - a stroke that goes down off a control, slides onto it in moves 30 ms
//    apart and lifts there;
//  - a finger (or the mouse) held on a control for 3 s, moving a pixel this
//    way or that every 100 to 300 ms as a real finger held still does, and
//    lifted where it last was.
// Each gesture runs the frames its events fall in and the frame after its
// last event, no more: the test waits for what follows itself.
//
//   ChildTaps taps{tracker, [&]() -> InteractiveEffect& { return *game; }, [&] { frame(); }, rate};
//   taps.together(TwoTaps::FingersTogether, play, exit);
//   taps.strokeOnto(PointerKind::Mouse, away, play);
//   taps.holdStill(PointerKind::Finger, knob);

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/effects/InteractiveEffect.h"
#include "app/input/blobTracker.h"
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

struct ChildTaps {
  static constexpr int kFirstFinger = 2101;
  static constexpr int kSecondFinger = 2102;

  blobTracker& tracker;
  std::function<InteractiveEffect&()> screen;
  std::function<void()> frame;
  int frameRate;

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
    static const double kPauses[] = {150, 100, 270, 300, 120, 210, 180, 240};
    static const ofVec2f kNudges[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}, {0, 0}, {1, -1}};
    std::vector<Event> events{{0, Down, kind, kFirstFinger, at}};
    ofVec2f last = at;
    double t = 0;
    for (int i = 0; t < millis; ++i) {
      t += kPauses[i % 8];
      last = at + kNudges[i % 8];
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
      if (e.action == Move) tracker.touchMoved(e.finger, e.where.x, e.where.y);
      if (e.action == Up) tracker.touchUp(e.finger, e.where.x, e.where.y);
      return;
    }
    if (e.action == Down) screen().mousePressed(x, y, 0);
    if (e.action == Move) screen().mouseDragged(x, y, 0);
    if (e.action == Up) screen().mouseReleased(x, y, 0);
  }

  // Each frame first takes the events whose time has come, as the loop
  // takes the input that arrived since the last frame.
  void play(std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
    const double frameMillis = 1000.0 / frameRate;
    double now = 0;
    for (std::size_t next = 0; next < events.size(); now += frameMillis) {
      for (; next < events.size() && events[next].at <= now + 1e-6; ++next) fire(events[next]);
      frame();
    }
  }
};

}  // namespace test_support
