/*
 * Clears two overlapping parts of the gesture record; both methods zero the counter, but only
 * reset restores the threshold.
 */
#include "scene/ofxLumivexGestureInteractiveArea.h"

void ofxLumivexGestureInteractiveArea::reset() {
  for (bool& f : flags) f = false;
  counter = 0;
  threshold = 30;
  integers[0] = 0;
  lastValues[0] = 0;
  lastValues[1] = 0;
}

void ofxLumivexGestureInteractiveArea::clearTouchState() {
  flags[2] = false;
  flags[3] = false;
  counter = 0;
  secondCounter = 0;
  values[6] = 0;
  flag = false;
  integers[1] = 0;
  lastFlag = false;
}
