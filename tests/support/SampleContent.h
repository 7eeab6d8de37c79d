#pragma once
// Test helpers on generated sample content.
//
// sharedSampleContent(games) runs make-sample-content once per build and
// choice of games and keeps the result under build/test-content/; it runs
// again when the generator program changes. Tests never write into that
// folder: SampleContent copies it into a fresh temporary folder (scenes write
// their zip caches beside them, and tests change settings files), which costs
// a copy instead of a generation per test program.
//
// `games` is make-sample-content's --games value: "" for every game, "none"
// for the shell alone, or types separated by commas ("chess,checkers").

#include "ofDataPath.h"
#include "scene/ofxInteractive.h"
#include "tests/support/BuildFolders.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test_support {

inline std::filesystem::path buildFolder() {
  const char* build = std::getenv("TESMIRA_BINARY_DIR");
  return build ? build : TESMIRA_BINARY_DIR;
}

inline std::filesystem::path generatorProgram() { return buildFolder() / "bin/make-sample-content"; }

// Runs make-sample-content with these arguments, its output dropped; true
// when it succeeds.
inline bool runGenerator(std::vector<std::string> arguments) {
  std::string program = generatorProgram().string();
  std::vector<char*> argv = {program.data()};
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs make-sample-content into `folder`; true on success.
inline bool generateSampleContent(const std::filesystem::path& folder, const std::string& games = "") {
  std::vector<std::string> arguments = {folder.string()};
  if (!games.empty()) arguments.insert(arguments.end(), {"--games", games});
  return runGenerator(arguments);
}

// Copies the files the games need in the working folder from a generated
// data folder (make-sample-content --seed-work-folder), as ./run does.
inline bool seedWorkFolder(const std::filesystem::path& data, const std::filesystem::path& workFolder) {
  return runGenerator({"--seed-work-folder", data.string(), workFolder.string()});
}

// The generated folder for this choice of games, made once per build and
// generator (several test programs at once wait for each other on a lock).
// Empty when the generator fails. `use`, when given, runs on the folder while
// no other test program can make it again (a generator relinked by a build
// beside the tests makes the next program that asks regenerate it): a copy
// taken there is whole.
inline std::filesystem::path sharedSampleContent(const std::string& games = "",
                                                 const std::function<void(const std::filesystem::path&)>& use = {}) {
  namespace fs = std::filesystem;
  const fs::path generator = generatorProgram();
  std::error_code error;
  const auto stamp = std::to_string(fs::last_write_time(generator, error).time_since_epoch().count()) + " " +
                     std::to_string(fs::file_size(generator, error));
  if (error) return {};
  std::string key = games.empty() ? "all" : games;
  for (char& c : key) {
    if (c == ',') c = '+';
  }
  const fs::path base = buildFolder() / "test-content" / key;
  fs::create_directories(base, error);
  const int lock = ::open((base / "lock").c_str(), O_RDWR | O_CREAT, 0644);
  if (lock < 0) return {};
  const fs::path data = base / "data", stampFile = base / "stamp";
  auto current = [&] {
    std::string text;
    std::getline(std::ifstream(stampFile), text);
    return text == stamp && fs::is_directory(data);
  };
  // Readers share the lock; the one that makes the folder again holds it
  // alone, and the others look again once it is done.
  bool ready = false;
  for (int attempt = 0; attempt < 3 && !ready; ++attempt) {
    ::flock(lock, LOCK_SH);
    ready = current();
    if (ready && use) use(data);
    ::flock(lock, LOCK_UN);
    if (ready) break;
    ::flock(lock, LOCK_EX);
    bool made = true;
    if (!current()) {
      fs::remove_all(data, error);
      fs::remove(stampFile, error);
      made = generateSampleContent(data, games);
      if (made) std::ofstream(stampFile) << stamp << "\n";
    }
    ::flock(lock, LOCK_UN);
    if (!made) break;
  }
  ::close(lock);
  return ready ? data : fs::path();
}

// A private copy of the shared generated folder in a fresh temporary folder,
// removed at the end. As a gtest environment it also becomes the data folder
// (ofSetDataPathRoot) of the whole test program.
class SampleContent : public ::testing::Environment {
 public:
  explicit SampleContent(std::string games = "") : games_(std::move(games)) {}
  void SetUp() override {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tesmira-content-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    const fs::path shared = sharedSampleContent(
        games_, [this](const fs::path& folder) { fs::copy(folder, data(), fs::copy_options::recursive); });
    ASSERT_FALSE(shared.empty()) << "make-sample-content failed or is missing: " << generatorProgram();
    ofSetDataPathRoot(data().string() + "/");
  }
  void TearDown() override {
    if (!root_.empty()) std::filesystem::remove_all(root_);
  }
  std::filesystem::path data() const { return root_ / "data"; }

 private:
  std::string games_;
  std::filesystem::path root_;
};

// Calls update until the scene has loaded; the loader thread reads in real
// time while the stepped clock stands still. The wait is bounded by the wall
// clock, well inside a test's time limit: a count of updates ran out on a
// busy machine while the loader was still decoding pictures.
inline bool loadFully(ofxInteractive& scene, const std::function<void()>& update) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  while (!scene.isLoaded() && std::chrono::steady_clock::now() < limit) {
    update();
    if (!scene.isLoaded()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return scene.isLoaded();
}

// The same for a scene that nothing else updates meanwhile.
inline bool loadFully(ofxInteractive& scene) {
  return loadFully(scene, [&scene] { scene.update(); });
}

}  // namespace test_support
