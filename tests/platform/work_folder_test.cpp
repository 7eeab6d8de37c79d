// The working folder: its path, its creation and its group sharing.

#include "platform/dialogs.h"
#include "platform/folders/WorkFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// A temporary ProgramData folder for the working folder to live in.
struct ProgramData {
  // Declared before path, which is built from it, and so destroyed last, after the destructor has
  // unset the variable.
  TempFolder folder;
  fs::path path{folder.path()};
  ProgramData() { setenv("TESMIRA_PROGRAMDATA", path.c_str(), 1); }
  ~ProgramData() { unsetenv("TESMIRA_PROGRAMDATA"); }
};
// The mask drops the file type but keeps the setgid bit, which a mask of 0777 would lose.
mode_t modeOf(const std::string& p) {
  struct stat st;
  stat(p.c_str(), &st);
  return st.st_mode & 07777;
}
}  // namespace

TEST(WorkFolder, PathIsTheBaseWithTheFixedSuffix) {
  setenv("TESMIRA_PROGRAMDATA", "/srv/data", 1);
  EXPECT_EQ(getWorkFolderPath(), "/srv/data/Quarn Games/Tesmira/");
  // A base that already ends in a slash must not give a double one.
  setenv("TESMIRA_PROGRAMDATA", "/srv/data/", 1);
  EXPECT_EQ(getWorkFolderPath(), "/srv/data/Quarn Games/Tesmira/");
  unsetenv("TESMIRA_PROGRAMDATA");
  EXPECT_EQ(getWorkFolderPath(), "/var/lib/Quarn Games/Tesmira/");
}

TEST(WorkFolder, CreatedWithParentsAndSharedByGroup) {
  ProgramData base;
  createWorkFolder();
  std::string folder = getWorkFolderPath();
  ASSERT_TRUE(fs::is_directory(folder));
  // 02000 is setgid, so new entries inherit the folder's group; 0775 lets that group write. Under
  // a umask of 022, a plain mkdir would give only 0755.
  EXPECT_EQ(modeOf(folder), 02775u);
  EXPECT_EQ(modeOf(folder) & S_IWOTH, 0u) << "never world-writable";
}

TEST(WorkFolder, ExistingFolderIsLeftUntouched) {
  ProgramData base;
  std::string folder = getWorkFolderPath();
  fs::create_directories(folder);
  // Differs from 02775, so sharing the folder a second time would be noticed.
  chmod(folder.c_str(), 0700);
  std::ofstream(folder + "saved.xml") << "<x/>";
  createWorkFolder();
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_TRUE(fs::exists(folder + "saved.xml"));
}

TEST(WorkFolder, FailureToCreateEndsTheProcessWithAnErrorCode) {
  ProgramData base;
  // A regular file in a parent's place makes creation fail even for root, which removing
  // permissions would not.
  std::ofstream(base.path / "Quarn Games") << "a file where the folder should be";
  // The block runs in a child process, so the exit does not end the test program. The sink writes
  // the box to standard error because that is the text the pattern is matched against.
  EXPECT_EXIT(
      {
        struct Sink : platform::DialogSink {
          void messageBox(const std::string& text, const std::string& caption, platform::DialogIcon icon) override {
            std::fprintf(stderr, "BOX[%s|%s|%s]", text.c_str(), caption.c_str(),
                         icon == platform::DialogIcon::Error ? "error" : "other");
          }
          bool yesNo(const std::string&, const std::string&) override { return false; }
        } sink;
        platform::ScopedDialogSink inner(sink);
        createWorkFolder();
      },
      ::testing::ExitedWithCode(1), "BOX\\[Не удалось создать рабочую папку!\\|Ошибка\\|error\\]");
}
