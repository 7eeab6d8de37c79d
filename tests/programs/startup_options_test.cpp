// The main program's command line.

#include "StartupOptions.h"

#include <gtest/gtest.h>

// Runs a table of command lines through parseStartupOptions and compares all four result fields,
// so each row states the full outcome, zero width and height included when no size is taken.
TEST(StartupOptions, CommandLineCases) {
  struct Case {
    // Entry 0 is the program's name, so a complete size request needs at least four entries.
    std::vector<std::string> argv;
    bool printDesktop, sizeGiven;
    int w, h;
  };
  const Case cases[] = {
      {{"Tesmira"}, true, false, 0, 0},
      {{"Tesmira", "-r", "1280"}, true, false, 0, 0},  // two arguments: like none
      {{"Tesmira", "-r", "1280", "720"}, false, true, 1280, 720},
      {{"Tesmira", "-r", "1280", "720", "extra"}, false, true, 1280, 720},
      {{"Tesmira", "-x", "1280", "720"}, false, false, 0, 0},  // not "-r": nothing
      {{"Tesmira", "-r", "abc", "def"}, false, false, 0, 0},   // not numbers: ignored
      {{"Tesmira", "-r", "1280", "0"}, false, false, 0, 0},
      {{"Tesmira", "-r", "-5", "720"}, false, false, 0, 0},
      {{"Tesmira", "-r", "800px", "600x"}, false, true, 800, 600},  // a leading number counts
      {{"Tesmira", "-R", "800", "600"}, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    StartupOptions o = parseStartupOptions(c.argv);
    // The size checks keep absent entries from being read: the first row is labelled "(none)", the
    // second "-r 1280".
    std::string label = c.argv.size() > 1 ? c.argv[1] + " " + (c.argv.size() > 2 ? c.argv[2] : "") : "(none)";
    // EXPECT, unlike ASSERT, lets the remaining fields and rows run after a mismatch.
    EXPECT_EQ(o.printDesktop, c.printDesktop) << label;
    EXPECT_EQ(o.sizeGiven, c.sizeGiven) << label;
    EXPECT_EQ(o.width, c.w) << label;
    EXPECT_EQ(o.height, c.h) << label;
  }
}
