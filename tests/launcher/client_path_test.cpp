/*
 * Exercises the functions that turn a path from an update list into places on disk.
 * resolveClientPath gets good and bad paths and must either fill in a root, an installed path and
 * a staging path, or return false with an error text. Two smaller checks cover
 * withoutLeadingDotSlash and isConfinedBelow, which work on plain strings. The folders used here
 * need not exist on the machine, since the tests compare text and create nothing.
 */
#include <gtest/gtest.h>

#include "launcher/ClientPath.h"

namespace {

// The second folder ends in a slash on purpose: the expected paths below hold a single slash
// there, so make() or the resolver has to cope with either spelling.
const LauncherFolders kFolders = LauncherFolders::make("/opt/tesmira/launcher", "/var/lib/tesmira/");

}  // namespace

// Staging paths lie below data/update whatever the root is. Files for the parent folder go under
// external, so "../lab/x.dat" is staged as external/lab/x.dat, while the PROGRAMDATA marker stays
// as a folder name. Dots are folded before either path is built: "data/./a/../b.png" becomes
// data/b.png.
TEST(ClientPath, ResolvesTheThreeForms) {
  struct Case {
    const char* clientPath;
    ClientPathRoot root;
    const char* local;
    const char* staging;
  };
  const Case cases[] = {
      {"data/Chess/game.xml", ClientPathRoot::LauncherFolder, "/opt/tesmira/launcher/data/Chess/game.xml",
       "/opt/tesmira/launcher/data/update/data/Chess/game.xml"},
      {"Tesmira", ClientPathRoot::LauncherFolder, "/opt/tesmira/launcher/Tesmira",
       "/opt/tesmira/launcher/data/update/Tesmira"},
      {"../lab/x.dat", ClientPathRoot::ParentFolder, "/opt/tesmira/lab/x.dat",
       "/opt/tesmira/launcher/data/update/external/lab/x.dat"},
      {"PROGRAMDATA/Robby/maps/a.zip", ClientPathRoot::WorkFolder, "/var/lib/tesmira/Robby/maps/a.zip",
       "/opt/tesmira/launcher/data/update/PROGRAMDATA/Robby/maps/a.zip"},
      {"data/./a/../b.png", ClientPathRoot::LauncherFolder, "/opt/tesmira/launcher/data/b.png",
       "/opt/tesmira/launcher/data/update/data/b.png"},
      // The marker counts only at the start; elsewhere it is an ordinary folder.
      {"data/PROGRAMDATA/x", ClientPathRoot::LauncherFolder, "/opt/tesmira/launcher/data/PROGRAMDATA/x",
       "/opt/tesmira/launcher/data/update/data/PROGRAMDATA/x"},
  };
  for (const Case& c : cases) {
    ResolvedClientPath resolved;
    std::string error;
    // A failed assertion leaves the test here, because the fields compared next mean something
    // only after a successful call.
    ASSERT_TRUE(resolveClientPath(c.clientPath, kFolders, resolved, error)) << c.clientPath << ": " << error;
    EXPECT_EQ(resolved.root, c.root) << c.clientPath;
    EXPECT_EQ(resolved.localPath, c.local) << c.clientPath;
    EXPECT_EQ(resolved.stagingPath, c.staging) << c.clientPath;
  }
}

// "./" becomes the empty string, and "../a" stays whole because its second character is a dot, not
// a slash.
TEST(ClientPath, LeadingDotSlashIsDroppedOnce) {
  EXPECT_EQ(withoutLeadingDotSlash("./data/a"), "data/a");
  EXPECT_EQ(withoutLeadingDotSlash("data/a"), "data/a");
  EXPECT_EQ(withoutLeadingDotSlash("./"), "");
  EXPECT_EQ(withoutLeadingDotSlash("../a"), "../a");
}

TEST(ClientPath, RefusesEveryWayOutOfItsRoot) {
  const char* hostile[] = {
      "/etc/passwd",                  // absolute
      "../../etc/passwd",             // climbs above the parent folder
      "data/../../x",                 // climbs above the launcher folder
      "PROGRAMDATA/../x",             // climbs above the working folder
      "PROGRAMDATA/a/../../../../x",  //
      "..",                           // the parent itself
      "../",                          // empty segment after the parent
      "data\\..\\..\\x",              // backslashes
      "data//x",                      // empty segment
      "data/x/",                      // trailing slash
      "data/a\nb",                    // control character
      "data/a\x7f",                   //
      "data/..",                      // names the root, not a file
      "PROGRAMDATA/",                 //
      "",                             //
  };
  for (const char* path : hostile) {
    ResolvedClientPath resolved;
    std::string error;
    EXPECT_FALSE(resolveClientPath(path, kFolders, resolved, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

// A plain prefix comparison is not enough: "/var/lib/tesmira2/a" begins with the root's text but
// lies beside it. The root itself does not count as below itself, and dot or empty segments are
// refused, not folded.
TEST(ClientPath, ConfinementOfAbsolutePaths) {
  EXPECT_TRUE(isConfinedBelow("/var/lib/tesmira/a_old", "/var/lib/tesmira"));
  EXPECT_TRUE(isConfinedBelow("/var/lib/tesmira/x/y_old", "/var/lib/tesmira"));
  EXPECT_FALSE(isConfinedBelow("/var/lib/tesmira", "/var/lib/tesmira"));
  EXPECT_FALSE(isConfinedBelow("/var/lib/tesmira2/a", "/var/lib/tesmira"));
  EXPECT_FALSE(isConfinedBelow("/var/lib/tesmira/../x", "/var/lib/tesmira"));
  EXPECT_FALSE(isConfinedBelow("/var/lib/tesmira/./x", "/var/lib/tesmira"));
  EXPECT_FALSE(isConfinedBelow("/var/lib/tesmira//x", "/var/lib/tesmira"));
  EXPECT_FALSE(isConfinedBelow("relative/x", "relative"));
}
