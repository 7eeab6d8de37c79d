/*
 * Runs the update as a state machine stepped once per frame. update() triggers the first check,
 * handleReply() acts on a list that has arrived, and onDownloadState(), called back by the
 * download service, takes files off the back of the plan until the last one starts the
 * installation. Paths that end in the main program set a finish flag, which update() turns into
 * finish() at the end of the frame; the skip button bypasses it. The plan is shared with the
 * reply's worker thread, so it is reached through withPlan(), and values are copied out before
 * slow work.
 */
#include "launcher/UpdateWorkflow.h"

#include <vector>

#include "launcher/ContentCleaner.h"
#include "launcher/DownloadService.h"
#include "launcher/LauncherScreen.h"
#include "launcher/LauncherSystem.h"
#include "launcher/LogFile.h"
#include "launcher/SavedUpdateList.h"
#include "launcher/UpdateConsent.h"
#include "launcher/UpdateExchange.h"
#include "launcher/UpdateInstaller.h"
#include "ofLoopClock.h"
#include "ofxXmlSettings.h"
#include "platform/dialogs.h"

namespace {

const char* const kErrorCaption = "Ошибка";
const char* const kRestartHint = "Попробуйте перезапустить программу";

}  // namespace

UpdateWorkflow::UpdateWorkflow(UpdateWorkflowParts parts, std::string productId)
    : parts_(parts), productId_(std::move(productId)) {
  // The callback holds this, so the workflow must stay alive for as long as the download service
  // can report a state.
  parts_.downloads.setListener([this](FtpDownloader::DownloadState state) { onDownloadState(state); });
}

template <class Fn>
auto UpdateWorkflow::withPlan(Fn fn) {
  // Without an exchange fn gets the empty noPlan_, so callers need no special case. Otherwise
  // locked lives until fn has returned, and the plain auto return type hands back a copy, not a
  // reference into the plan.
  if (parts_.exchange == nullptr) return fn(noPlan_);
  UpdateExchange::LockedPlan locked = parts_.exchange->lockPlan();
  return fn(locked.plan);
}

bool UpdateWorkflow::isFinishRequested() const {
  return finishRequested_ || (parts_.exchange != nullptr && parts_.exchange->isFinishRequested());
}

void UpdateWorkflow::requestFinish() { finishRequested_ = true; }

void UpdateWorkflow::sendUpdateRequest() {
  if (parts_.exchange != nullptr) parts_.exchange->sendUpdateRequest(productId_);
}

void UpdateWorkflow::update() {
  if (ended_) return;
  if (gameStarted_) {
    watchGameStart();
    return;
  }
  // The flag is set before the call, so the check runs once here; with the limit of 10, frame 11
  // is the first that can trigger it.
  if (!firstCheckDone_ && ofGetFrameNum() > kFirstCheckAfterFrame) {
    firstCheckDone_ = true;
    checkForUpdates();
  }
  updateProgress();
  resendIfDue();
  parts_.screen.update();
  if (parts_.screen.isSkipClicked()) skip();
  // After the skip the main program is on its way: a list, a finished
  // download or a finished pass arriving in this same frame is not acted on.
  if (!gameStarted_) handleReply();
  // A finished download can request the finish from inside this call, which is why the flag is
  // tested last: the main program then starts in the same frame.
  parts_.downloads.update();
  if (!gameStarted_ && isFinishRequested()) finish();
}

void UpdateWorkflow::updateProgress() {
  if (parts_.exchange == nullptr || parts_.exchange->isRequestPending()) return;
  const std::int64_t progressBytes = parts_.downloads.getProgressBytes();
  withPlan([&](UpdatePlan& plan) {
    // The second test guards the division. With 2000 bytes in total, 700 done and 300 of the
    // current file, the bar stands at 0.5.
    if (plan.installCount != 0 && plan.totalBytes != 0) {
      parts_.screen.setProgress(static_cast<float>(progressBytes + plan.bytesDone) /
                                static_cast<float>(plan.totalBytes));
    }
  });
}

