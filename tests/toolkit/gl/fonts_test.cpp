// Text drawn where the fonts say it is: FTGL texture fonts, the wrapping
// layout font and the FreeType font, with Latin and Cyrillic text, read back
// from a real GL context.

#include "gl_test_support.h"

#include "ofFontFile.h"
#include "ofImage.h"
#include "ofTrueTypeFont.h"
#include "ofxFTGLFont.h"
#include "ofxFTGLSimpleLayout.h"
#include "tests/support/LogRecorder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// The smallest rectangle holding every pixel with alpha above `threshold`.
ofRectangle inkBox(const ofPixels& px, int threshold = 40) {
  int minX = px.getWidth(), minY = px.getHeight(), maxX = -1, maxY = -1;
  for (int y = 0; y < px.getHeight(); ++y) {
    for (int x = 0; x < px.getWidth(); ++x) {
      if (px.getColor(x, y).a > threshold) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  if (maxX < 0) return ofRectangle();
  return ofRectangle(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

// The ink lies inside the box, and reaches each of its edges within `slack`
// pixels (anti-aliased edges fade below the threshold).
::testing::AssertionResult inkMatchesBox(const ofRectangle& ink, const ofRectangle& box, float slack = 2) {
  if (ink.width <= 0) return ::testing::AssertionFailure() << "nothing was drawn";
  auto within = [slack](float a, float b) { return std::abs(a - b) <= slack; };
  if (within(ink.getLeft(), box.getLeft()) && within(ink.getRight(), box.getRight()) &&
      within(ink.getTop(), box.getTop()) && within(ink.getBottom(), box.getBottom())) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "ink " << ink << " but box " << box;
}

class FontTest : public GLTest {};

struct TextCase {
  const char* name;
  std::wstring text;
};

class FTGLTextTest : public GLTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(FTGLTextTest, DrawnWhereTheBoundingBoxSays) {
  ofxFTGLFont font;
  ASSERT_TRUE(font.loadFont(kSans, 24, true, false, false, 0, 72));
  const std::wstring text = GetParam().text;
  const ofRectangle box = font.getStringBoundingBox(text, 20, 50);
  ofPixels px = ofRenderToPixels(400, 100, [&] {
    ofSetColor(255);
    font.drawString(text, 20, 50);
  });
  EXPECT_TRUE(inkMatchesBox(inkBox(px), box)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Texts, FTGLTextTest,
                         ::testing::Values(TextCase{"latin", L"Hello, world"}, TextCase{"cyrillic", L"Успешность ЁжЩ"},
                                           TextCase{"descenders", L"gypq Дру"}, TextCase{"digits", L"0123456789"}));

TEST_F(FontTest, FTGLBaselineSitsAtY) {
  ofxFTGLFont font;
  ASSERT_TRUE(font.loadFont(kSans, 30));
  const ofRectangle box = font.getStringBoundingBox(L"HЕН", 0, 60);
  EXPECT_NEAR(box.getBottom(), 60, 0.5);  // capitals sit on the baseline
  EXPECT_LT(box.getTop(), 60 - 15);
  ofPixels px = ofRenderToPixels(200, 80, [&] {
    ofSetColor(255);
    font.drawString(L"HЕН", 0, 60);
  });
  EXPECT_NEAR(inkBox(px).getBottom(), 60, 1);
}

TEST_F(FontTest, FTGLUtf8AndWideAgree) {
  ofxFTGLFont font;
  ASSERT_TRUE(font.loadFont(kSans, 18));
  EXPECT_EQ(font.getStringBoundingBox(std::string("Ёлка"), 3, 4),
            font.getStringBoundingBox(std::wstring(L"Ёлка"), 3, 4));
}

TEST_F(FontTest, FTGLSizesScaleAndKeepQuarterPoints) {
  ofxFTGLFont font;
  ASSERT_TRUE(font.loadFont(kSans, 1, false, false, false, 0, 72));
  font.setSize(18);
  const float w18 = font.stringWidth(std::wstring(L"Шахматы и шашки"));
  font.setSize(36);
  const float w36 = font.stringWidth(std::wstring(L"Шахматы и шашки"));
  EXPECT_NEAR(w36 / w18, 2.0, 0.05);
  font.setSize(13);
  const float w13 = font.stringWidth(std::wstring(L"Launcher"));
  font.setSize(13.5f);
  const float w135 = font.stringWidth(std::wstring(L"Launcher"));
  font.setSize(14);
  const float w14 = font.stringWidth(std::wstring(L"Launcher"));
  EXPECT_LT(w13, w135);
  EXPECT_LT(w135, w14);
  EXPECT_GT(font.getLineHeight(), 14);
}

TEST_F(FontTest, FTGLMeasuresWithoutAContext) {
  ofxFTGLFont font;
  ASSERT_TRUE(font.loadFont(kSerif, 20));
  const ofRectangle here = font.getStringBoundingBox(L"Привет", 0, 0);
  ofRectangle there;
  // GL contexts are per thread: a fresh thread has none (null mode).
  std::thread worker([&] {
    ofxFTGLFont other;
    ASSERT_TRUE(other.loadFont(kSerif, 20));
    there = other.getStringBoundingBox(L"Привет", 0, 0);
    other.drawString(L"Привет", 0, 0);  // a safe no-op there
  });
  worker.join();
  EXPECT_EQ(here, there);
  EXPECT_GT(here.width, 40);
}

TEST_F(FontTest, FTGLMissingFileFailsSafely) {
  ofxFTGLFont font;
  EXPECT_FALSE(font.loadFont("/nonexistent/font.ttf", 12));
  EXPECT_FALSE(font.isLoaded());
  font.drawString(L"x", 0, 0);
  EXPECT_EQ(font.getStringBoundingBox(L"x", 5, 6), ofRectangle(5, 6, 0, 0));
}

TEST_F(FontTest, LayoutWrapsAtTheLineLength) {
  ofxFTGLSimpleLayout layout;
  ASSERT_TRUE(layout.loadFont(kSans, 16, true, false, false, 0, 72));
  layout.setLineLength(200);
  layout.setAlignment(FTGL_ALIGN_LEFT);
  const std::wstring text = L"Робот идёт по клеткам карты и собирает звёзды, пока не дойдёт до финиша.";
  const ofRectangle oneLine = ofxFTGLFont().getStringBoundingBox(text, 0, 0);  // unloaded: empty
  EXPECT_EQ(oneLine.width, 0);
  const ofRectangle box = layout.getStringBoundingBox(text, 10, 30);
  EXPECT_LE(box.width, 200.5f);
  EXPECT_GT(box.height, 3 * layout.getLineHeight());
  ofPixels px = ofRenderToPixels(240, 200, [&] {
    ofSetColor(255);
    layout.drawString(text, 10, 30);
  });
  EXPECT_TRUE(inkMatchesBox(inkBox(px), box));
}

TEST_F(FontTest, LayoutAlignsRight) {
  ofxFTGLSimpleLayout layout;
  ASSERT_TRUE(layout.loadFont(kSans, 16));
  layout.setLineLength(300);
  layout.setAlignment(FTGL_ALIGN_RIGHT);
  ofPixels px = ofRenderToPixels(320, 60, [&] {
    ofSetColor(255);
    layout.drawString(std::wstring(L"вправо"), 0, 30);
  });
  const ofRectangle ink = inkBox(px);
  EXPECT_NEAR(ink.getRight(), 300, 3);
  EXPECT_GT(ink.getLeft(), 150);
}

TEST_F(FontTest, TrueTypeTextDrawnWhereTheBoundingBoxSays) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.load(kSans, 20, true, false, false, 0.3f));
  for (const std::string text : {"Microbes 42", "Время: 12 сек", "Ёж\nвторая строка"}) {
    const ofRectangle box = font.getStringBoundingBox(text, 15, 40);
    ofPixels px = ofRenderToPixels(360, 140, [&] {
      ofSetColor(255);
      font.drawString(text, 15, 40);
    });
    EXPECT_TRUE(inkMatchesBox(inkBox(px, 10), box, 1)) << text;
  }
}

// Share of the text's box that is inked: letters leave most of it empty,
// glyphs drawn as filled quads cover all of it.
float inkedShare(const ofPixels& px, const ofRectangle& box) {
  int inked = 0, total = 0;
  for (int y = int(box.getTop()); y < int(box.getBottom()); ++y) {
    for (int x = int(box.getLeft()); x < int(box.getRight()); ++x) {
      ++total;
      if (px.getColor(x, y).a > 128) ++inked;
    }
  }
  return total ? float(inked) / total : 0.f;
}

TEST_F(FontTest, EveryGlyphIsALetterNotABoxWhateverTheBlending) {
  ofTrueTypeFont trueType;
  ASSERT_TRUE(trueType.load(kSans, 28, true));
  ofxFTGLFont ftgl;
  ASSERT_TRUE(ftgl.loadFont(kSans, 28));
  // A picture drawn first leaves its texture state behind, as on any screen.
  ofImage picture;
  picture.allocate(16, 16, OF_IMAGE_COLOR_ALPHA);
  for (bool blending : {true, false}) {
    for (int which = 0; which < 2; ++which) {
      const std::string text = "Microbes";
      const ofRectangle box =
          which == 0 ? trueType.getStringBoundingBox(text, 10, 50) : ftgl.getStringBoundingBox(text, 10, 50);
      ofPixels px = ofRenderToPixels(360, 100, [&] {
        if (blending)
          ofEnableAlphaBlending();
        else
          ofDisableAlphaBlending();
        ofSetColor(255);
        picture.draw(300, 0);
        if (which == 0)
          trueType.drawString(text, 10, 50);
        else
          ftgl.drawString(text, 10, 50);
      });
      // The last letter alone, to catch glyphs after the first drawn as boxes.
      ofRectangle tail(box.getRight() - box.width / 8, box.y, box.width / 8, box.height);
      EXPECT_LT(inkedShare(px, box), 0.6f) << (which ? "FTGL" : "TrueType") << " blending " << blending;
      EXPECT_LT(inkedShare(px, tail), 0.75f) << (which ? "FTGL" : "TrueType") << " blending " << blending;
      EXPECT_GT(inkedShare(px, box), 0.05f) << (which ? "FTGL" : "TrueType") << " blending " << blending;
    }
  }
}

// A clock that counts: its text gains a glyph the font has not drawn yet
// behind ones it has. The new glyph must show as a letter the first time
// (a screen that redraws only what changed keeps that first picture).
TEST_F(FontTest, AGlyphNewToTheFontBehindDrawnOnesIsALetterAtOnce) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.load(kSans, 40, true));
  ofRenderToPixels(200, 80, [&] { font.drawString("00", 10, 60); });
  const std::string text = "0:47";
  const ofRectangle box = font.getStringBoundingBox(text, 10, 60);
  ofPixels px = ofRenderToPixels(200, 80, [&] {
    ofSetColor(255);
    font.drawString(text, 10, 60);
  });
  const ofRectangle tail(box.getRight() - box.width / 4, box.y, box.width / 4, box.height);
  EXPECT_LT(inkedShare(px, tail), 0.75f);
  EXPECT_GT(inkedShare(px, tail), 0.05f);
}

TEST_F(FontTest, TrueTypeMetrics) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.load(kSans, 64, true));
  // 64 points at 96 dpi: about 85 pixels per em.
  EXPECT_NEAR(font.getLineHeight(), 99, 3);
  const ofRectangle h = font.getStringBoundingBox("H", 0, 0);
  EXPECT_NEAR(h.getBottom(), 0, 0.5);
  EXPECT_NEAR(h.height, 62, 3);  // DejaVu's capital height is 0.729 em
  EXPECT_GT(font.stringWidth("ШШ"), font.stringWidth("Ш"));
  const ofRectangle twoLines = font.getStringBoundingBox("H\nH", 0, 0);
  EXPECT_NEAR(twoLines.height, h.height + font.getLineHeight(), 1);
  EXPECT_EQ(font.getStringBoundingBox("   ", 7, 8).height, 0);
  EXPECT_GT(font.getStringBoundingBox("   ", 7, 8).width, 0);
}

