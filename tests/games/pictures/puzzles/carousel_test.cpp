// The image carousel on a folder of thumbnails made for each test: the order
// by modification time, snapping, the arrows and their limits, tap against
// flick, the selection lock, removal and the remove buttons, the titles.

#include <gtest/gtest.h>

#include <map>

#include "PuzzlesFixture.h"
#include "games/pictures/puzzles/RemoveButton.h"
#include "games/pictures/puzzles/Tile.h"
#include "ofTextConversions.h"

namespace puzzles_test {
namespace {


class CarouselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    scene = std::make_unique<ofxInteractive>();
    scene->load("Puzzles/game.xml");
    ASSERT_TRUE(test_support::loadFully(*scene, [&] { scene->update(); }));
  }
  void TearDown() override { c().clearTiles(); }
  CarouselManager& c() { return CarouselManager::getInstance(); }
  // Thumbnails named by `names`, written with times one hour apart in the
  // order of `ages` (0 oldest).
  void make(const std::vector<std::wstring>& names, std::vector<int> ages = {}) {
    ofPixels p;
    p.allocate(350, 350, 3);
    p.setColor(ofColor(100, 150, 200));
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string path = folder.path() + "/Puzzles/images_thumbnail/" + wideToUtf8(names[i]);
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      ASSERT_TRUE(ofSaveImage(p, path));
      setTime(path, 1704067200 + 3600 * (ages.empty() ? static_cast<int>(i) : ages[i]));
    }
    c().init(folder.path() + "/Puzzles", scene.get());
    c().setRect(ofRectangle(162, 60, 1594, 405));
    c().setTileLayout(155, 70);
  }
  void make(int n) {
    std::vector<std::wstring> names;
    for (int i = 0; i < n; ++i) names.push_back(L"p" + std::to_wstring(i) + L".png");
    make(names);
  }
  void frame() {
    clock.stepFrame(60);
    c().update();
  }
  bool settle() {
    for (int i = 0; i < 3000 && !c().isAtRest(); ++i) frame();
    return c().isAtRest();
  }
  void showAtRest() {
    c().show(true);
    ASSERT_TRUE(settle());
  }
  // A tap at the centre of the tile with that key.
  ofVec2f centre(int key) { return c().findTile(key)->hitRect.getCenter(); }
  void tapAt(ofVec2f p) {
    c().mousePressed(p.x, p.y, 7);
    c().mouseReleased(p.x, p.y, 7);
  }

  ofManualClock clock;
  TempFolder folder;
  std::unique_ptr<ofxInteractive> scene;
};

TEST_F(CarouselTest, TilesComeOldestFirstAndEqualTimesByName) {
  make({L"c.png", L"a.png", L"b.png", L"d.png"}, {0, 2, 1, 1});
  std::vector<std::wstring> order;
  for (int key = 1; key <= 4; ++key) order.push_back(c().findTile(key)->name);
  EXPECT_EQ(order, (std::vector<std::wstring>{L"c.png", L"b.png", L"d.png", L"a.png"}));
  EXPECT_EQ(c().findTile(1)->getIndex(), 0);
  EXPECT_EQ(c().findTile(4)->getIndex(), 3);
}

TEST_F(CarouselTest, AReleasedRowSettlesOnTheBoundaryTowardTheStart) {
  make(6);
  showAtRest();
  c().scroll = -500;
  c().layoutDirty = true;
  frame();
  EXPECT_EQ(c().snappedScroll, -392);
  EXPECT_EQ(c().firstVisible, 1);
  ASSERT_TRUE(settle());
  EXPECT_NEAR(c().scroll, -392, 0.05);
  EXPECT_NEAR(c().findTile(2)->x, 0, 0.1) << "the second picture at the left edge";
}

TEST_F(CarouselTest, TheArrowsStepUntilTheLastPageAndBack) {
  make(6);
  showAtRest();
  c().scrollNext();
  EXPECT_EQ(c().targetScroll, -413);
  ASSERT_TRUE(settle());
  EXPECT_NEAR(c().scroll, -392, 0.05);
  c().scrollNext();
  ASSERT_TRUE(settle());
  EXPECT_EQ(c().firstVisible, 2);
  c().scrollNext();  // the last page: nothing
  EXPECT_EQ(c().firstVisible, 2);
  EXPECT_FALSE(c().animatingToTarget);
  c().scrollPrevious();
  EXPECT_EQ(c().targetScroll, static_cast<int>(c().scroll + 392));
  ASSERT_TRUE(settle());
  c().scrollPrevious();
  ASSERT_TRUE(settle());
  c().scrollPrevious();  // the first page: nothing
  EXPECT_EQ(c().firstVisible, 0);
  EXPECT_NEAR(c().scroll, 0, 0.05);
}

