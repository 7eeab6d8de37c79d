#pragma once
// An FTGL font that wraps text to a line length and aligns it.
//
//   ofxFTGLSimpleLayout description;
//   description.loadFont("Robby/font/HelveticaNeueCyr-Medium.otf", 16, true, false, false, 0, 72);
//   description.setLineLength(1140);
//   description.setAlignment(FTGL_ALIGN_LEFT);
//   ofRectangle box = description.getStringBoundingBox(text, 0, 0);  // all lines
//   description.drawString(text, 630, 170);   // first baseline at y = 170
//
// Lines break at spaces (and at "\n") so that none is longer than the line
// length; following lines go down by the line height times the line spacing.

#include "ofxFTGLFont.h"

#include <memory>

enum ofxFTGLTextAlignment { FTGL_ALIGN_LEFT = 0, FTGL_ALIGN_CENTER = 1, FTGL_ALIGN_RIGHT = 2, FTGL_ALIGN_JUSTIFY = 3 };

class FTSimpleLayout;

class ofxFTGLSimpleLayout : public ofxFTGLFont {
 public:
  ofxFTGLSimpleLayout();
  ~ofxFTGLSimpleLayout() override;

  void setLineLength(float length);
  float getLineLength() const { return lineLength_; }
  void setAlignment(ofxFTGLTextAlignment alignment);
  ofxFTGLTextAlignment getAlignment() const { return alignment_; }
  void setLineSpacing(float spacing);
  float getLineSpacing() const { return lineSpacing_; }

  void drawString(const std::string& text, float x, float y) override;
  void drawString(const std::wstring& text, float x, float y) override;
  ofRectangle getStringBoundingBox(const std::string& text, float x, float y) override;
  ofRectangle getStringBoundingBox(const std::wstring& text, float x, float y) override;

 private:
  void configure(FTSimpleLayout& layout) const;

  float lineLength_ = 100;
  ofxFTGLTextAlignment alignment_ = FTGL_ALIGN_LEFT;
  float lineSpacing_ = 1;
  std::unique_ptr<FTSimpleLayout> layout_;
};
