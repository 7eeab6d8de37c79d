/*
 * Checks path handling and file access on real files: separators, case-insensitive lookup, the
 * data root, buffers, directory listing and folder changes. The fixture gives a test an empty
 * temporary working folder, and the tests write files through their own helpers so that the
 * toolkit's results can be compared with the disk. Paths usually pass through the same steps:
 * normalise the separators, put the data root in front, then match the names on disk. The working
 * folder and the data root belong to the whole process, so the fixture restores both after a test.
 */
#include "ofFileUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Creates the missing parent folders first. The stream closes on return, so the text is on disk
// before the next step reads it.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs each test in a fresh folder of its own as the working folder, with the
// default data root.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tesmira-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    // Must be read before the switch below, because TearDown returns to this folder.
    previous = fs::current_path();
    fs::current_path(root);
    ofSetDataPathRoot("data/");
  }
  void TearDown() override {
    // Tests may have changed the root, and it would otherwise carry over into the next one.
    ofSetDataPathRoot("data/");
    // Leaves the temporary folder before deleting it, so the process is not left in a working
    // folder that no longer exists.
    fs::current_path(previous);
    fs::remove_all(root);
  }
  fs::path root, previous;
};

TEST(PathNormalize, SeparatorsBecomeSingleSlashes) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"AmusingShapes\\game.xml", "AmusingShapes/game.xml"},
      {"data\\fish/fish1.zip", "data/fish/fish1.zip"},
      {"shaders//mask.frag", "shaders/mask.frag"},
      {"a\\\\b\\/c//", "a/b/c/"},
      {"/var//lib\\x", "/var/lib/x"},
      {"\\\\server\\share", "/server/share"},
      {"./a/../b", "./a/../b"},
      {"", ""},
  };
  // Runs of either separator, mixed ones too, shrink to one slash, and a trailing slash stays. Dot
  // components are kept, since this step changes separators alone.
  for (const Case& c : cases) {
    EXPECT_EQ(ofNormalizePath(c.in), c.out) << c.in;
  }
}

TEST_F(FileUtilsTest, ResolverMatchesEachComponentIgnoringCase) {
  writeFile(root / "data/GUI/gameOptions/1/layers.xml", "x");
  writeFile(root / "data/Chess/learns/tasks.xml", "y");
  // The name is given as UTF-8 bytes. Folding it takes whole letters, not single bytes: the second
  // letter is D1 83 in lower case but D0 A3 in upper case.
  writeFile(root / "data/\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0/A.png", "z");  // Музыка

  // Inputs are relative to the working folder; the resolver does not add the data root, so data/
  // is written out.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      // exact paths come back as they are (normalised)
      {"data/GUI/gameOptions/1/layers.xml", "data/GUI/gameOptions/1/layers.xml"},
      // each component found on its own, whatever the case of the others
      {"data/gui/gameOptions/1/layers.xml", "data/GUI/gameOptions/1/layers.xml"},
      {"data/gui/GAMEOPTIONS/1/LAYERS.XML", "data/GUI/gameOptions/1/layers.xml"},
      {"DATA\\chess\\LEARNS\\tasks.xml", "data/Chess/learns/tasks.xml"},
      // Cyrillic letters fold too (МУЗЫКА -> Музыка)
      {"data/\xD0\x9C\xD0\xA3\xD0\x97\xD0\xAB\xD0\x9A\xD0\x90/a.png",
       "data/\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0/A.png"},
      // a missing tail stays as written after the last folder that matched
      {"data/gui/gameOptions/2/new.xml", "data/GUI/gameOptions/2/new.xml"},
      {"data/gui/NEW.xml", "data/GUI/NEW.xml"},
      // folders keep their trailing slash
      {"data/gui/", "data/GUI/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ofResolvePath(c.in), c.out) << c.in;
  }

  // Absolute paths: normalised, resolved only where something is missing.
  const std::string abs = root.string();
  EXPECT_EQ(ofResolvePath(abs + "//data\\gui\\gameoptions/1/layers.xml"), abs + "/data/GUI/gameOptions/1/layers.xml");
  // Not even the first component exists, so nothing can be matched and just the separators change.
  EXPECT_EQ(ofResolvePath("/nonexistent-tesmira//x\\y"), "/nonexistent-tesmira/x/y");
}

