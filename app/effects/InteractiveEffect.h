#pragma once
// The one interface through which the application drives everything it can
// show: every game, every visual effect and the main menu. All operations
// default to doing nothing, so an effect overrides only what it needs.

#include "app/input/blobTracker.h"
#include "ofEvents.h"
#include "ofRectangle.h"

#include <cstdint>
#include <string>
#include <vector>

class InteractiveEffect {
 public:
  InteractiveEffect() = default;
  // Detaches from both trackers: after this no tracker event reaches the effect.
  virtual ~InteractiveEffect() = default;
  InteractiveEffect(const InteractiveEffect&) = delete;
  InteractiveEffect& operator=(const InteractiveEffect&) = delete;

  virtual void loadSettings(std::string settings) { (void)settings; }
  virtual void updateInteraction() {}
  virtual void update() {}
  virtual void draw() {}
  virtual void blobAdded(ofxCvBlob& blob) { (void)blob; }
  virtual void blobMoved(ofxCvBlob& blob) { (void)blob; }
  virtual void blobRemoved(ofxCvBlob& blob) { (void)blob; }
  virtual void keyPressed(int key) { (void)key; }
  virtual void keyReleased(int key) { (void)key; }
  // The button of the mouse presses by which the application hands an effect
  // registered for it each new touch a second time (EffectFactory).
  static constexpr int kTouchPressButton = 7;
  virtual void mousePressed(int x, int y, int button) { (void)x, (void)y, (void)button; }
  virtual void mouseReleased(int x, int y, int button) { (void)x, (void)y, (void)button; }
  virtual void mouseMoved(int x, int y) { (void)x, (void)y; }
  virtual void mouseDragged(int x, int y, int button) { (void)x, (void)y, (void)button; }
  // Nothing in the program calls these three; they exist for effects that
  // take touches directly.
  virtual void touchDown(ofTouchEventArgs& touch) { (void)touch; }
  virtual void touchMoved(ofTouchEventArgs& touch) { (void)touch; }
  virtual void touchUp(ofTouchEventArgs& touch) { (void)touch; }
  virtual void windowResized(int width, int height) { (void)width, (void)height; }
  // True when the effect deals with the "exit" message itself.
  virtual bool handlesExit() { return false; }
  // Asked after each update while the effect is on screen: whether the frame
  // must be drawn. Answer false only when draw() would repeat the picture on
  // screen (nothing animates, plays or moves); the program then skips the
  // frame's drawing. Input, window events and messages bring a frame anyway,
  // and so does the frame after one the effect asked for. A screen built on
  // a scene can answer !scene.isAtRest() (ofxInteractive.h). The default
  // draws every frame, which an effect that animates all the time keeps.
  virtual bool needsDraw() { return true; }
  // Asked after an update whose frame was not drawn, while the effect is on
  // screen: how many milliseconds of the loop clock may pass before its next
  // update could change the picture by itself (a timer, a slower animation's
  // next step); ofBaseApp::kWaitForInput when nothing changes until input.
  // The program then sleeps until then or the first input. The default, 0,
  // cannot tell and keeps the updates at the frame rate.
  virtual uint64_t idleWaitMillis() { return 0; }
  // Asked for each frame that is drawn while the effect is on screen: true,
  // with `area` set (window pixels, y down), when draw() would change the
  // picture only there (an empty area: nowhere). The program may then clip
  // drawing to the area and show only that part, so draw() must paint the
  // area as a whole frame would. The default, false, draws whole frames.
  virtual bool changedArea(ofRectangle& area) {
    (void)area;
    return false;
  }
  // The same for a few areas apart (none: nowhere); the program may then
  // draw once per area, clipped to it. The default answers changedArea's.
  virtual bool changedAreas(std::vector<ofRectangle>& areas) {
    ofRectangle area;
    if (!changedArea(area)) return false;
    areas.assign(1, area);
    return true;
  }
  // Whether draw(), in a frame drawn in parts, tests or writes the window's
  // depth or stencil; where it does not, the program clears only the colour
  // of each part. The default, true, keeps all three cleared.
  virtual bool windowPartsUseDepth() { return true; }
  // Whether draw() itself sees to every pixel of the window (of each part
  // drawn): writes over it or clears it (ofBaseApp::windowCoveredByDraw);
  // then the program does not clear the window first. The default, false,
  // has it cleared.
  virtual bool windowCoveredByDraw() { return false; }

  // Attaches a tracker: its added, removed and moved events reach blobAdded,
  // blobRemoved and blobMoved. Each call replaces the tracker attached by
  // the earlier call of the same kind (null detaches it). A tracker attached
  // both ways, or attached again, delivers each event once. A tracker may
  // go before the effect: its subscriptions end with it and nothing of the
  // effect refers to it afterwards.
  void setTracker(blobTracker* t);
  void setSecondTracker(blobTracker* t);

  std::string getName() const { return name; }
  void setName(const std::string& n) { name = n; }

  int keyboardShortcut = 0;
  // Not owned. An owner may store a tracker here without subscribing, to
  // pass it on to a child effect.
  blobTracker* tracker = nullptr;
  blobTracker* secondTracker = nullptr;
  std::string name;
  ofRectangle area;  // set and used by the effects themselves

 private:
  // The subscriptions to one tracker's three events; they end when the
  // attachment is reset or goes, or with the tracker's events.
  struct Attachment {
    blobTracker* tracker = nullptr;  // only compared, never followed
    ofEventListener added, removed, moved;
  };
  // Attaches exactly the trackers set by the two calls.
  void reattach();

  blobTracker* attachedFirst_ = nullptr;
  blobTracker* attachedSecond_ = nullptr;
  Attachment first_, second_;
};
