// The chess chooser's card tape drawn clipped to a box, as a step drawn in
// part draws it, against the tape drawn whole: inside the box both show the
// same pixels. The boxes reach just over the edges of a card (standing and
// pulsed larger by a click) and of its caption, where a draw that leaves
// out what lies outside the box could leave out too much.

#include "LessonTestSupport.h"
#include "lessons/menu/LearnMenu.h"
#include "ofGLHeaders.h"
#include "ofOffscreenContext.h"
#include "ofPixels.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kTapeWidth = 1920, kTapeHeight = 1080;

// Whole pixels, rows from the top (the frame buffer's rows run with y).
struct PixelBox {
  int x0, y0, x1, y1;  // x1, y1 past the last
};

bool lit(const ofColor& c) { return c.r > 0 || c.g > 0 || c.b > 0; }

class TapeClip : public lesson_test::SceneFixture {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    SceneFixture::SetUp();
    if (HasFatalFailure()) return;
    chooser = std::make_unique<lessons::LearnMenu>();
    chooser->cards = {};
    perFrame = [this] {
      chooser->update();
      scene->update();
    };
    chooser->setup(scene.get());
    chooser->showBackButton();
    ASSERT_TRUE(until([this] { return chooser->waitsForACard(); }));
  }

  // The tape drawn alone; clipped to the box when one is given.
  ofPixels drawTape(const PixelBox* clip) {
    return ofRenderToPixels(kTapeWidth, kTapeHeight, [&] {
      if (clip != nullptr) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(clip->x0, clip->y0, clip->x1 - clip->x0, clip->y1 - clip->y0);
      }
      chooser->tape.draw();
      glDisable(GL_SCISSOR_TEST);
    });
  }

  // The lit pixels' bounds within the search box (x1 < x0: none).
  static PixelBox litBounds(const ofPixels& px, const PixelBox& search) {
    PixelBox found{search.x1, search.y1, search.x0, search.y0};
    for (int y = std::max(search.y0, 0); y < std::min(search.y1, kTapeHeight); ++y) {
      for (int x = std::max(search.x0, 0); x < std::min(search.x1, kTapeWidth); ++x) {
        if (!lit(px.getColor(x, y))) continue;
        found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, x + 1), std::max(found.y1, y + 1)};
      }
    }
    return found;
  }

  // Pixels inside the box that differ between the two pictures, and those
  // lit in the whole one.
  static std::pair<int, int> compare(const ofPixels& whole, const ofPixels& clipped, const PixelBox& box) {
    int differing = 0, litInWhole = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) {
        const ofColor a = whole.getColor(x, y), b = clipped.getColor(x, y);
        differing += a != b;
        litInWhole += lit(a);
      }
    }
    return {differing, litInWhole};
  }

  std::unique_ptr<lessons::LearnMenu> chooser;
};

TEST_F(TapeClip, ACardOrCaptionReachingIntoTheClipBoxIsDrawnThere) {
  lessons::LearnMenuTapes& tape = chooser->tape;
  ASSERT_FALSE(tape.cards.empty());
  ASSERT_FALSE(tape.captions[0].empty()) << "the first card has a caption";
  const ofRectangle card = tape.drawnRect(0);
  const int left = static_cast<int>(card.x), top = static_cast<int>(card.y);
  const int right = static_cast<int>(card.getRight()), bottom = static_cast<int>(card.getBottom());
  const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;

  const ofPixels whole = drawTape(nullptr);
  ASSERT_TRUE(whole.isAllocated());
  // The caption, found in the picture: what is lit below the card, within
  // its column and above the next row of cards.
  const PixelBox text = litBounds(whole, {left - 40, bottom + 2, right + 40, bottom + 80});
  ASSERT_LT(text.x0, text.x1) << "the caption is drawn below the card";
  const int textMiddleX = (text.x0 + text.x1) / 2;

  struct Case {
    const char* what;
    float pulse;
    PixelBox clip;
  };
  // Each box holds a few pixels of the card or caption at its edge, and
  // reaches well outside it.
  const Case cases[] = {
      {"over the card's left edge", 1, {left - 30, middleY - 20, left + 6, middleY + 20}},
      {"over the card's right edge", 1, {right - 6, middleY - 20, right + 30, middleY + 20}},
      {"over the card's top edge", 1, {middleX - 20, top - 30, middleX + 20, top + 5}},
      // A click pulse scales the card about its middle past its place.
      {"beside the card, inside its pulse", 1.2f, {left - 16, middleY - 20, left - 6, middleY + 20}},
      {"over the caption's top", 1, {textMiddleX - 60, text.y0 - 30, textMiddleX + 60, text.y0 + 4}},
      {"over the caption's right end", 1, {text.x1 - 5, text.y0 - 4, text.x1 + 40, text.y1 + 4}},
  };
  for (const Case& c : cases) {
    tape.cards[0]->jumpScale(c.pulse);
    const ofPixels reference = c.pulse == 1 ? whole : drawTape(nullptr);
    const ofPixels clipped = drawTape(&c.clip);
    const auto [differing, litInWhole] = compare(reference, clipped, c.clip);
    EXPECT_GT(litInWhole, 0) << c.what << ": the box holds some of it";
    EXPECT_EQ(differing, 0) << c.what;
  }
  tape.cards[0]->jumpScale(1);
}

}  // namespace
