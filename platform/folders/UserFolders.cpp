/*
 * Picks a starting folder for file dialogs from the environment and a shell-style settings file,
 * caching nothing, so a later call sees changes. The home path is read first and handed to the
 * parser, which returns a candidate or an empty text. The candidate must exist on disk to be used,
 * otherwise home is tried. Empty text stands for "no answer" at each step.
 */
#include "platform/folders/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {

namespace {

std::string userEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool isFolder(const std::string& path) {
  // The error_code overload turns a failed lookup into false instead of an exception.
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

// The path must not be empty, as back() needs a character; isFolder() has ruled that out for both
// callers.
std::string withSlash(std::string path) {
  if (path.back() != '/') path += '/';
  return path;
}

// XDG_PICTURES_DIR of the user-dirs file, expanded; "" when absent or in a
// form the file's own rules do not allow.
std::string recordedPicturesFolder(const std::string& home) {
  std::string config = userEnvironment("XDG_CONFIG_HOME");
  if (config.empty() || config.front() != '/') config = home.empty() ? std::string() : home + "/.config";
  if (config.empty()) return "";
  std::ifstream file(config + "/user-dirs.dirs");
  std::string line;
  std::string value;
  while (std::getline(file, line)) {
    const std::string key = "XDG_PICTURES_DIR=";
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string text = line.substr(start + key.size());
    const std::size_t end = text.find_last_not_of(" \t\r");
    text = end == std::string::npos ? std::string() : text.substr(0, end + 1);
    // The size test keeps a lone quote from serving as both opening and closing quote.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') continue;
    value = text.substr(1, text.size() - 2);  // the last line wins, as when the file is sourced
  }
  const std::string homePrefix = "$HOME";
  if (value.compare(0, homePrefix.size(), homePrefix) == 0) {
    const std::string rest = value.substr(homePrefix.size());
    // With home "/home/u", "$HOME/Pics" becomes "/home/u/Pics", while "$HOMEX" is refused because
    // its rest starts with "X".
    if (home.empty() || (!rest.empty() && rest.front() != '/')) return "";
    return home + rest;
  }
  return !value.empty() && value.front() == '/' ? value : std::string();
}

}  // namespace

std::string picturesFolder() {
  const std::string home = userEnvironment("HOME");
  const std::string pictures = recordedPicturesFolder(home);
  if (isFolder(pictures)) return withSlash(pictures);
  if (isFolder(home)) return withSlash(home);
  return "";
}

}  // namespace platform
