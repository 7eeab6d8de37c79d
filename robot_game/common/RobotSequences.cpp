/*
 * Serves copies of keyframe sequences from one process-wide table, filled on the first request and
 * again after clear() or when the data folder changes. One mutex guards the table, so a request
 * that has to parse the file makes the others wait.
 */
#include "robot_game/common/RobotSequences.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "ofDataPath.h"
#include "ofLog.h"
#include "scene/AnimationFile.h"

namespace robot_game {

const char* const RobotSequences::kFile = "Robby/animations.xml";

namespace {

struct Cache {
  std::mutex mutex;
  std::string root;  // data folder the entries were read from
  bool loaded = false;
  std::map<std::string, AnimationSeq> entries;
  // Neither clear() nor a reload empties this, so a missing name is logged once per process.
  std::set<std::string> reported;
};

Cache& cache() {
  static Cache instance;
  return instance;
}

}  // namespace

AnimationSeq RobotSequences::get(const std::string& entryName) {
  Cache& c = cache();
  std::lock_guard<std::mutex> lock(c.mutex);
  std::string root = ofToDataPath("", true);
  if (!c.loaded || c.root != root) {
    c.entries.clear();
    c.root = root;
    // Set before loading, so an unreadable file is not tried again on every request, only after
    // clear() or a folder change.
    c.loaded = true;
    AnimationFile file;
    if (!file.load(kFile)) ofLogError("RobotSequences") << "xml animation file not loaded: " << kFile;
    for (const std::string& name : file.entryNames(kAnimationSeqElement)) {
      AnimationFileEntry entry;
      if (!file.readEntry(kAnimationSeqElement, name, 1, entry)) continue;
      AnimationSeq seq;
      seq.setName(name);
      seq.loadFromEntry(entry, 0);
      c.entries[name] = seq;
    }
  }
  auto found = c.entries.find(entryName);
  if (found != c.entries.end()) return found->second;
  if (c.reported.insert(entryName).second) ofLogWarning("RobotSequences") << "Not found animation: " << entryName;
  AnimationSeq missing;
  missing.setName(entryName);
  return missing;
}

void RobotSequences::clear() {
  Cache& c = cache();
  std::lock_guard<std::mutex> lock(c.mutex);
  c.loaded = false;
  c.entries.clear();
}

}  // namespace robot_game
