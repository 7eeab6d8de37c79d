#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "LauncherTestTree.h"
#include "launcher/FileOps.h"
#include "launcher/UpdateListReader.h"
#include "ofxXmlSettings.h"

namespace {

const char* const kCrc123456789 = "3421780262";  // CRC-32 of "123456789"

std::string fileElement(const std::string& clientPath, const std::string& crc, const std::string& size = "10",
                        const std::string& serverPath = "") {
  return "<file serverPath=\"" + (serverPath.empty() ? "/pub/" + clientPath : serverPath) + "\" clientPath=\"" +
         clientPath + "\" crc=\"" + crc + "\" size=\"" + size + "\"/>";
}

std::string updateList(const std::vector<std::string>& files, const std::string& host = "ftp://files.example.com/") {
  std::string xml = "<UPDATE_DATA_LIST><SERVER host=\"" + host + "\"/><CURRENT_FILES>";
  for (const std::string& f : files) xml += f;
  return xml + "</CURRENT_FILES></UPDATE_DATA_LIST>";
}

class UpdateListTest : public ::testing::Test {
 protected:
  UpdateListOutcome read(const std::string& text) {
    ofxXmlSettings xml;
    EXPECT_TRUE(xml.loadFromBuffer(text)) << text;
    UpdateListReader reader({tree.folders, tree.launcherExePath(), {"files.example.com", "mirror.example.com"}},
                            tree.log, [this](const std::string& host) { servers.push_back(host); });
    return reader.parseUpdateList(xml, plan);
  }
  std::vector<std::string> downloadPaths() const {
    std::vector<std::string> paths;
    for (const auto& e : plan.downloadList) paths.push_back(e.localPath);
    return paths;
  }

  LauncherTestTree tree;
  UpdatePlan plan;
  std::vector<std::string> servers;
};

}  // namespace

