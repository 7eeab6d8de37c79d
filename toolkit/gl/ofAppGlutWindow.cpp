/*
 * Runs a freeglut window on X11 and the frame loop around it. GLUT's plain callbacks reach the
 * window through `instance` and are mostly turned into the inject methods, which mark a redraw,
 * call the app's slot and then notify the matching event. setup() opens the window, startApp()
 * binds the app, and runFrame() then reads input, updates, plans, draws and waits. Two atomic
 * flags tie other code to the loop: redrawRequested_ forces a drawn frame, and glutWorkPending_
 * forces GLUT's event step; either one also stops the idle sleep. While glutWindow_ is 0,
 * readInput(), present() and the window calls skip their GLUT and X11 work, so frames and injected
 * input still run.
 */
#include "ofAppGlutWindow.h"

#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofMainThreadQueue.h"
#include "ofRenderTarget.h"
#include "ofX11Keyboard.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// GLUT's callbacks carry no user pointer; there is one window per process.
ofAppGlutWindow* instance = nullptr;

// Probes over a connection of its own, closed again before returning, so nothing here is shared
// with GLUT's connection. `reason` is written only when the answer is false.
bool displayHasGlx(std::string& reason) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    // getenv gives null when the variable is unset, and a std::string must not be built from null;
    // the message then shows an empty name.
    const char* name = std::getenv("DISPLAY");
    reason = std::string("cannot open X display \"") + (name ? name : "") + "\"";
    return false;
  }
  int errorBase = 0, eventBase = 0;
  bool glx = glXQueryExtension(display, &errorBase, &eventBase);
  XCloseDisplay(display);
  if (!glx) reason = "the X display has no GLX";
  return glx;
}

// A button without a constant here keeps its GLUT number, so button 7 arrives as 7.
int glutButton(int button) {
  switch (button) {
    case GLUT_LEFT_BUTTON:
      return OF_MOUSE_BUTTON_LEFT;
    case GLUT_MIDDLE_BUTTON:
      return OF_MOUSE_BUTTON_MIDDLE;
    case GLUT_RIGHT_BUTTON:
      return OF_MOUSE_BUTTON_RIGHT;
    default:
      return button;
  }
}

// Frames are drawn by the loop, not here; an expose asks the loop to draw
// the next frame even when the app would skip it.
void onDisplay() {
  if (instance) instance->requestRedraw();
}

void onReshape(int w, int h) {
  if (instance) instance->injectWindowResized(w, h);
}

void onMouse(int button, int state, int x, int y) {
  if (!instance) return;
  // freeglut reports a wheel notch as a press and a release of button 3 or 4. Only the press
  // counts, so one notch gives one scroll event.
  if (button == 3 || button == 4) {  // the wheel
    if (state != GLUT_DOWN) return;
    ofMouseEventArgs args(ofMouseEventArgs::Scrolled, static_cast<float>(x), static_cast<float>(y));
    args.scrollY = button == 3 ? 1.0f : -1.0f;
    // Scrolling does not go through an inject method, so the redraw has to be asked for here. This
    // asks for a whole frame, where the mouse inject methods only set the redraw flag.
    instance->requestRedraw();
    ofNotifyEvent(ofEvents().mouseScrolled, args);
    return;
  }
  if (state == GLUT_DOWN) {
    instance->injectMousePressed(x, y, glutButton(button));
  } else {
    instance->injectMouseReleased(x, y, glutButton(button));
  }
}

// GLUT's motion callback does not say which button is held, so injectMousePressed() keeps the
// latest one here for onMotion(). With two buttons down, the drag is reported for the one pressed
// last.
int lastDragButton = OF_MOUSE_BUTTON_LEFT;

void onMotion(int x, int y) {
  if (instance) instance->injectMouseDragged(x, y, lastDragButton);
}

void onPassiveMotion(int x, int y) {
  if (instance) instance->injectMouseMoved(x, y);
}

// GLUT gives no coordinates on entry or exit, so the event carries the last known mouse position.
void onEntry(int state) {
  ofMouseEventArgs args(state == GLUT_ENTERED ? ofMouseEventArgs::Entered : ofMouseEventArgs::Exited,
                        static_cast<float>(ofGetMouseX()), static_cast<float>(ofGetMouseY()));
  ofNotifyEvent(state == GLUT_ENTERED ? ofEvents().mouseEntered : ofEvents().mouseExited, args);
}

