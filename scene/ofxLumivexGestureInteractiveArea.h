#pragma once
// Touch-gesture state that every scene object carries.
//
// Objects reset it when their file has been read, and a screen may clear the
// touch state of a layer's objects to drop touches in progress. Nothing feeds
// touches into it here; the record keeps its fields for gesture code that
// does.

class ofxLumivexGestureInteractiveArea {
 public:
  ofxLumivexGestureInteractiveArea() = default;
  virtual ~ofxLumivexGestureInteractiveArea() = default;

  // The four flags false, the counter 0, the threshold 30, the first of the
  // two integers 0, the two last values 0; everything else is kept.
  void reset();
  // Drops a touch in progress (third and fourth flags, the counters, the
  // seventh value, the flag after the values, the second integer and the last
  // flag); the threshold and the other values are kept.
  void clearTouchState();

  bool flags[4] = {false, false, false, false};
  int counter = 0;
  int threshold = 30;  // hold threshold
  int secondCounter = 0;
  float values[7] = {0, 0, 0, 0, 0, 0, 0};
  bool flag = false;
  int integers[2] = {0, 0};
  bool lastFlag = false;
  float lastValues[2] = {0, 0};
};
