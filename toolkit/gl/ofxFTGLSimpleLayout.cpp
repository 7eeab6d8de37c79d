/*
 * Draws and measures text through an FTGL simple layout with a line length, alignment and line
 * spacing. The setters only store values; each draw or measurement passes them to the one shared
 * layout_ through configure and then sets the font it needs.
 */
#include "ofxFTGLSimpleLayout.h"

#include "ofGLContext.h"
#include "ofTextConversions.h"

#include <FTGL/ftgl.h>

ofxFTGLSimpleLayout::ofxFTGLSimpleLayout() : layout_(std::make_unique<FTSimpleLayout>()) {}
ofxFTGLSimpleLayout::~ofxFTGLSimpleLayout() = default;

void ofxFTGLSimpleLayout::setLineLength(float length) { lineLength_ = length; }
void ofxFTGLSimpleLayout::setAlignment(ofxFTGLTextAlignment alignment) { alignment_ = alignment; }
void ofxFTGLSimpleLayout::setLineSpacing(float spacing) { lineSpacing_ = spacing; }

void ofxFTGLSimpleLayout::configure(FTSimpleLayout& layout) const {
  // FTGL lays out in the face's own size, which sizeScale() maps to ours.
  layout.SetLineLength(lineLength_ / sizeScale());
  layout.SetAlignment(static_cast<FTGL::TextAlignment>(alignment_));
  layout.SetLineSpacing(lineSpacing_);
}

void ofxFTGLSimpleLayout::drawString(const std::string& text, float x, float y) { drawString(utf8ToWide(text), x, y); }

void ofxFTGLSimpleLayout::drawString(const std::wstring& text, float x, float y) {
  FTFont* font = renderFont();
  if (font == nullptr) return;
  configure(*layout_);
  // Measuring leaves the metrics font in layout_, so the drawing font must be set before each
  // Render.
  layout_->SetFont(font);
  withTextTransform(x, y, [&] { layout_->Render(text.c_str(), static_cast<int>(text.size())); });
}

ofRectangle ofxFTGLSimpleLayout::getStringBoundingBox(const std::string& text, float x, float y) {
  return getStringBoundingBox(utf8ToWide(text), x, y);
}

ofRectangle ofxFTGLSimpleLayout::getStringBoundingBox(const std::wstring& text, float x, float y) {
  FTFont* font = metricsFont();
  if (font == nullptr || text.empty()) return ofRectangle(x, y, 0, 0);
  configure(*layout_);
  layout_->SetFont(font);
  return toDrawing(layout_->BBox(text.c_str(), static_cast<int>(text.size())), x, y);
}
