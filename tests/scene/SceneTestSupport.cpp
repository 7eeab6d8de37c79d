/*
 * Makes the files that scene tests load, encoding PNG and WAV byte by byte, and runs outside
 * commands. The image and sound writers build the whole file in a string and hand it to
 * writeTextFile, which works for binary data because it opens the stream in binary mode.
 * TempDataFolder points the toolkit's data path at a fresh folder for its lifetime, then restores
 * the earlier path and deletes the folder.
 */
#include "tests/scene/SceneTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "ofDataPath.h"

namespace fs = std::filesystem;

std::string makeTempFolder(const std::string& tag) {
  std::string pattern = (fs::temp_directory_path() / ("tesmira-scene-" + tag + "-XXXXXX")).string();
  // mkdtemp overwrites the X's in place, so it needs a writable buffer ending in a null.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
  return std::string(buffer.data());
}

void writeTextFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string readTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// Highest byte first, as PNG wants its numbers; a colour 0xRRGGBBAA therefore comes out in the
// order R, G, B, A.
void appendUint32(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value >> 24));
  out.push_back(static_cast<char>(value >> 16));
  out.push_back(static_cast<char>(value >> 8));
  out.push_back(static_cast<char>(value));
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
  appendUint32(out, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so these two are joined first.
  std::string body = std::string(type, 4) + data;
  out += body;
  appendUint32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

}  // namespace

void writePng(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& colour) {
  std::string raw;
  // Each row is one filter byte and four bytes per pixel: a 2 x 2 image gives 18 raw bytes.
  for (int y = 0; y < height; ++y) {
    raw.push_back('\0');  // filter: none
    for (int x = 0; x < width; ++x) appendUint32(raw, colour(x, y));
  }
  // Starts as the worst-case size; compress replaces it with the real one, to which the string is
  // then cut.
  uLongf packedSize = compressBound(raw.size());
  std::string packed(packedSize, '\0');
  compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
  packed.resize(packedSize);

  std::string header;
  appendUint32(header, static_cast<uint32_t>(width));
  appendUint32(header, static_cast<uint32_t>(height));
  // The explicit length keeps the zero bytes, where a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

  std::string png("\x89PNG\r\n\x1a\n", 8);
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", std::string());
  writeTextFile(path, png);
}

void writeSolidPng(const std::string& path, int width, int height, uint32_t rgba) {
  writePng(path, width, height, [rgba](int, int) { return rgba; });
}

namespace {

// Lowest byte first, as WAV wants: 16 in four bytes is 10 00 00 00 in hex.
void appendLittle(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void writeWav(const std::string& path, int sampleRate, int samples) {
  std::string data;
  for (int i = 0; i < samples; ++i) {
    // A square wave with a period of 40 samples, so 200 Hz at a rate of 8000.
    int16_t sample = static_cast<int16_t>((i % 40 < 20) ? 2000 : -2000);
    appendLittle(data, static_cast<uint16_t>(sample), 2);
  }
  std::string wav = "RIFF";
  // The 36 bytes are "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8); 100
  // samples give 236.
  appendLittle(wav, static_cast<uint32_t>(36 + data.size()), 4);
  wav += "WAVEfmt ";
  appendLittle(wav, 16, 4);
  appendLittle(wav, 1, 2);  // PCM
  appendLittle(wav, 1, 2);  // mono
  appendLittle(wav, static_cast<uint32_t>(sampleRate), 4);
  appendLittle(wav, static_cast<uint32_t>(sampleRate * 2), 4);
  appendLittle(wav, 2, 2);
  appendLittle(wav, 16, 2);
  wav += "data";
  appendLittle(wav, static_cast<uint32_t>(data.size()), 4);
  wav += data;
  writeTextFile(path, wav);
}

int runCommand(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string runPython(const std::string& script, const std::string& argument) {
  std::string scriptPath = makeTempFolder("py") + "/script.py";
  writeTextFile(scriptPath, script);
  std::string command = "/usr/bin/python3 '" + scriptPath + "' '" + argument + "'";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run python";
    return output;
  }
  std::array<char, 4096> chunk;
  size_t got;
  while ((got = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) output.append(chunk.data(), got);
  // Reached only after the output is read to its end, so the script cannot block on a full pipe
  // while this waits.
  int status = pclose(pipe);
  // A non-fatal check, so the script's folder is still removed after a failure.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "python failed: " << script;
  fs::remove_all(fs::path(scriptPath).parent_path());
  return output;
}

// The earlier root is saved before the body replaces it.
TempDataFolder::TempDataFolder(const std::string& tag) : root(makeTempFolder(tag)), previousRoot(ofGetDataPathRoot()) {
  ofSetDataPathRoot(root + "/");
}

TempDataFolder::~TempDataFolder() {
  ofSetDataPathRoot(previousRoot);
  fs::remove_all(root);
}

std::string TempDataFolder::file(const std::string& relative) const {
  std::string name = relative;
  // Backslashes become slashes, so "a\b.png" lands in subfolder a.
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  return root + "/" + name;
}

void TempDataFolder::write(const std::string& relative, const std::string& text) const {
  writeTextFile(file(relative), text);
}

void TempDataFolder::png(const std::string& relative, int width, int height, uint32_t rgba) const {
  writeSolidPng(file(relative), width, height, rgba);
}