TEST_F(FontTest, TrueTypeTextTakesTheColour) {
  ofTrueTypeFont font;
  ASSERT_TRUE(font.load(kSans, 40, false));  // hard edges: exact colours
  ofPixels px = ofRenderToPixels(100, 80, [&] {
    ofSetColor(0, 200, 0);
    font.drawString("I", 10, 60);
  });
  const ofRectangle ink = inkBox(px);
  ASSERT_GT(ink.width, 0);
  Rgba centre = at(px, static_cast<int>(ink.getCenter().x), static_cast<int>(ink.getCenter().y));
  EXPECT_EQ(centre, (Rgba{0, 200, 0, 255}));
  // Blending was off before the text and is off again after it.
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(FontTest, BitmapStringIsUprightInFrameBuffers) {
  ofPixels px = ofRenderToPixels(60, 30, [] {
    ofSetColor(255);
    ofDrawBitmapString("T", 10, 20);
  });
  const ofRectangle ink = inkBox(px, 100);
  ASSERT_GT(ink.width, 2);
  EXPECT_LE(ink.getBottom(), 20.5f);
  // A "T": the top row of its ink is wide, the bottom row narrow.
  auto rowWidth = [&](int y) {
    int n = 0;
    for (int x = 0; x < px.getWidth(); ++x) n += px.getColor(x, y).a > 100;
    return n;
  };
  EXPECT_GT(rowWidth(static_cast<int>(ink.getTop())), rowWidth(static_cast<int>(ink.getBottom()) - 1));
}

}  // namespace

