#pragma once
// The application window and main loop, over classic GLUT (freeglut) with a
// GL compatibility context (GLSL 1.20 and the fixed-function pipeline).
//
//   ofSetupOpenGL(660, 555, OF_WINDOW);   // see ofAppRunner.h
//   ofRunApp(new MyApp());                // never returns
//
// One frame of the loop, on the main thread:
//   1. GLUT's events: mouse buttons and motion, resize, close;
//   2. keys, read from X11 with UTF-8 lookup (ofX11Keyboard.h), so Cyrillic
//      letters arrive as their code points;
//   3. the touch bridge's poll (ofTouchBridge.h);
//   4. the callables other threads posted (ofMainThreadQueue.h);
//   5. update: the app's update, then ofEvents().update;
//   6. draw, when the frame needs it (see below): viewport and screen set-up
//      for the window, clear to the background colour (unless
//      ofSetBackgroundAuto(false)), the app's draw, then ofEvents().draw, and
//      the buffer swap;
//   7. the wait that holds the frame rate set with ofSetFrameRate;
//   8. after a frame in which the app said nothing changes (needsDraw false;
//      the frame may still have shown the last change), with nothing waiting
//      to be handled,
//      the sleep the app allows (ofBaseApp::idleWaitMillis): until its
//      next timer or the first input, window event, touch, message or call
//      posted from another thread. The sleep is left out of the measured
//      frame rate.
// Steps 1 to 3 read their sources only when there is something to read:
// GLUT's events when its X connection has input queued or a window call
// waits to be carried out, the touch bridge when its handle is readable (a
// bridge without one every frame).
// A frame is drawn when the app's needsDraw() says so (ofBaseApp.h; the
// default draws every frame), on the first frame, when the previous frame's
// answer was yes, and after any input, resize, expose, message (ofSendMessage)
// or call posted from another thread, or a requestRedraw(). Otherwise the
// loop updates only: a screen at rest costs no drawing and no swap.
// A drawn frame is drawn whole and swapped, or, when the app can tell where
// its picture changes (ofBaseApp::changedAreas), drawn once per changed
// part, clipped to it, and presented by partial copies of the back buffer;
// see ofFramePlan.h for when each is chosen. The first frame, a resize, an
// expose, a call posted from another thread and requestRedraw() bring a
// whole frame. In a partial frame the background clear, the app's draw and
// ofEvents().draw all run once per part, clipped to it; the clear leaves the
// depth and stencil alone where the app says its parts use neither
// (ofBaseApp::windowPartsUseDepth), and is left to the app where it says its
// draw() sees to every pixel itself (ofBaseApp::windowCoveredByDraw).
// Each input goes to the app's slot first, then to the ofEvents() event, and
// updates the state behind ofGetMouseX/ofGetKeyPressed (ofInputState.h).
// ESC ends the app through ofExit(0) unless ofSetEscapeQuitsApp(false).
// Closing the window (the window manager's close) ends the process at once
// with exit code 0; nothing is torn down first.
//
// Window calls may come from any thread: they are run on the main loop.

#include "ofEventArgs.h"
#include "ofFramePlan.h"
#include "ofGLConstants.h"
#include "ofTouchBridge.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ofBaseApp;
class ofX11Keyboard;
struct ofKeyStroke;
typedef struct _XDisplay Display;

class ofAppGlutWindow {
 public:
  ofAppGlutWindow();
  ~ofAppGlutWindow();
  ofAppGlutWindow(const ofAppGlutWindow&) = delete;
  ofAppGlutWindow& operator=(const ofAppGlutWindow&) = delete;

  // Opens the window. False (and logged) when there is no X display with GLX.
  bool setup(int width, int height, ofWindowMode mode = OF_WINDOW);
  bool isSetup() const { return glutWindow_ != 0; }

  // setup of the app and then frames until the process ends.
  [[noreturn]] void runAppViaInfiniteLoop(ofBaseApp* app);
  // The two halves of that loop, for tests and tools: startApp subscribes
  // the app to the messages, attaches the touch bridge and calls setup;
  // runFrame runs one frame (steps 1 to 8 above).
  void startApp(ofBaseApp* app);
  void runFrame();
  ofBaseApp* getApp() const { return app_; }

  // The next frame is drawn whatever the app answers (any thread).
  // The frame is drawn whole.
  void requestRedraw();
  // Frames run since startApp, how many of them were drawn and presented
  // (whole or in part), and how many of those only in part.
  uint64_t getFramesRun() const { return framesRun_; }
  uint64_t getFramesDrawn() const { return framesDrawn_; }
  uint64_t getFramesDrawnInPart() const { return framesDrawnInPart_; }
  // Frames after which the loop slept for input or the app's timer
  // (step 8), and of those, the ones cut short by input, a message or a
  // posted call before the app's time was up.
  uint64_t getIdleWaits() const { return idleWaits_; }
  uint64_t getIdleWaitsWoken() const { return idleWaitsWoken_; }
  // How the latest frame that was to be drawn was shown (kNothing when the
  // app said nothing changed).
  const ofFramePlan& getLastFramePlan() const { return lastPlan_; }
  // While the app draws: which part of the frame's plan it draws (0 for the
  // first, and for a whole frame). An app whose draw prepares the picture
  // for all parts does that at part 0 only.
  int getPartBeingDrawn() const { return partBeingDrawn_; }
  // Partial frames: whether the GL offers them (set by setup) and whether
  // they are used (main thread).
  ofFramePlanner& getFramePlanner() { return planner_; }

