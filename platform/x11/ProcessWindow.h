#pragma once
// Finding a process's top-level windows on the X display through the
// _NET_WM_PID property that every window of ours (and most others) carries.
// The whole window tree is walked, so unmapped (hidden) windows are found too.

#include <cstdint>
#include <vector>

using XWindowId = unsigned long;

// The first window (depth-first from the root) whose _NET_WM_PID is `pid`;
// 0 when there is none or no display can be opened.
XWindowId findProcessWindow(uint32_t pid);

// Every such window.
std::vector<XWindowId> findProcessWindows(uint32_t pid);

// Sets _NET_WM_PID on `window` to this process's id (freeglut sets none).
// `display` is the caller's Display*; passed untyped to keep Xlib out of headers.
void setWindowProcessId(void* display, XWindowId window);
