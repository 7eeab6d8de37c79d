/*
 * Keeps glyph coverage in CPU memory and uploads a glyph the first time prepare asks for it with a
 * GL context. The handle from add is an index; prepare checks it, has pack place the bitmap if its
 * slot has no page yet, and returns that page's texture. Pages fill row by row, and only the
 * newest is tried before another is made.
 */
#include "ofGlyphAtlas.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"

ofGlyphAtlas::ofGlyphAtlas(int pageSize) : pageSize_(pageSize) {}

int ofGlyphAtlas::add(int width, int height, std::vector<unsigned char> coverage) {
  Entry entry;
  entry.width = width;
  entry.height = height;
  entry.coverage = std::move(coverage);
  entries_.push_back(std::move(entry));
  return static_cast<int>(entries_.size() - 1);
}

// Ends all handles and texture pointers given out so far; the next add returns 0 again.
void ofGlyphAtlas::clear() {
  entries_.clear();
  pages_.clear();
}

bool ofGlyphAtlas::pack(Entry& entry) {
  // A glyph larger than a page gets a page of its own size.
  const int w = entry.width, h = entry.height;
  // Not a pure test: it starts a new row when the glyph is too wide for the rest of this one. A 20
  // x 30 glyph at (1, 1) moves cursorX to 22, and the next row starts at y 32, which leaves one
  // free texel between neighbours.
  auto fits = [&](Page& page) {
    const int size = static_cast<int>(page.texture.getWidth());
    if (page.cursorX + w + 1 > size) {
      page.cursorX = 1;
      page.cursorY += page.rowHeight + 1;
      page.rowHeight = 0;
    }
    return page.cursorY + h + 1 <= static_cast<int>(page.texture.getHeight()) && page.cursorX + w + 1 <= size;
  };
  Page* target = pages_.empty() ? nullptr : pages_.back().get();
  if (target == nullptr || !fits(*target)) {
    auto page = std::make_unique<Page>();
    // The + 2 below is a one-texel border on both sides: with pages of 512, a glyph 510 wide fits
    // and one of 511 gets a page of 1024.
    int size = pageSize_;
    while (size < w + 2 || size < h + 2) size *= 2;
    page->texture.allocate(size, size, GL_LUMINANCE_ALPHA, false);
    if (!page->texture.isAllocated()) return false;
    // Start from fully transparent so filtering at glyph edges reads nothing.
    std::vector<unsigned char> blank(static_cast<size_t>(size) * size * 2, 0);
    page->texture.loadData(blank.data(), size, size, GL_LUMINANCE_ALPHA);
    pages_.push_back(std::move(page));
    target = pages_.back().get();
    if (!fits(*target)) return false;
  }
  std::vector<unsigned char> la(static_cast<size_t>(w) * h * 2);
  for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
    la[i * 2] = 255;                    // white, tinted by the colour
    la[i * 2 + 1] = entry.coverage[i];  // coverage as alpha
  }
  target->texture.loadSubData(la.data(), target->cursorX, target->cursorY, w, h, GL_LUMINANCE_ALPHA);
  entry.slot.page = static_cast<int>(pages_.size() - 1);
  entry.slot.x = target->cursorX;
  entry.slot.y = target->cursorY;
  entry.slot.width = w;
  entry.slot.height = h;
  target->cursorX += w + 1;
  if (h > target->rowHeight) target->rowHeight = h;
  return true;
}

const ofTexture* ofGlyphAtlas::prepare(int handle, Slot& slot) {
  if (handle < 0 || handle >= static_cast<int>(entries_.size())) return nullptr;
  Entry& entry = entries_[handle];
  if (entry.width <= 0 || entry.height <= 0 || !ofIsGLReady()) return nullptr;
  // A failed pack leaves the page at -1, so a later call tries again.
  if (entry.slot.page < 0 && !pack(entry)) return nullptr;
  slot = entry.slot;
  return &pages_[entry.slot.page]->texture;
}