// Set once the process is ending normally (main returned or exit() was
// called); the window then goes away as part of that end, with its code.
std::atomic<bool> processEnding{false};

// The window manager's close (or the window going away) ends the process
// at once, whatever runs; this is what the programs promise. A window torn
// down while the process already ends must not replace its exit code with 0.
void onClose() {
  if (!processEnding.load()) ofEndProcess(0);
}

// These extension entry points are looked up at run time with glXGetProcAddress. The casts check
// nothing, so the types must match the real signatures exactly.
typedef int (*SwapIntervalMesa)(unsigned int);
typedef int (*SwapIntervalSgi)(int);
typedef void (*SwapIntervalExt)(Display*, GLXDrawable, int);
typedef void (*CopySubBuffer)(Display*, unsigned long, int, int, int, int);

}  // namespace

ofAppGlutWindow::ofAppGlutWindow() = default;

ofAppGlutWindow::~ofAppGlutWindow() {
  // Takes back what startApp() subscribed, so no event calls into a destroyed window. The app
  // itself is not deleted here.
  if (appStarted_) ofRemoveListener(ofEvents().messageEvent, this, &ofAppGlutWindow::onMessage);
  if (app_) {
    ofRemoveListener(ofEvents().messageEvent, app_, &ofBaseApp::gotMessage);
    ofRemoveListener(ofEvents().fileDragEvent, app_, &ofBaseApp::dragEvent);
  }
  // From here on the GLUT callbacks find null and do nothing.
  if (instance == this) instance = nullptr;
}

