/*
 * Appends timestamped records to the launcher's log file and can echo them to standard output.
 * init() supplies the path and has to come before the first message. One mutex is held from
 * opening the file to closing it, so records from different threads do not mix. Trouble with the
 * file is not reported to the caller.
 */
#include "launcher/LogFile.h"

#include "launcher/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes, so the loop continues from where it stopped; a call
    // interrupted by a signal is repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

void LogFile::init(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  path_ = path;
  // To silence the echo, call setEchoToConsole(false) after init(), which turns it on again.
  echoToConsole_ = true;
}

void LogFile::setEchoToConsole(bool echo) {
  std::lock_guard<std::mutex> lock(mutex_);
  echoToConsole_ = echo;
}

std::string LogFile::formatRecordLine(const std::tm& t, const std::string& message) {
  // std::tm counts years from 1900 and months from 0, so 119 and 2 become "2019.3".
  return "LOG_" + std::to_string(t.tm_year + 1900) + "." + std::to_string(t.tm_mon + 1) + "." +
         std::to_string(t.tm_mday) + "_" + std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min) + ":" +
         std::to_string(t.tm_sec) + "_[[" + message + "]]";
}

void LogFile::addLogMessage(const std::string& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  const int fd = fileops::openSharedLog(path_);
  if (fd < 0) {
    printLine("addLogMessage() FAILED");
    return;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    printLine("FUCK EXCEPTION!!!");
    printLine(std::strerror(errno));
    printLine("SystemException");
  } else if (static_cast<long long>(info.st_size) > kMaxBytes) {
    if (::ftruncate(fd, 0) != 0) {
      printLine("FUCK EXCEPTION!!!");
      printLine(std::strerror(errno));
      printLine("SystemException");
    }
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string line = formatRecordLine(local, message);
  if (echoToConsole_) printLine(line);
  writeAll(fd, line + "\r\n\r\n");
  ::close(fd);
}
