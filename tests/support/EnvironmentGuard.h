#pragma once
// Sets or clears environment variables for one test and puts every one it
// touched back as it was when the guard ends.

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace test_support {

class EnvironmentGuard {
 public:
  EnvironmentGuard() = default;
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  void set(const char* name, const std::string& value) {
    remember(name);
    setenv(name, value.c_str(), 1);
  }
  void unset(const char* name) {
    remember(name);
    unsetenv(name);
  }
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved_) {
      if (value.first)
        setenv(name.c_str(), value.second.c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  void remember(const char* name) {
    if (saved_.count(name)) return;
    const char* old = std::getenv(name);
    saved_[name] = {old != nullptr, old ? old : ""};
  }
  std::map<std::string, std::pair<bool, std::string>> saved_;
};

}  // namespace test_support
