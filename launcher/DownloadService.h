#pragma once
// The download side of the update workflow: one file at a time into its
// staging place, the outcome reported on the main loop. FtpDownloadService
// puts the FTP downloader behind it; tests script the outcomes.

#include <cstdint>
#include <functional>
#include <string>

#include "launcher/FtpDownloader.h"

class DownloadService {
 public:
  using StateListener = std::function<void(FtpDownloader::DownloadState)>;

  virtual ~DownloadService() = default;

  // Receives every outcome, from inside update().
  void setListener(StateListener listener) { listener_ = std::move(listener); }

  virtual void startDownload(const std::string& remotePath, const std::string& localPath,
                             std::uint32_t expectedCrc) = 0;
  // Main loop, every frame: any outcome reaches the listener here.
  virtual void update() = 0;
  // Asks the download under way to end at its next read; no outcome follows.
  virtual void stop() = 0;
  // Bytes of the current file present so far.
  virtual std::int64_t getProgressBytes() const = 0;

 protected:
  void report(FtpDownloader::DownloadState state) {
    if (listener_) listener_(state);
  }

 private:
  StateListener listener_;
};

// The FTP downloader as the workflow's download service.
class FtpDownloadService : public DownloadService {
 public:
  explicit FtpDownloadService(FtpDownloader& downloader);
  ~FtpDownloadService() override;
  FtpDownloadService(const FtpDownloadService&) = delete;
  FtpDownloadService& operator=(const FtpDownloadService&) = delete;

  void startDownload(const std::string& remotePath, const std::string& localPath, std::uint32_t expectedCrc) override;
  void update() override;
  void stop() override;
  std::int64_t getProgressBytes() const override;

 private:
  void onDownloadState(FtpDownloader::DownloadState& state);

  FtpDownloader& downloader_;
};
