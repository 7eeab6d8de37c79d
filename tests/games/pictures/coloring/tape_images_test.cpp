// The picture strip on the sample content's strip folder (seven pictures and
// one file that is no picture), headless on the stepped clock: layout and
// labels, files that are no picture passed over, pages turned by swipes and
// springing back, taps reported by name once their animation has played, and
// an empty folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/pictures/coloring/TapeImages.h"
#include "games/pictures/coloring/TapeLayout.h"
#include "ofLoopClock.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "ofTextConversions.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/MixedPictureFolder.h"
#include "tests/support/TempFolder.h"

namespace coloring_test {
namespace {


class TapeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.fixFrameRate(60);
    ofAddListener(tape.pageChanged, this, &TapeFixture::onPage);
    ofAddListener(tape.imageClicked, this, &TapeFixture::onClick);
    tape.setup("games_data/Coloring/paintingImages", false);
    tape.targetScroll = 0;
    settle();
  }
  void TearDown() override {
    ofRemoveListener(tape.pageChanged, this, &TapeFixture::onPage);
    ofRemoveListener(tape.imageClicked, this, &TapeFixture::onClick);
  }
  void onPage(int& page) { pages.push_back(page); }
  void onClick(std::wstring& name) { clicked.push_back(name); }
  void frame() {
    clock.stepFrame(60);
    tape.update();
  }
  void settle() {
    for (int i = 0; i < 600 && tape.moving(); ++i) frame();
  }
  // A finger pressed at x, dragged to x + dx and lifted there.
  void swipe(int x, int dx, int y = 300) {
    tape.mousePressed(x, y);
    tape.mouseDragged(x + dx / 2, y);
    tape.mouseDragged(x + dx, y);
    tape.mouseReleased(x + dx, y);
  }
  // The middle of cell i's slot as drawn now.
  ofVec2f middle(std::size_t i) const {
    const TapeImageCell& c = tape.cells()[i];
    return ofVec2f(c.slot.x + tape.scroll + TapeStrip::kX + c.slot.width / 2,
                   c.slot.y + TapeStrip::kY + c.slot.height / 2);
  }

  ofManualClock clock{1000};
  TapeImages tape;
  std::vector<int> pages;
  std::vector<std::wstring> clicked;
};

TEST_F(TapeFixture, SevenPicturesMakeTwoPagesInPathOrder) {
  ASSERT_EQ(tape.cells().size(), 7u);
  EXPECT_EQ(tape.pageCount, 2);
  EXPECT_EQ(tape.page, 0);
  // The sample strip's files are named by what they show: UTF-8 names in
  // byte order.
  const std::vector<std::wstring> names = {L"Мяч.png",    L"Поезд.png", L"Ракета.png", L"Рыбка.png",
                                           L"Собака.png", L"Утка.png",  L"Цветок.png"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(tape.cells()[i].fileName, names[i]);
  const TapeImageCell& seventh = tape.cells()[6];
  EXPECT_FLOAT_EQ(seventh.slot.x, 1515);
  EXPECT_FLOAT_EQ(seventh.slot.y, 0);
  EXPECT_FLOAT_EQ(seventh.x, 1515 + (455 - 320) / 2.0f);
  const TapeImageCell& first = tape.cells()[0];
  EXPECT_FLOAT_EQ(first.x, (455 - 320) / 2.0f);
  EXPECT_FLOAT_EQ(first.y, (256 - 200) / 2.0f);
  EXPECT_EQ(first.label, L"Мяч.png");
  EXPECT_GT(first.labelY, first.y + 200 + 15);
  EXPECT_FLOAT_EQ(tape.scroll, 0);
}

// Only pictures get a cell, told by their first bytes whatever their names:
// the sample folder's note and every file of a mixed folder that is no
// picture are passed over without a word; a picture that cannot be read is
// passed over with the loader's word on it.
TEST(TapeFiles, OnlyPicturesGetACellAndOtherFilesArePassedOverQuietly) {
  {
    LogRecorder log;
    TapeImages tape;
    tape.setup("games_data/Coloring/paintingImages", false);
    EXPECT_EQ(tape.cells().size(), 7u);
    for (const TapeImageCell& cell : tape.cells()) EXPECT_NE(cell.fileName, L"zz_notes.txt");
    EXPECT_EQ(tape.pageCount, 2);
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
  }
  test_support::MixedPictureFolder folder(40, 30);
  ASSERT_TRUE(folder.written);
  LogRecorder log;
  TapeImages tape;
  tape.setup(folder.path(), false);
  ASSERT_EQ(tape.cells().size(), 3u);
  const std::vector<std::string> pictures = test_support::MixedPictureFolder::pictures();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(tape.cells()[i].fileName, utf8ToWide(pictures[i]));
    EXPECT_FLOAT_EQ(tape.cells()[i].pictureWidth(), 40);
    EXPECT_FLOAT_EQ(tape.cells()[i].slot.x, 505.0f * static_cast<float>(i)) << "no gap is left";
  }
  EXPECT_EQ(tape.pageCount, 1);
  EXPECT_TRUE(folder.quietAboutOthers(log.lines(), true));
}

