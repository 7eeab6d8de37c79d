#pragma once
// One running instance per executable name on the machine.
//
// The first start takes an exclusive lock on "<lock folder>/tesmira-<name>.lock"
// and keeps it for its lifetime; a start that finds the lock taken is a second
// instance. Two simultaneous starts therefore leave exactly one running.
// The lock folder is TESMIRA_LOCK_DIR when set, else /tmp. When the lock file
// cannot be opened (say, another user planted it unreadable), the check falls
// back to counting running processes with this executable's name.

#include <string>

class SingleInstance {
 public:
  explicit SingleInstance(const std::string& executableName);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another instance of this executable name runs.
  bool anotherIsRunning() const { return another_; }

 private:
  int fd_ = -1;
  bool another_ = false;
};
