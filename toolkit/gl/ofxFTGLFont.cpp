#include "ofxFTGLFont.h"

#include "ofDataPath.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "ofTextConversions.h"

#include <FTGL/ftgl.h>

#include <cmath>

namespace {

FTBBox boxOf(FTFont* font, const std::wstring& text) { return font->BBox(text.c_str(), static_cast<int>(text.size())); }

std::wstring widen(const std::string& utf8) { return utf8ToWide(utf8); }

}  // namespace

ofxFTGLFont::ofxFTGLFont() = default;
ofxFTGLFont::~ofxFTGLFont() = default;

void ofxFTGLFont::unload() {
  metrics_.reset();
  render_.reset();
  fileBytes_.reset();
  renderFailed_ = false;
}

bool ofxFTGLFont::loadFont(const std::string& filename, float fontSize, bool /*antialiased*/, bool /*fullCharacterSet*/,
                           bool /*makeContours*/, float /*simplifyAmt*/, int dpi) {
  unload();
  path_ = ofToDataPath(filename);
  dpi_ = dpi > 0 ? dpi : 72;
  size_ = fontSize;
  // Measuring uses a font whose glyphs are made on the CPU only, so it
  // works headless and on loader threads; FTGL lays glyphs out the same way
  // for every font kind, so its boxes match what the drawing font draws.
  std::shared_ptr<const ofFontFileBytes> bytes = ofReadFontFile(path_);
  std::unique_ptr<FTFont> metrics;
  if (bytes) metrics = std::make_unique<FTPixmapFont>(bytes->data(), bytes->size());
  if (!metrics || metrics->Error() != 0) {
    ofLogError("ofxFTGLFont") << "cannot load font \"" << filename << "\"";
    return false;
  }
  fileBytes_ = std::move(bytes);
  metrics->CharMap(ft_encoding_unicode);
  applySize(metrics.get());
  metrics_ = std::move(metrics);
  return true;
}

void ofxFTGLFont::applySize(FTFont* font) {
  // FTGL takes whole pixel sizes (and its resolution argument does not
  // scale the glyphs), so the face gets the next whole size up and the
  // drawing and the measures are scaled down to the exact one.
  float pixels = size_ * dpi_ / 72.0f;
  if (pixels <= 0) pixels = 1;
  const unsigned int face = static_cast<unsigned int>(std::ceil(pixels - 1e-4f));
  scale_ = pixels / static_cast<float>(face);
  if (font != nullptr) font->FaceSize(face, 72);
}

void ofxFTGLFont::setSize(float fontSize) {
  size_ = fontSize;
  applySize(metrics_.get());
  applySize(render_.get());
}

ofRectangle ofxFTGLFont::toDrawing(const FTBBox& box, float x, float y) const {
  // FTGL's y runs up from the baseline; drawing coordinates run down.
  const float left = static_cast<float>(box.Lower().X()) * scale_;
  const float right = static_cast<float>(box.Upper().X()) * scale_;
  const float bottom = static_cast<float>(box.Lower().Y()) * scale_;
  const float top = static_cast<float>(box.Upper().Y()) * scale_;
  return ofRectangle(x + left, y - top, right - left, top - bottom);
}

FTFont* ofxFTGLFont::renderFont() {
  if (render_ || renderFailed_ || !metrics_ || !ofIsGLReady()) return render_.get();
  auto font = std::make_unique<FTBufferFont>(fileBytes_->data(), fileBytes_->size());
  if (font->Error() != 0) {
    renderFailed_ = true;
    ofLogError("ofxFTGLFont") << "cannot make a drawing font from \"" << path_ << "\"";
    return nullptr;
  }
  font->CharMap(ft_encoding_unicode);
  applySize(font.get());
  render_ = std::move(font);
  return render_.get();
}

float ofxFTGLFont::getLineHeight() const { return metrics_ ? metrics_->LineHeight() * scale_ : 0; }
float ofxFTGLFont::getAscender() const { return metrics_ ? metrics_->Ascender() * scale_ : 0; }
float ofxFTGLFont::getDescender() const { return metrics_ ? metrics_->Descender() * scale_ : 0; }
float ofxFTGLFont::getSpaceSize() { return metrics_ ? metrics_->Advance(L" ") * scale_ : 0; }

float ofxFTGLFont::getAdvance(const std::wstring& text) {
  return metrics_ ? metrics_->Advance(text.c_str(), static_cast<int>(text.size())) * scale_ : 0;
}

void ofxFTGLFont::withTextTransform(float x, float y, const std::function<void()>& draw) {
  if (!ofIsGLReady()) return;
  const bool blending = glIsEnabled(GL_BLEND);
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
  // Glyphs are coverage in alpha: without blending they would draw as
  // boxes. A caller's own blending (additive text, say) is kept; the
  // attribute pop restores everything afterwards.
  if (!blending) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glDisable(GL_TEXTURE_RECTANGLE_ARB);
  glPushMatrix();
  glTranslatef(x, y, 0);
  glScalef(scale_, -scale_, 1);
  draw();
  glPopMatrix();
  glPopAttrib();
}

void ofxFTGLFont::drawString(const std::string& text, float x, float y) { drawString(widen(text), x, y); }

void ofxFTGLFont::drawString(const std::wstring& text, float x, float y) {
  FTFont* font = renderFont();
  if (font == nullptr) return;
  withTextTransform(x, y, [&] { font->Render(text.c_str(), static_cast<int>(text.size())); });
}

ofRectangle ofxFTGLFont::getStringBoundingBox(const std::string& text, float x, float y) {
  return getStringBoundingBox(widen(text), x, y);
}

ofRectangle ofxFTGLFont::getStringBoundingBox(const std::wstring& text, float x, float y) {
  if (!metrics_ || text.empty()) return ofRectangle(x, y, 0, 0);
  return toDrawing(boxOf(metrics_.get(), text), x, y);
}
