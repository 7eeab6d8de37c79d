// make-sample-content DATA_FOLDER [--games TYPE[,TYPE...]]
// make-sample-content --seed-work-folder DATA_FOLDER WORK_FOLDER
// Writes the deterministic sample data folder the programs run on: the shell
// (effect list, menu, panels), the launcher's screen, and the content of every
// game in the table of games. With --games only the named games' own content
// is written (the shell and the effect list always are); "--games none"
// writes the shell alone. Tests use it to generate only what they need.
//
// --seed-work-folder copies the files the games need in the working folder
// (their rows' work files) from a data folder written before into the
// working folder "<ProgramData>/Quarn Games/Tesmira", into folders that hold
// no file yet, keeping the files' times (tools/content/WorkFolderSeed.h).

#include "ContentTable.h"
#include "tools/content/WorkFolderSeed.h"

#include <cstdio>
#include <exception>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

int usage(const char* program, FILE* to = stderr) {
  std::fprintf(to,
               "usage: %s DATA_FOLDER [--games TYPE[,TYPE...]|none]\n"
               "       %s --seed-work-folder DATA_FOLDER WORK_FOLDER\n",
               program, program);
  return to == stderr ? 2 : 0;
}

int seed(const char* data, const char* work) {
  std::string error;
  if (!seedWorkFolder(data, work, tesmira::workFilesOf(tesmira::contentTable()), &error)) {
    std::fprintf(stderr, "make-sample-content: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) return usage(argv[0], stdout);
  if (argc >= 2 && std::string(argv[1]) == "--seed-work-folder") {
    return argc == 4 ? seed(argv[2], argv[3]) : usage(argv[0]);
  }
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--games")) return usage(argv[0]);
  // An option is never taken for the folder to write into.
  if (argv[1][0] == '-') return usage(argv[0]);
  const std::vector<tesmira::ContentRow>& table = tesmira::contentTable();
  bool allGames = argc == 2;
  std::set<std::string> chosen;
  if (!allGames) {
    std::istringstream list(argv[3]);
    for (std::string type; std::getline(list, type, ',');) {
      if (type.empty() || type == "none") continue;
      bool known = false;
      for (const tesmira::ContentRow& row : table) known = known || type == row.effectType;
      if (!known) {
        std::fprintf(stderr, "make-sample-content: no game of type \"%s\" in the table\n", type.c_str());
        return 2;
      }
      chosen.insert(type);
    }
  }
  try {
    tesmira::writeSampleContent(argv[1], allGames ? nullptr : &chosen);
    std::printf("Sample content written to %s\n", argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-sample-content: %s\n", e.what());
    return 1;
  }
  return 0;
}
