/*
 * Turns the argument list into display options: a short list asks for the desktop size, and "-r"
 * sets a mode when both numbers are positive.
 */
#include "StartupOptions.h"

#include <sstream>

namespace {
int leadingInteger(const std::string& text) {
  std::istringstream in(text);
  int value = 0;
  // Text such as "800px" gives 800, while "abc" or an overflow gives 0.
  if (!(in >> value)) return 0;
  return value;
}
}  // namespace

StartupOptions parseStartupOptions(const std::vector<std::string>& argv) {
  StartupOptions options;
  if (argv.size() <= 3) {
    options.printDesktop = true;
    return options;
  }
  if (argv[1] != "-r") return options;
  int w = leadingInteger(argv[2]), h = leadingInteger(argv[3]);
  if (w > 0 && h > 0) {
    options.sizeGiven = true;
    options.width = w;
    options.height = h;
  }
  return options;
}
