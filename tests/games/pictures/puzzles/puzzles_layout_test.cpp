// The sample layout of the picture puzzles as a child sees it: every
// control of the menu, the game and the add-image screen lies whole on the
// 1920 x 1080 screen and clear of the carousel's row, the board and the crop
// window; the carousel's selection frame shows whole inside the row's clip
// on both screens.

#include <algorithm>
#include <string>
#include <vector>

#include "PuzzlesFixture.h"
#include "games/pictures/puzzles/PuzzleStore.h"
#include "ofImage.h"

namespace puzzles_test {
namespace {

const ofRectangle kScreen(0, 0, 1920, 1080);

ofRectangle rectOf(const ofxInteractiveObject& o) {
  return ofRectangle(o.getPosition().x, o.getPosition().y, o.getSize().x, o.getSize().y);
}

bool wholeIn(const ofRectangle& outer, const ofRectangle& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.getRight() <= outer.getRight() &&
         inner.getBottom() <= outer.getBottom();
}

std::string describe(const ofRectangle& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

// The part of the selection frame picture that is not transparent, in the
// picture's pixels.
ofRectangle visibleFramePart() {
  ofPixels frame;
  if (!ofLoadImage(frame, CarouselManager::kFrameFile) || frame.getNumChannels() != 4) {
    return ofRectangle(0, 0, static_cast<float>(frame.getWidth()), static_cast<float>(frame.getHeight()));
  }
  int left = frame.getWidth(), top = frame.getHeight(), right = -1, bottom = -1;
  for (int y = 0; y < frame.getHeight(); ++y) {
    for (int x = 0; x < frame.getWidth(); ++x) {
      if (frame.getColor(x, y).a == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return ofRectangle(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                     static_cast<float>(bottom - top + 1));
}

class PuzzlesLayoutTest : public PuzzlesFixture {
 protected:
  // The controls of a layer: every object but its full-screen pictures.
  std::vector<ofxInteractiveObject*> controls(const std::string& layer) {
    std::vector<ofxInteractiveObject*> found;
    for (ofxInteractiveObject* o : scene->getLayer(layer)->getObjects()) {
      if (o->getType() == RESOURCE_SOUND) continue;
      const ofRectangle r = rectOf(*o);
      if (r.width >= 1920 && r.height >= 1080) continue;
      found.push_back(o);
    }
    return found;
  }
  // Every control whole on the screen and clear of each area; no two
  // buttons overlap.
  void expectClear(const std::string& layer, const std::vector<ofRectangle>& areas,
                   const std::vector<std::string>& above = {}) {
    const std::vector<ofxInteractiveObject*> all = controls(layer);
    ASSERT_FALSE(all.empty());
    for (ofxInteractiveObject* o : all) {
      const ofRectangle r = rectOf(*o);
      EXPECT_TRUE(wholeIn(kScreen, r)) << layer << ": " << o->getName() << " " << describe(r);
      if (std::find(above.begin(), above.end(), o->getName()) != above.end()) continue;
      for (const ofRectangle& area : areas) {
        EXPECT_FALSE(r.intersects(area)) << layer << ": " << o->getName() << " " << describe(r) << " covers "
                                         << describe(area);
      }
      for (ofxInteractiveObject* other : all) {
        if (other == o || o->getType() != RESOURCE_OPACITY_BUTTON || other->getType() != RESOURCE_OPACITY_BUTTON) {
          continue;
        }
        EXPECT_FALSE(r.intersects(rectOf(*other))) << layer << ": " << o->getName() << " on " << other->getName();
      }
    }
  }
  // The selected tile's frame, where it is drawn, lies inside the row's clip.
  void expectFrameWhole(const std::string& where) {
    const ofRectangle view = carousel().viewRect;
    const ofRectangle ring = visibleFramePart();
    int framed = 0;
    for (int key = 1; key <= carousel().tileCount(); ++key) {
      const Tile* tile = carousel().findTile(key);
      if (tile == nullptr || tile->getIndex() > 3) continue;
      // The frame's corner lies 22 px left of and 21 px above the thumbnail.
      const ofRectangle drawn(tile->hitRect.x - 22 + ring.x, tile->hitRect.y - 21 + ring.y, ring.width, ring.height);
      EXPECT_TRUE(wholeIn(view, drawn)) << where << ": the frame of tile " << key << " " << describe(drawn)
                                        << " is clipped by " << describe(view);
      ++framed;
    }
    EXPECT_EQ(framed, 4) << where;
  }
};

TEST_F(PuzzlesLayoutTest, TheMenuShowsItsControlsWholeAndTheSelectionFrameUnclipped) {
  ASSERT_TRUE(settle());
  expectClear("main_menu", {carousel().viewRect});
  expectFrameWhole("menu");
  // Each level's highlight lies behind its label, and the four apart.
  const char* const levels[] = {"very_easy", "easy", "medium", "hard"};
  for (int i = 0; i < 4; ++i) {
    const ofRectangle selector = rectOf(*object("main_menu", std::string("level_selector_") + levels[i]));
    EXPECT_TRUE(wholeIn(selector, rectOf(*object("main_menu", std::string("level_label_") + levels[i])))) << i;
    if (i > 0) {
      EXPECT_FALSE(selector.intersects(rectOf(*object("main_menu", std::string("level_selector_") + levels[i - 1]))));
    }
  }
}

TEST_F(PuzzlesLayoutTest, TheGameKeepsItsButtonsBesideTheBoard) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const ofRectangle board(426, 6, 1068, 1068);
  for (const char* name : {"button_hint", "button_exit_puzzle"}) {
    const ofRectangle r = rectOf(*object("game", name));
    EXPECT_TRUE(wholeIn(kScreen, r)) << name;
    EXPECT_FALSE(r.intersects(board)) << name << " " << describe(r);
  }
  for (const char* name : {"rays_win", "like_logo"}) EXPECT_TRUE(wholeIn(kScreen, rectOf(*object("game", name))));
}

TEST_F(PuzzlesLayoutTest, TheAddScreenKeepsItsButtonsOffTheCropWindowAndTheRow) {
  ASSERT_TRUE(settle());
  tapButton("main_menu", "button_add_image");
  ASSERT_TRUE(until([&] { return game->screen() == PuzzlesScreen::AddImage && game->atRest(); }));
  // The confirmation lies over everything while it is open: its two
  // answers only have to be whole and apart.
  expectClear("add", {store::kPreviewBox, carousel().viewRect}, {"no_del", "yes_del"});
  expectFrameWhole("add image");
  const ofRectangle no = rectOf(*object("add", "no_del")), yes = rectOf(*object("add", "yes_del"));
  EXPECT_FALSE(no.intersects(yes));
}

}  // namespace
}  // namespace puzzles_test
