#pragma once
// A toolkit log channel that appends to a file in the working folder. The
// folder is shared with other users, so a symbolic link planted at the log's
// name is never followed: the channel then stays closed and lines go nowhere.

#include <mutex>
#include <string>

#include "ofLog.h"

class SafeFileLoggerChannel : public ofBaseLoggerChannel {
 public:
  explicit SafeFileLoggerChannel(const std::string& path);
  ~SafeFileLoggerChannel() override;
  SafeFileLoggerChannel(const SafeFileLoggerChannel&) = delete;
  SafeFileLoggerChannel& operator=(const SafeFileLoggerChannel&) = delete;

  bool isOpen() const;
  const std::string& getPath() const { return path_; }
  void log(ofLogLevel level, const std::string& module, const std::string& message) override;

 private:
  mutable std::mutex mutex_;
  std::string path_;
  int fd_ = -1;
};
