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

// The main thread is the one that first called ofMarkMainThread (the window
// does it when it is set up); until then, every thread counts as main.
void ofMarkMainThread();
bool ofIsMainThread();
