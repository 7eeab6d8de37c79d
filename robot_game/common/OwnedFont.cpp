/*
 * Keeps a font together with the file name and size it was loaded with, so that copying can load a
 * second font from them.
 */
#include "robot_game/common/OwnedFont.h"

#include "ofxFTGLFont.h"

namespace robot_game {

OwnedFont::OwnedFont() = default;
OwnedFont::~OwnedFont() = default;

OwnedFont::OwnedFont(const OwnedFont& other) {
  if (!other.fileName.empty()) load(other.fileName, other.size);
}

OwnedFont& OwnedFont::operator=(const OwnedFont& other) {
  if (this == &other) return *this;
  font.reset();
  fileName.clear();
  size = 0;
  if (!other.fileName.empty()) load(other.fileName, other.size);
  return *this;
}

bool OwnedFont::load(const std::string& file, float fontSize) {
  // Stored before the attempt, so a copy of an object whose load failed tries the file again.
  fileName = file;
  size = fontSize;
  auto loaded = std::make_unique<ofxFTGLFont>();
  if (!loaded->loadFont(file, fontSize, true, false, false, 0, 72)) {
    font.reset();
    return false;
  }
  font = std::move(loaded);
  return true;
}

ofxFTGLFont* OwnedFont::get() const { return font.get(); }

}  // namespace robot_game
