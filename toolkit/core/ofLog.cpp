/*
 * Gathers a message in an ofLog object and, when that object is destroyed, passes it to the
 * channel installed at that moment, which formats and writes it. The level is tested once, in the
 * constructor; a disabled object collects no text and emits nothing. The threshold is atomic and
 * the channel a shared pointer behind a mutex, so both can be changed while other threads log.
 */
#include "ofLog.h"

#include "ofDataPath.h"

#include <atomic>
#include <cstdarg>
#include <vector>

namespace {

std::atomic<int> gLogLevel{OF_LOG_NOTICE};

std::mutex& channelMutex() {
  static std::mutex m;
  return m;
}

// Returns the shared slot itself, so callers hold channelMutex() while they use it.
std::shared_ptr<ofBaseLoggerChannel>& channelSlot() {
  static std::shared_ptr<ofBaseLoggerChannel> channel = std::make_shared<ofConsoleLoggerChannel>();
  return channel;
}

// With the threshold at OF_LOG_WARNING (2), a notice (1) is dropped and an error (3) passes.
// OF_LOG_SILENT (5) needs its own test, because 5 >= 5 would let it through.
bool levelEnabled(ofLogLevel level) { return level != OF_LOG_SILENT && static_cast<int>(level) >= gLogLevel.load(); }

void emit(ofLogLevel level, const std::string& module, const std::string& message) {
  // The local pointer keeps the channel alive if another thread replaces it meanwhile, and
  // channelMutex is free again while it writes. A null channel drops the message.
  std::shared_ptr<ofBaseLoggerChannel> channel = ofGetLoggerChannel();
  if (channel) channel->log(level, module, message);
}

}  // namespace

std::string ofGetLogLevelName(ofLogLevel level) {
  switch (level) {
    case OF_LOG_VERBOSE:
      return "verbose";
    case OF_LOG_NOTICE:
      return "notice";
    case OF_LOG_WARNING:
      return "warning";
    case OF_LOG_ERROR:
      return "error";
    case OF_LOG_FATAL_ERROR:
      return "fatal";
    case OF_LOG_SILENT:
      return "silent";
  }
  return "unknown";
}

std::string ofFormatLogLine(ofLogLevel level, const std::string& module, const std::string& message) {
  std::string line = "[" + ofGetLogLevelName(level) + "] ";
  if (!module.empty()) line += module + ": ";
  line += message;
  return line;
}

void ofConsoleLoggerChannel::log(ofLogLevel level, const std::string& module, const std::string& message) {
  const std::string line = ofFormatLogLine(level, module, message) + "\n";
  std::FILE* out = level >= OF_LOG_WARNING ? stderr : stdout;
  std::lock_guard<std::mutex> lock(mutex_);
  // Raw bytes: no locale conversion, so UTF-8 text reaches the console unchanged.
  std::fwrite(line.data(), 1, line.size(), out);
  // Standard output is usually block-buffered when redirected, so unflushed notices would lag
  // behind the warnings on standard error.
  std::fflush(out);
}

ofFileLoggerChannel::ofFileLoggerChannel() = default;

ofFileLoggerChannel::ofFileLoggerChannel(const std::string& path, bool append) { setFile(path, append); }

ofFileLoggerChannel::~ofFileLoggerChannel() { close(); }

// Opens the new file first, then closes the old one even if that failed; log() drops its lines
// until a later setFile() succeeds. The path is used as given, since ofLogToFile() has already
// resolved it.
bool ofFileLoggerChannel::setFile(const std::string& path, bool append) {
  std::FILE* f = std::fopen(path.c_str(), append ? "ab" : "wb");
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = f;
  return file_ != nullptr;
}

bool ofFileLoggerChannel::isOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return file_ != nullptr;
}

void ofFileLoggerChannel::close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_) std::fclose(file_);
  // Reset so that a second close(), or the destructor after it, does not close the same handle
  // twice.
  file_ = nullptr;
}

