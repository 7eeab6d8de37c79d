#pragma once
// What every fuzz target shares. A target is one function,
// LLVMFuzzerTestOneInput, that feeds one input to a reader of outside input
// and checks what must hold for every input (FUZZ_CHECK). It is linked either
// with libFuzzer (TESMIRA_FUZZ=1, clang) or with FuzzReplayMain.cpp, the plain
// main that replays the seed corpus and the saved crash inputs under ctest.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A failed check prints what failed and aborts, which libFuzzer reports as a
// crash (saving the input) and the replay reports as a failed test.
#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::fuzz_support::fail(#condition, __FILE__, __LINE__))

namespace fuzz_support {

[[noreturn]] void fail(const char* condition, const char* file, int line);

// A folder of this process's own below the system's temporary folder, made
// on first use and removed when the process ends.
const std::string& scratchFolder();

// Writes bytes to a file below the scratch folder and returns its path.
std::string writeScratchFile(const std::string& name, const std::string& bytes);

// The input as text, and split into lines (without "\n" or a final "\r").
inline std::string asText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
std::vector<std::string> splitLines(const std::string& text);

// Sends standard output to /dev/null: the readers print progress that would
// only slow the fuzzer down.
void silenceStandardOutput();

}  // namespace fuzz_support
