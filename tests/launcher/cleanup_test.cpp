/*
 * Runs ContentCleaner on real files in a temporary installation and looks at what is left on disk
 * and in the log. A test builds the tree first, with list() for files that the update names and
 * file() for files it does not, and then hands the collected map to the cleaner. The link tests
 * place their targets outside the launcher's folder to show that deletion stays inside it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "LauncherTestTree.h"
#include "launcher/ContentCleaner.h"
#include "launcher/FileOps.h"

namespace {

class CleanupTest : public ::testing::Test {
 protected:
  // Does both halves of a listed file: the map entry and the file on disk. The map's key is the
  // parent folder with a closing slash, so "data/listed/a.png" is filed under
  // "<exeFolder>/data/listed/".
  void list(const std::string& relative) {
    UpdateFileEntry entry;
    entry.localPath = tree.folders.exeFolder + "/" + relative;
    map[parentOf(entry.localPath) + "/"].push_back(entry);
    tree.write("inst/launcher/" + relative, "listed");
  }
  std::string file(const std::string& relative, const std::string& bytes = "x") {
    return tree.write("inst/launcher/" + relative, bytes);
  }
  bool exists(const std::string& relative) const {
    return fileops::kindOf(tree.folders.exeFolder + "/" + relative) != fileops::EntryKind::Missing;
  }

  LauncherTestTree tree;
  FolderMap map;
};

}  // namespace

TEST_F(CleanupTest, KeepsExactlyWhatTheListNames) {
  list("data/listed/a.png");
  list("data/listed/sub/b.png");
  list("data/onlydeep/inner/c.png");
  list("lab/tools/lab.dat");
  file("data/top.txt");               // directly in data/: stays
  file("data/listed/unlisted.png");   // listed folder: deleted
  // Needs a file system that tells letter case apart; otherwise this would overwrite a.png, which
  // has to stay.
  file("data/listed/A.PNG");          // differs only in letter case: deleted
  file("data/listed/.hidden");        // hidden: stays
  file("data/listed/deep/x/y.png");   // unreached deeper folder: removed whole
  file("data/listed/sub/other.png");  // deleted
  file("data/onlydeep/loose.png");    // reached only through a deeper folder: deleted
  file("data/unreached/u.png");       // first-level folder not reached: stays
  // If listedX were taken for the listed folder, v.png would be deleted as unlisted, so its
  // survival shows that whole folder names are compared.
  file("data/listedX/v.png");         // a name that merely begins like a listed folder
  file("lab/tools/old.dat");          // deleted
  file("lab/other/keep.dat");         // first-level, not reached: stays

  ContentCleaner(tree.folders, tree.log).cleanupContentFolders(map);

  for (const char* kept :
       {"data/listed/a.png", "data/listed/sub/b.png", "data/onlydeep/inner/c.png", "lab/tools/lab.dat", "data/top.txt",
        "data/listed/.hidden", "data/unreached/u.png", "data/listedX/v.png", "lab/other/keep.dat"}) {
    EXPECT_TRUE(exists(kept)) << kept;
  }
  for (const char* gone : {"data/listed/unlisted.png", "data/listed/A.PNG", "data/listed/deep",
                           "data/listed/sub/other.png", "data/onlydeep/loose.png", "lab/tools/old.dat"}) {
    EXPECT_FALSE(exists(gone)) << gone;
  }
  const std::string exe = tree.folders.exeFolder;
  // The same message is logged for a first-level folder that stays and for a deeper one that is
  // removed, so it does not by itself tell of a deletion.
  EXPECT_TRUE(tree.logged("folder not found in update list: " + exe + "/data/unreached/"));
  EXPECT_TRUE(tree.logged("folder not found in update list: " + exe + "/data/listed/deep/"));
  // The leading 1 appears for a folder that has listed files of its own, the 2 for one that is
  // only on the way to a deeper listed folder.
  EXPECT_TRUE(tree.logged("1 no file in update list, WILL REMOVE: " + exe + "/data/listed/unlisted.png"));
  EXPECT_TRUE(tree.logged("2 no file in update list, WILL REMOVE: " + exe + "/data/onlydeep/loose.png"));
}

TEST_F(CleanupTest, NeverFollowsLinksOutOfTheTree) {
  const std::string outside = tree.write("outside/victim.txt", "precious");
  const std::string outsideFolder = tree.root.path() + "/outside";
  list("data/listed/a.png");
  const std::string exe = tree.folders.exeFolder;
  ASSERT_EQ(symlink(outsideFolder.c_str(), (exe + "/data/listed/linkdir").c_str()), 0);
  ASSERT_EQ(symlink(outside.c_str(), (exe + "/data/listed/linkfile").c_str()), 0);
  ASSERT_EQ(symlink(outsideFolder.c_str(), (exe + "/data/toplink").c_str()), 0);
  file("data/listed/deep/inner.txt");
  // This link sits in a folder that is removed whole, so the recursive removal must delete the
  // link itself and not enter its target.
  ASSERT_EQ(symlink(outsideFolder.c_str(), (exe + "/data/listed/deep/link").c_str()), 0);

  ContentCleaner(tree.folders, tree.log).cleanupContentFolders(map);

  EXPECT_EQ(readWholeFile(outside), "precious");
  EXPECT_FALSE(exists("data/listed/linkdir"));  // removed as a link
  EXPECT_FALSE(exists("data/listed/linkfile"));
  EXPECT_FALSE(exists("data/listed/deep"));
  EXPECT_TRUE(exists("data/toplink"));  // first level: only folders are looked at
  EXPECT_TRUE(exists("data/listed/a.png"));
}

TEST_F(CleanupTest, AnEmptyMapDeletesNothing) {
  file("data/a/b.png");
  ContentCleaner(tree.folders, tree.log).cleanupContentFolders(map);
  EXPECT_TRUE(exists("data/a/b.png"));
  // The log is empty too: not even the message about folders missing from the list is written.
  EXPECT_TRUE(tree.messages().empty());
}

TEST_F(CleanupTest, ALinkedDataFolderIsNotCleaned) {
  const std::string elsewhere = tree.write("elsewhere/sub/f.png", "x");
  // The link can be made only while no data folder exists, so this test lists a file under lab/
  // instead. That entry also keeps the map from being empty, a case in which nothing is cleaned
  // anyway.
  ASSERT_EQ(symlink((tree.root.path() + "/elsewhere").c_str(), (tree.folders.exeFolder + "/data").c_str()), 0);
  list("lab/x/y.dat");
  ContentCleaner(tree.folders, tree.log).cleanupContentFolders(map);
  EXPECT_EQ(fileops::kindOf(elsewhere), fileops::EntryKind::File);
}
