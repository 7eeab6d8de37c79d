// The zip cache, checked against outside readers: Info-ZIP's `unzip -t` and
// Python's zipfile.
#include <gtest/gtest.h>

#include <Poco/Zip/ZipArchive.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scene/ResourceArchive.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/LogRecorder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own, removed afterwards, for the archives and the source
// files that go into them. Archives written by the class are read back by outside tools, and
// archives made by Python are read by the class, so that a mistake shared by its reader and writer
// cannot hide. Adding a file only queues it; finalizeArchive writes the queue to disk.
class ResourceArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = makeTempFolder("archive"); }
  void TearDown() override { fs::remove_all(dir); }

  // Creates the parent folders first, so nested names such as "src/img/a.png" work, and returns
  // the full path for addFile.
  std::string file(const std::string& name, const std::string& content) {
    std::string path = (fs::path(dir) / name).string();
    fs::create_directories(fs::path(path).parent_path());
    writeTextFile(path, content);
    return path;
  }

  std::string dir;
};

}  // namespace

TEST_F(ResourceArchiveTest, WrittenArchivePassesUnzipAndPythonZipfile) {
  std::string zip = (fs::path(dir) / "cache.zip").string();
  std::string scene = file("src/scene.xml", "<ofxInteractive><layers/></ofxInteractive>");
  // 5003 bytes with a distinct tail, so an entry that is cut short or mixed up with the scene file
  // shows in both its size and its last characters.
  std::string picture = file("src/img/a.png", std::string(5000, 'x') + "end");

  ResourceArchive archive;
  archive.setCreating(true);
  ASSERT_TRUE(archive.createArchive(zip));
  ASSERT_TRUE(fs::exists(zip));  // an empty archive is on disk from the start
  archive.addFile(scene, "Game\\game.xml");
  archive.addFile(picture, "Game\\img\\a.png");
  archive.addFile(picture, "Game/img/a.png");                  // queued twice, stored once
  archive.addFile(scene, "Game\\img\\a.png");                  // a second file for a queued name is ignored
  archive.addFile(picture, "Game\\img\\b.JPG");                // compressed formats go in as they are
  archive.addFile(dir + "/missing.wav", "Game\\missing.wav");  // cannot be cached
  // Up to here the files are only queued; this call puts them into the archive on disk.
  archive.finalizeArchive();

  // unzip exits with 0 only if the entries it tests are sound.
  EXPECT_EQ(runCommand("unzip -tq '" + zip + "' > /dev/null"), 0);
  // The entries are sorted by name so the listing does not depend on their order in the archive. A
  // compression method other than deflated or stored raises a KeyError in the script, and testzip
  // returns None only when no entry fails its check.
  std::string listing = runPython(
      "import zipfile,sys\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "assert z.testzip() is None\n"
      "for i in sorted(z.infolist(), key=lambda i: i.filename):\n"
      "    if i.is_dir(): continue\n"
      "    kind = {zipfile.ZIP_DEFLATED: 'deflated', zipfile.ZIP_STORED: 'stored'}[i.compress_type]\n"
      "    print(i.filename, i.file_size, kind)\n"
      "print(z.read('Game/img/a.png')[-3:].decode())\n",
      zip);
  // The scene text is 42 bytes long. Size 5003 for a.png shows that the first file queued under
  // that name won over the scene file, "b.JPG" shows that the case of the extension does not
  // matter, and the missing .wav has left no entry.
  EXPECT_EQ(listing, "Game/game.xml 42 deflated\nGame/img/a.png 5003 stored\nGame/img/b.JPG 5003 stored\nend\n");

  // Our own reader gets the stored entries back whole.
  ResourceArchive reader;
  ASSERT_TRUE(reader.openArchive(zip, false));
  for (const char* name : {"Game/img/a.png", "Game\\img\\b.JPG"}) {
    ofBuffer bytes = reader.readFile(name);
    EXPECT_EQ(bytes.size(), 5003u) << name;
    // Position 4997 of 5003 leaves the last six characters: three of the filling and "end".
    EXPECT_EQ(bytes.getText().substr(4997), "xxxend") << name;
  }
  EXPECT_EQ(reader.readFile("Game/game.xml").getText(), "<ofxInteractive><layers/></ofxInteractive>");
}

