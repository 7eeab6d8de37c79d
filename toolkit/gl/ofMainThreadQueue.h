#pragma once
// Work that must run on the main loop, posted from any thread.
//
// Window calls (iconify, restore, show, raise, shape, title ...) and anything
// else that touches the window or the GL context belong to the main thread.
// Other threads post a callable here; the loop runs everything posted once per
// frame, in the order posted, before the app's update. Called on the main
// thread itself, ofRunOnMainThread runs the callable at once.

#include <functional>

// Queues `task` for the next frame (or runs it now when called on the main
// thread). Safe from any thread.
void ofRunOnMainThread(std::function<void()> task);
// Always queues, even from the main thread (for work that must wait until the
// current callback has returned).
void ofPostToMainThread(std::function<void()> task);
// Runs everything queued so far; the loop calls this once per frame. Tasks
// posted while it runs wait for the next call.
void ofDrainMainThreadQueue();
// Number of tasks waiting.
size_t ofMainThreadQueueSize();

// The loop sleeps while its app is at rest; a post wakes it. Other things
// another thread hands over that the loop must see (a message, a redraw)
// wake it with ofWakeMainLoop. The handle is a file descriptor the sleeping
// loop waits on (readable once woken); ofTakeMainLoopWake reads it empty.
void ofWakeMainLoop();
int ofMainLoopWakeHandle();
void ofTakeMainLoopWake();

// The main thread is the one that first called ofMarkMainThread (the window
// does it when it is set up); until then, every thread counts as main.
void ofMarkMainThread();
bool ofIsMainThread();
