#pragma once
// Text in a TrueType/OpenType font, rendered with FreeType.
//
//   ofTrueTypeFont font;
//   font.load("microbesGame/content/BeeskneesCTT.ttf", 64, true, false, false, 0.3f);
//   font.drawString("Время: 12", 100, 200);   // UTF-8; the baseline at y = 200
//   ofRectangle box = font.getStringBoundingBox("Время: 12", 100, 200);
//
// Sizes are in points at `dpi` dots per inch (96 when 0 is given), so the
// pixel size is size x dpi / 72. Text is UTF-8 (Cyrillic included); "\n"
// starts a new line one line height further down. Glyphs are made on demand
// and kept in textures (ofGlyphAtlas.h); measuring works without a GL
// context, drawing needs one. Text is drawn tinted by the current colour and
// alpha-blended (blending is switched on for the text when it is off).
//
// makeContours and simplifyAmt are accepted for compatibility; outlines are
// not offered.

#include "ofGlyphAtlas.h"
#include "ofFontFile.h"
#include "ofRectangle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ofTrueTypeFont {
 public:
  ofTrueTypeFont();
  ~ofTrueTypeFont();
  ofTrueTypeFont(const ofTrueTypeFont&) = delete;
  ofTrueTypeFont& operator=(const ofTrueTypeFont&) = delete;

  // The path is a data path (ofToDataPath) or absolute. False (and logged)
  // when the file cannot be read as a font.
  bool load(const std::string& filename, int fontSize, bool antialiased = true, bool fullCharacterSet = false,
            bool makeContours = false, float simplifyAmt = 0.3f, int dpi = 0);
  bool loadFont(const std::string& filename, int fontSize, bool antialiased = true, bool fullCharacterSet = false,
                bool makeContours = false, float simplifyAmt = 0.3f, int dpi = 0) {
    return load(filename, fontSize, antialiased, fullCharacterSet, makeContours, simplifyAmt, dpi);
  }
  bool isLoaded() const { return face_ != nullptr; }

  int getSize() const { return size_; }
  float getLineHeight() const { return lineHeight_; }
  void setLineHeight(float height) { lineHeight_ = height; }
  float getAscenderHeight() const { return ascender_; }
  float getDescenderHeight() const { return descender_; }
  // Extra space between letters, as a factor of the normal advance (1 = none).
  void setLetterSpacing(float spacing) { letterSpacing_ = spacing; }
  float getLetterSpacing() const { return letterSpacing_; }

  void drawString(const std::string& text, float x, float y);
  void drawString(const std::wstring& text, float x, float y);

  // The box the drawn glyphs cover (ink), in drawing coordinates, for text
  // drawn with its baseline at (x, y). Text without ink gives a box of its
  // advance width and no height at (x, y).
  ofRectangle getStringBoundingBox(const std::string& text, float x, float y);
  ofRectangle getStringBoundingBox(const std::wstring& text, float x, float y);
  float stringWidth(const std::string& text);
  float stringHeight(const std::string& text);

 private:
  struct Glyph {
    int atlasHandle = -1;
    int width = 0, height = 0;  // bitmap size
    int left = 0, top = 0;      // bitmap offset from the pen (top: up from the baseline)
    float advance = 0;
    unsigned int index = 0;  // glyph index in the face
  };
  const Glyph& glyph(uint32_t codepoint);
  float kerning(const Glyph& left, const Glyph& right) const;
  // Walks the text; visit(glyph, penX, baselineY) for each character.
  template <class Visit>
  void layout(const std::u32string& text, float x, float y, Visit visit);

  // The face reads the file's shared bytes, which outlive it (ofFontFile.h).
  std::shared_ptr<const ofFontFileBytes> fileBytes_;
  void* face_ = nullptr;  // FT_Face
  int size_ = 0;
  bool antialiased_ = true;
  float lineHeight_ = 0, ascender_ = 0, descender_ = 0;
  float letterSpacing_ = 1.0f;
  std::map<uint32_t, Glyph> glyphs_;
  std::unique_ptr<ofGlyphAtlas> atlas_;
};
