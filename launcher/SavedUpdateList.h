#pragma once
// The saved update list, "update.xml" in the working folder. A fresh one (less
// than five minutes old) is used at start-up instead of asking the server,
// which is how a restarted launcher goes on with the same pass.
//
// The working folder is shared with other users, so the saved list is
// trusted only when it is a regular file owned by this process's user and
// writable by nobody else; a modification time in the future counts as too
// old.

#include <cstdint>
#include <string>

class LogFile;
class ofxXmlSettings;

class SavedUpdateList {
 public:
  static constexpr std::int64_t kMaxAgeMicros = 300000000;  // 5 minutes

  explicit SavedUpdateList(std::string path) : path_(std::move(path)) {}

  const std::string& getPath() const { return path_; }
  bool exists() const;

  // Deletes the list when it is kMaxAgeMicros old or older, or dated in the
  // future, logging "Update xml is too old, will remove it". `nowMicros` is
  // the wall-clock time in microseconds since the epoch (0: now).
  void removeIfTooOld(LogFile& log, std::int64_t nowMicros = 0);

  // Regular file, ours, writable by nobody else.
  bool isTrusted() const;

  // Loads a trusted list; false when there is none, it is not trusted
  // (logged), or it is no XML.
  bool load(ofxXmlSettings& xml, LogFile& log) const;

  void remove() const;

 private:
  std::string path_;
};