TEST_F(TapeFixture, SwipesTurnPagesPastOneHundredPixelsAndShortOnesSpringBack) {
  swipe(900, -100);
  EXPECT_EQ(tape.page, 0) << "exactly 100 px does not turn";
  EXPECT_EQ(pages.back(), 0);
  settle();
  EXPECT_FLOAT_EQ(tape.scroll, 0) << "the strip springs back";
  swipe(900, -101);
  EXPECT_EQ(tape.page, 1);
  EXPECT_FLOAT_EQ(tape.targetScroll, -1510);
  settle();
  swipe(900, -300);
  EXPECT_EQ(tape.page, 1) << "clamped at the last page";
  settle();
  EXPECT_FLOAT_EQ(tape.scroll, -1510);
  swipe(900, 101);
  EXPECT_EQ(tape.page, 0);
  EXPECT_EQ(pages, (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(TapeFixture, DragsMoveTheContentWithTheFinger) {
  tape.mousePressed(100, 300);  // outside the strip: not tracked
  tape.mouseDragged(120, 300);
  EXPECT_EQ(tape.pressX, -1);
  tape.mouseDragged(400, 300);  // enters the strip: tracking starts here
  EXPECT_EQ(tape.pressX, 400);
  tape.mouseDragged(350, 300);
  EXPECT_FLOAT_EQ(tape.scroll, -50);
  EXPECT_FLOAT_EQ(tape.targetScroll, -50);
}

TEST_F(TapeFixture, ATapIsReportedOnceItsAnimationHasPlayed) {
  const ofVec2f train = middle(1);
  const int x = static_cast<int>(train.x), y = static_cast<int>(train.y);
  tape.mousePressed(x, y);
  tape.mouseReleased(x, y);
  EXPECT_TRUE(clicked.empty());
  // During the animation hover and further taps are ignored.
  tape.mouseMoved(static_cast<int>(middle(0).x), static_cast<int>(middle(0).y));
  EXPECT_FLOAT_EQ(tape.cells()[0].targetScale, 1);
  tape.mousePressed(static_cast<int>(middle(0).x), static_cast<int>(middle(0).y));
  tape.mouseReleased(static_cast<int>(middle(0).x), static_cast<int>(middle(0).y));
  for (int i = 0; i < 60 && clicked.empty(); ++i) frame();
  ASSERT_EQ(clicked, (std::vector<std::wstring>{L"Поезд.png"}));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(clicked.size(), 1u);
  tape.mouseMoved(static_cast<int>(middle(0).x), static_cast<int>(middle(0).y));
  EXPECT_FLOAT_EQ(tape.cells()[0].targetScale, 0.9f);
  EXPECT_FLOAT_EQ(tape.cells()[1].targetScale, 1.0f);
}

// A picture is tapped by a press on it that lifts there, the pointer never
// more than 4 px from where it went down: a finger held still trembles by a
// pixel or two and taps; a press that slid away and came back, a slide from
// another picture, a drag that entered the strip from outside and a press
// outside the strip tap nothing, wherever they lift.
TEST_F(TapeFixture, OnlyAPressThatStaysOnItsPictureTapsIt) {
  const ofVec2f train = middle(1), ball = middle(0);
  struct Row {
    const char* what;
    std::vector<ofVec2f> path;  // press, drags, release
    bool taps;
  } rows[] = {
      {"still", {train, train}, true},
      {"trembling by a pixel", {train, train + ofVec2f(1, 0), train + ofVec2f(0, 1), train + ofVec2f(1, 1)}, true},
      {"lifted 4 px off", {train, train + ofVec2f(2, 0), train + ofVec2f(4, 0)}, true},
      {"lifted 5 px off", {train, train + ofVec2f(3, 0), train + ofVec2f(5, 0)}, false},
      {"slid away and back", {train, train + ofVec2f(0, 60), train + ofVec2f(0, 1)}, false},
      {"slid over from the next picture", {ball, (ball + train) / 2, train}, false},
      {"entered from below the strip", {ofVec2f(train.x, 1000), ofVec2f(train.x, 900), ofVec2f(train.x, 870), train},
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    clicked.clear();
    const ofVec2f& first = row.path.front();
    tape.mousePressed(static_cast<int>(first.x), static_cast<int>(first.y));
    for (std::size_t i = 1; i + 1 < row.path.size(); ++i) {
      tape.mouseDragged(static_cast<int>(row.path[i].x), static_cast<int>(row.path[i].y));
    }
    const ofVec2f& last = row.path.back();
    tape.mouseReleased(static_cast<int>(last.x), static_cast<int>(last.y));
    for (int i = 0; i < 60 && clicked.empty(); ++i) frame();
    settle();
    EXPECT_EQ(clicked, row.taps ? std::vector<std::wstring>{L"Поезд.png"} : std::vector<std::wstring>{});
    EXPECT_EQ(tape.page, 0);
  }
}

// The strip follows one pointer at a time, the one that pressed it: a
// second finger's press, drags and release pass it by (no page turned by
// the distance between the two, no second picture).
TEST_F(TapeFixture, TwoFingersOnTwoPicturesTapTheFirstOnly) {
  const ofVec2f ball = middle(0), duck = middle(5);
  tape.mousePressed(static_cast<int>(ball.x), static_cast<int>(ball.y), 7);
  tape.mousePressed(static_cast<int>(duck.x), static_cast<int>(duck.y), 8);
  tape.mouseDragged(static_cast<int>(duck.x) - 300, static_cast<int>(duck.y), 8);
  EXPECT_FLOAT_EQ(tape.scroll, 0) << "the second finger moved the strip";
  tape.mouseReleased(static_cast<int>(duck.x) - 300, static_cast<int>(duck.y), 8);
  tape.mouseReleased(static_cast<int>(ball.x), static_cast<int>(ball.y), 7);
  for (int i = 0; i < 60 && clicked.empty(); ++i) frame();
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(clicked, (std::vector<std::wstring>{L"Мяч.png"}));
  EXPECT_EQ(tape.page, 0);
  EXPECT_EQ(pages, (std::vector<int>{0})) << "a page turned by the second finger";
}

TEST(TapeEmpty, AnEmptyFolderHasNoPagesAndItsPageIsMinusOne) {
  TempFolder folder;
  TapeImages tape;
  std::vector<int> pages;
  auto listener = tape.pageChanged.newListener([&](int& page) { pages.push_back(page); });
  tape.setup(folder.path(), true);
  EXPECT_TRUE(tape.cells().empty());
  EXPECT_EQ(tape.pageCount, 0);
  tape.applyPage();
  EXPECT_EQ(tape.page, -1);
  EXPECT_FLOAT_EQ(tape.targetScroll, 1480);
  EXPECT_EQ(pages, (std::vector<int>{-1}));
  tape.setup(folder.path() + "/missing", true);
  EXPECT_TRUE(tape.cells().empty());
}

}  // namespace
}  // namespace coloring_test
