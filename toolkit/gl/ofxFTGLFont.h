#pragma once
// Text through FTGL, as the scenes, menus and games draw it.
//
//   ofxFTGLFont font;
//   font.loadFont("Robby/font/Digital Regular.ttf", 18, true, false, false, 0, 72);
//   font.drawString(L"Успешность ", 100, 200);          // baseline at y = 200
//   ofRectangle box = font.getStringBoundingBox(L"Успешность ", 0, 0);
//
// Text is UTF-8 (std::string) or wide (std::wstring, one code point per
// element). Coordinates are the usual drawing ones (y down): a string drawn at
// (x, y) has its baseline at y and its bounding box is where its glyphs'
// outlines lie, above the baseline for capitals (negative y offset).
//
// Sizes are points at `dpi` (72 unless given: a point is a pixel); fractional
// sizes (13.5) are kept. Measuring works without a GL context (on any
// thread); drawing needs one. Drawing goes through FTGL's buffer font: each
// string is rendered once into a small texture and the last few are kept, so
// a font costs no large glyph texture up front. Glyphs are always drawn
// anti-aliased and alpha-blended, tinted by the current colour (FTGL's hard-
// edged fonts draw with glBitmap, which would come out upside down in frame
// buffers). fullCharacterSet, makeContours and simplifyAmt are accepted for
// compatibility; glyphs are made on demand for any character.

#include "ofFontFile.h"
#include "ofRectangle.h"

#include <functional>
#include <memory>
#include <string>

class FTBBox;
class FTFont;

class ofxFTGLFont {
 public:
  ofxFTGLFont();
  virtual ~ofxFTGLFont();
  ofxFTGLFont(const ofxFTGLFont&) = delete;
  ofxFTGLFont& operator=(const ofxFTGLFont&) = delete;

  // The path is a data path (ofToDataPath) or absolute. False (and logged)
  // when FTGL cannot read it.
  bool loadFont(const std::string& filename, float fontSize = 10, bool antialiased = true,
                bool fullCharacterSet = false, bool makeContours = false, float simplifyAmt = 0, int dpi = 72);
  bool load(const std::string& filename, float fontSize = 10, bool antialiased = true, bool fullCharacterSet = false,
            bool makeContours = false, float simplifyAmt = 0, int dpi = 72) {
    return loadFont(filename, fontSize, antialiased, fullCharacterSet, makeContours, simplifyAmt, dpi);
  }
  bool isLoaded() const { return metrics_ != nullptr; }
  void unload();

  void setSize(float fontSize);
  float getSize() const { return size_; }
  float getLineHeight() const;
  float getAscender() const;
  float getDescender() const;
  float getSpaceSize();

  virtual void drawString(const std::string& text, float x, float y);
  virtual void drawString(const std::wstring& text, float x, float y);
  virtual ofRectangle getStringBoundingBox(const std::string& text, float x, float y);
  virtual ofRectangle getStringBoundingBox(const std::wstring& text, float x, float y);
  float stringWidth(const std::string& text) { return getStringBoundingBox(text, 0, 0).width; }
  float stringHeight(const std::string& text) { return getStringBoundingBox(text, 0, 0).height; }
  float stringWidth(const std::wstring& text) { return getStringBoundingBox(text, 0, 0).width; }
  float stringHeight(const std::wstring& text) { return getStringBoundingBox(text, 0, 0).height; }
  // How far the pen moves for the text (includes trailing spaces).
  float getAdvance(const std::wstring& text);

 protected:
  // The FTGL font to measure with (always there once loaded) and the one to
  // draw with (made on first use on a thread with a GL context).
  FTFont* metricsFont() const { return metrics_.get(); }
  FTFont* renderFont();
  // Runs draw() with the drawing transform FTGL expects (its y runs up),
  // with blending on, at (x, y).
  void withTextTransform(float x, float y, const std::function<void()>& draw);
  // An FTGL box (y up, face units) as a drawing rectangle for text at (x, y).
  ofRectangle toDrawing(const FTBBox& box, float x, float y) const;
  // The face's whole pixel size is scaled by this to the exact size.
  float sizeScale() const { return scale_; }

 private:
  void applySize(FTFont* font);

  std::string path_;
  float size_ = 0;
  int dpi_ = 72;
  float scale_ = 1;
  // Both fonts read the file's shared bytes, which outlive them (ofFontFile.h).
  std::shared_ptr<const ofFontFileBytes> fileBytes_;
  std::unique_ptr<FTFont> metrics_;
  std::unique_ptr<FTFont> render_;
  bool renderFailed_ = false;
};