TEST_F(ResourceArchiveTest, ReadsEntriesOfAnArchiveMadeByPython) {
  std::string zip = (fs::path(dir) / "made.zip").string();
  runPython(
      "import zipfile,sys\n"
      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
      "    z.writestr('AmusingShapes/load.xml', '<a>' + 'b' * 3000 + '</a>')\n"
      "    z.writestr('stored.txt', 'plain', compress_type=zipfile.ZIP_STORED)\n",
      zip);

  ResourceArchive archive;
  EXPECT_EQ(archive.getZipDirectory(), nullptr);
  // Reading before an archive is open gives an empty buffer, the same answer as for an unknown
  // name.
  EXPECT_TRUE(archive.readFile("AmusingShapes\\load.xml").empty());  // nothing open yet
  ASSERT_TRUE(archive.openArchive(zip, false));
  ASSERT_NE(archive.getZipDirectory(), nullptr);

  ofBuffer xml = archive.readFile("AmusingShapes\\load.xml");  // "\" counts as "/"
  EXPECT_EQ(xml.getText(), "<a>" + std::string(3000, 'b') + "</a>");
  EXPECT_EQ(archive.readFile("stored.txt").getText(), "plain");
  EXPECT_TRUE(archive.readFile("amusingshapes/load.xml").empty());  // entry names are exact
  EXPECT_TRUE(archive.readFile("nothing.xml").empty());
  // The same path again without reopen does nothing.
  EXPECT_TRUE(archive.openArchive(zip, false));
  // The repeated open must leave the archive readable.
  EXPECT_EQ(archive.readFile("stored.txt").getText(), "plain");
}

TEST_F(ResourceArchiveTest, DamagedEntryCountsAsMissing) {
  std::string zip = (fs::path(dir) / "damaged.zip").string();
  // The entries are stored uncompressed so their text can be found in the file as it is. Changing
  // one byte in place keeps all sizes and offsets valid, so only the recorded CRC of "bad.txt" no
  // longer matches.
  runPython(
      "import zipfile,sys\n"
      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as z:\n"
      "    z.writestr('good.txt', 'good content')\n"
      "    z.writestr('bad.txt', 'BAD CONTENT HERE')\n"
      "data = bytearray(open(sys.argv[1], 'rb').read())\n"
      "at = data.find(b'BAD CONTENT')\n"
      "data[at] = ord('X')\n"
      "open(sys.argv[1], 'wb').write(data)\n",
      zip);
  ResourceArchive archive;
  ASSERT_TRUE(archive.openArchive(zip, false));
  EXPECT_TRUE(archive.readFile("bad.txt").empty());  // fails its CRC check every time
  // Read after the damaged entry, to show that one failure does not spoil the rest of the archive.
  EXPECT_EQ(archive.readFile("good.txt").getText(), "good content");
}

