#pragma once
// A font that a copyable object owns: a copy loads its own font from the same
// file at the same size, so copies never share (or free twice) one font.

#include <memory>
#include <string>

class ofxFTGLFont;

namespace robot_game {

class OwnedFont {
 public:
  OwnedFont();
  OwnedFont(const OwnedFont& other);
  OwnedFont& operator=(const OwnedFont& other);
  ~OwnedFont();

  // Antialiased, 72 dpi. False (logged by the font) when the file is unreadable.
  bool load(const std::string& fileName, float size);
  // Null until a load succeeded.
  ofxFTGLFont* get() const;

 private:
  std::unique_ptr<ofxFTGLFont> font;
  std::string fileName;
  float size = 0;
};

}  // namespace robot_game