void UpdateWorkflow::resendIfDue() {
  if (parts_.exchange == nullptr || !parts_.exchange->isRequestPending()) return;
  const std::uint64_t now = ofGetElapsedTimeMillis();
  const std::uint64_t sent = parts_.exchange->getLastRequestTime();
  // The times are unsigned: without now > sent, a request stamped later than now would wrap to a
  // huge age and be repeated at once. A request sent at 5000 is repeated from 25001.
  if (now > sent && now - sent > kResendMillis) sendUpdateRequest();
}

void UpdateWorkflow::skip() {
  parts_.screen.setState(LauncherScreen::Starting);
  parts_.downloads.stop();
  // From here on update() passes over handleReply() and finish(), and onDownloadState() ignores
  // late reports.
  gameStarted_ = true;
  startGame();
}

void UpdateWorkflow::checkForUpdates() {
  if (parts_.exchange == nullptr) {
    parts_.log.addLogMessage("No usable launcher settings, the program starts without an update check");
    requestFinish();
    return;
  }
  // Must come before load(), or a stale list would be taken for a fresh one.
  parts_.savedList.removeIfTooOld(parts_.log);
  const bool online = parts_.system.hasInternetConnection();
  parts_.log.addLogMessage(std::string("isHaveInternetConnection = ") + (online ? "1" : "0"));
  if (!online) {
    requestFinish();
    return;
  }
  ofxXmlSettings xml;
  if (parts_.savedList.load(xml, parts_.log)) {
    parts_.log.addLogMessage("Found update xml");
    parts_.exchange->readUpdateList(xml);
  } else {
    sendUpdateRequest();
  }
}

bool UpdateWorkflow::askConsent() {
  // The total is copied out first, so the plan's lock is not held while the question is open.
  const std::int64_t totalBytes = withPlan([](UpdatePlan& plan) { return plan.totalBytes; });
  return askUpdateConsent(totalBytes, parts_.log);
}

void UpdateWorkflow::handleReply() {
  if (parts_.exchange == nullptr || !parts_.exchange->takeReplyArrived()) return;
  const std::size_t count = withPlan([](UpdatePlan& plan) { return plan.downloadList.size(); });
  // finish() hands the folder map to the cleaner; an empty one means no clean-up, so after a
  // refusal the installed content stays as it is.
  const auto refuse = [this] {
    withPlan([](UpdatePlan& plan) { plan.folderMap.clear(); });
    requestFinish();
  };
  if (count == 0) {
    parts_.log.addLogMessage("No files to update, will remove xml");
    if (parts_.savedList.exists()) parts_.savedList.remove();
    parts_.installer.removeStagingFolder();
    requestFinish();
  } else if (!parts_.system.isProcessElevated()) {
    // The user is asked before the restart, and the saved list stays on disk for the elevated
    // instance to carry on with.
    if (askConsent()) {
      parts_.log.addLogMessage("Got files to update, need admin rights");
      parts_.system.restartElevated();
    } else {
      refuse();
    }
  } else if (parts_.system.startedWithoutArguments() && !askConsent()) {
    // An elevated process asks only when started without arguments; with arguments it goes
    // straight to the downloads.
    refuse();
  } else {
    startCurrentDownload(false);
    parts_.screen.setState(LauncherScreen::Updating);
  }
}

// Copies the entry, so callers can use it after the lock is released; an empty list leaves entry
// untouched.
bool UpdateWorkflow::currentDownload(UpdateFileEntry& entry) {
  return withPlan([&](UpdatePlan& plan) {
    if (plan.downloadList.empty()) return false;
    entry = plan.downloadList.back();
    return true;
  });
}

void UpdateWorkflow::startCurrentDownload(bool logIt) {
  UpdateFileEntry current;
  if (!currentDownload(current)) return;
  parts_.downloads.startDownload(current.serverPath, current.stagingPath, current.crc);
  if (logIt) parts_.log.addLogMessage("File to download: " + current.stagingPath);
}

