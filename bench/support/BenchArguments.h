#pragma once
// The game benches' command line: "--frames N" (how many frames a
// measurement runs, at least 10) and "--shots FOLDER" (where the benches
// that take pictures save them; none without it).

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace bench {

struct BenchArguments {
  int frames;
  std::string shots;  // absolute, or empty
};

// The arguments, with `frames` when none are given.
inline BenchArguments benchArguments(int argc, char** argv, int frames) {
  BenchArguments arguments{frames, {}};
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) arguments.frames = std::max(10, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--shots") == 0) arguments.shots = std::filesystem::absolute(argv[i + 1]).string();
  }
  return arguments;
}

}  // namespace bench
