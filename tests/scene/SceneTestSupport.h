#pragma once
// Helpers for the scene tests: temporary data folders, small fixture files
// (XML, PNG) and outside programs used as oracles.

#include "tests/support/LogRecorder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ofLog.h"

// A new empty folder under the system's temporary folder.
std::string makeTempFolder(const std::string& tag);
void writeTextFile(const std::string& path, const std::string& text);
std::string readTextFile(const std::string& path);

// Writes an 8-bit RGBA PNG; colour(x, y) gives 0xRRGGBBAA. Encoded here with
// zlib so fixtures do not depend on the image code under test.
void writePng(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& colour);
// A PNG filled with one colour.
void writeSolidPng(const std::string& path, int width, int height, uint32_t rgba);

// A short 16-bit mono PCM WAV file (a quiet tone).
void writeWav(const std::string& path, int sampleRate, int samples);

// Runs a shell command; returns its exit status.
int runCommand(const std::string& command);
// Runs Debian's Python on the script with one argument; returns its standard
// output. The test fails when the script does.
std::string runPython(const std::string& script, const std::string& argument);

// A temporary folder that is the toolkit's data folder for the object's
// lifetime (the previous root comes back afterwards).
class TempDataFolder {
 public:
  explicit TempDataFolder(const std::string& tag);
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::string& path() const { return root; }
  // Absolute path of a data-relative name ("\" allowed).
  std::string file(const std::string& relative) const;
  // Writes a data-relative file.
  void write(const std::string& relative, const std::string& text) const;
  void png(const std::string& relative, int width, int height, uint32_t rgba) const;

 private:
  std::string root;
  std::string previousRoot;
};
