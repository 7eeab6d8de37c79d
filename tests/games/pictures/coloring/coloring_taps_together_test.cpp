// Two taps on one screen of the colouring game, made together (two fingers
// 30 ms apart) or the second while the first is taking the screen away: the
// first choice acts and the other starts nothing, then or later. Rows: two
// difficulties, a difficulty or a picture of the strip with the options
// panel's close button in either order, and the results button pressed
// twice. Headless, on the stepped clock and the sample content.

#include <string>
#include <vector>

#include "ofEvents.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"

namespace coloring_test {
namespace {

// The controls of the game's own screens that decide where it goes.
enum class Control { Easy, Normal, Hard, Free, Close, Picture };

const char* nameOf(Control c) {
  switch (c) {
    case Control::Easy:
      return "easy";
    case Control::Normal:
      return "normal";
    case Control::Hard:
      return "hard";
    case Control::Free:
      return "free";
    case Control::Close:
      return "close";
    case Control::Picture:
      return "a picture of the strip";
  }
  return "";
}

class ColoringTapsTogether : public ColoringFixture {
 protected:
  // The application's part: "exit" asks the game, which takes it or lets the
  // application close it.
  void SetUp() override {
    ColoringFixture::SetUp();
    application = ofEvents().messageEvent.newListener([this](ofMessage& m) {
      if (m.message == "exit" && play && !play->handlesExit()) closed = true;
    });
  }
  // A new game at its menu, at rest.
  void restart() {
    play.reset();
    scene.reset();
    closed = false;
    SetUp();
    ASSERT_TRUE(until([&] { return play->state() == ColoringState::Menu && play->atRest(); }));
  }
  ofVec2f where(Control c) {
    switch (c) {
      case Control::Easy:
        return centreOf("buttons", "btn_easy");
      case Control::Normal:
        return centreOf("buttons", "btn_normal");
      case Control::Hard:
        return centreOf("buttons", "btn_hard");
      case Control::Free:
        return centreOf("buttons", "btn_free");
      case Control::Close:
        return centreOf(*play->options().getButtonsLayer()->getObject("btn_close"));
      case Control::Picture:
        return ofVec2f(460, 282);  // the strip's first picture
    }
    return {};
  }
  // A finger (its own id) on a control, lifted in frame liftFrame.
  struct Finger {
    int id;
    ofVec2f at;
    int liftFrame;
  };
  void down(const Finger& f) {
    play->press(static_cast<int>(f.at.x), static_cast<int>(f.at.y), true, f.id);
  }
  void up(const Finger& f) { play->release(static_cast<int>(f.at.x), static_cast<int>(f.at.y), f.id); }
  // The first finger down, the second `apartFrames` later; each lifted five
  // frames (80 ms) after it went down.
  void tapTogether(Control first, Control second, int apartFrames) {
    std::vector<Finger> fingers = {{2001, where(first), 5}, {2002, where(second), apartFrames + 5}};
    down(fingers[0]);
    for (int f = 1; f <= apartFrames + 5; ++f) {
      frame();
      if (f == apartFrames) down(fingers[1]);
      for (const Finger& finger : fingers) {
        if (finger.liftFrame == f) up(finger);
      }
    }
  }

