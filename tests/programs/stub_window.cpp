// A stand-in for an outside program with a window (the laboratory): opens a
// top-level X window marked with its process id, keeps it for
// TESMIRA_STUB_LIFETIME_MS milliseconds (default 3000) and ends with code 0.

#include "platform/x11/ProcessWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <thread>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const char* env = std::getenv("TESMIRA_STUB_LIFETIME_MS");
    int lifetime = env ? std::atoi(env) : 3000;
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 100, 300, 200, 0, 0, 0x3366cc);
    XStoreName(display, window, "stub");
    setWindowProcessId(display, window);
    XMapWindow(display, window);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(lifetime));
    XCloseDisplay(display);
    return 0;
}