  // ---- the window (any thread) ----
  void setWindowTitle(const std::string& title);  // UTF-8
  void setWindowPosition(int x, int y);
  void setWindowShape(int width, int height);
  void showCursor();
  void hideCursor();
  void setFullscreen(bool fullscreen);
  void toggleFullscreen();
  void setVerticalSync(bool sync);
  void iconify();
  void restore();  // out of the iconified state, shown
  void show();
  void hide();
  void raise();

  // ---- state (main thread) ----
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  int getWindowPositionX() const;
  int getWindowPositionY() const;
  int getScreenWidth() const;
  int getScreenHeight() const;
  ofWindowMode getWindowMode() const { return mode_; }
  void setEscapeQuitsApp(bool quits) { escapeQuits_ = quits; }
  bool getEscapeQuitsApp() const { return escapeQuits_; }

  // ---- input from outside GLUT (main thread) ----
  void setTouchBridge(std::shared_ptr<ofTouchBridge> bridge);
  // The app's touch slot with (id, x, y), then the ofEvents() touch event
  // whose record carries id, x and y.
  void injectTouchDown(int id, int x, int y);
  void injectTouchMoved(int id, int x, int y);
  void injectTouchUp(int id, int x, int y);
  void injectMousePressed(int x, int y, int button);
  void injectMouseReleased(int x, int y, int button);
  void injectMouseDragged(int x, int y, int button);
  void injectMouseMoved(int x, int y);
  // A key press or release; codepoint is the typed character (0 for none),
  // repeat marks a press of a key that is held already.
  void injectKeyPressed(int key, unsigned int codepoint = 0, int keycode = 0, bool repeat = false);
  void injectKeyReleased(int key, unsigned int codepoint = 0, int keycode = 0);
  // The window's resize handling (GLUT calls it; tests may too).
  void injectWindowResized(int width, int height);

  // ---- native handles, for the platform layer ----
  Display* getX11Display() const { return display_; }
  unsigned long getX11Window() const { return x11Window_; }
  int getGlutWindowId() const { return glutWindow_; }

  // Asks the loop to end after the current frame with `status` (ofExit).
  void requestExit(int status);
  bool isExitRequested() const { return exitRequested_; }

 private:
  void dispatchKeyStroke(const ofKeyStroke& stroke);
  void onMessage(ofMessage& message);
  bool frameNeedsDrawing();
  void readInput();
  // Step 8: true when the wait was cut short by something to handle.
  bool waitIdle(uint64_t waitMillis);
  // Marks window work that GLUT carries out in its event step.
  void runWindowCall(std::function<void()> call);
  void draw(const ofFramePlan& plan);
  // The background clear of a frame or of one of its parts: colour only
  // where the app said its parts use neither depth nor stencil.
  void clearBackground(bool colourOnly);
  void present(const ofFramePlan& plan);
  [[noreturn]] void finishExit();

  ofBaseApp* app_ = nullptr;
  int glutWindow_ = 0;
  Display* display_ = nullptr;
  unsigned long x11Window_ = 0;
  int width_ = 0, height_ = 0;
  ofWindowMode mode_ = OF_WINDOW;
  bool escapeQuits_ = true;
  int lastButton_ = 0;
  bool exitRequested_ = false;
  int exitStatus_ = 0;
  bool appStarted_ = false;
  std::atomic<bool> redrawRequested_{true};  // messages may come from any thread
  bool appAskedLastFrame_ = true;
  uint64_t framesRun_ = 0;
  uint64_t framesDrawn_ = 0;
  uint64_t framesDrawnInPart_ = 0;
  uint64_t idleWaits_ = 0;
  uint64_t idleWaitsWoken_ = 0;
  // GLUT's event step must run (window calls made, set-up not yet read).
  std::atomic<bool> glutWorkPending_{true};
  // The touch bridge is polled in the next frame whatever its handle says
  // (attaching may have queued its first events already).
  bool bridgePollDue_ = true;
  ofFramePlanner planner_;
  ofFramePlan lastPlan_;
  int partBeingDrawn_ = 0;
  void (*copySubBuffer_)(Display*, unsigned long, int, int, int, int) = nullptr;
  std::unique_ptr<ofX11Keyboard> keyboard_;
  std::shared_ptr<ofTouchBridge> bridge_;
};