void UpdateWorkflow::onDownloadState(FtpDownloader::DownloadState state) {
  if (gameStarted_ || ended_) return;  // skipped: the pass is over
  UpdateFileEntry current;
  if (!currentDownload(current)) return;
  switch (state) {
    case FtpDownloader::FileAccessError:
      parts_.log.addLogMessage("FILE ACCESS ERROR: " + current.stagingPath);
      platform::showMessageBox("Невозможно создать файл: " + current.stagingPath + "\n" + kRestartHint, kErrorCaption,
                               platform::DialogIcon::Error);
      return;
    case FtpDownloader::BadCrc:
      parts_.log.addLogMessage("FILE BAD CRC. need new request: " + current.stagingPath);
      // The entry stays in the list, since only a Done report takes one off.
      sendUpdateRequest();
      return;
    case FtpDownloader::MissingOnServer:
      parts_.log.addLogMessage("FILE DOES NOT EXIST. need new request: " + current.stagingPath);
      sendUpdateRequest();
      return;
    case FtpDownloader::Done:
      break;
    default:
      // The downloader retries lost connections itself and never reports
      // them; nothing here may count them as a finished file.
      return;
  }
  // Byte count and list change under one lock. With files of 100 and 300 bytes listed in that
  // order, the second goes first and bytesDone is then 300 of 400.
  const bool allDone = withPlan([&](UpdatePlan& plan) {
    plan.bytesDone += current.size;
    plan.downloadList.pop_back();
    return plan.downloadList.empty();
  });
  if (allDone) {
    installDownloadedFiles();
  } else {
    startCurrentDownload(true);
  }
}

void UpdateWorkflow::installDownloadedFiles() {
  // Copied so that moving the files does not hold up the worker behind the plan's lock.
  std::vector<UpdateFileEntry> installList;
  bool launcherUpdate = false;
  withPlan([&](UpdatePlan& plan) {
    installList = plan.installList;
    launcherUpdate = plan.launcherUpdate;
  });
  bool needRestart = false;
  if (!parts_.installer.installDownloadedFiles(installList, needRestart)) {
    // No finish is requested and the saved list is kept, so this path does not start the main
    // program on partly moved files.
    parts_.log.addLogMessage("Error while moving files!!!");
    platform::showMessageBox(std::string("Ошибка при копировании файлов! ") + "\n" + kRestartHint, kErrorCaption,
                             platform::DialogIcon::Error);
    return;
  }
  parts_.log.addLogMessage("Updated files moved succesfully!");
  if (launcherUpdate || needRestart) {
    // The saved list stays: the new instance finds it fresh and goes on.
    parts_.system.restartElevated();
  } else {
    parts_.savedList.remove();
    requestFinish();
  }
}

void UpdateWorkflow::finish() {
  // The clean-up works on a copy, with the lock free, and is done before the main program starts.
  const FolderMap folderMap = withPlan([](UpdatePlan& plan) { return plan.folderMap; });
  parts_.cleaner.cleanupContentFolders(folderMap);
  parts_.screen.setState(LauncherScreen::Starting);
  // isFinishRequested() reads both flags, so both are cleared.
  finishRequested_ = false;
  if (parts_.exchange != nullptr) parts_.exchange->setFinishRequested(false);
  gameStarted_ = true;
  startGame();
}

void UpdateWorkflow::startGame() {
  // A successful start is not repeated. A failed one leaves the flag false, and watchGameStart()
  // reports it on the next frame if it finds no process.
  if (gameProcessHeld_) return;
  gameProcessHeld_ = parts_.system.startGame();
}

void UpdateWorkflow::watchGameStart() {
  const std::vector<std::uint32_t> ids = parts_.system.findGameProcessIds();
  if (ids.empty()) {
    // A started process that the lookup does not list yet gets more time, as long as it is
    // running.
    if (gameProcessHeld_ && parts_.system.isGameRunning()) return;  // still on its way
    parts_.log.addLogMessage("Launch game error!");
    platform::showMessageBox("Ошибка запуска приложения. Возможно, не установлен драйвер видеокарты", kErrorCaption,
                             platform::DialogIcon::Error);
    endProcess(1);
    return;
  }
  // Only the first process found is examined; until it has a window, the watch goes on next frame.
  if (parts_.system.processHasWindow(ids.front())) endProcess(0);
}

void UpdateWorkflow::endProcess(int exitCode) {
  // Set first, so update() and onDownloadState() do nothing should another frame still run.
  ended_ = true;
  parts_.system.endProcess(exitCode);
}
