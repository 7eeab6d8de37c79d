/*
 * Fetches a file on a worker thread and settles the outcome on the main loop. startDownload stores
 * the job and starts the worker; runDownload checks the local file, connects, resumes or fetches,
 * verifies the CRC-32 and leaves its verdict in state_. A later update() joins the ended thread
 * and turns that verdict into an event, an immediate retry or a delayed one. The job's fields are
 * read by the worker without a lock, so they may change only while no worker is alive; the byte
 * counters are shared under the thread's mutex.
 */
#include "launcher/FtpDownloader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "launcher/Crc32.h"
#include "launcher/FileOps.h"
#include "launcher/LauncherFolders.h"
#include "launcher/SafeFileLoggerChannel.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "platform/ftp/FtpClient.h"

namespace {

constexpr std::size_t kReadSize = 32767;

bool writeAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // A result of zero counts as failure too, as repeating it could keep the loop from ending.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Closes the local file on every way out of a download attempt.
class LocalFile {
 public:
  explicit LocalFile(int fd) : fd_(fd) {}
  ~LocalFile() { close(); }
  LocalFile(const LocalFile&) = delete;
  LocalFile& operator=(const LocalFile&) = delete;
  int fd() const { return fd_; }
  // May be called early and again by the destructor: fd_ becomes -1, so the descriptor is closed
  // once.
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace

FtpDownloader::FtpDownloader() { setThreadName("FtpDownloader"); }

FtpDownloader::~FtpDownloader() {
  ofLogNotice() << "Exit...";
  // The worker uses client_, so it has to end before the connection is closed.
  waitForThread(true);
  if (client_) client_->close();
}

void FtpDownloader::setAccount(const FtpAccount& account) { account_ = account; }

void FtpDownloader::setLogFilePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(serverMutex_);
  logFilePath_ = path;
}

void FtpDownloader::setReconnectDelay(std::uint64_t millis) { reconnectDelay_ = millis; }

void FtpDownloader::setTimeout(std::uint64_t millis) { timeoutMillis_ = millis; }

void FtpDownloader::setServer(const std::string& host) {
  std::lock_guard<std::mutex> lock(serverMutex_);
  serverHost_ = host;
  // The channel is installed once per downloader. If the log cannot be opened the flag stays
  // false, and the next setServer tries again.
  if (!loggingToFile_ && !logFilePath_.empty()) {
    auto channel = std::make_shared<SafeFileLoggerChannel>(logFilePath_);
    if (channel->isOpen()) {
      ofSetLoggerChannel(channel);
      loggingToFile_ = true;
    }
  }
}

std::string FtpDownloader::getServer() const {
  std::lock_guard<std::mutex> lock(serverMutex_);
  return serverHost_;
}

void FtpDownloader::startDownload(const std::string& remotePath, const std::string& localPath,
                                  std::uint32_t expectedCrc) {
  // Besides keeping to one download at a time, this protects the paths and the CRC below from
  // changing under a worker that reads them.
  if (isThreadAlive()) {
    ofLogWarning() << "download thread is running, please wait!";
    return;
  }
  remotePath_ = remotePath;
  localPath_ = localPath;
  expectedCrc_ = expectedCrc;
  state_ = Running;
  {
    ofScopedLock lock(mutex);
    bytesRead_ = 0;
    fileSize_ = 0;
  }
  progressBytes_ = 0;
  progressTotal_ = 0;
  ofLogNotice() << "starting download thread";
  // Set before the thread starts, so that even a worker that ends at once is collected by the next
  // update().
  joinPending_ = true;
  startThread();
}

bool FtpDownloader::connect() {
  const std::string host = getServer();
  // An open connection is reused for the next file unless setServer has named another host since.
  if (client_ && client_->isConnected() && connectedHost_ == host) return true;
  if (client_) client_->close();
  client_ = std::make_unique<FtpClient>(std::chrono::milliseconds(timeoutMillis_));
  std::string error;
  if (!client_->connect(host, account_.port, account_.user, account_.password, error)) {
    ofLogError() << "InternetConnect Error: " << error;
    return false;
  }
  connectedHost_ = host;
  return true;
}

void FtpDownloader::threadedFunction() {
  joinPending_ = true;
  runDownload();
}

void FtpDownloader::runDownload() {
  {
    ofScopedLock lock(mutex);
    bytesRead_ = 0;
  }
  ofLogNotice() << "now will check CRC, for file: " << localPath_;
  // A missing file or a link is not hashed here; it goes on to the download, where opening a link
  // fails.
  if (fileops::kindOf(localPath_) == fileops::EntryKind::File) {
    const std::uint32_t localCrc = computeFileCrc32(localPath_);
    ofLogNotice() << "fileCRC: " << expectedCrc_;
    ofLogNotice() << "localCRC: " << localCrc;
    if (localCrc == expectedCrc_) {
      ofLogNotice() << "Good file, no need to download";
      finish(Done);
      return;
    }
  }

  ofLogNotice() << "now will connect to FTP";
  if (!connect()) {
    ofLogWarning() << "connect error!";
    finish(ConnectionError);
    return;
  }

  const std::string folder = parentOf(localPath_);
  if (!fileops::isFolder(folder) && !fileops::createFolders(folder)) {
    ofLogError() << "Unable to create dir: " << folder;
    finish(FileAccessError);
    return;
  }
  // O_APPEND puts new bytes behind the part already stored, which is what makes resuming work.
  LocalFile file(::open(localPath_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (file.fd() < 0) {
    ofLogError() << "Unable to open file: " << localPath_;
    finish(FileAccessError);
    return;
  }
  struct stat info;
  const std::int64_t resumePoint = ::fstat(file.fd(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;

  // The remote size first: it tells whether the stored part can be continued.
  const std::int64_t remoteSize = client_->remoteFileSize(remotePath_);
  const FtpReply sizeReply = client_->lastReply();
  if (!sizeReply.text.empty()) {
    ofLogNotice() << "dwInetError: " << sizeReply.code << ", Returned: " << (remoteSize >= 0 ? 1 : 0);
    ofLogNotice() << "Answer: " << sizeReply.text;
  }
  // A lost connection is told apart from a server that gives no size: the first ends the attempt,
  // the second downloads with the size unknown.
  if (!client_->isConnected()) {
    ofLogWarning() << "ERROR InternetReadFile!!!";
    finish(ConnectionError);
    return;
  }
  if (remoteSize < 0) ofLogWarning() << "file size get error: " << sizeReply.code;
  {
    ofScopedLock lock(mutex);
    fileSize_ = remoteSize < 0 ? 0 : remoteSize;
  }

  bool transferComplete = true;
  // With 300 of 500 bytes stored, the else branch asks for the rest from 300; with 500 of 500 no
  // transfer is opened. An unknown size (-1) takes the else branch too.
  if (resumePoint > 0 && remoteSize >= 0 && resumePoint >= remoteSize) {
    // Already as long as the remote file (or longer) but with another CRC-32:
    // nothing more can come; the check below deletes it.
  } else {
    bool restAccepted = false;
    const FtpClient::OpenResult opened =
        client_->openDownload(remotePath_, static_cast<std::uint64_t>(resumePoint), restAccepted);
    if (opened != FtpClient::OpenResult::Opened) {
      const FtpReply reply = client_->lastReply();
      ofLogError() << "hFile open Error: " << reply.code;
      if (!reply.text.empty()) {
        ofLogError() << "dwInetError: " << reply.code << ", Returned: 1";
        ofLogError() << "Answer: " << reply.text;
      }
      file.close();
      // Only the answer to the download command itself tells a missing file.
      if (opened == FtpClient::OpenResult::Refused && reply.code == 550) {
        ofLogError() << "Found 550 error, maybe file does not found on server: " << remotePath_;
        finish(MissingOnServer);
        return;
      }
      client_->close();
      finish(ConnectionError);
      return;
    }
    // The counter shows bytes present, not bytes transferred: resumed at 300, it reads 400 after
    // the first 100 arrive. The stored part counts only when the server accepted the offset.
    if (restAccepted) {
      ofScopedLock lock(mutex);
      bytesRead_ += resumePoint;
    }

    ofLogNotice() << "begin download";
    std::vector<char> buffer(kReadSize);
    for (;;) {
      // The stop request is looked at once per read, so a stop takes effect when the read under
      // way returns.
      if (!isThreadRunning()) {
        ofLogNotice() << "bye bye thread...";
        client_->abortDownload();
        return;  // the state stays Running: a stopped download reports nothing
      }
      const long count = client_->read(buffer.data(), buffer.size());
      if (count == 0) break;
      if (count < 0) {
        ofLogWarning() << "ERROR InternetReadFile!!!";
        client_->abortDownload();
        finish(ConnectionError);
        return;
      }
      {
        ofScopedLock lock(mutex);
        bytesRead_ += count;
      }
      if (!writeAll(file.fd(), buffer.data(), static_cast<std::size_t>(count))) {
        ofLogError() << "Unable to write file: " << localPath_;
        client_->abortDownload();
        finish(FileAccessError);
        return;
      }
    }
    transferComplete = client_->finishDownload();
  }
  file.close();

  // A transfer the server did not complete, or one shorter than the file, was
  // cut: keep the part and resume it, rather than judge an unfinished file.
  const std::int64_t stored = ::stat(localPath_.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
  // With 300 of 500 bytes stored this reports ConnectionError, and the retry resumes at 300. When
  // the size is unknown or 0, only the server's completion answer decides.
  if (!transferComplete || (remoteSize > 0 && stored < remoteSize)) {
    ofLogWarning() << "ERROR InternetReadFile!!!";
    // Closing makes the next connect() build a new session instead of reusing one whose transfer
    // went wrong.
    if (client_->isConnected() && !transferComplete) client_->close();
    finish(ConnectionError);
    return;
  }

  if (computeFileCrc32(localPath_) == expectedCrc_) {
    finish(Done);
  } else {
    ofLogWarning() << "BAD CRC, need re-download!";
    // Without the deletion the next attempt would find a file of full length, transfer nothing and
    // fail the same check again.
    fileops::removeFile(localPath_);
    finish(BadCrc);
  }
}

void FtpDownloader::update() {
  if (isThreadAlive()) {
    // The counters are copied under the lock, so the main thread's progress getters need none.
    ofScopedLock lock(mutex);
    progressTotal_ = fileSize_;
    progressBytes_ = bytesRead_;
    return;
  }
  if (joinPending_) {
    ofLogNotice() << "joining thread...";
    waitForThread(false);
    // Cleared before the switch, because a retry or a listener may call startDownload there, which
    // sets it again for the new thread.
    joinPending_ = false;
    reconnectDue_ = false;
    // Listeners get this local copy, since a download started from within the event sets state_
    // back to Running.
    DownloadState outcome = state_.load();
    switch (outcome) {
      case ConnectionError:
        // This only notes the time; the restart is made at the end of update() once the delay has
        // passed.
        reconnectDue_ = true;
        reconnectTime_ = ofGetElapsedTimeMillis();
        ofLogWarning() << "Bad connection, will restart!";
        break;
      case FileAccessError:
        ofLogError() << "No File Access, ERROR!";
        ofNotifyEvent(downloadStateEvent, outcome, this);
        break;
      case BadCrc:
        ++retryCount_;
        ofLogWarning() << "was bad CRC, re-download";
        // The first three bad results raise the count to 1, 2 and 3 and restart; the fourth makes
        // it 4, resets it and is reported.
        if (retryCount_ > 3) {
          retryCount_ = 0;
          ofNotifyEvent(downloadStateEvent, outcome, this);
        } else {
          startDownload(remotePath_, localPath_, expectedCrc_);
        }
        break;
      case MissingOnServer:
        ofNotifyEvent(downloadStateEvent, outcome, this);
        break;
      case Done:
        ofLogNotice() << "download success!!!";
        progressBytes_ = 0;
        // Reset before the event, so a file started by the listener begins with its full number of
        // retries.
        retryCount_ = 0;
        ofNotifyEvent(downloadStateEvent, outcome, this);
        break;
      // A stopped worker leaves Running behind and ends here, without event or retry.
      default:
        break;
    }
  }
  // The comparison is strict: with a delay of 5000 the restart comes at the first update() more
  // than 5000 ms after the loss was noted.
  if (reconnectDue_ && ofGetElapsedTimeMillis() - reconnectTime_ > reconnectDelay_) {
    reconnectDue_ = false;
    startDownload(remotePath_, localPath_, expectedCrc_);
    ofLogNotice() << "Reconnect...";
  }
}