TEST_F(UpdateListTest, ResolvesPathsAndQueuesOnlyChangedFiles) {
  tree.write("inst/launcher/data/same.txt", "123456789");
  tree.write("inst/launcher/data/changed.txt", "12345678");
  const auto outcome = read(updateList({
      fileElement("./data/same.txt", kCrc123456789),
      fileElement("data/changed.txt", "-873187034", "9"),  // the signed form of the same CRC
      fileElement("data/missing-empty.txt", "0"),          // missing and empty both have CRC 0
      fileElement("../lab/x.dat", "1", "100"), fileElement("PROGRAMDATA/Robby/maps/a.zip", "2", "1000"),
      fileElement("", "3"),  // counts for nothing
  }));
  ASSERT_EQ(outcome, UpdateListOutcome::Read);
  const std::string exe = tree.folders.exeFolder;
  EXPECT_EQ(downloadPaths(), (std::vector<std::string>{exe + "/data/changed.txt", tree.root.path() + "/inst/lab/x.dat",
                                                       tree.root.path() + "/work/Robby/maps/a.zip"}));
  EXPECT_EQ(plan.downloadList[0].stagingPath, exe + "/data/update/data/changed.txt");
  EXPECT_EQ(plan.downloadList[1].stagingPath, exe + "/data/update/external/lab/x.dat");
  EXPECT_EQ(plan.downloadList[2].stagingPath, exe + "/data/update/PROGRAMDATA/Robby/maps/a.zip");
  EXPECT_EQ(plan.downloadList[0].crc, 0xCBF43926u);
  EXPECT_EQ(plan.downloadList[0].serverPath, "/pub/data/changed.txt");
  EXPECT_EQ(plan.totalBytes, 9 + 100 + 1000);
  EXPECT_EQ(plan.installCount, 3);
  EXPECT_EQ(plan.installList.size(), 3u);
  EXPECT_EQ(servers, std::vector<std::string>{"files.example.com"});

  // Every listed file, downloaded or not, is in the folder map under its folder.
  ASSERT_EQ(plan.folderMap.count(exe + "/data/"), 1u);
  EXPECT_EQ(plan.folderMap.at(exe + "/data/").size(), 3u);
  EXPECT_EQ(plan.folderMap.count(tree.root.path() + "/inst/lab/"), 1u);
  EXPECT_EQ(plan.folderMap.count(tree.root.path() + "/work/Robby/maps/"), 1u);

  const std::vector<std::string> expectedLog = {
      "Found update list!",
      "Using ftp server: files.example.com",
      "num files for check to update: 6",
      "File " + exe + "/data/changed.txt needs to be updated",
      "File " + tree.root.path() + "/inst/lab/x.dat needs to be updated",
      "File " + tree.root.path() + "/work/Robby/maps/a.zip needs to be updated",
      "Total bytes to download: 1109",
  };
  EXPECT_EQ(tree.messages(), expectedLog);

  // The list was saved, ours and writable by nobody else.
  struct stat info;
  ASSERT_EQ(lstat(tree.folders.workFile("update.xml").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  ofxXmlSettings saved;
  ASSERT_TRUE(saved.loadFile(tree.folders.workFile("update.xml")));
  ASSERT_TRUE(saved.pushTag("UPDATE_DATA_LIST"));
  ASSERT_TRUE(saved.pushTag("CURRENT_FILES"));
  EXPECT_EQ(saved.getNumTags("file"), 6);
}

TEST_F(UpdateListTest, NothingChangedSavesNothing) {
  tree.write("inst/launcher/data/same.txt", "123456789");
  ASSERT_EQ(read(updateList({fileElement("data/same.txt", kCrc123456789), fileElement("data/none", "0")})),
            UpdateListOutcome::Read);
  EXPECT_TRUE(plan.downloadList.empty());
  EXPECT_EQ(plan.installCount, 0);
  EXPECT_EQ(fileops::kindOf(tree.folders.workFile("update.xml")), fileops::EntryKind::Missing);
  EXPECT_EQ(tree.messages().back(), "Total bytes to download: 0");
}

TEST_F(UpdateListTest, ADocumentWithoutTheListRootListsNothing) {
  ASSERT_EQ(read("<SOMETHING_ELSE><file clientPath=\"data/a\" crc=\"5\"/></SOMETHING_ELSE>"), UpdateListOutcome::Read);
  EXPECT_TRUE(plan.downloadList.empty());
  EXPECT_TRUE(plan.folderMap.empty());
  EXPECT_TRUE(servers.empty());
  EXPECT_EQ(tree.messages(), std::vector<std::string>{"Total bytes to download: 0"});
}

TEST_F(UpdateListTest, ANewLauncherComesFirstWithTheLibrariesOnly) {
  const auto outcome = read(updateList({
      fileElement("data/a.png", "1", "1"),
      fileElement("libb.so", "1", "2"),
      fileElement("launcher", "1", "4"),
      fileElement("data/c.sounds.png", "1", "8"),
      fileElement("lib/libd.so.2", "1", "16"),
  }));
  ASSERT_EQ(outcome, UpdateListOutcome::Read);
  const std::string exe = tree.folders.exeFolder;
  EXPECT_TRUE(plan.launcherUpdate);
  EXPECT_EQ(downloadPaths(), (std::vector<std::string>{exe + "/libb.so", exe + "/launcher", exe + "/lib/libd.so.2"}));
  EXPECT_EQ(plan.totalBytes, 2 + 4 + 16);
  EXPECT_TRUE(tree.logged("Need download Launcher!"));
  // Files left for the next pass are still protected from the clean-up.
  EXPECT_EQ(plan.folderMap.at(exe + "/data/").size(), 2u);
}

TEST_F(UpdateListTest, RefusesListsFromUnknownHostsOrWithCommandInjection) {
  struct Case {
    std::string list;
    const char* why;
  };
  const Case cases[] = {
      {updateList({fileElement("data/a", "1")}, "ftp://evil.example.net/"), "unknown host"},
      {updateList({fileElement("data/a", "1")}, "files.example.com"), "no scheme: no host part"},
      {updateList({fileElement("data/a", "1")}, ""), "no host"},
      {"<UPDATE_DATA_LIST><CURRENT_FILES>" + fileElement("data/a", "1") + "</CURRENT_FILES></UPDATE_DATA_LIST>",
       "no SERVER"},
      {updateList({fileElement("data/a", "1", "1", "/pub/a&#13;&#10;DELE /pub/b")}), "CR LF in a server path"},
      {updateList({fileElement("data/a", "1", "1", "/pub/a&#10;QUIT")}), "LF in a server path"},
  };
  for (const Case& c : cases) {
    plan.folderMap["/kept/from/earlier/"].push_back(UpdateFileEntry());
    EXPECT_EQ(read(c.list), UpdateListOutcome::Refused) << c.why;
    EXPECT_TRUE(plan.downloadList.empty()) << c.why;
    EXPECT_TRUE(plan.folderMap.empty()) << c.why << ": a refused list must not drive the clean-up";
    EXPECT_EQ(fileops::kindOf(tree.folders.workFile("update.xml")), fileops::EntryKind::Missing) << c.why;
    EXPECT_EQ(tree.messages().back().rfind("Update list refused: ", 0), 0u) << c.why;
  }
  EXPECT_TRUE(servers.empty());
  // A listed host of another letter case is the same host; the port is ignored.
  EXPECT_EQ(read(updateList({fileElement("data/a", "1")}, "ftp://MIRROR.example.com:2121/x")), UpdateListOutcome::Read);
  EXPECT_EQ(servers, std::vector<std::string>{"mirror.example.com"});
}

TEST_F(UpdateListTest, HostileEntriesAreSkippedAndNothingLandsOutside) {
  const auto outcome = read(updateList({
      fileElement("/etc/passwd", "1"),
      fileElement("../../etc/passwd", "1"),
      fileElement("PROGRAMDATA/../../etc/passwd", "1"),
      fileElement("data\\..\\..\\x", "1"),
      fileElement("data/a&#10;LOG_2019.3.7_9:5:3_[[forged]]", "1", "1", "/pub/a"),
      fileElement("data/ok.png", "1"),
  }));
  ASSERT_EQ(outcome, UpdateListOutcome::Read);
  EXPECT_EQ(downloadPaths(), std::vector<std::string>{tree.folders.exeFolder + "/data/ok.png"});
  int refusals = 0;
  for (const std::string& m : tree.messages()) refusals += m.rfind("Entry refused, ", 0) == 0;
  EXPECT_EQ(refusals, 5);
  for (const std::string& m : tree.messages()) EXPECT_NE(m, "forged");
  EXPECT_EQ(plan.folderMap.size(), 1u);
}

TEST(UpdateListNumbers, CrcAndSizeReading) {
  EXPECT_EQ(UpdateListReader::parseListedCrc("3421780262"), 0xCBF43926u);
  EXPECT_EQ(UpdateListReader::parseListedCrc("-873187034"), 0xCBF43926u);
  EXPECT_EQ(UpdateListReader::parseListedCrc(""), 0u);
  EXPECT_EQ(UpdateListReader::parseListedCrc("4294967296"), 0u);  // modulo 2^32
  EXPECT_EQ(UpdateListReader::parseListedCrc("12abc"), 12u);
  EXPECT_EQ(UpdateListReader::parseListedSize("5000000000"), 5000000000LL);  // past 32 bits
  EXPECT_EQ(UpdateListReader::parseListedSize("-5"), 0);
  EXPECT_EQ(UpdateListReader::parseListedSize(""), 0);
  EXPECT_EQ(UpdateListReader::hostOfServerAddress("ftp://user@host.example:21/path"), "host.example");
  EXPECT_EQ(UpdateListReader::hostOfServerAddress("host.example"), "");
}
