/*
 * Reads the eye positions and box offsets of covers from two XML files. EyesFile keeps its
 * document after load() and searches it on each find(), while readCoverOffsets() copies the named
 * entries into a map and drops its document.
 */
#include "games/shapes/amusing_shapes/CoverFiles.h"

namespace shapes::amusing_shapes {

void EyesFile::load(const std::string& path) {
  xml_.clear();
  loaded_ = xml_.loadFile(path);
}

bool EyesFile::find(const std::string& coverName, EyeOffsets& out) const {
  // With no file loaded, an empty name or no such tag, out keeps what the caller had in it.
  if (!loaded_ || coverName.empty() || !xml_.tagExists(coverName)) return false;
  auto read = [&](const char* attribute) {
    return static_cast<float>(xml_.getAttribute(coverName, attribute, 0, 0));
  };
  out.left.set(read("left_x"), read("left_y"), 0);
  out.right.set(read("right_x"), read("right_y"), 0);
  return true;
}

std::map<std::string, ofVec3f> readCoverOffsets(const std::string& path) {
  std::map<std::string, ofVec3f> offsets;
  ofxXmlSettings xml;
  if (!xml.loadFile(path)) return offsets;
  const int count = xml.getNumTags("cover");
  for (int i = 0; i < count; ++i) {
    const std::string name = xml.getValue("cover", std::string(), i);
    if (name.empty()) continue;
    offsets[name] = ofVec3f(static_cast<float>(xml.getAttribute("cover", "x", 0, i)),
                            static_cast<float>(xml.getAttribute("cover", "y", 0, i)), 0);
  }
  return offsets;
}

}  // namespace shapes::amusing_shapes