namespace {

// How many maps of the process name `path` (/proc/self/maps).
int mapsOf(const std::string& path) {
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);) count += line.find(path) != std::string::npos;
  return count;
}

}  // namespace

// Fonts of one file share its bytes, read once, instead of each face
// mapping the whole file (a screen of thirty texts held thirty maps of it).
// The bytes go with the last font; a file changed on disk is read afresh,
// and a font keeps drawing what it was made from.
TEST_F(FontTest, FontsOfOneFileShareItsBytesAndMapNothing) {
  const std::string copy = std::filesystem::temp_directory_path() / ("tesmira-font-" + std::to_string(getpid()) + ".ttf");
  std::filesystem::copy_file(kSans, copy, std::filesystem::copy_options::overwrite_existing);
  {
    std::vector<std::unique_ptr<ofxFTGLFont>> ftgl;
    std::vector<std::unique_ptr<ofTrueTypeFont>> trueType;
    for (int size : {12, 18, 24, 30, 36}) {
      ftgl.push_back(std::make_unique<ofxFTGLFont>());
      ASSERT_TRUE(ftgl.back()->loadFont(copy, float(size)));
      trueType.push_back(std::make_unique<ofTrueTypeFont>());
      ASSERT_TRUE(trueType.back()->load(copy, size));
    }
    // Drawing makes the FTGL fonts' drawing faces too.
    ofRenderToPixels(200, 60, [&] {
      for (auto& font : ftgl) font->drawString("Ab", 10, 40);
      for (auto& font : trueType) font->drawString("Ab", 10, 40);
    });
    EXPECT_EQ(mapsOf(copy), 0);
    const std::shared_ptr<const ofFontFileBytes> held = ofReadFontFile(copy);
    ASSERT_TRUE(held);
    EXPECT_EQ(held, ofReadFontFile(copy)) << "one read while fonts hold it";
    EXPECT_EQ(held.use_count(), 1 + 5 + 5) << "this one and the ten fonts'";

    // Rewritten on disk (another size): read again; the fonts made before
    // keep theirs and still draw letters.
    {
      std::ofstream grown(copy, std::ios::app | std::ios::binary);
      grown << std::string(64, '\0');
    }
    const std::shared_ptr<const ofFontFileBytes> reread = ofReadFontFile(copy);
    ASSERT_TRUE(reread);
    EXPECT_NE(reread, held);
    EXPECT_EQ(reread->size(), held->size() + 64);
    ofPixels px = ofRenderToPixels(200, 60, [&] {
      ofSetColor(255);
      ftgl[2]->drawString("Ab", 10, 40);
    });
    EXPECT_GT(inkBox(px).width, 10);
  }
  // Every font gone: nothing holds the bytes any more.
  const std::weak_ptr<const ofFontFileBytes> last = ofReadFontFile(copy);
  EXPECT_TRUE(last.expired());
  // A file far larger than any font is not read in.
  std::filesystem::resize_file(copy, kOfFontFileMaxBytes + 1);
  EXPECT_FALSE(ofReadFontFile(copy));
  std::filesystem::remove(copy);
  EXPECT_FALSE(ofReadFontFile(copy));
  ofxFTGLFont missing;
  LogRecorder log;
  EXPECT_FALSE(missing.loadFont(copy, 12));
  EXPECT_EQ(log.count("cannot load font"), 1);
}
