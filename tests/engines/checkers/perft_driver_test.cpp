// Runs the real checkers-perft program.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/BuildFolders.h"

namespace {

namespace fs = std::filesystem;

struct PerftRun {
  int exitCode;
  std::string out;
  std::string err;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The arguments are the tests' own literals; none holds a single quote.
PerftRun runPerft(const std::vector<std::string>& arguments) {
  const fs::path program = fs::path(TESMIRA_BINARY_DIR) / "bin" / "checkers-perft";
  const fs::path out = fs::temp_directory_path() / ("checkers_perft_out_" + std::to_string(getpid()));
  const fs::path err = fs::temp_directory_path() / ("checkers_perft_err_" + std::to_string(getpid()));
  // No display and no preset answer: a dialog would show up on standard error.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u TESMIRA_DIALOG_ANSWER '" + program.string() + "'";
  for (const std::string& a : arguments) command += " '" + a + "'";
  command += " >'" + out.string() + "' 2>'" + err.string() + "'";
  int status = std::system(command.c_str());
  PerftRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
  fs::remove(out);
  fs::remove(err);
  return run;
}

const std::string kStart = "bbbbbbbbbbbb........wwwwwwwwwwwww";

TEST(CheckersPerftDriver, PrintsOneLinePerDepth) {
  PerftRun run = runPerft({kStart, "6"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "1: 7\n2: 49\n3: 302\n4: 1469\n5: 7482\n6: 37986\n");
  EXPECT_EQ(run.err, "");

  // A white king on b8, a white man on g3, a black man on d6, Black to move.
  run = runPerft({"W........b.............w........b", "3"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "1: 2\n2: 8\n3: 13\n");
}

TEST(CheckersPerftDriver, BadArgumentsFailWithAMessageAndNoDialog) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {kStart},
      {kStart, "3", "extra"},
      {"bbbbbbbbbbbb........wwwwwwwwwwww", "3"},   // 32 characters
      {"bbbbbbbbbbbb....x...wwwwwwwwwwwww", "3"},  // unknown symbol
      {kStart + "w", "3"},
      {kStart, "0"},
      {kStart, "-1"},
      {kStart, "3x"},
      {kStart, ""},
      {kStart, "99"},
  };
  for (const auto& arguments : cases) {
    std::string shown;
    for (const auto& a : arguments) shown += "[" + a + "] ";
    PerftRun run = runPerft(arguments);
    EXPECT_NE(run.exitCode, 0) << shown;
    EXPECT_NE(run.err.find("checkers-perft: "), std::string::npos) << shown << run.err;
    EXPECT_EQ(run.err.find("Unknown symbol"), std::string::npos) << shown << run.err;
    EXPECT_EQ(run.out, "") << shown;
  }
}

}  // namespace
