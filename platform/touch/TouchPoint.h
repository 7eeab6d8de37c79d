#pragma once
// One touch report in window pixels, after the id has been mapped.

enum class TouchPhase { Down, Moved, Up };

struct TouchPoint {
  TouchPhase phase = TouchPhase::Down;
  int id = 0;  // from TouchIdMap: never one of the ids the games reserve
  int x = 0;
  int y = 0;
};