// A few hundred kilobytes that inflate to 80 MiB of zeros, once with an
// honest header and once with a header that claims 12 bytes: neither is
// inflated past the limit, and each read says so in one line.
TEST_F(ResourceArchiveTest, EntriesInflatingPastTheLimitAreRefused) {
  std::string zip = (fs::path(dir) / "bomb.zip").string();
  // Python writes honest sizes, so the script patches the claim afterwards. It walks over the
  // local and central header signatures, reads each name's length and overwrites the size field
  // only where the name is 'lying.png'. Both headers are changed so that they agree on the 12
  // bytes, whichever one a reader consults.
  runPython(
      "import zipfile,sys,struct\n"
      "big = bytes(80 << 20)\n"
      "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
      "    z.writestr('honest.png', big)\n"
      "    z.writestr('lying.png', big)\n"
      "    z.writestr('small.png', 'fine')\n"
      "data = bytearray(open(sys.argv[1], 'rb').read())\n"
      "# the uncompressed size of 'lying.png', in its local and central headers\n"
      "for sig, at_size, at_name_len, at_name in ((b'PK\\x03\\x04', 22, 26, 30), (b'PK\\x01\\x02', 24, 28, 46)):\n"
      "    start = 0\n"
      "    while True:\n"
      "        start = data.find(sig, start)\n"
      "        if start < 0: break\n"
      "        n = struct.unpack_from('<H', data, start + at_name_len)[0]\n"
      "        if data[start + at_name:start + at_name + n] == b'lying.png':\n"
      "            struct.pack_into('<I', data, start + at_size, 12)\n"
      "        start += 4\n"
      "open(sys.argv[1], 'wb').write(data)\n",
      zip);
  // The archive must stay under 1 MiB although it holds two entries of 80 MiB: the size on disk
  // gives no hint of what they inflate to.
  ASSERT_LT(fs::file_size(zip), std::uintmax_t(1) << 20);
  ResourceArchive archive;
  ASSERT_TRUE(archive.openArchive(zip, false));
  for (const char* name : {"honest.png", "lying.png"}) {
    SCOPED_TRACE(name);
    // A new recorder for each name, so the counts of one and of exactly one line hold for that
    // read alone.
    LogRecorder log;
    EXPECT_TRUE(archive.readFile(name).empty());
    EXPECT_EQ(log.count(std::string(name) + " in " + zip + " is over"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
  }
  // The limit applies to each entry by itself: a small one still reads after two refusals.
  EXPECT_EQ(archive.readFile("small.png").getText(), "fine");
}

TEST_F(ResourceArchiveTest, UnreadableArchivesDoNotOpen) {
  ResourceArchive archive;
  EXPECT_FALSE(archive.openArchive(dir + "/absent.zip", false));
  // A file that exists but has no zip structure must fail just like an absent one.
  std::string junk = file("junk.zip", "this is not a zip archive at all");
  EXPECT_FALSE(archive.openArchive(junk, false));
  EXPECT_EQ(archive.getZipDirectory(), nullptr);
  // createArchive does not make missing folders; it fails instead.
  EXPECT_FALSE(archive.createArchive(dir + "/no/such/folder/cache.zip"));
}

TEST_F(ResourceArchiveTest, FinalizingAddsToTheEntriesAlreadyThere) {
  std::string zip = (fs::path(dir) / "grow.zip").string();
  std::string first = file("one.txt", "one");
  std::string second = file("two.txt", "two");
  {
    // The blocks end the first archive object before the second starts, so the second can learn
    // about "one.txt" only from the file on disk.
    ResourceArchive archive;
    ASSERT_TRUE(archive.createArchive(zip));
    archive.addFile(first, "one.txt");
    archive.finalizeArchive();
  }
  {
    ResourceArchive archive;
    ASSERT_TRUE(archive.createArchive(zip));  // exists: kept, opened for adding
    archive.addFile(first, "one.txt");        // already in the archive: ignored
    archive.addFile(second, "two.txt");
    archive.finalizeArchive();
  }
  // The list is compared whole, so a second "one.txt" entry would show up as a third pair.
  EXPECT_EQ(runPython("import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1])\n"
                      "print(sorted((n, z.read(n).decode()) for n in z.namelist()))\n",
                      zip),
            "[('one.txt', 'one'), ('two.txt', 'two')]\n");
}

// Destroying an archive drops its queue without writing it. What stays on disk is the empty
// archive from createArchive, which both Python and our own reader can still open.
TEST_F(ResourceArchiveTest, UnwrittenArchiveStaysEmptyAndQueuedFilesAreDropped) {
  std::string zip = (fs::path(dir) / "cut.zip").string();
  {
    ResourceArchive archive;
    ASSERT_TRUE(archive.createArchive(zip));
    archive.addFile(file("one.txt", "one"), "one.txt");
  }  // destroyed before finalizeArchive, as when the program ends mid-load
  EXPECT_EQ(runPython("import zipfile,sys\nprint(len(zipfile.ZipFile(sys.argv[1]).namelist()))\n", zip), "0\n");
  ResourceArchive reader;
  ASSERT_TRUE(reader.openArchive(zip, false));
  EXPECT_TRUE(reader.readFile("one.txt").empty());
}

TEST_F(ResourceArchiveTest, FailedWriteIsReportedAndKeepsTheOldArchive) {
  std::string zip = (fs::path(dir) / "kept.zip").string();
  std::string vanishing = file("vanishing.txt", "here at queueing time");
  ResourceArchive archive;
  ASSERT_TRUE(archive.createArchive(zip));
  archive.addFile(file("one.txt", "one"), "one.txt");
  // The file must exist at this point, because addFile does not queue one that is missing.
  // Removing it afterwards moves the failure into the writing.
  archive.addFile(vanishing, "vanishing.txt");
  fs::remove(vanishing);  // gone by the time the archive is written
  testing::internal::CaptureStdout();
  archive.finalizeArchive();
  std::string printed = testing::internal::GetCapturedStdout();
  // rfind from position 0 tests whether the output starts with this text.
  EXPECT_EQ(printed.rfind("error finalizeArchive: ", 0), 0u) << printed;
  // The file stays as createArchive left it: a valid archive without entries.
  EXPECT_EQ(runPython("import zipfile,sys\nprint(len(zipfile.ZipFile(sys.argv[1]).namelist()))\n", zip), "0\n");
  testing::internal::CaptureStdout();
  // The failed write has emptied the queue too. Were the files still queued, the vanished one
  // would fail again and print a second message.
  archive.finalizeArchive();  // nothing left to write
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