TEST_F(FileUtilsTest, ResolverPrefersExactNameAndIsStableAmongCaseTwins) {
  // The two names are separate files only on a case-sensitive file system, which this test needs.
  writeFile(root / "d/b.txt", "lower");
  writeFile(root / "d/B.txt", "upper");
  EXPECT_EQ(ofResolvePath("d/b.txt"), "d/b.txt");
  EXPECT_EQ(ofResolvePath("d/B.txt"), "d/B.txt");
  // Neither spelling given: the first in byte order ("B" < "b").
  writeFile(root / "e/Xy.txt", "1");
  writeFile(root / "e/xY.txt", "2");
  // X is 0x58 and x is 0x78, so Xy.txt comes first. A fixed rule matters because the system may
  // list a folder in any order.
  EXPECT_EQ(ofResolvePath("e/XY.txt"), "e/Xy.txt");
}

TEST_F(FileUtilsTest, DataPath) {
  EXPECT_EQ(ofGetDataPathRoot(), "data/");
  writeFile(root / "data/Puzzles/game.xml", "x");

  EXPECT_EQ(ofToDataPath("Puzzles\\game.xml"), "data/Puzzles/game.xml");
  // The root is put in front first and the whole path is then matched against the disk, so wrong
  // case in the folder or the file is corrected.
  EXPECT_EQ(ofToDataPath("puzzles/GAME.xml"), "data/Puzzles/game.xml");
  EXPECT_EQ(ofToDataPath("missing//x.png"), "data/missing/x.png");
  // already under the root: not prefixed twice
  EXPECT_EQ(ofToDataPath("data\\Puzzles\\game.xml"), "data/Puzzles/game.xml");
  EXPECT_EQ(ofToDataPath(""), "data/");
  // absolute paths pass unchanged apart from the separators
  EXPECT_EQ(ofToDataPath("/tmp//a\\b.xml"), "/tmp/a/b.xml");
  EXPECT_EQ(ofToDataPath("/tmp/a/b.xml", true), "/tmp/a/b.xml");
  // absolute form of a data path
  EXPECT_EQ(ofToDataPath("puzzles/game.xml", true), root.string() + "/data/Puzzles/game.xml");

  // A root given with a backslash and no final slash is stored normalised with one, so a relative
  // path can follow it directly.
  ofSetDataPathRoot("data\\Chess");
  EXPECT_EQ(ofGetDataPathRoot(), "data/Chess/");
  EXPECT_EQ(ofToDataPath("shaders/dof.frag"), "data/Chess/shaders/dof.frag");
  // With an absolute root, results are absolute without the extra argument.
  ofSetDataPathRoot(root.string() + "/data/");
  EXPECT_EQ(ofToDataPath("puzzles/game.xml"), root.string() + "/data/Puzzles/game.xml");
}

TEST(FilePath, TextHelpers) {
  EXPECT_EQ(ofFilePath::getFileExt("pics\\cat.PNG"), "PNG");
  // A dot in a folder name does not start an extension; only the last component counts.
  EXPECT_EQ(ofFilePath::getFileExt("a.b/c"), "");
  // A leading dot belongs to the name, so a hidden file has no extension.
  EXPECT_EQ(ofFilePath::getFileExt(".hidden"), "");
  EXPECT_EQ(ofFilePath::getFileExt("archive.tar.gz"), "gz");
  EXPECT_EQ(ofFilePath::removeExt("pics/cat.png"), "pics/cat");
  EXPECT_EQ(ofFilePath::removeExt("a.b/c"), "a.b/c");
  EXPECT_EQ(ofFilePath::getFileName("Robby\\maps\\m1.zip"), "m1.zip");
  EXPECT_EQ(ofFilePath::getFileName("pics/"), "");
  EXPECT_EQ(ofFilePath::getBaseName("/x/y/icon.jpg"), "icon");
  EXPECT_EQ(ofFilePath::getEnclosingDirectory("pics/cat.png"), "pics/");
  // The trailing slash is ignored when looking for the parent, so the result is not pics/sub/
  // itself.
  EXPECT_EQ(ofFilePath::getEnclosingDirectory("pics/sub/"), "pics/");
  EXPECT_EQ(ofFilePath::getEnclosingDirectory("cat.png"), "");
  EXPECT_EQ(ofFilePath::getEnclosingDirectory("/cat.png"), "/");
  EXPECT_EQ(ofFilePath::join("a/", "/b"), "a/b");
  EXPECT_EQ(ofFilePath::join("", "b"), "b");
  EXPECT_EQ(ofFilePath::addTrailingSlash("a\\b"), "a/b/");
  // Empty stays empty: adding a slash would turn a relative path into the file system root.
  EXPECT_EQ(ofFilePath::addTrailingSlash(""), "");
  EXPECT_EQ(ofFilePath::removeTrailingSlash("a/b/"), "a/b");
  EXPECT_TRUE(ofFilePath::isAbsolute("\\x"));
  EXPECT_FALSE(ofFilePath::isAbsolute("x/y"));

  const std::string exeDir = ofFilePath::getCurrentExeDir();
  ASSERT_FALSE(exeDir.empty());
  EXPECT_EQ(exeDir.back(), '/');
  // Compares the files themselves rather than their spelling, since /proc/self/exe is a link whose
  // own path differs.
  EXPECT_TRUE(fs::equivalent(exeDir + ofFilePath::getFileName(ofFilePath::getCurrentExePath()), "/proc/self/exe"));
}