// The row's glide in (show after init: from twice its range back to the
// start, the tiles following, the titles fading in) passes the same
// positions in the same time at any frame rate: an update takes the steps
// its frame's time holds at the loop's rate of 90 a second. A software
// renderer drawing the moving row in 50 ms frames would otherwise make a
// glide of about a second last five.
TEST_F(CarouselTest, TheRowGlidesInInItsOwnTimeHoweverSlowTheFrames) {
  ofSetFrameRate(90);  // the game's rate; the clock puts the old one back
  // The head's position after each frame until the row is at rest.
  const auto glide = [&](float fps) {
    c().clearTiles();
    make(8);
    c().show(true);
    std::vector<float> heads;
    for (int i = 0; i < 3000 && !c().isAtRest(); ++i) {
      clock.stepFrame(fps);
      c().update();
      heads.push_back(c().findTile(1)->x);
    }
    EXPECT_TRUE(c().isAtRest());
    return heads;
  };
  const std::vector<float> designed = glide(90);
  ASSERT_GT(designed.size(), 100u) << "from -3136 to 0 at a tenth per step, then the settling";
  for (int fps : {45, 30, 20, 9}) {
    SCOPED_TRACE(fps);
    const std::vector<float> seen = glide(static_cast<float>(fps));
    EXPECT_NEAR(seen.size() / static_cast<double>(fps), designed.size() / 90.0, 1.0 / fps);
    EXPECT_NEAR(seen.back(), 0, 0.05);
    if (90 % fps != 0) continue;
    // Whole steps per frame: the positions of every (90 / fps)-th step.
    const size_t per = static_cast<size_t>(90 / fps);
    for (size_t k = 0; k + 1 < seen.size(); ++k) ASSERT_FLOAT_EQ(seen[k], designed[(k + 1) * per - 1]) << k;
  }
}

// After the glide in, a long row's tail still spreads out right of the view
// for a while; the view clips it. The row is at rest once nothing in sight
// moves, and settles out of sight after that without changing what the view
// shows (the tiles in sight may creep by fractions of a pixel, as the last
// hundredths of each tile's easing add up along the row).
TEST_F(CarouselTest, ALongRowIsAtRestOnceNothingInSightMoves) {
  ofSetFrameRate(90);
  make(30);
  c().show(true);
  const auto step = [&] {
    clock.stepFrame(90);
    c().update();
  };
  int steps = 0;
  for (; steps < 3000 && !c().isAtRest(); ++steps) step();
  ASSERT_TRUE(c().isAtRest());
  EXPECT_LT(steps, 150) << "the glide in and the titles' fade; the tail settles some hundred steps later";
  EXPECT_TRUE(c().settlingOutOfSight());
  // What the view shows: each tile whose slot reaches into it, its place and
  // the alpha of its title.
  const auto shown = [&] {
    std::map<int, std::pair<float, float>> seen;
    for (const auto& [key, tile] : c().tiles) {
      const float left = c().originX + tile->x;
      if (left < c().viewRect.getRight() && left + Tile::kStep > c().viewRect.x) seen[key] = {tile->x, tile->titleAlpha};
    }
    return seen;
  };
  const auto atRest = shown();
  ASSERT_GE(atRest.size(), 4u);
  int more = 0;
  for (; more < 3000 && c().settlingOutOfSight(); ++more) {
    step();
    const auto now = shown();
    ASSERT_EQ(now.size(), atRest.size()) << more;
    for (const auto& [key, place] : now) {
      ASSERT_EQ(atRest.count(key), 1u) << key;
      EXPECT_NEAR(place.first, atRest.at(key).first, 0.5) << key;
      EXPECT_NEAR(place.second, atRest.at(key).second, 0.5) << key;
    }
  }
  EXPECT_FALSE(c().settlingOutOfSight());
  EXPECT_TRUE(c().isAtRest());
  EXPECT_GT(more, 50);
}

// A finger holding the row moves it by its own moves, one step per update,
// however long the frame: the row does not run ahead of the finger.
TEST_F(CarouselTest, AHeldRowFollowsTheFingerOneStepPerUpdate) {
  ofSetFrameRate(90);
  make(8);
  showAtRest();
  c().mousePressed(800, 200, 7);
  c().mouseDragged(760, 200, 7);
  const float before = c().scroll;
  clock.stepFrame(9);
  c().update();
  EXPECT_FLOAT_EQ(c().scroll - before, -40 * 0.95f);  // the velocity eases once, then a fifth of it
  c().mouseReleased(760, 200, 7);
}

TEST_F(CarouselTest, FourTilesNeverScroll) {
  make(4);
  showAtRest();
  const float head = c().findTile(1)->x;
  c().scrollNext();
  c().show(false);
  for (int i = 0; i < 100; ++i) frame();
  c().scrollOut();
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(c().firstVisible, 0);
  EXPECT_FLOAT_EQ(c().findTile(1)->x, head);
}

