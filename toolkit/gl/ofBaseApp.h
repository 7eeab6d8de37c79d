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
#include "ofRectangle.h"

#include <cstdint>
#include <vector>

class ofBaseApp {
 public:
  virtual ~ofBaseApp() = default;

  virtual void setup() {}
  virtual void update() {}
  virtual void draw() {}
  virtual void exit() {}

  // Asked by the loop after each update: whether this frame must be drawn.
  // Answer false only when the picture would be the one on screen already
  // (nothing animates, plays or moves); the loop then skips draw and the
  // buffer swap and waits for the next frame. The loop draws anyway on the
  // first frame, after any input, window event, message or call run for
  // another thread, and once more after a frame the app asked for (so the
  // update in which things came to rest is shown). The default, always true,
  // draws every frame.
  virtual bool needsDraw() { return true; }

  // Asked by the loop after a frame for which needsDraw said false: how long, in
  // milliseconds of the loop clock from now, the app can go without an
  // update because nothing it shows changes by itself before then (the
  // next timer that falls due, the next step of an animation drawn at its
  // own lower rate). The loop then sleeps until that time or the first
  // input, window event, message or call posted from another thread,
  // whichever comes first, and leaves the sleep out of the measured frame
  // rate (ofLoopClock::leaveOutIdle). kWaitForInput: nothing changes until
  // then. The default, 0, cannot tell: the next frame comes at the target
  // rate as always.
  static constexpr uint64_t kWaitForInput = UINT64_MAX;
  virtual uint64_t idleWaitMillis() { return 0; }

  // Asked by the loop for each frame it draws, after needsDraw: true, with
  // `area` set, when draw() would change the picture on screen only inside
  // `area` (drawing coordinates, y down, window pixels); an empty area when
  // it would change nothing. The loop may then clip drawing to the area and
  // present only that part (ofFramePlan.h), so draw() must paint every pixel
  // of the area exactly as a whole frame would. The default, false, draws
  // the whole frame.
  virtual bool changedArea(ofRectangle& area) {
    (void)area;
    return false;
  }
  // The same for a picture that changes in a few places apart: true, with
  // `areas` holding them (none: nothing changes), when draw() would change
  // the picture only inside them. The loop may then draw once per part,
  // clipped to it (ofFramePlan.h). The default answers changedArea's one
  // area.
  virtual bool changedAreas(std::vector<ofRectangle>& areas) {
    ofRectangle area;
    if (!changedArea(area)) return false;
    areas.assign(1, area);
    return true;
  }

  // Asked once for each frame drawn in parts: whether what is drawn into the
  // window in a part (draw() and the draw event's listeners) tests or
  // writes the window's depth or stencil. Where nothing does, the window
  // clears only the colour of each part: a software renderer writes every
  // cleared value of every pixel. The default, true, clears all three.
  virtual bool windowPartsUseDepth() { return true; }
  // Asked once for each frame drawn: whether draw() itself sees to every
  // pixel of the window (of each part, in a frame drawn in parts), writing
  // over it what does not depend on what the window held, or clearing it to
  // the background colour where it does not. Then the window is not cleared
  // before it (a software renderer pays a pass over every pixel for a
  // clear). The default, false, clears.
  virtual bool windowCoveredByDraw() { return false; }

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
