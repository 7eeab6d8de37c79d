#pragma once
// The launcher's per-frame work, from the first frames after start-up to the
// start of the main program:
//
//   - the first check (after frame 10): a fresh saved "update.xml" is used
//     as it stands, otherwise the server is asked; without internet the main
//     program starts at once;
//   - a request without an answer is sent again every 20 seconds;
//   - a list with changed files asks the user; without the rights to change
//     the installation the launcher restarts itself with raised rights, which
//     carry on with the saved list; otherwise the files download one by one
//     (from the back of the list), a bad or missing file asks the server
//     again, and the last one installs them all;
//   - an installation that replaced the launcher or moved a file aside
//     restarts the launcher; otherwise the content no longer listed is
//     cleaned up and the main program starts;
//   - the skip button starts the main program at once: no installation, no
//     clean-up, and nothing that arrives afterwards is acted on;
//   - once started, the main program is watched every frame until it has a
//     window (the launcher then ends) or has died (an error box).
//
// Everything runs on the main loop, except the reading of a reply, which the
// exchange does on its worker thread.

#include <cstdint>
#include <string>

#include "launcher/FtpDownloader.h"
#include "launcher/UpdatePlan.h"

class ContentCleaner;
class DownloadService;
class LauncherScreen;
class LauncherSystem;
class LogFile;
class SavedUpdateList;
class UpdateExchange;
class UpdateInstaller;

struct UpdateWorkflowParts {
  LogFile& log;
  LauncherScreen& screen;
  LauncherSystem& system;
  DownloadService& downloads;
  UpdateInstaller& installer;
  ContentCleaner& cleaner;
  SavedUpdateList& savedList;
  // None when the launcher's settings are unusable: the main program then
  // starts at the first check, as without internet.
  UpdateExchange* exchange;
};

class UpdateWorkflow {
 public:
  static constexpr std::uint64_t kResendMillis = 20000;
  static constexpr std::uint64_t kFirstCheckAfterFrame = 10;

  explicit UpdateWorkflow(UpdateWorkflowParts parts, std::string productId = "tesmira");
  UpdateWorkflow(const UpdateWorkflow&) = delete;
  UpdateWorkflow& operator=(const UpdateWorkflow&) = delete;

  // Once per frame.
  void update();

  // The first update check.
  void checkForUpdates();
  // The outcome of a download (from inside the download service's update).
  void onDownloadState(FtpDownloader::DownloadState state);

  bool isFirstCheckDone() const { return firstCheckDone_; }
  bool isGameStarted() const { return gameStarted_; }
  bool isFinishRequested() const;
  bool hasEnded() const { return ended_; }

 private:
  void updateProgress();
  void resendIfDue();
  void skip();
  void handleReply();
  void requestFinish();
  void finish();
  void startCurrentDownload(bool logIt);
  void installDownloadedFiles();
  bool askConsent();
  void startGame();
  void watchGameStart();
  void endProcess(int exitCode);
  void sendUpdateRequest();
  // Runs fn on the plan, under the exchange's lock (the reply's worker swaps
  // new lists in under it).
  template <class Fn>
  auto withPlan(Fn fn);
  // The file being downloaded: the last of the download list; false when it is empty.
  bool currentDownload(UpdateFileEntry& entry);

  UpdateWorkflowParts parts_;
  std::string productId_;
  UpdatePlan noPlan_;  // stands in for the exchange's plan when there is no exchange
  bool firstCheckDone_ = false;
  bool finishRequested_ = false;
  bool gameStarted_ = false;
  bool gameProcessHeld_ = false;
  bool ended_ = false;
};
