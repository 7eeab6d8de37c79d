#pragma once
// Picture files for the toolkit's image tests, with ImageMagick as the
// outside encoder and decoder: a temporary data folder, files ImageMagick
// writes from our pixels and what it reads back from a file.

#include "ofDataPath.h"
#include "ofPixels.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace image_files {

namespace fs = std::filesystem;

inline const char* kConvert = "/usr/bin/convert";
inline const char* kIdentify = "/usr/bin/identify";

inline std::string run(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return std::string();
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int status = ::pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  return out;
}

inline std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

inline void writeBytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A picture whose channels differ everywhere, so swapped channels, flipped
// rows or a lost alpha show.
inline ofPixels pattern(int width, int height, int channels) {
  ofPixels pixels;
  pixels.allocate(width, height, channels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = pixels.getPixels() + pixels.getPixelIndex(x, y);
      const unsigned char values[4] = {
          static_cast<unsigned char>(x * 40 + y * 7), static_cast<unsigned char>(255 - x * 30 - y),
          static_cast<unsigned char>(y * 60 + x * 3), static_cast<unsigned char>(255 - (x + y) * 20)};
      for (int c = 0; c < channels; ++c) p[c] = values[channels == 1 ? 0 : c];
    }
  }
  return pixels;
}

inline std::vector<unsigned char> bytesOf(const ofPixels& pixels) {
  return std::vector<unsigned char>(pixels.getPixels(), pixels.getPixels() + pixels.size());
}

class ImageFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kConvert)) << "ImageMagick is needed as the outside decoder";
    char pattern[] = "/tmp/tesmira-image-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    previous = fs::current_path();
    fs::current_path(root);
    fs::create_directories(root / "data");
    ofSetDataPathRoot("data/");
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(root);
  }
  // What ImageMagick reads from the file, as raw 8-bit samples of `map`
  // ("rgba", "rgb" or "gray").
  std::string decodedByImageMagick(const fs::path& file, const std::string& map) {
    return run(std::string(kConvert) + " " + quoted(file) + " -depth 8 " + map + ":-");
  }
  std::string identify(const fs::path& file, const std::string& format) {
    return run(std::string(kIdentify) + " -format '" + format + "' " + quoted(file));
  }
  // ImageMagick writes `pixels` (raw samples of `map`) to `file`.
  void encodeWithImageMagick(const ofPixels& pixels, const std::string& map, const std::string& options,
                             const fs::path& file) {
    writeBytes(root / "raw.bin", bytesOf(pixels));
    run(std::string(kConvert) + " -size " + std::to_string(pixels.getWidth()) + "x" +
        std::to_string(pixels.getHeight()) + " -depth 8 " + map + ":" + quoted(root / "raw.bin") + " " + options + " " +
        quoted(file));
  }
  fs::path root, previous;
};

}  // namespace image_files
