// make-sample-content DATA_FOLDER
// Writes the deterministic sample data folder the programs run on.

#include "tools/app_shell/AppShellContent.h"
#include "tools/launcher/LauncherContent.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    ContentFolder folder(argv[1]);
    writeAppShellContent(folder);
    writeLauncherContent(folder);
    std::printf("Sample content written to %s\n", argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-sample-content: %s\n", e.what());
    return 1;
  }
  return 0;
}
