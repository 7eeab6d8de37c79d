#pragma once
// One running process as the process listing reports it.

#include <cstdint>
#include <string>

struct ProcessInfo {
  std::string name;   // executable base name, "<unknown>" when it cannot be read
  std::string path;   // executable full path, "<unknown>" when it cannot be read
  std::string title;  // left empty by the listing
  uint32_t pid = 0;
};
