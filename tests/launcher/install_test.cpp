/*
 * Exercises the installation of staged downloads, and the later clearing of moved-aside files, on
 * real files in a test tree. The installer tests stage files, hand their entries to a fresh
 * installer and read back contents, modes, log lines and rename.xml. The list tests cover the
 * other half: given a rename.xml or the launcher's own path, they check which _old files go and
 * which stay. The two halves meet in rename.xml and in the _old ending, so a change to either has
 * to be made on both sides.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "LauncherTestTree.h"
#include "launcher/FileOps.h"
#include "launcher/RenameList.h"
#include "launcher/UpdateInstaller.h"
#include "ofxXmlSettings.h"

namespace {

// lstat reports on a link itself, not on its target, and the mask keeps the set-id and sticky bits
// beside the permissions. A path that cannot be read gives -1, which equals no real mode.
int modeOf(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

class InstallTest : public ::testing::Test {
 protected:
  // A staged download and its entry.
  UpdateFileEntry staged(const std::string& local, const std::string& staging, const std::string& bytes) {
    UpdateFileEntry entry;
    entry.localPath = local;
    entry.stagingPath = staging;
    // tree.write takes a path relative to the tree's root, so the root and its slash are cut off:
    // with root /tmp/t, /tmp/t/inst/a becomes inst/a. The staging path must therefore lie under
    // the root.
    tree.write(staging.substr(tree.root.path().size() + 1), bytes);
    // A fixed mode keeps the umask out of the result. It also means that a 0755 found after the
    // installation was set by the installer.
    chmod(staging.c_str(), 0644);
    return entry;
  }
  UpdateInstaller installer() { return UpdateInstaller({tree.folders, tree.launcherExePath(), "Tesmira"}, tree.log); }

  LauncherTestTree tree;
};

}  // namespace

TEST_F(InstallTest, MovesFilesIntoPlaceAndKeepsModes) {
  const std::string exe = tree.folders.exeFolder;
  tree.write("inst/launcher/data/old.txt", "old");
  // 0600 differs from the staged 0644, so finding it afterwards proves that the mode was taken
  // from the replaced file.
  chmod((exe + "/data/old.txt").c_str(), 0600);
  // The targets lie in the launcher's folder, the working folder and a neighbouring folder. Only
  // old.txt replaces something; data/deep/new does not exist yet and has to be created on the way.
  const std::vector<UpdateFileEntry> list = {
      staged(exe + "/data/old.txt", exe + "/data/update/data/old.txt", "new"),
      staged(exe + "/Tesmira", exe + "/data/update/Tesmira", "game"),
      staged(exe + "/data/deep/new/n.png", exe + "/data/update/data/deep/new/n.png", "png"),
      staged(tree.folders.workFolder + "/Robby/maps/a.zip", exe + "/data/update/PROGRAMDATA/Robby/maps/a.zip", "zip"),
      staged(tree.root.path() + "/inst/lab/lab", exe + "/data/update/external/lab/lab", "lab"),
  };
  // Starts as true so that the false below must have been written by the call.
  bool needRestart = true;
  ASSERT_TRUE(installer().installDownloadedFiles(list, needRestart));
  EXPECT_FALSE(needRestart);
  EXPECT_EQ(readWholeFile(exe + "/data/old.txt"), "new");
  EXPECT_EQ(modeOf(exe + "/data/old.txt"), 0600);  // the replaced file's mode
  EXPECT_EQ(modeOf(exe + "/Tesmira"), 0755);       // a new executable
  EXPECT_EQ(modeOf(tree.root.path() + "/inst/lab/lab"), 0755);
  EXPECT_EQ(modeOf(exe + "/data/deep/new/n.png"), 0644);
  EXPECT_EQ(readWholeFile(tree.folders.workFolder + "/Robby/maps/a.zip"), "zip");
  // With nothing moved aside no restart has to finish the work, so the staging folder is gone and
  // no rename.xml is left.
  EXPECT_EQ(fileops::kindOf(exe + "/data/update"), fileops::EntryKind::Missing);
  EXPECT_EQ(fileops::kindOf(tree.folders.workFile("rename.xml")), fileops::EntryKind::Missing);
}

TEST_F(InstallTest, AFileThatCannotBeReplacedIsMovedAsideAndRecorded) {
  const std::string exe = tree.folders.exeFolder;
  // A folder in the file's place cannot be replaced by a rename.
  tree.write("inst/launcher/data/busy/inner.txt", "in use");
  const std::vector<UpdateFileEntry> list = {
      staged(exe + "/data/busy", exe + "/data/update/data/busy", "fresh"),
      staged(exe + "/data/b.txt", exe + "/data/update/data/b.txt", "b"),
  };
  bool needRestart = false;
  ASSERT_TRUE(installer().installDownloadedFiles(list, needRestart));
  EXPECT_TRUE(needRestart);
  EXPECT_EQ(readWholeFile(exe + "/data/busy"), "fresh");
  // The whole folder moved with its contents, under its own name plus _old.
  EXPECT_EQ(readWholeFile(exe + "/data/busy_old/inner.txt"), "in use");
  EXPECT_EQ(readWholeFile(exe + "/data/b.txt"), "b");
  EXPECT_TRUE(tree.logged("unable to replace file, will rename it: " + exe + "/data/busy"));
  // The staging folder stays for the restarted launcher; rename.xml lists the moved-aside path.
  EXPECT_EQ(fileops::kindOf(exe + "/data/update"), fileops::EntryKind::Folder);
  EXPECT_EQ(readWholeFile(tree.folders.workFile("rename.xml")),
            "<file_to_rename>" + exe + "/data/busy_old</file_to_rename>\n");
}

// Entries are handled in list order, and nothing is rolled back: the first file stays installed,
// the second fails because its parent folder is a file, and the third is left untouched in the
// staging folder.
TEST_F(InstallTest, FailuresStopAtTheFailingEntry) {
  const std::string exe = tree.folders.exeFolder;
  tree.write("inst/launcher/data/blocker", "a file where a folder must go");
  tree.write("inst/launcher/data/kept.txt", "installed");
  {
    const std::vector<UpdateFileEntry> list = {
        staged(exe + "/data/first.txt", exe + "/data/update/data/first.txt", "1"),
        staged(exe + "/data/blocker/x.txt", exe + "/data/update/data/blocker/x.txt", "2"),
        staged(exe + "/data/last.txt", exe + "/data/update/data/last.txt", "3"),
    };
    bool needRestart = false;
    EXPECT_FALSE(installer().installDownloadedFiles(list, needRestart));
    EXPECT_TRUE(tree.logged("Unable to create dir: " + exe + "/data/blocker/"));
    EXPECT_EQ(readWholeFile(exe + "/data/first.txt"), "1");  // done before the failure
    EXPECT_EQ(fileops::kindOf(exe + "/data/last.txt"), fileops::EntryKind::Missing);
    EXPECT_EQ(fileops::kindOf(exe + "/data/update/data/last.txt"), fileops::EntryKind::File);
    EXPECT_EQ(fileops::kindOf(tree.folders.workFile("rename.xml")), fileops::EntryKind::Missing);
  }
  {
    // A staged file that is missing never costs the installed file its place.
    UpdateFileEntry entry;
    // The entry is built by hand because staged() would create the very file that has to be
    // missing.
    entry.localPath = exe + "/data/kept.txt";
    entry.stagingPath = exe + "/data/update/data/kept.txt";
    bool needRestart = false;
    EXPECT_FALSE(installer().installDownloadedFiles({entry}, needRestart));
    EXPECT_TRUE(tree.logged("failed to move file: " + exe + "/data/kept.txt"));
    EXPECT_EQ(readWholeFile(exe + "/data/kept.txt"), "installed");
    // The installed file is back at, or never left, its own path, with no _old copy beside it.
    EXPECT_EQ(fileops::kindOf(exe + "/data/kept.txt_old"), fileops::EntryKind::Missing);
  }
}

TEST_F(InstallTest, MovesAcrossFileSystemsByCopying) {
  struct stat tmpInfo, shmInfo;
  // A rename cannot cross file systems, so the copying path is reached only if the two folders are
  // on different devices.
  if (stat(tree.root.path().c_str(), &tmpInfo) != 0 || stat("/dev/shm", &shmInfo) != 0 ||
      tmpInfo.st_dev == shmInfo.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  // mkdtemp writes the final name over the X characters, so it needs a writable array and not a
  // string literal.
  char pattern[] = "/dev/shm/tesmira-work-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string otherFs = pattern;
  const std::string exe = tree.folders.exeFolder;
  // The maps folder does not exist on the other file system, so the installer must create it there
  // too.
  const std::string target = otherFs + "/maps/a.zip";
  tree.write("inst/launcher/data/update/PROGRAMDATA/maps/a.zip", "zip bytes");
  UpdateFileEntry entry;
  entry.localPath = target;
  entry.stagingPath = exe + "/data/update/PROGRAMDATA/maps/a.zip";
  bool needRestart = false;
  const bool installed = installer().installDownloadedFiles({entry}, needRestart);
  const std::string bytes = readWholeFile(target);
  // This folder lies outside the test tree. It is removed after the bytes are read and before the
  // checks, so a failed check cannot leave it behind.
  std::filesystem::remove_all(otherFs);
  EXPECT_TRUE(installed);
  EXPECT_FALSE(needRestart);
  EXPECT_EQ(bytes, "zip bytes");
}

TEST(RenameListTest, ActsOnlyOnMovedAsideFilesOfThisInstallation) {
  LauncherTestTree tree;
  const std::string exe = tree.folders.exeFolder;
  const std::string root = tree.root.path();
  const std::vector<std::string> removable = {
      tree.write("inst/launcher/launcher_old", "x"),
      tree.write("inst/lab/lab_old", "x"),
      tree.write("work/Robby/maps/a.zip_old", "x"),
  };
  const std::vector<std::string> protectedFiles = {
      tree.write("outside/victim_old", "x"),        // outside every root
      tree.write("inst/launcher/data/a.png", "x"),  // not a moved-aside name
  };
  RenameList list;
  for (const auto& p : removable) list.add(p);
  for (const auto& p : protectedFiles) list.add(p);
  // The text begins with the launcher's folder, but the two steps up lead from inst/launcher back
  // to the root and on to outside/victim_old. A plain prefix comparison would accept it.
  list.add(exe + "/../../outside/victim_old");  // climbs out
  // Nothing stands before the ending, so this names no file that was moved aside.
  list.add("_old");
  ASSERT_TRUE(list.save(tree.folders.workFile("rename.xml")));

  RenameList::removeMovedAsideFiles(tree.folders, tree.log);
  for (const auto& p : removable) EXPECT_EQ(fileops::kindOf(p), fileops::EntryKind::Missing) << p;
  for (const auto& p : protectedFiles) EXPECT_EQ(fileops::kindOf(p), fileops::EntryKind::File) << p;
  EXPECT_EQ(fileops::kindOf(tree.folders.workFile("rename.xml")), fileops::EntryKind::Missing);
  EXPECT_TRUE(tree.logged("Found old file, will remove it: " + removable[0]));
  // The message is logged for a refused path as well, so it does not prove a removal.
  EXPECT_TRUE(tree.logged("Found old file, will remove it: " + protectedFiles[0]));
}

TEST(RenameListTest, AnUnreadableListIsDeletedWithoutDeletingAnything) {
  LauncherTestTree tree;
  const std::string victim = tree.write("inst/launcher/launcher_old", "x");
  // The first element is complete and names a file that would be removable; only the text after it
  // is broken. One parse error therefore voids the whole list, while the list file itself is still
  // deleted.
  tree.write("work/rename.xml", "<file_to_rename>" + victim + "</file_to_rename><broken");
  RenameList::removeMovedAsideFiles(tree.folders, tree.log);
  EXPECT_EQ(fileops::kindOf(victim), fileops::EntryKind::File);
  EXPECT_EQ(fileops::kindOf(tree.folders.workFile("rename.xml")), fileops::EntryKind::Missing);
}

TEST(RenameListTest, OldLauncherExecutableIsRemoved) {
  LauncherTestTree tree;
  const std::string old = tree.write("inst/launcher/launcher_old", "x");
  // No list is passed here: the file to remove follows from the launcher's executable path.
  RenameList::removeOldLauncherExecutable(tree.launcherExePath(), tree.log);
  EXPECT_EQ(fileops::kindOf(old), fileops::EntryKind::Missing);
  EXPECT_TRUE(tree.logged("Found old exe, will remove it"));
}
