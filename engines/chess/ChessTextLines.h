#pragma once

#include <cstring>
#include <istream>
#include <string>

namespace chess {

// Reads one whole line of a text file, whatever its length, without its line
// end ("\n" or "\r\n"). A long line stays one line: cutting it into pieces
// would make its tail look like a line of its own.
inline bool readTextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Whether the line begins with the prefix (a command word of the console or
// of a protocol).
inline bool startsWith(const std::string& line, const char* prefix) {
  return line.compare(0, std::strlen(prefix), prefix) == 0;
}

}  // namespace chess