// A tile is selected by a tap made on it: pressed on it and released there,
// the pointer never more than 4 px from its press (a finger held still
// trembles by a pixel or two). A press that slid on, even when its last
// step was small, a flick, and a slide from another tile select nothing
// (the selection stays as it was).
TEST_F(CarouselTest, OnlyATapMadeOnATileSelectsIt) {
  make(6);
  showAtRest();
  const ofVec2f p = centre(2), next = centre(3);
  const struct Case {
    const char* what;
    std::vector<ofVec2f> path;  // press, drags, release
    bool selects;
  } cases[] = {
      {"still", {p, p}, true},
      {"trembling by a pixel", {p, p + ofVec2f(1, 0), p + ofVec2f(0, 1), p + ofVec2f(-1, 0), p + ofVec2f(1, 1)}, true},
      {"30 px, then a last step of 4 px", {p, p - ofVec2f(30, 0), p - ofVec2f(34, 0), p - ofVec2f(34, 0)}, false},
      {"30 px, then a flick of 5 px", {p, p - ofVec2f(30, 0), p - ofVec2f(35, 0), p - ofVec2f(35, 0)}, false},
      {"slid over from the next tile", {next, next - ofVec2f(3, 0), next - ofVec2f(6, 0), p}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c().selectTile(L"p5.png");
    ASSERT_EQ(c().selectedFileName, L"p5.png");
    c().mousePressed(k.path.front().x, k.path.front().y, 7);
    for (std::size_t i = 1; i + 1 < k.path.size(); ++i) c().mouseDragged(k.path[i].x, k.path[i].y, 7);
    c().mouseReleased(k.path.back().x, k.path.back().y, 7);
    EXPECT_EQ(c().selectedFileName, k.selects ? L"p1.png" : L"p5.png");
    ASSERT_TRUE(settle());
    c().show(true);
    ASSERT_TRUE(settle());
  }
}

// The row follows the pointer that pressed it: a second finger's drag and
// release pass it by (no scroll, no tile selected where it lifts), and a
// stroke begun outside the view neither scrolls nor selects.
TEST_F(CarouselTest, TheRowFollowsThePointerThatPressedIt) {
  make(6);
  showAtRest();
  const float head = c().findTile(1)->x;
  const ofVec2f first = centre(1), third = centre(3);
  c().mousePressed(first.x, first.y, 7, 11);
  c().mousePressed(third.x, third.y, 7, 12);
  c().mouseDragged(third.x - 200, third.y, 7, 12);
  c().mouseReleased(third.x - 200, third.y, 7, 12);
  c().mouseReleased(first.x, first.y, 7, 11);
  EXPECT_EQ(c().selectedFileName, L"p0.png");
  ASSERT_TRUE(settle());
  EXPECT_NEAR(c().findTile(1)->x, head, 1) << "the second finger scrolled the row";

  // From below the view, slowly, up onto the third tile.
  c().mousePressed(third.x, 600, 7, 13);
  for (float y = 590; y >= third.y; y -= 3) c().mouseDragged(third.x, y, 7, 13);
  c().mouseReleased(third.x, third.y, 7, 13);
  EXPECT_EQ(c().selectedFileName, L"p0.png") << "the stroke selected where it lifted";
  ASSERT_TRUE(settle());
  EXPECT_NEAR(c().findTile(1)->x, head, 1);
}

TEST_F(CarouselTest, TheFirstSelectionHoldsThroughScrollingUntilTheFirstTap) {
  make(6);
  c().selectFirstTile();
  EXPECT_TRUE(c().isSelectionLocked());
  c().show(false);
  ASSERT_TRUE(settle());
  EXPECT_EQ(c().selectedFileName, L"p0.png");
  c().show(true);
  ASSERT_TRUE(settle());
  tapAt(ofVec2f(170, 120));  // inside the view, left of the first thumbnail
  EXPECT_FALSE(c().isSelectionLocked());
  EXPECT_TRUE(c().selectedFileName.empty());
  tapAt(centre(3));
  EXPECT_EQ(c().selectedFileName, L"p2.png");
  c().setDeleteMode(true);
  tapAt(centre(4));
  EXPECT_FALSE(c().findTile(4)->selected) << "in delete mode taps select nothing";
}

TEST_F(CarouselTest, RemovingTheHeadOrAMiddleTileClosesTheRow) {
  make(6);
  showAtRest();
  c().removeTile(L"p0.png");
  ASSERT_TRUE(settle());
  EXPECT_EQ(c().findTile(1), nullptr);
  EXPECT_EQ(c().findTile(2)->getIndex(), 0) << "the next tile is the head";
  c().removeTile(L"p3.png");
  ASSERT_TRUE(settle());
  EXPECT_EQ(c().findTile(5)->getIndex(), 3);
  EXPECT_NEAR(c().findTile(5)->x, c().findTile(3)->x + 392, 0.1);
  EXPECT_EQ(c().tileCount(), 4);
  c().selectFirstTile();
  EXPECT_TRUE(c().selectedFileName.empty()) << "key 1 is gone";
}

TEST_F(CarouselTest, AnAddedTileFollowsTheLastOnceAndIsDeletableWhateverItsName) {
  make(5);
  const std::string path = folder.path() + "/Puzzles/images_thumbnail/x_quarngames_no_delete.png";
  std::filesystem::copy_file(folder.path() + "/Puzzles/images_thumbnail/p0.png", path);
  c().addTile(utf8ToWide(path));
  c().addTile(utf8ToWide(path));
  EXPECT_EQ(c().tileCount(), 6);
  Tile* added = c().findTile(6);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->getIndex(), 5);
  EXPECT_TRUE(added->removeButton().enabled);
  EXPECT_EQ(added->title, L"x");
}

