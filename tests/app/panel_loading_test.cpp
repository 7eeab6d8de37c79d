// The percentage loading screen: complete after set-up, its text and where
// the text goes.

#include "app/panels/LoadingScreen.h"
#include "menu_test_support.h"
#include "ofxFTGLFont.h"

#include <memory>
#include <vector>

namespace {

// Records what is drawn with it.
struct RecordingFont : ofxFTGLFont {
  struct Text {
    std::wstring text;
    float x, y;
  };
  std::vector<Text> drawn;
  // Keeps the text and position exactly as passed, then calls the real font, so a test can read
  // the request back while drawing goes on as usual.
  void drawString(const std::wstring& text, float x, float y) override {
    drawn.push_back({text, x, y});
    ofxFTGLFont::drawString(text, x, y);
  }
};

TEST(LoadingScreenTest, SetupReturnsWithTheSceneLoaded) {
  LoadingScreen screen;
  // A non-zero value here gives the later check for 0 its meaning: setup has to reset the offset.
  screen.textOffsetY = 12;
  screen.setup("games_data/loader/layers.xml", "GUI/label.ttf");
  EXPECT_TRUE(screen.scene.isLoaded());
  ASSERT_NE(screen.layer, nullptr);
  EXPECT_EQ(screen.layer->getName(), "video_load");
  EXPECT_FALSE(screen.layer->getObjects().empty());
  EXPECT_EQ(screen.textOffsetY, 0);
  screen.draw(50);  // nothing to see headless, but nothing breaks
}

TEST(LoadingScreenTest, DrawsThePercentageCentredWithTheSetupFont) {
  LoadingScreen screen;
  screen.setup("games_data/loader/layers.xml", "GUI/label.ttf");
  ASSERT_TRUE(screen.font && screen.font->isLoaded());
  EXPECT_FLOAT_EQ(screen.font->getSize(), 24);
  auto font = std::make_unique<RecordingFont>();
  ASSERT_TRUE(font->loadFont("GUI/label.ttf", 24, true, false, false, 0, 72));
  // The move below hands the font to the screen, so the plain pointer is taken first; it stays
  // valid while the screen keeps this font.
  RecordingFont* recorder = font.get();
  screen.font = std::move(font);
  screen.draw(100);
  ASSERT_EQ(recorder->drawn.size(), 1u);
  EXPECT_EQ(recorder->drawn[0].text, L"100%");
  // Half the box is taken off the middle point (960, 540) before the shifts: a box 60 wide would
  // put x at 960 - 30 + 7 = 937.
  ofRectangle box = recorder->getStringBoundingBox(std::wstring(L"100%"), 0, 0);
  EXPECT_GT(box.width, 30);
  EXPECT_FLOAT_EQ(recorder->drawn[0].x, 960 - box.width / 2 + 7);
  EXPECT_FLOAT_EQ(recorder->drawn[0].y, 540 - box.height / 2 + 12 + 5);
}

// A screen that draws only what changed redraws the percentage screen only
// where its number turns: the old text's box and the new one's.
TEST(LoadingScreenTest, ChangesOnlyWhereItsNumberTurns) {
  LoadingScreen screen;
  screen.setup("games_data/loader/layers.xml", "GUI/label.ttf");
  ASSERT_TRUE(screen.font && screen.font->isLoaded());
  std::vector<ofRectangle> parts;
  // False means there is no earlier drawing to compare with; true with an empty list means nothing
  // needs redrawing.
  EXPECT_FALSE(screen.changedParts(45, parts)) << "nothing drawn yet";
  screen.draw(45);
  ASSERT_TRUE(screen.changedParts(45, parts));
  EXPECT_TRUE(parts.empty()) << "the same number";
  // The number drawn last is still 45 here, so the single rectangle has to cover both texts, the
  // old one to wipe and the new one to fit.
  ASSERT_TRUE(screen.changedParts(100, parts));
  ASSERT_EQ(parts.size(), 1u);
  const ofRectangle& part = parts[0];
  for (const wchar_t* text : {L"45%", L"100%"}) {
    const ofRectangle box = screen.font->getStringBoundingBox(std::wstring(text), 0, 0);
    const ofVec2f at = screen.textPosition(box);
    EXPECT_LE(part.x, at.x + box.x);
    EXPECT_LE(part.y, at.y + box.y);
    EXPECT_GE(part.getRight(), at.x + box.getRight());
    EXPECT_GE(part.getBottom(), at.y + box.getBottom());
  }
  EXPECT_LT(part.width * part.height, 300 * 100) << "the text's place, not the screen";
  screen.draw(100);
  // The list still holds the rectangle of the call before, so an empty result also shows that
  // changedParts clears it.
  ASSERT_TRUE(screen.changedParts(100, parts));
  EXPECT_TRUE(parts.empty());
}

TEST(LoadingScreenTest, MissingSceneDoesNotHangTheSetup) {
  LoadingScreen screen;
  screen.setup("games_data/no_such_loader/layers.xml", "GUI/no_such_font.ttf");
  // A missing scene still counts as loaded, only without a layer, and draw has to cope with that
  // null layer.
  EXPECT_TRUE(screen.scene.isLoaded());
  EXPECT_EQ(screen.layer, nullptr);
  screen.draw(100);
}

TEST(LoadingScreenTest, PercentTextInItsPlainForm) {
  struct Case {
    float percent;
    const char* text;
  };
  for (Case c : {Case{100, "100%"}, Case{45, "45%"}, Case{45.5f, "45.5%"}, Case{0, "0%"}, Case{99.25f, "99.25%"}}) {
    EXPECT_EQ(LoadingScreen::percentText(c.percent), c.text);
  }
}

TEST(LoadingScreenTest, TextIsCentredOnTheLayoutMiddleShiftedRightAndDown) {
  LoadingScreen screen;
  // The box's own y of -18 plays no part, only its size does: x is 917 and y is 547, or 577 with
  // an offset of 30.
  ofRectangle box(0, -18, 100, 20);
  EXPECT_EQ(screen.textPosition(box), ofVec2f(960 - 50 + 7, 540 - 10 + 12 + 5));
  screen.textOffsetY = 30;
  EXPECT_EQ(screen.textPosition(box), ofVec2f(917, 577));
}

}  // namespace
