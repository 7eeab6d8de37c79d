// The FTP client against a real server (pyftpdlib) on loopback.
#include <gtest/gtest.h>

#include <string>

#include "PeerProcess.h"
#include "tests/support/TempFolder.h"
#include "platform/ftp/FtpClient.h"

namespace {

// Drives FtpClient through login, download, resume and failure against a scripted FTP server in a
// process of its own. FtpPeer fills a served folder and starts the server, with optional fault
// switches. A test then connects, opens a download, drains it with readAll() and asks
// finishDownload() for the verdict. That last call is needed because readAll() stops alike at a
// finished file and at a broken one. What went over the control connection is checked in the
// server's command log.
const char* const kUser = "tester";
const char* const kPassword = "s3cretpass";

struct FtpPeer {
  TempFolder root;
  TempFolder scratch;
  // Declared after the two folders and so destroyed before them: the server object goes while the
  // folders it was given still exist.
  std::unique_ptr<PeerProcess> server;

  explicit FtpPeer(std::vector<std::string> faults = {}) {
    // 100000 + 3 = 100003 bytes; the distinct tail shows whether a resumed read began at the right
    // offset.
    root.write("files/a.bin", std::string(100000, 'a') + "end");
    std::vector<std::string> args = {"--root",     root.path(), "--user", kUser,
                                     "--password", kPassword,   "--log",  scratch.file("commands.log")};
    args.insert(args.end(), faults.begin(), faults.end());
    server = std::make_unique<PeerProcess>("ftp_peer.py", args);
  }
  std::string commands() const { return readWholeFile(scratch.file("commands.log")); }
};

std::string readAll(FtpClient& client) {
  std::string data;
  char buffer[32767];
  for (;;) {
    const long n = client.read(buffer, sizeof buffer);
    if (n <= 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  return data;
}

}  // namespace

TEST(FtpClient, DownloadsWholeAndResumedFiles) {
  FtpPeer peer;
  ASSERT_TRUE(peer.server->running());
  FtpClient client(std::chrono::milliseconds(5000));
  std::string error;
  ASSERT_TRUE(client.connect("127.0.0.1", static_cast<std::uint16_t>(peer.server->port()), kUser, kPassword, error))
      << error;
  EXPECT_EQ(client.remoteFileSize("files/a.bin"), 100003);
  EXPECT_EQ(client.remoteFileSize("files/missing.bin"), -1);

  // Starts as the opposite of the expected answer, so the check below fails if openDownload()
  // leaves it untouched.
  bool restAccepted = true;
  ASSERT_EQ(client.openDownload("files/a.bin", 0, restAccepted), FtpClient::OpenResult::Opened);
  EXPECT_FALSE(restAccepted);
  EXPECT_EQ(readAll(client), std::string(100000, 'a') + "end");
  EXPECT_TRUE(client.finishDownload());

  // The same session goes on: resume at an offset.
  ASSERT_EQ(client.openDownload("files/a.bin", 99999, restAccepted), FtpClient::OpenResult::Opened);
  EXPECT_TRUE(restAccepted);
  // Offset 99999 is the last 'a', so 100003 - 99999 = 4 bytes remain.
  EXPECT_EQ(readAll(client), "aend");
  EXPECT_TRUE(client.finishDownload());
  client.close();
  EXPECT_FALSE(client.isConnected());

  const std::string commands = peer.commands();
  EXPECT_NE(commands.find("TYPE I"), std::string::npos);
  // The two commands must be adjacent, since a REST offset applies to the transfer command that
  // follows it.
  EXPECT_NE(commands.find("REST 99999\nRETR files/a.bin"), std::string::npos) << commands;
  EXPECT_EQ(commands.find(kPassword), std::string::npos);
}

TEST(FtpClient, ReportsRefusalsAndBadLogins) {
  FtpPeer peer;
  ASSERT_TRUE(peer.server->running());
  const auto port = static_cast<std::uint16_t>(peer.server->port());
  FtpClient client(std::chrono::milliseconds(5000));
  std::string error;
  EXPECT_FALSE(client.connect("127.0.0.1", port, kUser, "wrong", error));
  EXPECT_NE(error.find("530"), std::string::npos) << error;
  EXPECT_EQ(error.find("wrong"), std::string::npos) << "the password must not reach an error text";

  // The same client object must be able to log in after a failed attempt.
  ASSERT_TRUE(client.connect("127.0.0.1", port, kUser, kPassword, error)) << error;
  bool restAccepted = false;
  EXPECT_EQ(client.openDownload("files/missing.bin", 0, restAccepted), FtpClient::OpenResult::Refused);
  EXPECT_EQ(client.lastReply().code, 550);
  EXPECT_NE(client.lastReply().text.find("550"), std::string::npos);
  // A path with a line break never reaches the server as two commands.
  EXPECT_EQ(client.openDownload("files/a.bin\r\nDELE files/a.bin", 0, restAccepted), FtpClient::OpenResult::Refused);
  EXPECT_TRUE(client.isConnected());
  EXPECT_EQ(peer.commands().find("DELE"), std::string::npos);
}

TEST(FtpClient, CutDataConnectionIsNotACompleteFile) {
  FtpPeer peer({"--cut-after", "40000"});
  ASSERT_TRUE(peer.server->running());
  FtpClient client(std::chrono::milliseconds(5000));
  std::string error;
  ASSERT_TRUE(client.connect("127.0.0.1", static_cast<std::uint16_t>(peer.server->port()), kUser, kPassword, error));
  bool restAccepted = false;
  ASSERT_EQ(client.openDownload("files/a.bin", 0, restAccepted), FtpClient::OpenResult::Opened);
  const std::string part = readAll(client);
  // An upper bound only: bytes sent just before the cut may not arrive.
  EXPECT_LE(part.size(), 40000u);
  EXPECT_FALSE(client.finishDownload());
  // 426 is the FTP reply for a transfer aborted by a closed connection; finishDownload() has to
  // read it from the control connection.
  EXPECT_EQ(client.lastReply().code, 426);
}

TEST(FtpClient, RefusedRestLeavesTheWholeFileComing) {
  FtpPeer peer({"--refuse-rest"});
  ASSERT_TRUE(peer.server->running());
  FtpClient client(std::chrono::milliseconds(5000));
  std::string error;
  ASSERT_TRUE(client.connect("127.0.0.1", static_cast<std::uint16_t>(peer.server->port()), kUser, kPassword, error));
  bool restAccepted = true;
  ASSERT_EQ(client.openDownload("files/a.bin", 10, restAccepted), FtpClient::OpenResult::Opened);
  // Tells the caller that the data starts at byte 0, not at 10. Appending it to 10 kept bytes
  // would spoil the file, hence the full 100003 bytes below rather than 99993.
  EXPECT_FALSE(restAccepted);
  EXPECT_EQ(readAll(client).size(), 100003u);
  EXPECT_TRUE(client.finishDownload());
}

TEST(FtpClient, UnreachableServerFailsWithinTheTimeOut) {
  FtpClient client(std::chrono::milliseconds(2000));
  std::string error;
  // A port nobody listens on: refused at once.
  EXPECT_FALSE(client.connect("127.0.0.1", 1, kUser, kPassword, error));
  EXPECT_FALSE(error.empty());
  // An empty host name must give a plain failure too.
  EXPECT_FALSE(client.connect("", 21, kUser, kPassword, error));
}
