// The user's pictures folder as the save dialogs start in it: the folder that
// "user-dirs.dirs" names when it exists, else the home folder. Where the
// system's own "xdg-user-dir" is installed it answers the same for every
// case whose folder exists.

#include "platform/folders/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

struct Environment {
  explicit Environment(const char* name) : name(name) {
    if (const char* value = std::getenv(name)) saved = value, had = true;
  }
  ~Environment() {
    if (had) {
      setenv(name, saved.c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  const char* name;
  std::string saved;
  bool had = false;
};

std::string systemAnswer() {
  FILE* pipe = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
  if (pipe == nullptr) return "";
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace

TEST(UserFolders, PicturesFolderFromTheUserDirsFileElseHome) {
  Environment keepHome("HOME"), keepConfig("XDG_CONFIG_HOME");
  TempFolder root;
  const std::string home = root.path() + "/home";
  std::filesystem::create_directories(home + "/Картинки");
  std::filesystem::create_directories(root.path() + "/elsewhere/pics");
  const bool oracle = std::system("command -v xdg-user-dir >/dev/null 2>&1") == 0;

  struct Case {
    const char* file;  // content of user-dirs.dirs; nullptr: no file
    bool ownConfig;    // the file under XDG_CONFIG_HOME rather than ~/.config
    std::string expected;
  };
  const std::string elsewhere = root.path() + "/elsewhere/pics";
  const std::string absoluteLine = "XDG_PICTURES_DIR=\"" + elsewhere + "\"\n";
  const Case cases[] = {
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Картинки\"\n",
       false, home + "/Картинки/"},
      {"XDG_PICTURES_DIR=\"$HOME/Картинки\"\n", true, home + "/Картинки/"},
      {absoluteLine.c_str(), false, elsewhere + "/"},
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", false, home + "/"},  // named but missing
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", false, home + "/"},      // not named
      {nullptr, false, home + "/"},                                    // no file
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", false, home + "/"},
  };
  setenv("HOME", home.c_str(), 1);
  for (const Case& c : cases) {
    const std::string config = c.ownConfig ? root.path() + "/config" : home + "/.config";
    std::filesystem::remove_all(root.path() + "/config");
    std::filesystem::remove_all(home + "/.config");
    if (c.ownConfig) {
      setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    if (c.file != nullptr) root.write(config.substr(root.path().size() + 1) + "/user-dirs.dirs", c.file);
    const std::string found = platform::picturesFolder();
    EXPECT_EQ(found, c.expected) << (c.file ? c.file : "(no file)");
    if (oracle && c.expected != home + "/") {
      EXPECT_EQ(systemAnswer() + "/", found) << c.file;
    }
  }

  // No home folder either: the dialog's own choice.
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", (root.path() + "/nobody").c_str(), 1);
  EXPECT_EQ(platform::picturesFolder(), "");
}
