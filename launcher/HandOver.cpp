/*
 * Ends the launcher instance named by a process id, after checking that the id really belongs to a
 * launcher executable. The id travels as hexadecimal text that is written and read back here.
 * Ending it takes a fixed order: hold the process, compare its executable link with the launcher's
 * path, ask it to end, wait, then force it. Where the kernel offers process descriptors, signals
 * and waiting go through one; otherwise they fall back to the plain id.
 */
#include "launcher/HandOver.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <thread>

namespace {

const std::string kDeletedMark = " (deleted)";

std::string readExeLink(std::uint32_t pid) {
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  char buffer[4096];
  const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
  if (length <= 0) return std::string();
  // The length must be passed on, since readlink writes no terminating zero.
  return std::string(buffer, static_cast<std::size_t>(length));
}

// A handle on the process that stays with it even if its id is reused.
class ProcessHandle {
 public:
  explicit ProcessHandle(std::uint32_t pid) : pid_(static_cast<pid_t>(pid)) {
#ifdef SYS_pidfd_open
    // On a kernel without this call the result is -1, which leaves fd_ negative and sends the
    // other methods down their kill() and /proc paths.
    fd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
#endif
  }
  ~ProcessHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;

  // Signal 0 delivers nothing and merely tests whether the process exists and may be signalled.
  bool opened() const { return fd_ >= 0 || ::kill(pid_, 0) == 0; }

  bool signal(int number) {
#ifdef SYS_pidfd_send_signal
    if (fd_ >= 0) return ::syscall(SYS_pidfd_send_signal, fd_, number, nullptr, 0) == 0;
#endif
    return ::kill(pid_, number) == 0;
  }

  // True once the process has ended (it may still wait to be reaped).
  bool waitForEnd(int timeoutMillis) {
    if (fd_ >= 0) {
      pollfd entry{fd_, POLLIN, 0};
      for (;;) {
        // A process descriptor becomes readable when its process ends, so a positive result means
        // ended and 0 means the time ran out.
        const int ready = ::poll(&entry, 1, timeoutMillis);
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
      }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMillis);
    while (!endedWithoutHandle()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

 private:
  bool endedWithoutHandle() const {
    if (::kill(pid_, 0) != 0) return true;
    // A zombie has ended too; its state letter is the third field of stat.
    FILE* stat = std::fopen(("/proc/" + std::to_string(pid_) + "/stat").c_str(), "r");
    if (stat == nullptr) return true;
    char state = 0;
    // Skips the id and the bracketed program name: "1234 (launcher) Z" yields 'Z'.
    const int read = std::fscanf(stat, "%*d (%*[^)]) %c", &state);
    std::fclose(stat);
    return read == 1 && state == 'Z';
  }

  pid_t pid_;
  int fd_ = -1;
};

}  // namespace

std::string formatHandOverArgument(std::uint32_t pid) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", pid);
  return text;
}

std::uint32_t parseHandOverArgument(const std::string& text) {
  // Eight hexadecimal digits fill exactly 32 bits, so the limit keeps the sum below from
  // overflowing. Returning 0 can stand for bad text because callers treat process id 0 as no
  // process.
  if (text.empty() || text.size() > 8) return 0;
  std::uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return 0;
    }
    // "1F" gives 1, then 1 * 16 + 15 = 31.
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

bool isLauncherProcess(std::uint32_t pid, const std::string& launcherExePath) {
  if (pid == 0 || launcherExePath.empty()) return false;
  std::string exe = readExeLink(pid);
  // Linux adds this mark to the link once the running file has been unlinked or replaced. It is
  // cut off before the comparison, so "/opt/launcher_old (deleted)" still matches "/opt/launcher".
  if (exe.size() > kDeletedMark.size() &&
      exe.compare(exe.size() - kDeletedMark.size(), kDeletedMark.size(), kDeletedMark) == 0) {
    exe.resize(exe.size() - kDeletedMark.size());
  }
  return !exe.empty() && (exe == launcherExePath || exe == launcherExePath + "_old");
}

bool endPreviousLauncher(std::uint32_t pid, const std::string& launcherExePath, std::ostream& out,
                         const HandOverTimings& timings) {
  // An id that names this very process is refused, or the launcher would end itself.
  if (pid == 0 || static_cast<pid_t>(pid) == ::getpid()) return false;
  ProcessHandle process(pid);
  // Checked after the handle is taken, so the id cannot pass to another
  // process between the check and the signals.
  if (!process.opened() || !isLauncherProcess(pid, launcherExePath)) {
    out << "Unable to find process!!!" << std::endl;
    return false;
  }
  process.signal(SIGTERM);
  if (process.waitForEnd(timings.closeWaitMillis)) return true;
  out << "Still alive, will kill!!!" << std::endl;
  process.signal(SIGKILL);
  return process.waitForEnd(timings.killWaitMillis);
}
