// The files games need in the working folder: seedWorkFolder copies a data
// folder's files into an empty working-folder folder with their times, and
// never into one that holds a file; make-sample-content --seed-work-folder
// does it for the rows of the table of games (the robot game's maps), as
// ./run and the end-to-end harness call it.

#include "ContentTable.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"
#include "tools/content/WorkFolderSeed.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Names and bytes of the files directly in a folder.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.is_regular_file()) files[item.path().filename().string()] = readWholeFile(item.path().string());
  }
  return files;
}

class WorkFolderSeed : public ::testing::Test {
 protected:
  WorkFolderSeed() {
    // Two sample files a day old, and a subfolder that is not copied.
    for (const char* name : {"a.zip", "b.zip"}) {
      const fs::path file = folder.write(std::string("data/Game/samples/") + name, name);
      fs::last_write_time(file, fs::last_write_time(file) - 24h);
    }
    folder.write("data/Game/samples/deeper/c.zip", "c");
  }
  fs::path data() const { return fs::path(folder.path()) / "data"; }
  fs::path work() const { return fs::path(folder.path()) / "pd/Quarn Games/Tesmira"; }
  bool seed(const std::vector<WorkFiles>& entries, std::string* error = nullptr) {
    return seedWorkFolder(data().string(), work().string(), entries, error);
  }

  TempFolder folder;
  const WorkFiles samples{"Game/samples", "Game/maps"};
};

}  // namespace

TEST_F(WorkFolderSeed, AnEmptyFolderGetsTheFilesWithTheirTimesInAGroupSharedWorkingFolder) {
  ASSERT_TRUE(seed({samples}));
  const std::map<std::string, std::string> expected = {{"a.zip", "a.zip"}, {"b.zip", "b.zip"}};
  EXPECT_EQ(filesIn(work() / "Game/maps"), expected);
  EXPECT_FALSE(fs::exists(work() / "Game/maps/deeper"));
  for (const char* name : {"a.zip", "b.zip"}) {
    EXPECT_EQ(fs::last_write_time(work() / "Game/maps" / name), fs::last_write_time(data() / "Game/samples" / name))
        << name;
  }
  struct stat info {};
  ASSERT_EQ(stat(work().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 02775u);
}

TEST_F(WorkFolderSeed, AFolderThatHoldsAFileIsLeftAsItIs) {
  ASSERT_TRUE(seed({samples}));
  // A child removed one map and made one of their own; seeding again brings nothing back.
  fs::remove(work() / "Game/maps/a.zip");
  folder.write("pd/Quarn Games/Tesmira/Game/maps/mine.zip", "mine");
  ASSERT_TRUE(seed({samples}));
  const std::map<std::string, std::string> expected = {{"b.zip", "b.zip"}, {"mine.zip", "mine"}};
  EXPECT_EQ(filesIn(work() / "Game/maps"), expected);
  // An empty folder (every map removed) is seeded again.
  fs::remove(work() / "Game/maps/b.zip");
  fs::remove(work() / "Game/maps/mine.zip");
  ASSERT_TRUE(seed({samples}));
  EXPECT_EQ(filesIn(work() / "Game/maps").size(), 2u);
}

TEST_F(WorkFolderSeed, AnEntryWithoutGeneratedFilesIsSkippedAndPathsOutOfTheirRootsAreRefused) {
  EXPECT_TRUE(seed({{"Other/samples", "Other/maps"}, samples}));
  EXPECT_FALSE(fs::exists(work() / "Other"));
  EXPECT_EQ(filesIn(work() / "Game/maps").size(), 2u);
  const WorkFiles refused[] = {{"../data/Game/samples", "x"}, {"Game/samples", "../../escaped"},
                               {"/etc", "x"},                 {"Game/samples", ""},
                               {nullptr, "x"}};
  for (const WorkFiles& entry : refused) {
    std::string error;
    EXPECT_FALSE(seed({entry}, &error)) << (entry.from ? entry.from : "(null)") << " -> " << entry.to;
    EXPECT_NE(error, "");
  }
  EXPECT_FALSE(fs::exists(fs::path(folder.path()) / "escaped"));
  EXPECT_FALSE(fs::exists(work() / "x"));
}

// The generator seeds the working folder from the table's rows: the robot
// game's six sample maps land in its maps folder with their times.
TEST(WorkFolderSeedProgram, TheGeneratorSeedsTheRowsWorkFiles) {
  const auto rows = tesmira::workFilesOf(tesmira::contentTable());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_STREQ(rows[0].from, "Robby/sample_maps");
  EXPECT_STREQ(rows[0].to, "Robby/maps");
  EXPECT_STREQ(rows[1].from, "Puzzles/sample_store");
  EXPECT_STREQ(rows[1].to, "Puzzles");
  EXPECT_TRUE(rows[1].withSubfolders);

  const fs::path shared = test_support::sharedSampleContent("robby");
  ASSERT_FALSE(shared.empty());
  TempFolder folder;
  const fs::path work = fs::path(folder.path()) / "Quarn Games/Tesmira";
  ASSERT_TRUE(test_support::seedWorkFolder(shared, work));
  const auto samples = filesIn(shared / "Robby/sample_maps"), maps = filesIn(work / "Robby/maps");
  EXPECT_EQ(samples.size(), 6u);
  EXPECT_EQ(maps, samples);
  for (const auto& [name, bytes] : maps) {
    EXPECT_EQ(fs::last_write_time(work / "Robby/maps" / name), fs::last_write_time(shared / "Robby/sample_maps" / name))
        << name;
  }
  // Wrong arguments are refused.
  EXPECT_FALSE(test_support::runGenerator({"--seed-work-folder", shared.string()}));
}

// The puzzles' sample store keeps its two folders (pictures, thumbnails) and
// their times; a store that still holds a file in either is left alone.
TEST(WorkFolderSeedProgram, ThePuzzlesStoreLandsWithItsFoldersAndIsNotBroughtBack) {
  const fs::path shared = test_support::sharedSampleContent("puzzles");
  ASSERT_FALSE(shared.empty());
  TempFolder folder;
  const fs::path work = fs::path(folder.path()) / "Quarn Games/Tesmira";
  ASSERT_TRUE(test_support::seedWorkFolder(shared, work));
  for (const char* sub : {"images", "images_thumbnail"}) {
    const fs::path from = shared / "Puzzles/sample_store" / sub, to = work / "Puzzles" / sub;
    const auto samples = filesIn(from), stored = filesIn(to);
    EXPECT_EQ(samples.size(), 6u) << sub;
    EXPECT_EQ(stored, samples) << sub;
    for (const auto& [name, bytes] : stored) {
      EXPECT_EQ(fs::last_write_time(to / name), fs::last_write_time(from / name)) << name;
    }
  }
  // The child deleted every thumbnail but one picture is left: nothing comes back.
  for (const auto& e : fs::directory_iterator(work / "Puzzles/images_thumbnail")) fs::remove(e.path());
  ASSERT_TRUE(test_support::seedWorkFolder(shared, work));
  EXPECT_TRUE(filesIn(work / "Puzzles/images_thumbnail").empty());
}
