// One whole update pass on loopback peers, driven the way the launcher's main
// loop drives it: request, reply, downloads from the back of the list,
// installation and clean-up. The list also carries hostile entries that try
// to leave every root: nothing outside the installation may change.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>
#include <zlib.h>

#include "LauncherTestTree.h"
#include "PeerProcess.h"
#include "launcher/LauncherCore.h"
#include "launcher/ContentCleaner.h"
#include "launcher/FileOps.h"
#include "launcher/FtpDownloader.h"
#include "launcher/UpdateExchange.h"
#include "launcher/UpdateInstaller.h"
#include "launcher/UpdateListReader.h"
#include "ofLog.h"

namespace update_pass_test {
namespace {

const char* const kModulus = "50000270228920243";
const char* const kPrivateExponent = "33333513187803627";

std::string crcText(const std::string& bytes) {
  return std::to_string(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string fileElement(const std::string& serverPath, const std::string& clientPath, const std::string& bytes) {
  return "<file serverPath=\"" + serverPath + "\" clientPath=\"" + clientPath + "\" crc=\"" + crcText(bytes) +
         "\" size=\"" + std::to_string(bytes.size()) + "\"/>";
}

// Every file below a folder, with its content.
std::map<std::string, std::string> snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    if (item.is_regular_file()) files[item.path().string()] = readWholeFile(item.path().string());
  }
  return files;
}

}  // namespace

TEST(UpdatePass, DownloadsInstallsAndCleansWithinItsRoots) {
  LauncherTestTree tree;
  const std::string exe = tree.folders.exeFolder;
  const std::string newA = "new picture A", newB = "picture B", lab = "lab data", map = "map zip", pwn = "pwned";
  tree.write("ftp/pub/a.png", newA);
  tree.write("ftp/pub/b.png", newB);
  tree.write("ftp/pub/lab.dat", lab);
  tree.write("ftp/pub/map.zip", map);
  tree.write("ftp/pub/pwn", pwn);
  tree.write("inst/launcher/data/pics/a.png", "old picture A");
  tree.write("inst/launcher/data/pics/stale.png", "unlisted");
  tree.write("inst/launcher/data/pics/old/deeper.png", "unlisted folder");
  tree.write("outside/victim.txt", "precious");
  const auto outsideBefore = snapshot(tree.root.file("outside"));

  const std::string list =
      "<UPDATE_DATA_LIST><SERVER host=\"ftp://127.0.0.1/\"/><CURRENT_FILES>" +
      fileElement("pub/a.png", "data/pics/a.png", newA) + fileElement("pub/b.png", "./data/pics/sub/b.png", newB) +
      fileElement("pub/lab.dat", "../lab/x.dat", lab) + fileElement("pub/map.zip", "PROGRAMDATA/maps/a.zip", map) +
      fileElement("pub/pwn", tree.root.file("outside/abs"), pwn) + fileElement("pub/pwn", "../../outside/up", pwn) +
      fileElement("pub/pwn", "PROGRAMDATA/../../outside/work", pwn) +
      fileElement("pub/pwn", "data/../../../outside/deep", pwn) +
      fileElement("pub/pwn", "data\\..\\..\\..\\outside\\bs", pwn) + "</CURRENT_FILES></UPDATE_DATA_LIST>";
  tree.write("server/reply.xml", list);

  PeerProcess ftp("ftp_peer.py", {"--root", tree.root.file("ftp"), "--user", "quarngames", "--password", "k3y9x0a1b2"});
  PeerProcess web("update_server.py",
                  {"--d", kPrivateExponent, "--n", kModulus, "--reply", tree.root.file("server/reply.xml")});
  ASSERT_TRUE(ftp.running());
  ASSERT_TRUE(web.running());

  FtpDownloader downloader;
  downloader.setAccount({"quarngames", "k3y9x0a1b2", static_cast<std::uint16_t>(ftp.port())});
  downloader.setLogFilePath(tree.folders.workFile("logFTP.log"));
  UpdateListReader reader({tree.folders, tree.launcherExePath(), {"127.0.0.1"}}, tree.log,
                          [&downloader](const std::string& host) { downloader.setServer(host); });
  UpdateExchangeSettings settings;
  settings.requestUrl = "http://127.0.0.1:" + std::to_string(web.port()) + "/client/index";
  std::string error;
  ASSERT_TRUE(CipherKey::fromDecimal("3", kModulus, settings.requestKey, error));
  UpdateExchange exchange(settings, reader, tree.log);
  exchange.start();
  exchange.sendUpdateRequest("tesmira");

  bool replied = false;
  for (int i = 0; i < 2000 && !replied; ++i) {
    replied = exchange.takeReplyArrived();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(replied);

  // Downloads run from the back of the list, one at a time.
  std::vector<FtpDownloader::DownloadState> events;
  bool finished = false;
  auto next = [&] {
    auto locked = exchange.lockPlan();
    const UpdateFileEntry& entry = locked.plan.downloadList.back();
    downloader.startDownload(entry.serverPath, entry.stagingPath, entry.crc);
  };
  ofEventListener listener = downloader.downloadStateEvent.newListener([&](FtpDownloader::DownloadState& state) {
    events.push_back(state);
    if (state != FtpDownloader::Done) {
      finished = true;
      return;
    }
    bool more = false;
    {
      auto locked = exchange.lockPlan();
      locked.plan.bytesDone += locked.plan.downloadList.back().size;
      locked.plan.downloadList.pop_back();
      more = !locked.plan.downloadList.empty();
    }
    if (more) {
      next();
    } else {
      finished = true;
    }
  });
  {
    auto locked = exchange.lockPlan();
    ASSERT_EQ(locked.plan.downloadList.size(), 4u);
  }
  next();
  for (int i = 0; i < 4000 && !finished; ++i) {
    downloader.update();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(finished);
  EXPECT_EQ(events, std::vector<FtpDownloader::DownloadState>(4, FtpDownloader::Done));

  UpdatePlan plan = exchange.lockPlan().plan;
  EXPECT_EQ(plan.bytesDone, plan.totalBytes);
  UpdateInstaller installer({tree.folders, tree.launcherExePath(), "Tesmira"}, tree.log);
  bool needRestart = true;
  ASSERT_TRUE(installer.installDownloadedFiles(plan.installList, needRestart));
  EXPECT_FALSE(needRestart);
  ContentCleaner(tree.folders, tree.log).cleanupContentFolders(plan.folderMap);
  ofLogToConsole();

  EXPECT_EQ(readWholeFile(exe + "/data/pics/a.png"), newA);
  EXPECT_EQ(readWholeFile(exe + "/data/pics/sub/b.png"), newB);
  EXPECT_EQ(readWholeFile(tree.root.file("inst/lab/x.dat")), lab);
  EXPECT_EQ(readWholeFile(tree.root.file("work/maps/a.zip")), map);
  EXPECT_EQ(fileops::kindOf(exe + "/data/pics/stale.png"), fileops::EntryKind::Missing);
  EXPECT_EQ(fileops::kindOf(exe + "/data/pics/old"), fileops::EntryKind::Missing);
  EXPECT_EQ(fileops::kindOf(exe + "/data/update"), fileops::EntryKind::Missing);
  EXPECT_EQ(snapshot(tree.root.file("outside")), outsideBefore);
  for (const char* folder : {"inst", "work", "outside"}) {
    for (const auto& file : snapshot(tree.root.file(folder))) {
      EXPECT_NE(file.second, pwn) << "a hostile entry landed at " << file.first;
    }
  }
  int refused = 0;
  for (const auto& m : tree.messages()) refused += m.rfind("Entry refused, ", 0) == 0;
  EXPECT_EQ(refused, 5);
}

}  // namespace update_pass_test
