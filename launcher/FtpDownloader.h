#pragma once
// Downloads one file at a time from the update list's FTP server into its
// staging place, on a thread of its own, and reports the outcome on the main
// loop through downloadStateEvent.
//
// A staging file that already has the expected CRC-32 counts as done without
// any connection; a partial one is continued with "REST"; every result is
// checked by CRC-32. Two failures are absorbed here: a lost connection
// (a new attempt after the reconnect delay, 5,000 ms, without limit) and the
// first three bad CRC-32s (the file is deleted and fetched again at once), so
// a damaged file is fetched four times before BadCrc reaches the listener.
// A data connection cut in mid-file is a lost connection, and the next
// attempt resumes the part already stored.
//
// Every step is written to the toolkit's log, which setServer sends to
// "logFTP.log" in the working folder. The account's password is never logged.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "launcher/FtpAccount.h"
#include "ofEvent.h"
#include "ofThread.h"

class FtpClient;

class FtpDownloader : public ofThread {
 public:
  enum DownloadState {
    Idle = 0,             // no download started yet
    Running = 1,          // a thread was started (also the end state of a stopped one)
    ConnectionError = 2,  // the connection failed, a read failed, or the server refused otherwise than with 550
    FileAccessError = 3,  // the local folder or file could not be made or written
    BadCrc = 4,           // the complete download has another CRC-32 than expected
    MissingOnServer = 5,  // the server answered the download command with 550
    Done = 6,             // the local file has the expected CRC-32
  };

  // Raised on the main thread, from update().
  ofEvent<DownloadState> downloadStateEvent;

  FtpDownloader();
  ~FtpDownloader() override;

  void setAccount(const FtpAccount& account);
  // "logFTP.log" in the working folder; setServer sends the toolkit's log there.
  void setLogFilePath(const std::string& path);
  // Milliseconds between a lost connection and the next attempt (5,000).
  void setReconnectDelay(std::uint64_t millis);
  // Connect, read and write time-out of the FTP connection (10,000 ms).
  void setTimeout(std::uint64_t millis);

  // Stores the FTP host for the next connection, and from now on appends every
  // toolkit log message of the process to the FTP log file.
  void setServer(const std::string& host);
  std::string getServer() const;

  // Starts one download thread; while one runs, only logs a warning.
  void startDownload(const std::string& remotePath, const std::string& localPath, std::uint32_t expectedCrc);

  // Main loop, every frame: copies the progress, collects a finished thread's
  // outcome, retries, and raises the event.
  void update();

  // Bytes of the current file present so far, as of the last update().
  std::int64_t getProgressBytes() const { return progressBytes_; }
  // The current file's size as the server reports it (0 when it gives none).
  std::int64_t getProgressTotal() const { return progressTotal_; }
  DownloadState getState() const { return state_.load(); }
  int getRetryCount() const { return retryCount_; }

 protected:
  void threadedFunction() override;

 private:
  bool connect();
  void runDownload();
  void finish(DownloadState state) { state_ = state; }

  // Written before the thread starts, read by it.
  std::string remotePath_;
  std::string localPath_;
  std::uint32_t expectedCrc_ = 0;
  FtpAccount account_;
  std::uint64_t timeoutMillis_ = 10000;

  // The host and the log redirection may be set from the HTTP worker thread.
  mutable std::mutex serverMutex_;
  std::string serverHost_;
  std::string logFilePath_;
  bool loggingToFile_ = false;

  // Shared with the thread: under the thread's `mutex`.
  std::int64_t bytesRead_ = 0;
  std::int64_t fileSize_ = 0;

  // The thread's own.
  std::unique_ptr<FtpClient> client_;
  std::string connectedHost_;

  std::atomic<DownloadState> state_{Idle};
  std::atomic<bool> joinPending_{false};

  // Main thread only.
  std::int64_t progressBytes_ = 0;
  std::int64_t progressTotal_ = 0;
  bool reconnectDue_ = false;
  std::uint64_t reconnectTime_ = 0;
  std::uint64_t reconnectDelay_ = 5000;
  int retryCount_ = 0;
};
