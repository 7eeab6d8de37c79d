/*
 * Decides whether the update list left on disk may be used again, and loads or deletes it. Age and
 * ownership are checked apart: load() does not look at the age, so removeIfTooOld() has to run
 * before it.
 */
#include "launcher/SavedUpdateList.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "launcher/FileOps.h"
#include "launcher/LogFile.h"
#include "ofxXmlSettings.h"

bool SavedUpdateList::exists() const { return fileops::kindOf(path_) != fileops::EntryKind::Missing; }

void SavedUpdateList::removeIfTooOld(LogFile& log, std::int64_t nowMicros) {
  struct stat info;
  if (::lstat(path_.c_str(), &info) != 0) return;
  if (nowMicros == 0) {
    nowMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
  }
  // Both times are in microseconds: 2 s and 500,000,000 ns give 2,500,000.
  const std::int64_t modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000 + info.st_mtim.tv_nsec / 1000;
  const std::int64_t age = nowMicros - modified;
  // The limit itself is too old: an age of 299,999,999 is kept, 300,000,000 is not.
  if (age >= kMaxAgeMicros || age < 0) {
    log.addLogMessage("Update xml is too old, will remove it");
    remove();
  }
}

bool SavedUpdateList::isTrusted() const {
  struct stat info;
  // lstat() describes a symbolic link itself, so a link fails the regular-file test whatever it
  // points to.
  return ::lstat(path_.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool SavedUpdateList::load(ofxXmlSettings& xml, LogFile& log) const {
  if (!exists()) return false;
  if (!isTrusted()) {
    log.addLogMessage("Update xml is not ours or writable by others, ignored: " + path_);
    return false;
  }
  return xml.loadFile(path_);
}

void SavedUpdateList::remove() const { fileops::removeFile(path_); }
