#pragma once
// Something on the screen that hears every mouse press of the window
// directly (the core mouse-press event), for the whole of its life. Tiles
// and their remove buttons are such buttons; only the remove button acts on
// the press.

#include "ofEvents.h"

namespace pictures {

class Button {
 public:
  Button() { ofAddListener(ofEvents().mousePressed, this, &Button::onMousePressed); }
  virtual ~Button() { ofRemoveListener(ofEvents().mousePressed, this, &Button::onMousePressed); }
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;

  virtual void mousePressed(ofMouseEventArgs& event) { (void)event; }

 private:
  void onMousePressed(ofMouseEventArgs& event) { mousePressed(event); }
};

}  // namespace pictures
