/*
 * Appends log lines through one descriptor, opened in the constructor and closed in the
 * destructor.
 */
#include "launcher/SafeFileLoggerChannel.h"

#include "launcher/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

SafeFileLoggerChannel::SafeFileLoggerChannel(const std::string& path) : path_(path) {
  fd_ = fileops::openSharedLog(path);
}

SafeFileLoggerChannel::~SafeFileLoggerChannel() {
  if (fd_ >= 0) ::close(fd_);
}

bool SafeFileLoggerChannel::isOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fd_ >= 0;
}

void SafeFileLoggerChannel::log(ofLogLevel level, const std::string& module, const std::string& message) {
  const std::string line = ofFormatLogLine(level, module, message) + "\n";
  // Held for the whole loop, so that a line written in several pieces is not mixed with one from
  // another thread.
  std::lock_guard<std::mutex> lock(mutex_);
  if (fd_ < 0) return;
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    // An interrupted write is tried again from the same byte; another failure drops the rest of
    // the line.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}