// A second call returns true at once and ignores the new size and mode. The order matters: GLUT
// must be initialised before the window is created, and the display handles and the extension
// lookup need the context that the new window makes current.
bool ofAppGlutWindow::setup(int width, int height, ofWindowMode mode) {
  if (glutWindow_ != 0) return true;
  // freeglut ends the process on a missing display; check first and report.
  std::string reason;
  if (!displayHasGlx(reason)) {
    ofLogError("ofAppGlutWindow") << reason;
    return false;
  }
  ofMarkMainThread();
  // glutInit may run only once in a process; the state is 0 until it has.
  if (glutGet(GLUT_INIT_STATE) == 0) {
    int argc = 1;
    char name[] = "Tesmira";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
  }
  // Registered after the window toolkit's own handlers and this window's
  // construction, so it runs before they tear the window down at exit.
  static const bool endingHandler = std::atexit([] { processEnding.store(true); }) == 0;
  (void)endingHandler;
  // By default freeglut ends the program itself when the window is closed. With this option the
  // decision stays with onClose().
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  // No multisampling: picking reads single pixels back from this buffer.
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
  // X has no windows of zero size, so a request for 0 by -5 opens one of 1 by 1.
  glutInitWindowSize(width > 0 ? width : 1, height > 0 ? height : 1);
  glutWindow_ = glutCreateWindow("");
  ofNoteGLContextChanged();
  // Must be set before the callbacks are registered, since they drop what arrives while it is
  // null.
  instance = this;
  mode_ = mode;
  width_ = width;
  height_ = height;
  ofSetWindowRenderTargetSize(width_, height_);

  // GLUT does not hand out its X connection or window. Both are taken from the current GLX
  // context, which is the new window's at this point.
  display_ = glXGetCurrentDisplay();
  x11Window_ = static_cast<unsigned long>(glXGetCurrentDrawable());
  // This is logged without ending setup. draw() asks ofIsGLReady() again before it clips to parts.
  if (!ofIsGLReady()) {
    ofLogError("ofAppGlutWindow") << "the window has no usable GL context";
  }

  glutDisplayFunc(onDisplay);
  glutReshapeFunc(onReshape);
  glutMouseFunc(onMouse);
  glutMotionFunc(onMotion);
  glutPassiveMotionFunc(onPassiveMotion);
  glutEntryFunc(onEntry);
  glutCloseFunc(onClose);
  // Keys are read from X11 directly (ofX11Keyboard), so GLUT gets no key
  // callbacks and ignores key events.

  // Partial frames need the copy of part of the back buffer to the window.
  const char* glxExtensions = glXQueryExtensionsString(display_, DefaultScreen(display_));
  // The extension string is checked first because glXGetProcAddress can return a non-null pointer
  // for a function the driver does not support.
  if (glxExtensions != nullptr && std::strstr(glxExtensions, "GLX_MESA_copy_sub_buffer") != nullptr) {
    copySubBuffer_ = reinterpret_cast<CopySubBuffer>(
        glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  }
  // The planner has to know this before the first frame: without the copy function, present() can
  // only swap the whole buffer.
  planner_.setPartialPresentAvailable(copySubBuffer_ != nullptr);
  const char* whole = std::getenv("TESMIRA_WHOLE_FRAMES");
  // Only the exact value "1" turns partial frames off; "0", "true" or an unset variable leaves
  // them as they are.
  if (whole != nullptr && std::strcmp(whole, "1") == 0) planner_.setEnabled(false);

  keyboard_ = std::make_unique<ofX11Keyboard>();
  keyboard_->open(display_, x11Window_);

  // Game mode is treated as plain full screen here.
  if (mode == OF_FULLSCREEN || mode == OF_GAME_MODE) glutFullScreen();
  return true;
}

void ofAppGlutWindow::setTouchBridge(std::shared_ptr<ofTouchBridge> bridge) {
  // Before startApp() the bridge is only stored, and startApp() attaches it; afterwards it is
  // attached right here. A null bridge ends the polling.
  bridge_ = std::move(bridge);
  bridgePollDue_ = true;
  if (bridge_ && appStarted_) bridge_->attach(*this);
}

// Subscriptions, counters, the touch bridge and the current GL context are all in place before the
// app's setup runs, so setup can already send messages and make GL calls.
void ofAppGlutWindow::startApp(ofBaseApp* app) {
  ofMarkMainThread();
  app_ = app;
  if (app_) {
    ofAddListener(ofEvents().messageEvent, app_, &ofBaseApp::gotMessage);
    ofAddListener(ofEvents().fileDragEvent, app_, &ofBaseApp::dragEvent);
  }
  // The app's own slot does not mark a redraw; this second listener is what makes a message lead
  // to a drawn frame.
  ofAddListener(ofEvents().messageEvent, this, &ofAppGlutWindow::onMessage);
  appStarted_ = true;
  redrawRequested_ = true;
  appAskedLastFrame_ = true;
  planner_.requestWholeFrame();
  framesRun_ = 0;
  framesDrawn_ = 0;
  framesDrawnInPart_ = 0;
  idleWaits_ = 0;
  idleWaitsWoken_ = 0;
  glutWorkPending_ = true;
  bridgePollDue_ = true;
  if (bridge_) bridge_->attach(*this);
  if (glutWindow_ != 0) ofMakeGlutWindowCurrent(glutWindow_);
  ofLoopClock::get().resetFrames();
  if (app_) app_->setup();
  ofEventArgs args;
  ofNotifyEvent(ofEvents().setup, args);
}

void ofAppGlutWindow::runAppViaInfiniteLoop(ofBaseApp* app) {
  startApp(app);
  for (;;) runFrame();
}

void ofAppGlutWindow::runFrame() {
  ofLoopClock& clock = ofLoopClock::get();
  clock.beginFrame();

  readInput();
  // Calls from other threads may change what is shown (window calls,
  // results handed over): the frame is drawn.
  if (ofMainThreadQueueSize() > 0) requestRedraw();
  // The queue size is looked at before this call, because draining empties the queue and the
  // reason to draw would be lost.
  ofDrainMainThreadQueue();

  if (app_) app_->update();
  ofEventArgs args;
  ofNotifyEvent(ofEvents().update, args);

  // Decided after the update, so a change made there is shown in the same frame.
  const bool drawNow = frameNeedsDrawing();
  if (drawNow) {
    std::vector<ofRectangle> areas;
    const bool appKnows = app_ != nullptr && app_->changedAreas(areas);
    lastPlan_ = planner_.plan(width_, height_, appKnows, areas);
    // A plan of kNothing is neither drawn, presented nor counted, though the frame still counts as
    // run.
    if (lastPlan_.kind != ofFramePlan::kNothing) {
      draw(lastPlan_);
      ++framesDrawn_;
      if (lastPlan_.kind == ofFramePlan::kPart) ++framesDrawnInPart_;
    }
  }
  ++framesRun_;
  // The app said nothing changes (this frame may still have shown the last
  // change): it may say how long that holds.
  uint64_t idleMillis = 0;
  // frameNeedsDrawing() has just stored this frame's answer in appAskedLastFrame_, so the app is
  // asked for an idle time only after it answered that nothing needs drawing.
  if (!appAskedLastFrame_ && app_ != nullptr) idleMillis = app_->idleWaitMillis();

  clock.endFrame();
  // An exit asked for during the frame takes effect here, once the frame is complete; finishExit()
  // does not return.
  if (exitRequested_) finishExit();
  if (idleMillis == 0) {
    clock.waitForNextFrame();
    return;
  }
  // The deadline counts from before the frame rate wait, so that wait uses up part of the app's
  // idle time. For 250 ms the deadline is askedAt + 250,000,000 ns. Dividing in the comparison
  // avoids overflow in the multiplication; a time too long to represent becomes UINT64_MAX, which
  // waitIdle() takes as no deadline.
  const uint64_t askedAt = clock.getElapsedNanos();
  const uint64_t wakeAt = idleMillis >= (UINT64_MAX - askedAt) / 1000000 ? UINT64_MAX : askedAt + idleMillis * 1000000;
  clock.waitForNextFrame();
  waitIdle(wakeAt);
}

void ofAppGlutWindow::readInput() {
  if (glutWindow_ != 0) {
    // GLUT's event step reads the connection and carries out window calls;
    // with nothing queued and none made, it would find nothing to do.
    bool read = glutWorkPending_.exchange(false) || XEventsQueued(display_, QueuedAlready) > 0;
    // QueuedAlready counts just the events Xlib has already taken in. Bytes still on the socket
    // need this poll with a zero timeout, and events already taken in would not make the socket
    // readable, so both checks are needed.
    if (!read) {
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      read = poll(&connection, 1, 0) > 0;
    }
    if (read) {
      // Runs the callbacks above before it returns, so mouse and resize events reach the app
      // inside this call.
      glutMainLoopEvent();
      // GLUT selects a window (and its context) for each callback it runs.
      ofNoteGLContextChanged();
    } else {
      XFlush(display_);  // requests made since are sent as GLUT would
    }
    if (keyboard_) {
      // Done even when GLUT had nothing to read, since the strokes come from a separate reader.
      for (const ofKeyStroke& stroke : keyboard_->takeStrokes()) dispatchKeyStroke(stroke);
    }
  }
  if (bridge_) {
    const int handle = bridge_->waitHandle();
    // A negative handle means there is nothing to wait on, so such a bridge is polled every frame.
    bool read = handle < 0 || bridgePollDue_;
    bridgePollDue_ = false;
    if (!read) {
      pollfd touches{handle, POLLIN, 0};
      read = poll(&touches, 1, 0) > 0;
    }
    if (read) bridge_->poll(*this);
  }
}

// Sleeps until the deadline or until one of the sources is readable. False means that the time ran
// out or that no sleep took place.
bool ofAppGlutWindow::waitIdle(uint64_t wakeAtNanos) {
  ofLoopClock& clock = ofLoopClock::get();
  // An old wake signal is cleared before the checks, not after. A redraw request sets its flag
  // before it wakes the loop, so one that came earlier is seen below, and one that comes later
  // leaves the handle readable and ends the sleep.
  ofTakeMainLoopWake();
  // Anything that came in meanwhile is handled in the next frame at once.
  if (redrawRequested_.load() || ofMainThreadQueueSize() > 0 || exitRequested_) return false;
  std::vector<pollfd> sources;
  if (ofMainLoopWakeHandle() >= 0) sources.push_back(pollfd{ofMainLoopWakeHandle(), POLLIN, 0});
  if (glutWindow_ != 0) {
    // QueuedAfterFlush sends buffered requests and also reads what has arrived. Events that Xlib
    // already holds would not wake the poll, so the sleep must not start with any queued.
    if (glutWorkPending_.load() || XEventsQueued(display_, QueuedAfterFlush) > 0) return false;
    sources.push_back(pollfd{ConnectionNumber(display_), POLLIN, 0});
  }
  if (bridge_ && bridge_->waitHandle() >= 0) sources.push_back(pollfd{bridge_->waitHandle(), POLLIN, 0});
  const uint64_t start = clock.getElapsedNanos();
  const bool forever = wakeAtNanos == UINT64_MAX;
  // The frame rate wait may have used up the time: with 5 ms allowed and 16 ms waited, there is no
  // sleep and nothing is counted.
  if (!forever && wakeAtNanos <= start) return false;
  ++idleWaits_;
  // The real clock sleeps in the wait for input itself; a stepped clock in
  // tests is asked to let the time pass when no input is there.
  std::shared_ptr<ofTimeSource> source = clock.getTimeSource();
  const bool realTime = dynamic_cast<ofSteadyTimeSource*>(source.get()) != nullptr;
  int ready = 0;
  // Without a deadline there is no span a stepped clock could let pass, so that case blocks for
  // input on either clock.
  if (realTime || forever) {
    timespec timeout{};
    if (!forever) {
      // Splits the span for timespec: 1,500,000,000 ns becomes 1 s and 500,000,000 ns.
      const uint64_t wait = wakeAtNanos - start;
      timeout.tv_sec = static_cast<time_t>(wait / 1000000000);
      timeout.tv_nsec = static_cast<long>(wait % 1000000000);
    }
    // ppoll takes nanoseconds where poll has only milliseconds, and a null timeout waits without
    // limit. A signal can end it with -1, which is not counted as woken.
    ready = ppoll(sources.data(), sources.size(), forever ? nullptr : &timeout, nullptr);
  } else {
    ready = poll(sources.data(), sources.size(), 0);
    if (ready <= 0) source->sleepNanos(wakeAtNanos - start);
  }
  // Clears the signal that ended the sleep, as it would otherwise cut the next one short.
  ofTakeMainLoopWake();
  const uint64_t end = clock.getElapsedNanos();
  // The values are unsigned, so an end before the start would wrap to a huge span; it is taken as
  // 0.
  clock.leaveOutIdle(end > start ? end - start : 0);
  if (ready > 0) ++idleWaitsWoken_;
  return ready > 0;
}

// A yes from the app also draws the following frame: answers of yes, no, no give drawn, drawn,
// skipped, if nothing else asks.
bool ofAppGlutWindow::frameNeedsDrawing() {
  // Asked every frame, so an app that tracks its own changes sees each update.
  const bool appAsks = app_ == nullptr || app_->needsDraw();
  // Read and cleared in one step, on a line of its own, so that short-circuiting cannot leave an
  // old request standing. A request that arrives after this counts for the next frame.
  const bool requested = redrawRequested_.exchange(false);
  const bool drawNow = appAsks || appAskedLastFrame_ || requested;
  appAskedLastFrame_ = appAsks;
  return drawNow;
}

// Sets the flag without asking the planner for a whole frame, so a message alone can still lead to
// a partial one. The flag is set before the wake, as waitIdle() relies on.
void ofAppGlutWindow::onMessage(ofMessage& message) {
  (void)message;
  redrawRequested_ = true;
  if (!ofIsMainThread()) ofWakeMainLoop();
}

void ofAppGlutWindow::requestRedraw() {
  // Comes before the flag, so a loop that sees the flag also finds the whole frame asked for.
  planner_.requestWholeFrame();
  redrawRequested_.store(true);
  if (!ofIsMainThread()) ofWakeMainLoop();
}

// The pending flag is set where the call runs, so the next readInput() runs GLUT's event step, and
// waitIdle() does not sleep before that. The callable keeps `this`, so the window must outlive any
// call still queued.
void ofAppGlutWindow::runWindowCall(std::function<void()> call) {
  ofRunOnMainThread([this, call = std::move(call)] {
    glutWorkPending_.store(true);
    call();
  });
}

void ofAppGlutWindow::clearBackground(bool colourOnly) {
  if (colourOnly) {
    ofClearColour(ofGetBackgroundColor());
  } else {
    ofClear(ofGetBackgroundColor());
  }
}

void ofAppGlutWindow::draw(const ofFramePlan& plan) {
  if (glutWindow_ != 0) ofMakeGlutWindowCurrent(glutWindow_);
  ofViewport();
  ofSetupScreen();
  // Parts: the rest of the back buffer keeps the picture the window shows
  // (only parts were drawn into it since; they are copied out as drawn).
  const bool part = plan.kind == ofFramePlan::kPart && ofIsGLReady();
  // A plan with three parts calls the app's draw three times. If GL is not ready, a partial plan
  // is drawn in one unclipped pass.
  const size_t passes = part ? plan.parts.size() : 1;
  const bool colourOnly = part && app_ != nullptr && !app_->windowPartsUseDepth();
  const bool appCovers = part && app_ != nullptr && app_->windowPartsCovered();
  for (size_t i = 0; i < passes; ++i) {
    partBeingDrawn_ = static_cast<int>(i);
    if (part) {
      const ofFramePlan::Box& box = plan.parts[i];
      glEnable(GL_SCISSOR_TEST);
      // GL counts scissor boxes from the lower left corner, as the copy in present() does, so one
      // box serves both. The scissor also limits glClear, which is why it is set before the
      // background clear.
      glScissor(box.x, box.y, box.width, box.height);
    }
    if (ofGetBackgroundAuto() && !appCovers) clearBackground(colourOnly);
    if (app_) app_->draw();
    ofEventArgs args;
    ofNotifyEvent(ofEvents().draw, args);
    // Switched off after each pass, or it would go on clipping later GL work, such as the clear of
    // a whole frame.
    if (part) glDisable(GL_SCISSOR_TEST);
  }
  partBeingDrawn_ = 0;
  present(plan);
}

// A copy leaves the back buffer as it was, which the next partial frame builds on; after a swap
// its contents are undefined.
void ofAppGlutWindow::present(const ofFramePlan& plan) {
  if (glutWindow_ == 0) return;
  if (plan.kind == ofFramePlan::kPart && copySubBuffer_ != nullptr) {
    for (const ofFramePlan::Box& box : plan.parts) {
      copySubBuffer_(display_, x11Window_, box.x, box.y, box.width, box.height);
    }
  } else {
    glutSwapBuffers();
  }
}

// Only records the request: runFrame() acts on it at the end of the frame, and waitIdle() will not
// sleep while it stands. With several requests, the last status counts.
void ofAppGlutWindow::requestExit(int status) {
  exitRequested_ = true;
  exitStatus_ = status;
}

void ofAppGlutWindow::finishExit() {
  if (app_) app_->exit();
  ofEventArgs args;
  ofNotifyEvent(ofEvents().exit, args);
  ofEndProcess(exitStatus_);
}

// ---- input ------------------------------------------------------------------

void ofAppGlutWindow::dispatchKeyStroke(const ofKeyStroke& stroke) {
  if (stroke.pressed) {
    injectKeyPressed(stroke.key, stroke.codepoint, stroke.keycode, stroke.repeat);
  } else {
    injectKeyReleased(stroke.key, stroke.codepoint, stroke.keycode);
  }
}

void ofAppGlutWindow::injectKeyPressed(int key, unsigned int codepoint, int keycode, bool repeat) {
  redrawRequested_ = true;
  // The quitting key returns before the input state, the app's slot and the event, so none of them
  // sees it.
  if (key == OF_KEY_ESC && escapeQuits_) {
    ofExit(0);
    return;
  }
  // Updated before the app is called, so a query for held keys from inside keyPressed() already
  // includes this one.
  ofInputState::get().key(key, true);
  if (app_) app_->keyPressed(key);
  ofKeyEventArgs args(ofKeyEventArgs::Pressed, key);
  args.codepoint = codepoint;
  args.keycode = keycode;
  args.isRepeat = repeat;
  ofNotifyEvent(ofEvents().keyPressed, args);
}

void ofAppGlutWindow::injectKeyReleased(int key, unsigned int codepoint, int keycode) {
  redrawRequested_ = true;
  ofInputState::get().key(key, false);
  if (app_) app_->keyReleased(key);
  ofKeyEventArgs args(ofKeyEventArgs::Released, key);
  args.codepoint = codepoint;
  args.keycode = keycode;
  ofNotifyEvent(ofEvents().keyReleased, args);
}

void ofAppGlutWindow::injectMousePressed(int x, int y, int button) {
  redrawRequested_ = true;
  // The shared state and the app's own coordinates are set before the slot runs, so code inside it
  // sees the new position and button.
  ofInputState::get().mouseMovedTo(x, y);
  ofInputState::get().mouseButton(button, true);
  lastButton_ = button;
  lastDragButton = button;
  if (app_) {
    app_->mouseX = x;
    app_->mouseY = y;
    app_->mousePressed(x, y, button);
  }
  ofMouseEventArgs args(ofMouseEventArgs::Pressed, static_cast<float>(x), static_cast<float>(y), button);
  ofNotifyEvent(ofEvents().mousePressed, args);
}

void ofAppGlutWindow::injectMouseReleased(int x, int y, int button) {
  redrawRequested_ = true;
  ofInputState::get().mouseMovedTo(x, y);
  // The button already counts as up when the app's mouseReleased() runs.
  ofInputState::get().mouseButton(button, false);
  if (app_) {
    app_->mouseX = x;
    app_->mouseY = y;
    app_->mouseReleased(x, y, button);
  }
  ofMouseEventArgs args(ofMouseEventArgs::Released, static_cast<float>(x), static_cast<float>(y), button);
  ofNotifyEvent(ofEvents().mouseReleased, args);
}

void ofAppGlutWindow::injectMouseDragged(int x, int y, int button) {
  redrawRequested_ = true;
  // Only the position changes here; the button state stays as the press and release calls left it.
  ofInputState::get().mouseMovedTo(x, y);
  if (app_) {
    app_->mouseX = x;
    app_->mouseY = y;
    app_->mouseDragged(x, y, button);
  }
  ofMouseEventArgs args(ofMouseEventArgs::Dragged, static_cast<float>(x), static_cast<float>(y), button);
  ofNotifyEvent(ofEvents().mouseDragged, args);
}

void ofAppGlutWindow::injectMouseMoved(int x, int y) {
  redrawRequested_ = true;
  ofInputState::get().mouseMovedTo(x, y);
  if (app_) {
    app_->mouseX = x;
    app_->mouseY = y;
    app_->mouseMoved(x, y);
  }
  ofMouseEventArgs args(ofMouseEventArgs::Moved, static_cast<float>(x), static_cast<float>(y), 0);
  ofNotifyEvent(ofEvents().mouseMoved, args);
}

// Touches leave the mouse position and button state alone, here and in the move and up calls.
void ofAppGlutWindow::injectTouchDown(int id, int x, int y) {
  redrawRequested_ = true;
  if (app_) app_->touchDown(id, x, y);
  ofTouchEventArgs args(ofTouchEventArgs::down, static_cast<float>(x), static_cast<float>(y), id);
  ofNotifyEvent(ofEvents().touchDown, args);
}

void ofAppGlutWindow::injectTouchMoved(int id, int x, int y) {
  redrawRequested_ = true;
  if (app_) app_->touchMoved(id, x, y);
  ofTouchEventArgs args(ofTouchEventArgs::move, static_cast<float>(x), static_cast<float>(y), id);
  ofNotifyEvent(ofEvents().touchMoved, args);
}

void ofAppGlutWindow::injectTouchUp(int id, int x, int y) {
  redrawRequested_ = true;
  if (app_) app_->touchUp(id, x, y);
  ofTouchEventArgs args(ofTouchEventArgs::up, static_cast<float>(x), static_cast<float>(y), id);
  ofNotifyEvent(ofEvents().touchUp, args);
}

void ofAppGlutWindow::injectWindowResized(int width, int height) {
  // A whole frame is needed, since the picture left in the back buffer was made for the old size.
  // The new size is stored before the app's slot runs, so getWidth() is already right there.
  requestRedraw();
  width_ = width;
  height_ = height;
  ofSetWindowRenderTargetSize(width, height);
  if (app_) app_->windowResized(width, height);
  ofResizeEventArgs args(width, height);
  ofNotifyEvent(ofEvents().windowResized, args);
}

// ---- window calls: run on the main loop ----------------------------------------

void ofAppGlutWindow::setWindowTitle(const std::string& title) {
  // The title is captured by value because the call may run after the caller's string is gone. The
  // window check sits inside the callable, so it holds for the moment the call runs.
  runWindowCall([this, title] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    glutSetWindowTitle(title.c_str());
    // GLUT's title is Latin-1; window managers read the UTF-8 one from here.
    Atom netWmName = XInternAtom(display_, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    // With format 8 the length is in bytes, which is what size() gives: a title of one "é" in
    // UTF-8 has length 2.
    XChangeProperty(display_, x11Window_, netWmName, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XFlush(display_);
  });
}

void ofAppGlutWindow::setWindowPosition(int x, int y) {
  runWindowCall([this, x, y] {
    if (glutWindow_ == 0) return;
    // GLUT's window functions act on the current window, so it is selected first, here and in the
    // calls below that use them.
    ofMakeGlutWindowCurrent(glutWindow_);
    glutPositionWindow(x, y);
  });
}

void ofAppGlutWindow::setWindowShape(int width, int height) {
  runWindowCall([this, width, height] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    // width_ and height_ are not changed here; they follow when GLUT reports the new size through
    // onReshape().
    glutReshapeWindow(width > 0 ? width : 1, height > 0 ? height : 1);
  });
}

void ofAppGlutWindow::showCursor() {
  runWindowCall([this] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    glutSetCursor(GLUT_CURSOR_LEFT_ARROW);
  });
}

