/*
 * Fills a working folder with files from the data folder, entry by entry, and leaves alone any
 * target that already holds files. The first failure ends the run with false and a message; what
 * was copied before it stays.
 */
#include "tools/content/WorkFolderSeed.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Returns false so that callers can report and leave in one statement; `error` may be null.
bool fail(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return false;
}

// A relative path that stays below its root.
bool staysInside(const char* relative) {
  // Compares whole path parts, so "a/../b" is refused although it ends below the root, while
  // "a..b" passes.
  if (relative == nullptr || *relative == '\0') return false;
  const fs::path path(relative);
  if (path.is_absolute()) return false;
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// Empty subfolders do not count as content. Without `deep`, files inside subfolders are ignored
// too.
bool holdsAFile(const fs::path& folder, bool deep) {
  std::error_code ignored;
  for (fs::directory_iterator it(folder, ignored), end; !ignored && it != end; it.increment(ignored)) {
    if (it->is_regular_file(ignored)) return true;
    if (deep && it->is_directory(ignored) && holdsAFile(it->path(), true)) return true;
  }
  return false;
}

}  // namespace

bool seedWorkFolder(const std::string& dataFolder, const std::string& workFolder,
                    const std::vector<WorkFiles>& entries, std::string* error) {
  const fs::path work(workFolder);
  std::error_code code;
  if (!fs::is_directory(work)) {
    fs::create_directories(work, code);
    // The mode is set explicitly because the umask limits what create_directories gives. The
    // set-group-ID bit lets new entries inherit the folder's group on Linux. A folder that already
    // exists keeps its mode.
    if (code || chmod(work.c_str(), 02775) != 0) return fail(error, "cannot make the working folder " + workFolder);
  }
  for (const WorkFiles& entry : entries) {
    if (!staysInside(entry.from) || !staysInside(entry.to)) {
      return fail(error, std::string("refused work files entry ") + (entry.from ? entry.from : "(none)") + " -> " +
                             (entry.to ? entry.to : "(none)"));
    }
    const fs::path from = fs::path(dataFolder) / entry.from, to = work / entry.to;
    if (!fs::is_directory(from)) continue;  // the game's content was not generated
    fs::create_directories(to, code);
    if (code) return fail(error, "cannot make " + to.string() + ": " + code.message());
    // Looks as deep as the copy below would go, so a second run does not replace files already in
    // use.
    if (holdsAFile(to, entry.withSubfolders)) continue;
    // The list is completed before copying, so a read error stops the entry before any of its
    // files is copied.
    std::vector<fs::path> files;
    if (entry.withSubfolders) {
      for (fs::recursive_directory_iterator it(from, code), end; !code && it != end; it.increment(code)) {
        if (it->is_regular_file()) files.push_back(it->path());
      }
    } else {
      for (const fs::directory_entry& item : fs::directory_iterator(from, code)) {
        if (item.is_regular_file()) files.push_back(item.path());
      }
    }
    if (code) return fail(error, "cannot read " + from.string() + ": " + code.message());
    for (const fs::path& file : files) {
      // Keeps the subfolder: "a/b.xml" below `from` becomes "a/b.xml" below `to`.
      const fs::path target = to / fs::relative(file, from);
      fs::create_directories(target.parent_path(), code);
      if (code) return fail(error, "cannot make " + target.parent_path().string() + ": " + code.message());
      // Without options copy_file reports an existing target as an error instead of overwriting
      // it. The next step gives the copy its source's modification time.
      fs::copy_file(file, target, code);
      if (!code) fs::last_write_time(target, fs::last_write_time(file), code);
      if (code) return fail(error, "cannot copy " + file.string() + " to " + target.string() + ": " + code.message());
    }
  }
  return true;
}
