#pragma once
// The launcher's own log ("logLauncher.log" in the working folder). Every
// message becomes one record:
//
//   LOG_2019.3.7_9:5:3_[[message]]<CR><LF><CR><LF>
//
// (local time, numbers without leading zeros). The file is opened and closed
// for every message, so the log survives any crash, and starts again empty
// once it has grown past 10,000,000 bytes. Calls may come from any thread.

#include <ctime>
#include <mutex>
#include <string>

class LogFile {
 public:
  static constexpr long long kMaxBytes = 10000000;

  // Stores the path and turns on the echo of each record line to standard output.
  void init(const std::string& path);
  void setEchoToConsole(bool echo);

  // Appends one record. A file that cannot be opened loses the message and
  // "addLogMessage() FAILED" goes to standard output. A symbolic link at the
  // log's path is never followed.
  void addLogMessage(const std::string& message);

  const std::string& getPath() const { return path_; }

  // The record line (without line breaks) for a local time.
  static std::string formatRecordLine(const std::tm& localTime, const std::string& message);

 private:
  std::mutex mutex_;
  bool echoToConsole_ = false;
  std::string path_;
};