void ofFileLoggerChannel::log(ofLogLevel level, const std::string& module, const std::string& message) {
  const std::string line = ofFormatLogLine(level, module, message) + "\n";
  std::lock_guard<std::mutex> lock(mutex_);
  if (!file_) return;
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

void ofSetLogLevel(ofLogLevel level) { gLogLevel.store(level); }

ofLogLevel ofGetLogLevel() { return static_cast<ofLogLevel>(gLogLevel.load()); }

void ofSetLoggerChannel(std::shared_ptr<ofBaseLoggerChannel> channel) {
  std::lock_guard<std::mutex> lock(channelMutex());
  // The replaced channel may be destroyed here with the mutex held, so a channel's destructor must
  // not log.
  channelSlot() = std::move(channel);
}

std::shared_ptr<ofBaseLoggerChannel> ofGetLoggerChannel() {
  std::lock_guard<std::mutex> lock(channelMutex());
  return channelSlot();
}

bool ofLogToFile(const std::string& path, bool append) {
  auto channel = std::make_shared<ofFileLoggerChannel>(ofToDataPath(path), append);
  if (!channel->isOpen()) {
    // The new channel is not installed yet, so this goes to the current one.
    ofLogError("ofLog") << "cannot open log file " << path;
    return false;
  }
  ofSetLoggerChannel(channel);
  return true;
}

void ofLogToConsole() { ofSetLoggerChannel(std::make_shared<ofConsoleLoggerChannel>()); }

// ---------------------------------------------------------------------------

ofLog::ofLog() : ofLog(OF_LOG_NOTICE, std::string(), true) {}

ofLog::ofLog(ofLogLevel level) : ofLog(level, std::string(), true) {}

ofLog::ofLog(ofLogLevel level, const std::string& message) : ofLog(level, std::string(), true) { setMessage(message); }

ofLog::ofLog(ofLogLevel level, const char* format, ...) : ofLog(level, std::string(), true) {
  if (!enabled_ || !format) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  // vsnprintf uses up its argument list, so the measuring pass gets a copy and args stays fresh
  // for the real one.
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // n leaves out the terminating zero: "hello" gives 5 and needs 6 bytes. Zero or a negative error
  // result adds no text, yet the destructor still emits the line.
  if (n > 0) {
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    stream_ << buffer.data();
  }
  va_end(args);
}

// The unnamed bool only sets this constructor apart from the public one that takes a level and a
// message.
ofLog::ofLog(ofLogLevel level, const std::string& module, bool)
    : level_(level), module_(module), enabled_(levelEnabled(level)) {}

void ofLog::setMessage(const std::string& message) {
  if (enabled_) stream_ << message;
}

ofLog::~ofLog() {
  if (enabled_) emit(level_, module_, stream_.str());
}

ofLogVerbose::ofLogVerbose(const std::string& module) : ofLog(OF_LOG_VERBOSE, module, true) {}
ofLogVerbose::ofLogVerbose(const std::string& module, const std::string& message)
    : ofLog(OF_LOG_VERBOSE, module, true) {
  // Added to the stream rather than emitted, so text sent with << afterwards joins the same line.
  setMessage(message);
}

ofLogNotice::ofLogNotice(const std::string& module) : ofLog(OF_LOG_NOTICE, module, true) {}
ofLogNotice::ofLogNotice(const std::string& module, const std::string& message) : ofLog(OF_LOG_NOTICE, module, true) {
  setMessage(message);
}

ofLogWarning::ofLogWarning(const std::string& module) : ofLog(OF_LOG_WARNING, module, true) {}
ofLogWarning::ofLogWarning(const std::string& module, const std::string& message)
    : ofLog(OF_LOG_WARNING, module, true) {
  setMessage(message);
}

ofLogError::ofLogError(const std::string& module) : ofLog(OF_LOG_ERROR, module, true) {}
ofLogError::ofLogError(const std::string& module, const std::string& message) : ofLog(OF_LOG_ERROR, module, true) {
  setMessage(message);
}

ofLogFatalError::ofLogFatalError(const std::string& module) : ofLog(OF_LOG_FATAL_ERROR, module, true) {}
ofLogFatalError::ofLogFatalError(const std::string& module, const std::string& message)
    : ofLog(OF_LOG_FATAL_ERROR, module, true) {
  setMessage(message);
}
