// Opening X display connections with a few retries.
//
// Under load an X server (Xvfb in CI, seen reproducibly) sometimes hangs up
// on a connection it has just accepted, typically one made right after
// another connection closed. Xlib then gives up at once, and freeglut ends
// the whole process when its XOpenDisplay fails. This definition takes the
// place of Xlib's XOpenDisplay for the program (the dynamic linker binds
// every library's calls to the program's own definition) and tries again a
// few times, briefly, before reporting the failure. A display that does not
// exist still fails, after about a second.

#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" Display* XOpenDisplay(const char* name) {
  using OpenFunction = Display* (*)(const char*);
  static OpenFunction real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "XOpenDisplay"));
  if (real == nullptr) return nullptr;
  for (int attempt = 0;; ++attempt) {
    Display* display = real(name);
    if (display != nullptr || attempt >= 8) return display;
    usleep(static_cast<useconds_t>(20000 * (attempt + 1)));
  }
}