TEST_F(FileUtilsTest, FilesExistCopyMoveRemove) {
  writeFile(root / "data/Sprites/cache.zip", "zip");
  EXPECT_TRUE(ofFile::doesFileExist("sprites\\CACHE.zip"));
  EXPECT_TRUE(ofFile::doesFileExist((root / "data/Sprites/cache.zip").string(), false));
  EXPECT_FALSE(ofFile::doesFileExist("sprites/other.zip"));
  EXPECT_FALSE(ofFile::doesFileExist(""));

  EXPECT_TRUE(ofFile::copyFromTo("sprites/cache.zip", "sprites/copy.zip"));
  EXPECT_EQ(readFile(root / "data/Sprites/copy.zip"), "zip");
  // no overwrite unless asked
  writeFile(root / "data/Sprites/other.zip", "other");
  EXPECT_FALSE(ofFile::copyFromTo("sprites/cache.zip", "sprites/other.zip"));
  EXPECT_EQ(readFile(root / "data/Sprites/other.zip"), "other");
  EXPECT_TRUE(ofFile::copyFromTo("sprites/cache.zip", "sprites/other.zip", true, true));
  EXPECT_EQ(readFile(root / "data/Sprites/other.zip"), "zip");
  // into a folder, under the source's name
  fs::create_directories(root / "data/Backup");
  // The target matches data/Backup despite its case, and because that is an existing folder the
  // file keeps its name inside it.
  EXPECT_TRUE(ofFile::moveFromTo("sprites/copy.zip", "backup"));
  EXPECT_TRUE(fs::exists(root / "data/Backup/copy.zip"));
  EXPECT_FALSE(fs::exists(root / "data/Sprites/copy.zip"));

  EXPECT_TRUE(ofFile::removeFile("SPRITES/other.zip"));
  EXPECT_FALSE(fs::exists(root / "data/Sprites/other.zip"));
  // The file is already gone, and removing a missing file reports failure.
  EXPECT_FALSE(ofFile::removeFile("sprites/other.zip"));
  EXPECT_FALSE(ofFile::removeFile("sprites"));  // folders are not files
  EXPECT_TRUE(fs::exists(root / "data/Sprites"));

  ofFile file("sprites/cache.zip");
  EXPECT_TRUE(file.exists());
  EXPECT_TRUE(file.isFile());
  EXPECT_EQ(file.getSize(), 3u);
  EXPECT_EQ(file.getFileName(), "cache.zip");
  EXPECT_EQ(file.getBaseName(), "cache");
  EXPECT_EQ(file.getExtension(), "zip");
  EXPECT_EQ(file.getAbsolutePath(), (root / "data/Sprites/cache.zip").string());
  EXPECT_EQ(file.readToBuffer().getText(), "zip");

  ofFile out;
  ASSERT_TRUE(out.open("sprites/new.txt", ofFile::WriteOnly));
  EXPECT_TRUE(out.writeFromBuffer(ofBuffer(std::string("abc"))));
  // out is still open here, so its abc must already have reached the file for def to land after
  // it.
  ofFile more("sprites/new.txt", ofFile::Append);
  EXPECT_TRUE(more.writeFromBuffer(ofBuffer(std::string("def"))));
  EXPECT_EQ(readFile(root / "data/Sprites/new.txt"), "abcdef");
}

