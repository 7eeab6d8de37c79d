#pragma once
// The application: the window loop calls these slots on the main thread.
//
// Order of a frame: input events (mouse, keys, resize, touch bridge), then
// update, then draw. Each slot is called before the matching ofEvents() event
// is notified. gotMessage receives ofSendMessage's messages (synchronously,
// on the sending thread). The three touch slots come after the stock ones, in
// the order touchUp, touchMoved, touchDown; the platform's touch bridge calls
// them through the window (ofAppGlutWindow::injectTouch*).

#include "ofEventArgs.h"

class ofBaseApp {
 public:
  virtual ~ofBaseApp() = default;

  virtual void setup() {}
  virtual void update() {}
  virtual void draw() {}
  virtual void exit() {}

  virtual void windowResized(int w, int h) {
    (void)w;
    (void)h;
  }

  virtual void keyPressed(int key) { (void)key; }
  virtual void keyReleased(int key) { (void)key; }

  virtual void mouseMoved(int x, int y) {
    (void)x;
    (void)y;
  }
  virtual void mouseDragged(int x, int y, int button) {
    (void)x;
    (void)y;
    (void)button;
  }
  virtual void mousePressed(int x, int y, int button) {
    (void)x;
    (void)y;
    (void)button;
  }
  virtual void mouseReleased(int x, int y, int button) {
    (void)x;
    (void)y;
    (void)button;
  }

  virtual void dragEvent(ofDragInfo dragInfo) { (void)dragInfo; }
  virtual void gotMessage(ofMessage msg) { (void)msg; }

  virtual void touchUp(int id, int x, int y) {
    (void)id;
    (void)x;
    (void)y;
  }
  virtual void touchMoved(int id, int x, int y) {
    (void)id;
    (void)x;
    (void)y;
  }
  virtual void touchDown(int id, int x, int y) {
    (void)id;
    (void)x;
    (void)y;
  }

  // The pointer position, kept up to date by the loop before each mouse slot.
  int mouseX = 0, mouseY = 0;
};
