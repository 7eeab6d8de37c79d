#pragma once
// Test helper: collects every log line while it lives (all levels), then puts
// back the channel and level that were in place.

#include "ofLog.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class LogRecorder {
 public:
  struct Entry {
    ofLogLevel level;
    std::string module, message;
  };

  LogRecorder()
      : channel_(std::make_shared<Channel>()), previous_(ofGetLoggerChannel()), previousLevel_(ofGetLogLevel()) {
    ofSetLoggerChannel(channel_);
    ofSetLogLevel(OF_LOG_VERBOSE);
  }
  ~LogRecorder() {
    ofSetLoggerChannel(previous_);
    ofSetLogLevel(previousLevel_);
  }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<Entry> entries() const {
    std::lock_guard<std::mutex> lock(channel_->mutex);
    return channel_->entries;
  }
  // The lines as the console shows them: "[level] module: message".
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(ofFormatLogLine(e.level, e.module, e.message));
    return out;
  }
  // Lines that contain the text.
  int count(const std::string& text) const {
    int found = 0;
    for (const std::string& line : lines()) found += line.find(text) != std::string::npos;
    return found;
  }

 private:
  struct Channel : ofBaseLoggerChannel {
    void log(ofLogLevel level, const std::string& module, const std::string& message) override {
      std::lock_guard<std::mutex> lock(mutex);
      entries.push_back({level, module, message});
    }
    std::mutex mutex;
    std::vector<Entry> entries;
  };

  std::shared_ptr<Channel> channel_;
  std::shared_ptr<ofBaseLoggerChannel> previous_;
  ofLogLevel previousLevel_;
};
