// The update list, as the server's reply or the saved "update.xml". Whatever
// the list says, every file it makes the launcher download, install or keep
// lies strictly inside one of its three roots, every download waits inside
// the staging folder, and a refused list leaves nothing planned.

#include "tests/fuzz/FuzzSupport.h"

#include "launcher/ClientPath.h"
#include "launcher/LogFile.h"
#include "launcher/UpdateListReader.h"
#include "ofxXmlSettings.h"

#include <filesystem>

namespace {

struct Installation {
  LauncherFolders folders;
  LogFile log;
  Installation() {
    const std::string root = fuzz_support::scratchFolder();
    folders = LauncherFolders::make(root + "/inst/launcher", root + "/work");
    fuzz_support::writeScratchFile("inst/launcher/launcher", "launcher");
    fuzz_support::writeScratchFile("inst/launcher/data/a.png", "123456789");
    fuzz_support::writeScratchFile("work/.keep", "");
    log.init(folders.workFile("logLauncher.log"));
    log.setEchoToConsole(false);
  }
};

Installation& installation() {
  static Installation instance;
  return instance;
}

bool insideARoot(const std::string& path, const LauncherFolders& folders) {
  return isConfinedBelow(path, folders.exeFolder) || isConfinedBelow(path, folders.parentFolder()) ||
         isConfinedBelow(path, folders.workFolder);
}

// A listed file's final place is inside a root; a file to download also
// waits inside the staging folder (files already up to date have no staging path).
void checkEntry(const UpdateFileEntry& entry, const LauncherFolders& folders, bool downloaded) {
  FUZZ_CHECK(insideARoot(entry.localPath, folders));
  if (downloaded) FUZZ_CHECK(isConfinedBelow(entry.stagingPath, folders.stagingFolder()));
  FUZZ_CHECK(entry.serverPath.find_first_of("\r\n") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Installation& inst = installation();
  ofxXmlSettings xml;
  xml.loadFromBuffer(fuzz_support::asText(data, size));
  std::vector<std::string> servers;
  UpdateListReader reader({inst.folders, inst.folders.exeFolder + "/launcher", {"files.example.com"}}, inst.log,
                          [&servers](const std::string& host) { servers.push_back(host); });
  UpdatePlan plan;
  const UpdateListOutcome outcome = reader.parseUpdateList(xml, plan);
  if (outcome == UpdateListOutcome::Refused) {
    FUZZ_CHECK(plan.downloadList.empty() && plan.installList.empty() && plan.folderMap.empty());
    FUZZ_CHECK(servers.empty());
    return 0;
  }
  for (const std::string& host : servers) FUZZ_CHECK(host == "files.example.com" || host.empty());
  std::int64_t total = 0;
  for (const UpdateFileEntry& entry : plan.downloadList) {
    checkEntry(entry, inst.folders, true);
    FUZZ_CHECK(entry.size >= 0);
    total += entry.size;
  }
  FUZZ_CHECK(total == plan.totalBytes);
  for (const UpdateFileEntry& entry : plan.installList) checkEntry(entry, inst.folders, true);
  for (const auto& folder : plan.folderMap) {
    FUZZ_CHECK(insideARoot(folder.first.substr(0, folder.first.size() - 1), inst.folders) ||
               folder.first == inst.folders.exeFolder + "/" || folder.first == inst.folders.parentFolder() + "/" ||
               folder.first == inst.folders.workFolder + "/");
    for (const UpdateFileEntry& entry : folder.second) checkEntry(entry, inst.folders, false);
  }
  // The next input starts without a saved list.
  std::error_code ignored;
  std::filesystem::remove(inst.folders.workFile("update.xml"), ignored);
  return 0;
}
