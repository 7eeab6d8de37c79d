/*
 * Passes touch events on under mapped ids and repeats the primary touch as mouse input. ids_
 * decides whether an update or end is known at all, and hasPrimary_ with primary_ whether it also
 * reaches the mouse.
 */
#include "platform/touch/TouchTranslator.h"

#include <X11/extensions/XI2.h>

void TouchTranslator::forgetAll() {
  ids_.clear();
  hasPrimary_ = false;
}

void TouchTranslator::handle(int evtype, uint32_t detail, double x, double y) {
  TouchPoint p;
  p.x = static_cast<int>(x);
  p.y = static_cast<int>(y);
  const int button = 0;

  switch (evtype) {
    case XI_TouchBegin: {
      // Must be read before begin adds this touch, or the count would not be zero for a first
      // finger.
      bool becomesPrimary = ids_.active() == 0;
      p.phase = TouchPhase::Down;
      p.id = ids_.begin(detail);
      if (sinks_.touch) sinks_.touch(p);
      if (becomesPrimary) {
        hasPrimary_ = true;
        primary_ = detail;
        if (sinks_.mouse) {
          sinks_.mouse(MouseAction::Moved, p.x, p.y, button);
          sinks_.mouse(MouseAction::Pressed, p.x, p.y, button);
        }
      }
      break;
    }
    case XI_TouchUpdate: {
      p.phase = TouchPhase::Moved;
      p.id = ids_.find(detail);
      if (p.id < 0) return;
      if (sinks_.touch) sinks_.touch(p);
      if (hasPrimary_ && detail == primary_ && sinks_.mouse) sinks_.mouse(MouseAction::Dragged, p.x, p.y, button);
      break;
    }
    case XI_TouchEnd: {
      p.phase = TouchPhase::Up;
      p.id = ids_.end(detail);
      if (p.id < 0) return;
      if (sinks_.touch) sinks_.touch(p);
      // A second finger still down is not promoted; a new primary needs every touch to have ended.
      if (hasPrimary_ && detail == primary_) {
        hasPrimary_ = false;
        if (sinks_.mouse) sinks_.mouse(MouseAction::Released, p.x, p.y, button);
      }
      break;
    }
    default:
      break;
  }
}
