// A stand-in for the main program in the launcher's end-to-end tests. It
// writes down how it was started, opens an X window that carries its
// process id (_NET_WM_PID) as the real program's window does, and stays
// until it is ended or its lifetime is over.
//
// Environment:
//   STUB_GAME_RECORD=FILE      appends "pid=<n> uid=<n> cwd=<folder> programdata=<value>"
//   STUB_GAME_EXIT_AT_ONCE=1   ends with code 3 before opening any window
//   STUB_GAME_LIFETIME_MS=N    how long to stay (30,000 by default)

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void record(const std::string& line) {
  const std::string path = environment("STUB_GAME_RECORD");
  if (path.empty()) return;
  if (FILE* file = std::fopen(path.c_str(), "a")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

}  // namespace

int main() {
  char cwd[4096] = "";
  if (getcwd(cwd, sizeof cwd) == nullptr) cwd[0] = '\0';
  const std::string started = "pid=" + std::to_string(getpid()) + " uid=" + std::to_string(getuid()) + " cwd=" + cwd +
                              " programdata=" + environment("TESMIRA_PROGRAMDATA");
  if (environment("STUB_GAME_EXIT_AT_ONCE") == "1") {
    record(started + " window=none");
    return 3;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    record(started + " window=no-display");
    return 2;
  }
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 48, 0, 0, 0);
  const unsigned long pid = static_cast<unsigned long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XStoreName(display, window, "Korvani");
  XMapWindow(display, window);
  XSync(display, False);
  record(started + " window=" + std::to_string(window));

  const std::string lifetime = environment("STUB_GAME_LIFETIME_MS");
  const long millis = lifetime.empty() ? 30000 : std::atol(lifetime.c_str());
  std::this_thread::sleep_for(std::chrono::milliseconds(millis));
  XCloseDisplay(display);
  return 0;
}
