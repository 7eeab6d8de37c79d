// The downloader against a real FTP server (pyftpdlib) on loopback, with
// scripted faults: cut connections, refused "REST", damaged bytes, 550.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

#include "PeerProcess.h"
#include "tests/support/TempFolder.h"
#include "launcher/FileOps.h"
#include "launcher/FtpDownloader.h"
#include "ofLog.h"
#include "ofLoopClock.h"

namespace ftp_downloader_test {
namespace {

// Runs FtpDownloader's whole cycle: check the staging file, connect, fetch or resume, check the
// CRC, then report or retry. The fixture owns the server process, the folders, a manual clock and
// the list of received events. A test starts the server, or only a downloader on a dead port, puts
// bytes in the staging place if it needs them, and calls update() until something happens. Results
// are then read from three sides: the events, the downloader's own log and the server's command
// log. Reconnect delays pass on the manual clock, while the test's own limits use real time.
const char* const kUser = "quarngames";
const char* const kPassword = "pw0rd9x7qz";

std::string contentOf(size_t length) {
  std::string bytes(length, '\0');
  // Varied bytes make a copy joined at a wrong place differ from the original, which a run of one
  // letter would hide. Byte 1 is 7919 >> 3 = 989, cut to 221; byte 2 is 15838 >> 3 = 1979, cut to
  // 187. The pattern repeats after 2048 bytes.
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7919u) >> 3);
  return bytes;
}

std::uint32_t crcOf(const std::string& bytes) {
  return static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

size_t count(const std::string& text, const std::string& word) {
  size_t n = 0;
  // The search goes on one character after each hit, so overlapping matches count as well.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

class DownloaderTest : public ::testing::Test {
 protected:
  static constexpr size_t kSize = 100000;

  void SetUp() override {
    remote = contentOf(kSize);
    serverRoot.write("pub/file.bin", remote);
    // Only a path: its parent folders do not exist yet, and a test that writes nothing there
    // leaves it to the downloader to make them.
    staging = local.file("data/update/data/file.bin");
  }
  void TearDown() override {
    // The downloader goes first, while the events list its listener writes to is still alive. Left
    // to member destruction, events would be gone before it, being declared later.
    downloader.reset();
    // The log channel is shared by the whole process, so it is put back for the tests that follow.
    ofLogToConsole();
  }

  void startServer(std::vector<std::string> faults = {}) {
    std::vector<std::string> args = {"--root",     serverRoot.path(), "--user", kUser,
                                     "--password", kPassword,         "--log",  local.file("commands.log")};
    args.insert(args.end(), faults.begin(), faults.end());
    server = std::make_unique<PeerProcess>("ftp_peer.py", args);
    ASSERT_TRUE(server->running());
    makeDownloader(static_cast<std::uint16_t>(server->port()), kPassword);
  }

  void makeDownloader(std::uint16_t port, const std::string& password) {
    // A second call replaces the downloader made before, which is how a test swaps the account
    // after startServer().
    downloader = std::make_unique<FtpDownloader>();
    downloader->setAccount({kUser, password, port});
    downloader->setTimeout(5000);
    downloader->setLogFilePath(local.file("logFTP.log"));
    ofAddListener(downloader->downloadStateEvent, this, &DownloaderTest::onState);
    downloader->setServer("127.0.0.1");
  }

  void onState(FtpDownloader::DownloadState& state) { events.push_back(state); }

  // Calls update() like the main loop until an event arrives, or until the
  // downloader is idle with no retry due; lost connections are retried when
  // the manual clock passes the reconnect delay.
  void pump(int secondsLimit = 20) {
    // Measured in real time, because the manual clock stands still unless a test moves it and
    // could never end the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(secondsLimit);
    // Compared by count, so events from an earlier call do not end this one.
    const size_t before = events.size();
    while (std::chrono::steady_clock::now() < deadline && events.size() == before) {
      downloader->update();
      if (!downloader->isThreadAlive() && downloader->getState() == FtpDownloader::ConnectionError) {
        // One millisecond more than the delay: at exactly 5000 the downloader still waits, as
        // ReconnectWaitsForTheDelay shows.
        clock.advanceMillis(5001);
      }
      if (!downloader->isThreadAlive() && downloader->getState() == FtpDownloader::Running) break;  // stopped
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  void download() {
    downloader->startDownload("pub/file.bin", staging, crcOf(remote));
    pump();
  }

  std::string commands() const { return readWholeFile(local.file("commands.log")); }
  std::string ftpLog() const { return readWholeFile(local.file("logFTP.log")); }

  // Never handed to the downloader, yet it governs the reconnect delay through the shared loop
  // clock. Being the first member it is destroyed last, after the downloader that depends on it.
  ofManualClock clock{1000};
  TempFolder serverRoot;
  TempFolder local;
  std::string remote;
  std::string staging;
  std::unique_ptr<PeerProcess> server;
  std::unique_ptr<FtpDownloader> downloader;
  std::vector<FtpDownloader::DownloadState> events;
};

}  // namespace

TEST_F(DownloaderTest, DownloadsIntoANewStagingFolder) {
  startServer();
  download();
  // Compares the whole list, so a second event or an extra one before Done fails the test.
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::Done});
  EXPECT_EQ(readWholeFile(staging), remote);
  EXPECT_EQ(downloader->getProgressBytes(), 0);
  const std::string log = ftpLog();
  for (const std::string& line : std::vector<std::string>{
           "[notice] starting download thread", "[notice] now will check CRC, for file: " + staging,
           "[notice] now will connect to FTP", "[notice] begin download", "[notice] joining thread...",
           "[notice] download success!!!"}) {
    // The line break after the text makes sure that nothing more follows in that log line. The
    // order of the lines is not checked.
    EXPECT_NE(log.find(line + "\n"), std::string::npos) << line << "\n" << log;
  }
  EXPECT_EQ(log.find(kPassword), std::string::npos);
  EXPECT_EQ(count(commands(), "RETR pub/file.bin"), 1u);
}

TEST_F(DownloaderTest, ACompleteStagingFileNeedsNoConnection) {
  // With no server to reach, Done can only come from the CRC check of the staging file.
  makeDownloader(1, kPassword);  // nothing listens there
  local.write("data/update/data/file.bin", remote);
  download();
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::Done});
  const std::string log = ftpLog();
  EXPECT_NE(log.find("[notice] fileCRC: " + std::to_string(crcOf(remote)) + "\n"), std::string::npos);
  EXPECT_NE(log.find("[notice] Good file, no need to download\n"), std::string::npos);
  EXPECT_EQ(log.find("now will connect to FTP"), std::string::npos);
}