void ofAppGlutWindow::hideCursor() {
  runWindowCall([this] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    glutSetCursor(GLUT_CURSOR_NONE);
  });
}

void ofAppGlutWindow::setFullscreen(bool fullscreen) {
  runWindowCall([this, fullscreen] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    // Acts only on a real change, so asking twice does nothing. Any mode other than OF_WINDOW,
    // game mode included, counts as full screen.
    if (fullscreen && mode_ == OF_WINDOW) {
      glutFullScreen();
      mode_ = OF_FULLSCREEN;
    } else if (!fullscreen && mode_ != OF_WINDOW) {
      glutLeaveFullScreen();
      mode_ = OF_WINDOW;
    }
  });
}

void ofAppGlutWindow::toggleFullscreen() { setFullscreen(mode_ == OF_WINDOW); }

void ofAppGlutWindow::setVerticalSync(bool sync) {
  runWindowCall([this, sync] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    auto ext =
        reinterpret_cast<SwapIntervalExt>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")));
    // The first entry point found is used. The EXT call names its drawable, while the MESA and SGI
    // calls act on the current context, so the window has to be current before them.
    if (ext) {
      ext(display_, static_cast<GLXDrawable>(x11Window_), sync ? 1 : 0);
      return;
    }
    auto mesa =
        reinterpret_cast<SwapIntervalMesa>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")));
    if (mesa) {
      mesa(sync ? 1 : 0);
      return;
    }
    auto sgi =
        reinterpret_cast<SwapIntervalSgi>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalSGI")));
    if (sgi && sync) sgi(1);  // SGI's call cannot switch it off
  });
}

