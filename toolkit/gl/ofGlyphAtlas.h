#pragma once
// Glyph pictures packed into a few textures, for the FreeType font.
//
// Glyphs arrive as coverage bitmaps (one byte per pixel) and are kept on the
// CPU; the textures are made the first time a glyph is drawn with a GL
// context, so fonts can be loaded and measured headless or on a worker
// thread and drawn later on the drawing thread.

#include "ofTexture.h"

#include <cstdint>
#include <memory>
#include <vector>

class ofGlyphAtlas {
 public:
  struct Slot {
    int page = -1;     // texture page, -1 before packing
    int x = 0, y = 0;  // where in the page
    int width = 0, height = 0;
  };

  explicit ofGlyphAtlas(int pageSize = 512);

  // Stores a glyph's coverage; returns its handle (index).
  int add(int width, int height, std::vector<unsigned char> coverage);
  // The texture and place of a glyph, packing and uploading it first when
  // needed. Null without a GL context or for an empty glyph.
  const ofTexture* prepare(int handle, Slot& slot);

  void clear();

 private:
  struct Entry {
    int width = 0, height = 0;
    std::vector<unsigned char> coverage;
    Slot slot;
  };
  struct Page {
    ofTexture texture;
    int cursorX = 1, cursorY = 1, rowHeight = 0;
  };
  bool pack(Entry& entry);

  int pageSize_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Page>> pages_;
};
