/*
 * Turns text lines from a non-blocking pipe into events for the translator. Each poll gathers the
 * waiting bytes in pending_, handles the complete lines in order and keeps an unfinished tail for
 * the next call. A line is checked in full before the translator sees it, so a refused one changes
 * no touch state.
 */
#include "platform/touch/PipeTouchSource.h"

#include <X11/extensions/XI2.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <sstream>

#include "ofLog.h"

namespace {

// Window pixels beyond any screen; farther points are refused.
constexpr double kFarthest = 1e6;
// A line longer than this never ends: what is pending is dropped.
constexpr std::size_t kLongestLine = 4096;

}  // namespace

PipeTouchSource::~PipeTouchSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool PipeTouchSource::open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  // Read and write: the pipe never reads as ended while no writer has it.
  fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  return fd_ >= 0;
}

void PipeTouchSource::poll() {
  if (fd_ < 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      pending_.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    // A read cut short by a signal is repeated; an empty pipe fails with another error and ends
    // the loop without blocking.
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  std::size_t start = 0;
  for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = pending_.substr(start, end - start);
    if (!line.empty() && !handleLine(line)) {
      ofLogWarning("PipeTouchSource") << "not a touch event: \"" << line << "\"";
    }
  }
  // After "end 1 5 5\nbeg" only "beg" remains, to be completed by a later read.
  pending_.erase(0, start);
  if (pending_.size() > kLongestLine) {
    ofLogWarning("PipeTouchSource") << "a line longer than " << kLongestLine << " bytes is dropped";
    pending_.clear();
  }
}

bool PipeTouchSource::handleLine(const std::string& line) {
  std::istringstream in(line);
  std::string phase, rest;
  long long touch = 0;
  double x = 0, y = 0;
  // Reading one more word must fail, which refuses trailing text. The range check lets the touch
  // number fit 32 bits unchanged.
  if (!(in >> phase >> touch >> x >> y) || (in >> rest) || touch < 0 || touch > 0xFFFFFFFFLL) return false;
  if (!(std::fabs(x) <= kFarthest && std::fabs(y) <= kFarthest)) return false;
  const int type = phase == "begin" ? XI_TouchBegin : phase == "update" ? XI_TouchUpdate : phase == "end" ? XI_TouchEnd : -1;
  if (type < 0) return false;
  translator_.handle(type, static_cast<uint32_t>(touch), x, y);
  return true;
}