  ofEventListener application;
  bool closed = false;  // the application closes the game
};

// What the first control led to, once the game has come to rest and three
// more seconds have passed (nothing acts later).
void expectActed(Control first, const ColoringCore& play, bool closed) {
  switch (first) {
    case Control::Easy:
    case Control::Normal:
    case Control::Hard: {
      const int level = first == Control::Easy ? 0 : first == Control::Normal ? 1 : 2;
      EXPECT_EQ(play.state(), ColoringState::Painting);
      EXPECT_EQ(static_cast<int>(play.mode()), level);
      ASSERT_NE(play.currentPicture(), nullptr) << "painting without a picture";
      EXPECT_EQ(play.currentPicture()->level, level);
      EXPECT_FALSE(play.resultsShown()) << "the series ended by itself";
      EXPECT_FALSE(closed);
      break;
    }
    case Control::Free:
      EXPECT_EQ(play.state(), ColoringState::Choosing);
      EXPECT_EQ(play.mode(), ColoringMode::Free);
      EXPECT_FALSE(play.paintingActive());
      EXPECT_FALSE(closed);
      break;
    case Control::Picture:
      EXPECT_EQ(play.state(), ColoringState::Painting);
      EXPECT_EQ(play.mode(), ColoringMode::Free);
      ASSERT_NE(play.currentPicture(), nullptr) << "the close button left the picture";
      EXPECT_FALSE(closed);
      break;
    case Control::Close:
      // From the menu the game closes; from the strip it goes back to the menu.
      EXPECT_TRUE(closed || play.state() == ColoringState::Menu);
      EXPECT_EQ(play.currentPicture(), nullptr);
      break;
  }
}

TEST_F(ColoringTapsTogether, TheFirstChoiceOfAScreenActsAndTheOtherStartsNothing) {
  const struct Row {
    Control first, second;
    int apartFrames;  // at 60 frames a second
    const char* what;
  } rows[] = {
      {Control::Easy, Control::Free, 2, "30 ms apart"},
      {Control::Free, Control::Easy, 2, "30 ms apart"},
      {Control::Hard, Control::Normal, 2, "30 ms apart"},
      {Control::Easy, Control::Close, 2, "30 ms apart"},
      {Control::Close, Control::Easy, 2, "30 ms apart"},
      {Control::Free, Control::Close, 2, "30 ms apart"},
      {Control::Close, Control::Free, 2, "30 ms apart"},
      // The second while the curtain closes over the first's screen.
      {Control::Easy, Control::Close, 18, "300 ms apart"},
      {Control::Free, Control::Close, 18, "300 ms apart"},
      {Control::Picture, Control::Close, 32, "530 ms apart"},
      {Control::Close, Control::Picture, 2, "30 ms apart"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(nameOf(row.first)) + " then " + nameOf(row.second) + ", " + row.what);
    ASSERT_NO_FATAL_FAILURE(restart());
    if (row.first == Control::Picture || row.second == Control::Picture) {
      choose(ColoringMode::Free);
      ASSERT_EQ(play->state(), ColoringState::Choosing);
    }
    tapTogether(row.first, row.second, row.apartFrames);
    ASSERT_TRUE(until([&] { return closed || play->atRest(); }));
    if (!closed) frames(180);
    expectActed(row.first, *play, closed);
  }
}

// The results button pressed twice (two fingers, or the mouse twice) shows
// the results once: a series painted without a mistake scores 100 %.
TEST_F(ColoringTapsTogether, TheResultsButtonPressedTwiceCountsTheSeriesOnce) {
  choose(ColoringMode::Normal);
  float expected = 0;
  for (int i = 1; i <= 7; ++i) {
    expected += static_cast<float>(paintable().size()) / static_cast<float>(regions().size());
    paintAll();
    ASSERT_TRUE(untilOffered(i == 7 ? "btn_progress" : "btn_next")) << "picture " << i;
    if (i < 7) {
      tapButton("buttons", "btn_next");
      ASSERT_TRUE(until([&] { return play->ready(); })) << i;
    }
  }
  const ofVec2f results = centreOf("buttons", "btn_progress");
  tap(results);
  frames(2);
  tap(results);
  ASSERT_TRUE(until([&] { return play->resultsShown() && play->atRest() && !play->paintingActive(); }));
  frames(120);
  EXPECT_NEAR(play->success(), expected / 7, 1e-4) << "the results counted twice";
  EXPECT_EQ(count(play->soundsPlayed(), "win"), 1);
}

// The results' timer (the success text moving down 500 ms after they open)
// does not outlive the results: leaving them at once for the menu and
// starting a new series, the new pictures move nothing down.
TEST_F(ColoringTapsTogether, TheResultsTimerEndsWithTheResults) {
  choose(ColoringMode::Easy);
  paintWith(paintOf(*paintable()[0]), paintable()[0]);
  ASSERT_TRUE(play->handlesExit());  // the results, over the picture
  ASSERT_TRUE(play->resultsShown());
  ASSERT_TRUE(play->handlesExit());  // and at once back to the menu
  ASSERT_TRUE(until([&] { return play->state() == ColoringState::Menu && play->atRest(); }));
  tapButton("buttons", "btn_easy");
  for (int i = 0; i < 240 && !play->player().isPlaying("moveProgressDown"); ++i) frame();
  EXPECT_FALSE(play->player().isPlaying("moveProgressDown")) << "the old results' timer fired in the new series";
}

}  // namespace
}  // namespace coloring_test
