#pragma once
// Process-wide logging.
//
//   ofLog() << "plain notice " << 42;
//   ofLog(OF_LOG_WARNING) << "something odd";
//   ofLogError("OF") << "xml animation file not loaded: " << name;
//   ofLogNotice("ifxAnimatedPng") << "openArchive";
//
// A log object gathers its text in its own stream and hands one finished line
// to the current channel when it is destroyed (at the end of the statement),
// so lines from several threads never interleave. Messages below the level set
// with ofSetLogLevel are dropped (the default level is OF_LOG_NOTICE).
//
// Channels: the console (default; notices and verbose lines to standard output,
// warnings and errors to standard error, bytes written unchanged so UTF-8 text
// stays UTF-8) or a file (ofLogToFile). Tests may install their own channel with
// ofSetLoggerChannel.
//
// Line format: "[level] module: message", or "[level] message" without a module.

#include <cstdio>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

enum ofLogLevel {
  OF_LOG_VERBOSE = 0,
  OF_LOG_NOTICE,
  OF_LOG_WARNING,
  OF_LOG_ERROR,
  OF_LOG_FATAL_ERROR,
  OF_LOG_SILENT  // as a threshold: nothing is logged
};

// Where finished log lines go. Implementations must be thread-safe; the
// built-in ones serialise their writes with a mutex of their own.
class ofBaseLoggerChannel {
 public:
  virtual ~ofBaseLoggerChannel() = default;
  virtual void log(ofLogLevel level, const std::string& module, const std::string& message) = 0;
};

class ofConsoleLoggerChannel : public ofBaseLoggerChannel {
 public:
  void log(ofLogLevel level, const std::string& module, const std::string& message) override;

 private:
  std::mutex mutex_;
};

// Appends lines to one file, flushing after each so a crash loses nothing.
class ofFileLoggerChannel : public ofBaseLoggerChannel {
 public:
  ofFileLoggerChannel();
  ofFileLoggerChannel(const std::string& path, bool append);
  ~ofFileLoggerChannel() override;
  bool setFile(const std::string& path, bool append);
  bool isOpen() const;
  void close();
  void log(ofLogLevel level, const std::string& module, const std::string& message) override;

 private:
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
};

// "[level] module: message" (or "[level] message"), without a line break.
std::string ofFormatLogLine(ofLogLevel level, const std::string& module, const std::string& message);
// "verbose", "notice", "warning", "error", "fatal", "silent".
std::string ofGetLogLevelName(ofLogLevel level);

void ofSetLogLevel(ofLogLevel level);
ofLogLevel ofGetLogLevel();

void ofSetLoggerChannel(std::shared_ptr<ofBaseLoggerChannel> channel);
std::shared_ptr<ofBaseLoggerChannel> ofGetLoggerChannel();
// Sends every later log line of the process to the file. The path goes
// through ofToDataPath: "\" separators are normalised, an absolute path stays
// where it points, a relative one is taken in the data folder. Returns false,
// and keeps the current channel, when the file cannot be opened.
bool ofLogToFile(const std::string& path, bool append = false);
void ofLogToConsole();

class ofLog {
 public:
  ofLog();  // notice, no module
  explicit ofLog(ofLogLevel level);
  ofLog(ofLogLevel level, const std::string& message);  // logs the message as it stands
  ofLog(ofLogLevel level, const char* format, ...) __attribute__((format(printf, 3, 4)));  // printf style
  ofLog(const ofLog&) = delete;
  ofLog& operator=(const ofLog&) = delete;
  virtual ~ofLog();

  template <class T>
  ofLog& operator<<(const T& value) {
    if (enabled_) stream_ << value;
    return *this;
  }
  // Manipulators such as std::endl and std::setprecision(n)'s siblings.
  ofLog& operator<<(std::ostream& (*manip)(std::ostream&)) {
    if (enabled_) manip(stream_);
    return *this;
  }

 protected:
  ofLog(ofLogLevel level, const std::string& module, bool /*tag*/);
  void setMessage(const std::string& message);

 private:
  ofLogLevel level_;
  std::string module_;
  bool enabled_;
  std::ostringstream stream_;
};

class ofLogVerbose : public ofLog {
 public:
  explicit ofLogVerbose(const std::string& module = "");
  ofLogVerbose(const std::string& module, const std::string& message);
};

class ofLogNotice : public ofLog {
 public:
  explicit ofLogNotice(const std::string& module = "");
  ofLogNotice(const std::string& module, const std::string& message);
};

class ofLogWarning : public ofLog {
 public:
  explicit ofLogWarning(const std::string& module = "");
  ofLogWarning(const std::string& module, const std::string& message);
};

class ofLogError : public ofLog {
 public:
  explicit ofLogError(const std::string& module = "");
  ofLogError(const std::string& module, const std::string& message);
};

class ofLogFatalError : public ofLog {
 public:
  explicit ofLogFatalError(const std::string& module = "");
  ofLogFatalError(const std::string& module, const std::string& message);
};