void ofAppGlutWindow::iconify() {
  runWindowCall([this] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    glutIconifyWindow();
  });
}

void ofAppGlutWindow::restore() {
  runWindowCall([this] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    glutShowWindow();
    // Maps the window and puts it on top of the stack. The flush sends the request now instead of
    // leaving it in Xlib's buffer.
    XMapRaised(display_, x11Window_);
    XFlush(display_);
  });
}

void ofAppGlutWindow::show() {
  runWindowCall([this] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    glutShowWindow();
  });
}

void ofAppGlutWindow::hide() {
  runWindowCall([this] {
    if (glutWindow_ == 0) return;
    ofMakeGlutWindowCurrent(glutWindow_);
    glutHideWindow();
  });
}

void ofAppGlutWindow::raise() {
  runWindowCall([this] {
    if (glutWindow_ == 0) return;
    // Goes straight to X with the window's handle, so no current GLUT window is needed.
    XRaiseWindow(display_, x11Window_);
    XFlush(display_);
  });
}

int ofAppGlutWindow::getWindowPositionX() const {
  if (glutWindow_ == 0) return 0;
  // Asking for the position also makes this window the current one; without a window the answer is
  // 0.
  ofMakeGlutWindowCurrent(glutWindow_);
  return glutGet(GLUT_WINDOW_X);
}

int ofAppGlutWindow::getWindowPositionY() const {
  if (glutWindow_ == 0) return 0;
  ofMakeGlutWindowCurrent(glutWindow_);
  return glutGet(GLUT_WINDOW_Y);
}

// GLUT must be initialised before it can be asked for the screen size; without a window a fixed
// 1920 by 1080 is given.
int ofAppGlutWindow::getScreenWidth() const { return glutWindow_ != 0 ? glutGet(GLUT_SCREEN_WIDTH) : 1920; }

int ofAppGlutWindow::getScreenHeight() const { return glutWindow_ != 0 ? glutGet(GLUT_SCREEN_HEIGHT) : 1080; }