// The carousel lets go of a tile inside the tile's own "removed" event: the
// tile, still there until the next step, asks nothing more. Tiles cleared
// and made again under the same keys ask once each.
TEST_F(CarouselTest, ARemovedTileIsLetGoInsideItsOwnEventAndNewTilesAskOnce) {
  std::vector<std::wstring> asked;
  ofEventListener l = c().deleteRequested.newListener([&](std::wstring& name) { asked.push_back(name); });
  make(3);
  showAtRest();
  c().removeTile(L"p1.png");
  for (int i = 0; i < 3000 && c().removedKey == 0; ++i) frame();
  ASSERT_EQ(c().removedKey, 2);
  Tile* leaving = c().findTile(2);
  ASSERT_NE(leaving, nullptr);
  EXPECT_TRUE(leaving->removed.empty());
  EXPECT_TRUE(leaving->deleteRequested.empty());
  std::wstring name = leaving->name;
  ofNotifyEvent(leaving->deleteRequested, name);
  EXPECT_TRUE(asked.empty());
  frame();
  EXPECT_EQ(c().findTile(2), nullptr);

  c().clearTiles();
  make(3);
  showAtRest();
  c().setDeleteMode(true);
  for (int key = 1; key <= 3; ++key) {
    RemoveButton& remove = c().findTile(key)->removeButton();
    c().pressRemoveButtons(remove.x + remove.originX, remove.y + remove.originY);
  }
  EXPECT_EQ(asked, (std::vector<std::wstring>{L"p0.png", L"p1.png", L"p2.png"}));
}

TEST(RemoveButtonTest, APressHitsItWithinItsPictureEndsIncluded) {
  auto image = std::make_unique<ofImage>();
  image->allocate(64, 40, OF_IMAGE_COLOR_ALPHA);
  RemoveButton button(std::move(image), 100, 50, 7);
  button.originX = 155;
  button.originY = 605;
  int pressed = 0;
  ofEventListener l = button.pressed.newListener([&](int& key) { pressed += key; });
  struct Case {
    float x, y;
    bool hits;
  };
  const Case cases[] = {{255 + 32, 655 - 20, true}, {255 - 32, 655 + 20, true}, {255 + 32.5f, 655, false},
                        {255, 655 + 20.5f, false}};
  button.pressAt(255, 655);
  EXPECT_EQ(pressed, 0) << "disabled";
  button.enabled = true;
  for (const Case& c : cases) {
    pressed = 0;
    button.pressAt(c.x, c.y);
    EXPECT_EQ(pressed == 7, c.hits) << c.x << "," << c.y;
  }
}

TEST(TileTitleTest, TitlesLoseTheExtensionAndTheMarkerAndLongOnesAreCut) {
  bool undeletable = false;
  EXPECT_EQ(Tile::makeTitle(L"cat.png", &undeletable), L"cat");
  EXPECT_FALSE(undeletable);
  EXPECT_EQ(Tile::makeTitle(L"dog_quarngames_no_delete (2).jpg", &undeletable), L"dog");
  EXPECT_TRUE(undeletable);
  EXPECT_EQ(Tile::makeTitle(L"no extension", &undeletable), L"no extension");
  // 20 characters 700 px wide: 35 px each, 10 too many, 3 more for "...".
  EXPECT_EQ(Tile::shortenTitle(L"abcdefghijklmnopqrst", 700), L"abcdefg...");
  EXPECT_EQ(Tile::shortenTitle(L"short", 300), L"short");
  // A very wide short title cuts to nothing rather than before its start.
  EXPECT_EQ(Tile::shortenTitle(L"ab", 5000), L"...");
}

}  // namespace
}  // namespace puzzles_test
