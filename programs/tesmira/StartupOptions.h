#pragma once
// The main program's command line: "-r WIDTH HEIGHT" asks for a display mode.

#include <string>
#include <vector>

struct StartupOptions {
  bool sizeGiven = false;  // "-r" with a width and a height
  int width = 0, height = 0;
  bool printDesktop = false;  // at most two arguments: the desktop size is printed and checked
};

// argv[0] is the program. "-r" needs both numbers to be positive: "-r abc def"
// would otherwise ask for a 0 x 0 mode, and any mode of any size would do.
StartupOptions parseStartupOptions(const std::vector<std::string>& argv);