TEST_F(DownloaderTest, APartialStagingFileIsResumed) {
  startServer();
  local.write("data/update/data/file.bin", remote.substr(0, 40000));
  download();
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::Done});
  EXPECT_EQ(readWholeFile(staging), remote);
  // The offset is the size of the staging file, so 60000 of the 100000 bytes are left to fetch.
  EXPECT_NE(commands().find("REST 40000\nRETR pub/file.bin"), std::string::npos) << commands();
}

TEST_F(DownloaderTest, ACutConnectionResumesInsteadOfFailingTheCrc) {
  startServer({"--cut-after", "30000"});
  download();
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::Done});
  EXPECT_EQ(readWholeFile(staging), remote);
  // The count is for bad copies, not for lost connections, and it also reads zero once a final
  // result has been reported.
  EXPECT_EQ(downloader->getRetryCount(), 0);
  const std::string log = ftpLog();
  EXPECT_NE(log.find("[warning] Bad connection, will restart!\n"), std::string::npos) << log;
  EXPECT_NE(log.find("[notice] Reconnect...\n"), std::string::npos);
  EXPECT_EQ(log.find("BAD CRC"), std::string::npos);
  // The leading line break ties the match to the start of a command that is not the first in the
  // log.
  EXPECT_NE(commands().find("\nREST "), std::string::npos) << "the second attempt resumes";
}

TEST_F(DownloaderTest, RefusedRestFailsTheCrcOnceAndThenFetchesAnew) {
  startServer({"--refuse-rest"});
  // These 1000 bytes make the downloader ask for a resume, which the server refuses.
  local.write("data/update/data/file.bin", remote.substr(0, 1000));
  download();
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::Done});
  EXPECT_EQ(readWholeFile(staging), remote);
  EXPECT_EQ(count(ftpLog(), "[warning] BAD CRC, need re-download!"), 1u);
  // The first transfer ends in the bad CRC; the second starts without the old bytes, needs no
  // resume and passes.
  EXPECT_EQ(count(commands(), "RETR pub/file.bin"), 2u);
}

TEST_F(DownloaderTest, ALongerStagingFileIsDeletedAndFetchedAgain) {
  startServer();
  // 100013 bytes against 100000 on the server: there is no valid offset to resume from, so the
  // file has to go before the fetch. The single RETR below shows that no transfer is wasted on it.
  local.write("data/update/data/file.bin", remote + "trailing junk");
  download();
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::Done});
  EXPECT_EQ(readWholeFile(staging), remote);
  EXPECT_EQ(count(commands(), "RETR pub/file.bin"), 1u);
}

TEST_F(DownloaderTest, ADamagedFileIsFetchedFourTimesThenReported) {
  // Far more damaged copies than the downloader will ask for, so no attempt can succeed by luck.
  startServer({"--damage-times", "100"});
  download();
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::BadCrc});
  // The first fetch and three repeats; the fourth bad copy ends the download with the event.
  EXPECT_EQ(count(commands(), "RETR pub/file.bin"), 4u);
  EXPECT_EQ(count(ftpLog(), "[warning] was bad CRC, re-download"), 4u);
  EXPECT_EQ(downloader->getRetryCount(), 0);
  // A damaged file left behind would be taken as the start of the next download.
  EXPECT_EQ(fileops::kindOf(staging), fileops::EntryKind::Missing);
}

