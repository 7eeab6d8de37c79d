#include "StdinLineReader.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

bool StdinLineReader::hasInput() {
  if (!returned_.empty() || ended_ || buffer_.find('\n') != std::string::npos) return true;
  pollfd request{fd_, POLLIN, 0};
  const int ready = ::poll(&request, 1, 0);
  // An error or a hang-up counts as input: a channel that cannot be looked
  // into must not leave a search running unattended.
  return ready != 0;
}

bool StdinLineReader::takeBufferedLine(std::string& line) {
  const size_t end = buffer_.find('\n');
  if (end == std::string::npos) return false;
  line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool StdinLineReader::fill() {
  char chunk[4096];
  for (;;) {
    const ssize_t count = ::read(fd_, chunk, sizeof(chunk));
    if (count > 0) {
      buffer_.append(chunk, static_cast<size_t>(count));
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    ended_ = true;
    return false;
  }
}

bool StdinLineReader::readLine(std::string& line) {
  if (!returned_.empty()) {
    line = returned_.front();
    returned_.pop_front();
    return true;
  }
  while (!takeBufferedLine(line)) {
    if (ended_ || !fill()) {
      // The last line may lack its line end.
      if (buffer_.empty()) return false;
      line.swap(buffer_);
      buffer_.clear();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
  }
  return true;
}
