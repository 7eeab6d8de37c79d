#pragma once
// A folder that holds pictures beside files that are none, as a picture
// folder someone filled by hand may: ImageMagick writes the pictures (an
// outside encoder), the other files are written as bytes.
//
// Names sort in this order: a.png, b.txt, c.bmp (pictures: a PNG, a JPEG
// under a text's name, a BMP), d.png (a GIF under a PNG's name), e.txt (a
// note), f.png (empty), g.png (a PNG's first bytes and nothing after: it
// begins like a picture but cannot be read), h.png (a folder).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace test_support {

class MixedPictureFolder {
 public:
  // Every picture is width x height.
  MixedPictureFolder(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string command = "/usr/bin/convert -size " + size + " xc:red png:" + folder.file("a.png") +
                                " && /usr/bin/convert -size " + size + " xc:blue jpeg:" + folder.file("b.txt") +
                                " && /usr/bin/convert -size " + size + " xc:green bmp3:" + folder.file("c.bmp") +
                                " && /usr/bin/convert -size " + size + " xc:white gif:" + folder.file("d.png");
    written = std::system(command.c_str()) == 0;
    folder.write("e.txt", "not a picture\n");
    folder.write("f.png", "");
    folder.write("g.png", std::string("\x89PNG\r\n\x1a\n", 8));
    std::filesystem::create_directories(folder.file("h.png"));
  }

  const std::string& path() const { return folder.path(); }
  std::string file(const std::string& name) const { return folder.file(name); }

  // The pictures that can be read, in name order.
  static std::vector<std::string> pictures() { return {"a.png", "b.txt", "c.bmp"}; }
  // The picture that cannot be read.
  static std::string damaged() { return "g.png"; }
  // The entries that are no picture at all.
  static std::vector<std::string> others() { return {"d.png", "e.txt", "f.png", "h.png"}; }

  // Whether the log names none of the entries that are no picture and, with
  // `damagedNamed`, names the damaged picture.
  static ::testing::AssertionResult quietAboutOthers(const std::vector<std::string>& logLines, bool damagedNamed) {
    const std::string said = ::testing::PrintToString(logLines);
    for (const std::string& name : others()) {
      if (said.find(name) != std::string::npos) return ::testing::AssertionFailure() << name << " named: " << said;
    }
    if (damagedNamed && said.find(damaged()) == std::string::npos) {
      return ::testing::AssertionFailure() << "the damaged picture is not named: " << said;
    }
    return ::testing::AssertionSuccess();
  }

  TempFolder folder;
  bool written = false;  // whether ImageMagick wrote every picture
};

}  // namespace test_support