TEST_F(DownloaderTest, OnlyA550AnswerToTheDownloadMeansMissing) {
  startServer();
  downloader->startDownload("pub/none.bin", staging, 1);
  pump();
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::MissingOnServer});
  EXPECT_NE(ftpLog().find("[error] Found 550 error, maybe file does not found on server: pub/none.bin\n"),
            std::string::npos);
}

TEST_F(DownloaderTest, OtherRefusalsReconnectWithoutAnEvent) {
  // The text holds "550" but the reply code is 451. Searching the text for the number would
  // wrongly report the file as missing.
  startServer({"--retr-reply", "451 Requested action aborted, 550 bytes lost"});
  downloader->startDownload("pub/file.bin", staging, crcOf(remote));
  // pump() is no use here, as it waits for an event and none may come. The second RETR in the
  // server's log is the sign of a reconnect; 200 turns of 10 ms limit the wait to a little over
  // two seconds.
  for (int attempt = 0; attempt < 200 && count(commands(), "RETR pub/file.bin") < 2; ++attempt) {
    downloader->update();
    if (!downloader->isThreadAlive() && downloader->getState() == FtpDownloader::ConnectionError) {
      clock.advanceMillis(5001);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(count(commands(), "RETR pub/file.bin"), 2u);
  EXPECT_TRUE(events.empty());
  // Another attempt may be under way, so the thread is told to stop before it is joined.
  downloader->waitForThread(true);
}

TEST_F(DownloaderTest, ReconnectWaitsForTheDelay) {
  makeDownloader(1, kPassword);
  downloader->startDownload("pub/file.bin", staging, 5);
  while (downloader->isThreadAlive()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  downloader->update();  // collects the connection error
  EXPECT_EQ(downloader->getState(), FtpDownloader::ConnectionError);
  // The delay must be exceeded, not just reached: 5000 ms start nothing, and the one added below
  // does.
  clock.advanceMillis(5000);
  downloader->update();
  EXPECT_FALSE(downloader->isThreadAlive()) << "not yet: exactly 5,000 ms have passed";
  clock.advanceMillis(1);
  downloader->update();
  EXPECT_EQ(downloader->getState(), FtpDownloader::Running);
  // Without a stop request: this attempt fails by itself at the dead port.
  downloader->waitForThread(false);
  EXPECT_TRUE(events.empty());
  EXPECT_NE(ftpLog().find("[warning] connect error!\n"), std::string::npos);
}

TEST_F(DownloaderTest, AStoppedDownloadReportsNothing) {
  startServer({"--throttle", "20000"});
  downloader->startDownload("pub/file.bin", staging, crcOf(remote));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Bytes must have arrived before the stop, otherwise the test could stop a thread that is still
  // connecting.
  while (downloader->getProgressBytes() == 0 && std::chrono::steady_clock::now() < deadline) {
    downloader->update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_GT(downloader->getProgressBytes(), 0);
  downloader->startDownload("pub/other.bin", staging, 1);  // refused while one runs
  downloader->stopThread();
  downloader->waitForThread(false);
  // The turn in which a result would be delivered; after a stop there must be none.
  downloader->update();
  EXPECT_TRUE(events.empty());
  // A stopped download keeps this state with no live thread, the pair pump() takes as its sign to
  // leave.
  EXPECT_EQ(downloader->getState(), FtpDownloader::Running);
  const std::string log = ftpLog();
  EXPECT_NE(log.find("[notice] bye bye thread...\n"), std::string::npos);
  EXPECT_NE(log.find("[warning] download thread is running, please wait!\n"), std::string::npos);
}

TEST_F(DownloaderTest, AStagingPlaceThatCannotBeMadeIsAFileAccessError) {
  startServer();
  // A file in the folder's place blocks its creation even for root, whom permission bits would not
  // hold back.
  local.write("data/update/data", "a file where the folder must go");
  download();
  ASSERT_EQ(events, std::vector<FtpDownloader::DownloadState>{FtpDownloader::FileAccessError});
  const std::string log = ftpLog();
  EXPECT_NE(log.find("[error] Unable to create dir: " + local.file("data/update/data")), std::string::npos);
  EXPECT_NE(log.find("[error] No File Access, ERROR!\n"), std::string::npos);
}

TEST_F(DownloaderTest, AWrongPasswordIsALostConnection) {
  startServer();
  // Replaces the downloader that startServer() made with the right password.
  makeDownloader(static_cast<std::uint16_t>(server->port()), "wrong-password");
  downloader->startDownload("pub/file.bin", staging, crcOf(remote));
  while (downloader->isThreadAlive()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  downloader->update();
  // A refused login is handled like a lost connection, to be tried again later, so the list of
  // events stays empty.
  EXPECT_EQ(downloader->getState(), FtpDownloader::ConnectionError);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(ftpLog().find("wrong-password"), std::string::npos);
}

}  // namespace ftp_downloader_test
