#pragma once
// Where the platform's touch input plugs into the window loop.
//
// The window knows nothing of touch screens. The platform layer implements
// this interface (reading its own touch source) and hands it to the window
// with ofAppGlutWindow::setTouchBridge. The loop calls attach once, after the
// window and its GL context exist and before the app's setup, and poll once
// per frame on the main thread, before the app's update. poll delivers what
// happened since the last call through the window's inject calls: touch
// down/moved/up (the app's touch slots and ofEvents() touch events) and,
// where the system's pointer emulation is lost, mouse press/drag/release.

class ofAppGlutWindow;

class ofTouchBridge {
 public:
  virtual ~ofTouchBridge() = default;
  virtual void attach(ofAppGlutWindow& window) { (void)window; }
  virtual void poll(ofAppGlutWindow& window) = 0;
  // A file descriptor that becomes readable when poll has something to
  // deliver. A bridge that gives one is polled only then, and a loop at
  // rest wakes on it; -1 (the default): polled every frame, and it cannot
  // wake a sleeping loop.
  virtual int waitHandle() const { return -1; }
};