TEST_F(FileUtilsTest, LastWriteTimeOrdersFiles) {
  writeFile(root / "data/maps/old.zip", "1");
  writeFile(root / "data/maps/new.zip", "2");
  // Files written one after the other may get equal timestamps on a coarse clock, so one is moved
  // back by two hours.
  fs::last_write_time(root / "data/maps/old.zip", fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_LT(ofFile("maps/old.zip").getLastWriteTime(), ofFile("maps/new.zip").getLastWriteTime());
  // A missing file gets the smallest possible time, so it compares as older than an ordinary file
  // instead of throwing.
  EXPECT_EQ(ofFile("maps/none.zip").getLastWriteTime(), fs::file_time_type::min());
}

TEST_F(FileUtilsTest, Buffers) {
  // The length is passed because the text contains a zero byte; without it the string would end
  // after the first letter.
  std::string bytes("a\0b\xFF", 4);
  EXPECT_FALSE(ofBufferToFile("bin/blob.dat", ofBuffer(bytes.data(), bytes.size())));  // no folder
  fs::create_directories(root / "data/bin");
  ASSERT_TRUE(ofBufferToFile("bin/blob.dat", ofBuffer(bytes.data(), bytes.size()), true));
  ofBuffer back = ofBufferFromFile("BIN/blob.dat", true);
  EXPECT_EQ(back.size(), 4u);
  EXPECT_EQ(back.getText(), bytes);
  EXPECT_EQ(back.getData()[4], '\0');  // the extra zero after the bytes

  // A failed read gives the same result as an empty file, so callers that care must test for
  // existence separately.
  EXPECT_EQ(ofBufferFromFile("bin/missing").size(), 0u);
  // A folder opens as a file but cannot be read: an empty buffer, no exception.
  EXPECT_EQ(ofBufferFromFile("bin").size(), 0u);
  EXPECT_EQ(ofBufferFromFile("").size(), 0u);

  ofBuffer text(std::string("line"));
  text.append(std::string(" two"));
  EXPECT_STREQ(text.getData(), "line two");
  // Replaces the old contents rather than adding to them, unlike append.
  text.set("xy", 2);
  EXPECT_EQ(std::string(text), "xy");
  text.allocate(3);
  EXPECT_EQ(text.size(), 3u);
  // allocate leaves none of the earlier xy behind: all three bytes are zero.
  EXPECT_EQ(text.getText(), std::string(3, '\0'));
  text.clear();
  EXPECT_TRUE(text.empty());
  // Even a cleared buffer returns a readable empty string, not null.
  EXPECT_STREQ(text.getData(), "");
}

TEST_F(FileUtilsTest, DirectoryListingIsSortedAndComplete) {
  // Created in an order unlike the sorted one.
  for (const char* name : {"b.png", "A.png", "a.png", "c.JPG", "10.png", "2.png", ".hidden"}) {
    // Each file holds its own name, so reading one back shows which file was opened.
    writeFile(root / "data/Pics" / name, name);
  }
  fs::create_directories(root / "data/Pics/sub");

  ofDirectory dir;
  // Six visible files plus the folder sub; .hidden is left out by default.
  ASSERT_EQ(dir.listDir("pics"), 7u);
  // Names sort by byte value, not as numbers or words: 10.png precedes 2.png because 1 is less
  // than 2, and A precedes a. Folders are sorted in among the files.
  const char* expected[] = {"10.png", "2.png", "A.png", "a.png", "b.png", "c.JPG", "sub"};
  for (std::size_t i = 0; i < dir.size(); ++i) {
    EXPECT_EQ(dir.getName(i), expected[i]);
    // getPath keeps the folder as the caller spelled it, while getAbsolutePath below shows the
    // real case, Pics.
    EXPECT_EQ(dir.getPath(i), std::string("pics/") + expected[i]);
    EXPECT_EQ(dir.getAbsolutePath(i), (root / "data/Pics" / expected[i]).string());
  }
  EXPECT_TRUE(dir.isEntryDirectory(6));
  // getPath hands a loader a path that finds the file again
  EXPECT_EQ(ofBufferFromFile(dir.getPath(2)).getText(), "A.png");

  ofDirectory filtered;
  filtered.allowExt("jpg");
  filtered.allowExt(".PNG");
  // The filter ignores case and an optional leading dot. sub has no extension, so the count falls
  // from 7 to 6.
  EXPECT_EQ(filtered.listDir("pics"), 6u);

  ofDirectory hidden;
  hidden.setShowHidden(true);
  EXPECT_EQ(hidden.listDir("pics"), 8u);
  // A dot is 0x2E and the digit 1 is 0x31, so the hidden file sorts ahead of 10.png.
  EXPECT_EQ(hidden.getName(0), ".hidden");

  // absolute folders list with absolute paths
  ofDirectory absolute;
  ASSERT_EQ(absolute.listDir((root / "data/Pics").string()), 7u);
  EXPECT_EQ(absolute.getPath(0), (root / "data/Pics/10.png").string());

  EXPECT_EQ(ofDirectory().listDir("nothing/here"), 0u);
}

TEST_F(FileUtilsTest, DirectoryCreateExistRemove) {
  EXPECT_FALSE(ofDirectory::doesDirectoryExist("maps"));
  // without `recursive` a missing parent fails
  EXPECT_FALSE(ofDirectory::createDirectory("robby/maps/new"));
  EXPECT_TRUE(ofDirectory::createDirectory("Robby\\maps\\new", true, true));
  EXPECT_TRUE(fs::is_directory(root / "data/Robby/maps/new"));
  EXPECT_TRUE(ofDirectory::doesDirectoryExist("robby/MAPS"));
  // an existing folder is fine, and the resolver keeps the existing spelling
  EXPECT_TRUE(ofDirectory::createDirectory("ROBBY/maps/new", true, true));
  // The parent exists by now, so one level can be made without the recursive flag.
  EXPECT_TRUE(ofDirectory::createDirectory("robby/maps/other"));
  EXPECT_TRUE(fs::is_directory(root / "data/Robby/maps/other"));

  const std::string work = (root / "work").string();
  // An absolute path stays outside the data root. The trailing separator adds no extra level, and
  // the space stays part of the folder name.
  EXPECT_TRUE(ofDirectory::createDirectory(work + "//Quarn Games\\Tesmira\\", false, true));
  EXPECT_TRUE(ofDirectory::doesDirectoryExist(work + "/Quarn Games/Tesmira", false));
  EXPECT_FALSE(ofDirectory::doesDirectoryExist("Quarn Games", true));

  writeFile(root / "data/Robby/maps/new/m.zip", "z");
  EXPECT_FALSE(ofDirectory::isDirectoryEmpty("robby/maps/new"));
  EXPECT_TRUE(ofDirectory::isDirectoryEmpty("robby/maps/other"));
  // Without the second argument set, a folder that has contents is refused and left as it was.
  EXPECT_FALSE(ofDirectory::removeDirectory("robby/maps/new", false));
  EXPECT_TRUE(fs::exists(root / "data/Robby/maps/new/m.zip"));
  EXPECT_TRUE(ofDirectory::removeDirectory("robby/maps/new", true));
  EXPECT_FALSE(fs::exists(root / "data/Robby/maps/new"));
  EXPECT_TRUE(ofDirectory::removeDirectory("robby/maps/other", false));
  // Already removed above, so this reports failure, whereas creating a folder that exists counts
  // as success.
  EXPECT_FALSE(ofDirectory::removeDirectory("robby/maps/other", true));
}

TEST_F(FileUtilsTest, OpenFileUtf8) {
  const std::string folder = "\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0";  // Папка
  writeFile(root / folder / "f.txt", "hi");
  // The path is relative to the working folder, not the data root, and its separator and case are
  // corrected before opening.
  std::FILE* f = openFileUtf8(folder + "\\F.TXT", "rb");
  // Stops the test here, since fread and fclose must not be given a null stream.
  ASSERT_NE(f, nullptr);
  // Two bytes are read into three zeroed ones, so the text stays terminated for the string
  // comparison.
  char buffer[3] = {};
  EXPECT_EQ(std::fread(buffer, 1, 2, f), 2u);
  std::fclose(f);
  EXPECT_STREQ(buffer, "hi");
  EXPECT_EQ(openFileUtf8("", "rb"), nullptr);
  EXPECT_EQ(openFileUtf8(folder + "/f.txt", ""), nullptr);
}

}  // namespace
