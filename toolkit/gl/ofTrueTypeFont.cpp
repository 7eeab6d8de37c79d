/*
 * Rasterises glyphs with FreeType on demand and draws or measures text with them. load opens the
 * face and has to succeed first; without a face, drawing does nothing and the measured box is
 * empty. glyph fills the per-character cache and hands bitmaps to the atlas, and layout walks a
 * text through that cache, working out pen positions. Drawing and measuring run the same layout,
 * which keeps a measured box in step with what is drawn.
 */
#include "ofTrueTypeFont.h"

#include "ofDataPath.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofTextConversions.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace {

// One FreeType library for the process; FreeType wants face creation and
// destruction serialised on it.
std::mutex libraryMutex;
// The static pointer has no lock of its own, so callers hold libraryMutex, as load does. After a
// failed start it stays null and the next call tries again.
FT_Library library() {
  static FT_Library lib = nullptr;
  if (lib == nullptr && FT_Init_FreeType(&lib) != 0) lib = nullptr;
  return lib;
}

std::u32string toCodepoints(const std::wstring& text) {
  std::u32string out;
  out.reserve(text.size());
  for (wchar_t c : text) out.push_back(static_cast<char32_t>(c));
  return out;
}

FT_Face asFace(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

ofTrueTypeFont::ofTrueTypeFont() = default;

ofTrueTypeFont::~ofTrueTypeFont() {
  // The face reads from fileBytes_, so it is released here, before the members are destroyed.
  if (face_ != nullptr) {
    std::lock_guard<std::mutex> lock(libraryMutex);
    FT_Done_Face(asFace(face_));
  }
}

bool ofTrueTypeFont::load(const std::string& filename, int fontSize, bool antialiased, bool /*fullCharacterSet*/,
                          bool /*makeContours*/, float /*simplifyAmt*/, int dpi) {
  // Cached glyphs hold handles into the old atlas and sizes from the old face, so both go
  // together. A failed load therefore leaves no font, not the previous one.
  glyphs_.clear();
  atlas_ = std::make_unique<ofGlyphAtlas>();
  std::lock_guard<std::mutex> lock(libraryMutex);
  if (face_ != nullptr) {
    FT_Done_Face(asFace(face_));
    face_ = nullptr;
  }
  fileBytes_.reset();
  FT_Library lib = library();
  if (lib == nullptr) {
    ofLogError("ofTrueTypeFont") << "FreeType cannot start";
    return false;
  }
  const std::string path = ofToDataPath(filename);
  FT_Face face = nullptr;
  std::shared_ptr<const ofFontFileBytes> bytes = ofReadFontFile(path);
  if (!bytes || FT_New_Memory_Face(lib, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &face) != 0) {
    ofLogError("ofTrueTypeFont") << "cannot load font \"" << filename << "\"";
    return false;
  }
  fileBytes_ = std::move(bytes);
  if (dpi <= 0) dpi = 96;
  if (fontSize <= 0) fontSize = 1;
  // The size is in 1/64 point: 64 points at 96 dpi pass 4096 and give 64 x 96 / 72, about 85.3
  // pixels.
  FT_Set_Char_Size(face, fontSize * 64, fontSize * 64, static_cast<FT_UInt>(dpi), static_cast<FT_UInt>(dpi));
  face_ = face;
  size_ = fontSize;
  antialiased_ = antialiased;
  // Metrics come in 1/64 pixel. This replaces a height set with setLineHeight, so that call
  // belongs after load.
  lineHeight_ = face->size->metrics.height / 64.0f;
  ascender_ = face->size->metrics.ascender / 64.0f;
  descender_ = face->size->metrics.descender / 64.0f;
  return true;
}

const ofTrueTypeFont::Glyph& ofTrueTypeFont::glyph(uint32_t codepoint) {
  auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end()) return found->second;
  Glyph g;
  FT_Face face = asFace(face_);
  // A character the font lacks gets index 0, the font's missing-glyph shape.
  g.index = FT_Get_Char_Index(face, codepoint);
  FT_Int32 flags = FT_LOAD_RENDER | (antialiased_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
  if (FT_Load_Glyph(face, g.index, flags) == 0) {
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) {
      FT_Render_Glyph(slot, antialiased_ ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO);
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = slot->advance.x / 64.0f;
    // A blank such as the space has no bitmap: its atlasHandle stays -1, while its advance still
    // moves the pen.
    if (g.width > 0 && g.height > 0) {
      std::vector<unsigned char> coverage(static_cast<size_t>(g.width) * g.height);
      for (int row = 0; row < g.height; ++row) {
        const unsigned char* src = bitmap.buffer + row * bitmap.pitch;
        for (int col = 0; col < g.width; ++col) {
          unsigned char value;
          if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            // Eight pixels to a byte, leftmost in the high bit: column 10 is in byte 1 under mask
            // 0x20.
            value = (src[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
          } else {
            value = src[col];
          }
          coverage[static_cast<size_t>(row) * g.width + col] = value;
        }
      }
      g.atlasHandle = atlas_->add(g.width, g.height, std::move(coverage));
    }
  }
  // A glyph that failed to load is cached too, with no size or advance, and is not tried again
  // until the next load. Map entries do not move when others are added, which layout relies on for
  // its previous pointer.
  return glyphs_.emplace(codepoint, g).first->second;
}

float ofTrueTypeFont::kerning(const Glyph& left, const Glyph& right) const {
  FT_Face face = asFace(face_);
  if (!FT_HAS_KERNING(face)) return 0;
  FT_Vector delta;
  if (FT_Get_Kerning(face, left.index, right.index, FT_KERNING_DEFAULT, &delta) != 0) return 0;
  return delta.x / 64.0f;
}

template <class Visit>
void ofTrueTypeFont::layout(const std::u32string& text, float x, float y, Visit visit) {
  float penX = x, baseline = y;
  const Glyph* previous = nullptr;
  for (char32_t c : text) {
    if (c == U'\n') {
      penX = x;
      baseline += lineHeight_;
      previous = nullptr;
      continue;
    }
    const Glyph& g = glyph(static_cast<uint32_t>(c));
    if (previous != nullptr) penX += kerning(*previous, g);
    visit(g, penX, baseline);
    // Letter spacing scales the advance but not the kerning: advance 10, spacing 1.5 and kerning
    // -1 put the next glyph 14 pixels on.
    penX += g.advance * letterSpacing_;
    previous = &g;
  }
}

void ofTrueTypeFont::drawString(const std::string& text, float x, float y) { drawString(utf8ToWide(text), x, y); }

void ofTrueTypeFont::drawString(const std::wstring& text, float x, float y) {
  if (face_ == nullptr || !ofIsGLReady()) return;
  // If blending is already on, the caller's blend function is used as it is; otherwise the
  // function is saved, replaced and restored at the end.
  const bool blendWasOn = glIsEnabled(GL_BLEND);
  GLint srcRgb = 0, dstRgb = 0, srcAlpha = 0, dstAlpha = 0;
  if (!blendWasOn) {
    glGetIntegerv(GL_BLEND_SRC_RGB, &srcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &dstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &srcAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &dstAlpha);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  const std::u32string codepoints = toCodepoints(text);
  // Glyphs new to the atlas are uploaded first: an upload binds the page
  // and leaves no texture bound, so the glyphs drawn after it would show as
  // blocks.
  layout(codepoints, x, y, [&](const Glyph& g, float, float) {
    ofGlyphAtlas::Slot slot;
    atlas_->prepare(g.atlasHandle, slot);
  });
  const ofTexture* bound = nullptr;
  layout(codepoints, x, y, [&](const Glyph& g, float penX, float baseline) {
    ofGlyphAtlas::Slot slot;
    const ofTexture* page = atlas_->prepare(g.atlasHandle, slot);
    // A glyph without a page draws nothing, yet layout still advances past it.
    if (page == nullptr) return;
    if (page != bound) {
      if (bound) bound->unbind();
      page->bind();
      bound = page;
    }
    float s0, t0, s1, t1;
    page->getCoordFromPoint(static_cast<float>(slot.x), static_cast<float>(slot.y), s0, t0);
    page->getCoordFromPoint(static_cast<float>(slot.x + slot.width), static_cast<float>(slot.y + slot.height), s1, t1);
    // y runs down while g.top counts up from the baseline: baseline 200 and top 40 start the quad
    // at y = 160.
    const float left = penX + g.left, top = baseline - g.top;
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(left, top);
    glTexCoord2f(s1, t0);
    glVertex2f(left + g.width, top);
    glTexCoord2f(s1, t1);
    glVertex2f(left + g.width, top + g.height);
    glTexCoord2f(s0, t1);
    glVertex2f(left, top + g.height);
    glEnd();
  });
  if (bound) bound->unbind();
  if (!blendWasOn) {
    // The RGB and alpha factors may have differed, so they are put back separately.
    glBlendFuncSeparate(srcRgb, dstRgb, srcAlpha, dstAlpha);
    glDisable(GL_BLEND);
  }
}

ofRectangle ofTrueTypeFont::getStringBoundingBox(const std::string& text, float x, float y) {
  return getStringBoundingBox(utf8ToWide(text), x, y);
}

ofRectangle ofTrueTypeFont::getStringBoundingBox(const std::wstring& text, float x, float y) {
  if (face_ == nullptr) return ofRectangle(x, y, 0, 0);
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  float advanceEnd = x;
  bool ink = false;
  layout(toCodepoints(text), x, y, [&](const Glyph& g, float penX, float baseline) {
    advanceEnd = std::max(advanceEnd, penX + g.advance * letterSpacing_);
    if (g.width <= 0 || g.height <= 0) return;
    ink = true;
    minX = std::min(minX, penX + g.left);
    maxX = std::max(maxX, penX + g.left + g.width);
    minY = std::min(minY, baseline - g.top);
    maxY = std::max(maxY, baseline - g.top + g.height);
  });
  if (!ink) return ofRectangle(x, y, advanceEnd - x, 0);
  return ofRectangle(minX, minY, maxX - minX, maxY - minY);
}

// This is the ink width, so trailing spaces do not count: "a " measures like "a". Text of spaces
// alone gives its advance.
float ofTrueTypeFont::stringWidth(const std::string& text) { return getStringBoundingBox(text, 0, 0).width; }

float ofTrueTypeFont::stringHeight(const std::string& text) { return getStringBoundingBox(text, 0, 0).height; }
