// A press belongs to the screen it pressed: the free mode's button acts on
// its press, and a finger or the mouse still down when the picture strip
// has come in acts on the strip neither by its moves (no scroll) nor by its
// release (no picture chosen); the next tap on a picture chooses it. On the
// strip a picture is chosen by a tap made on it: a finger held on it for
// three seconds, trembling by a pixel, chooses it on its lift; a stroke
// begun below the strip chooses nothing where it lifts.

#include <string>

#include "games/pictures/coloring/ColoringGame.h"
#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "tests/support/ChildTaps.h"
#include "tests/support/GameScreenFixture.h"
#include "tests/support/HeldPointer.h"

namespace coloring_test {
namespace {

using test_support::HeldPointer;

class ColoringHeldInput : public test_support::GameScreenFixture<ColoringGame> {
 protected:
  ColoringHeldInput() : GameScreenFixture(60, 5000) {}
  void SetUp() override {
    start(11);
    openScreen([](ColoringGame& g) { g.windowResized(1920, 1080); });
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
  }
  bool untilRest(const std::string& state) {
    return until([&] { return game->reportedRest() == state; });
  }
  // Into the strip, at rest.
  void toTheStrip() {
    ASSERT_TRUE(untilRest("menu"));
    tap(centre(game->gameScene()->getObject("buttons", "btn_free")));
    ASSERT_TRUE(untilRest("choosing"));
  }
  HeldPointer pointer(HeldPointer::Kind kind) {
    return HeldPointer{kind, tracker, [this]() -> InteractiveEffect& { return *game; }};
  }
  // A point on the strip's first picture as it lies now.
  ofVec2f onFirstPicture() {
    TapeImages& tape = game->play().tape();
    for (float y = 200; y < 1000; y += 10) {
      for (float x = 40; x < 1880; x += 10) {
        if (!tape.cells().empty() && tape.isOnImage(tape.cells()[0], x, y)) return {x, y};
      }
    }
    return {-1, -1};
  }
};

TEST_F(ColoringHeldInput, APressOnFreeHeldTillTheStripStandsChoosesNoPicture) {
  for (HeldPointer::Kind kind : {HeldPointer::Kind::Finger, HeldPointer::Kind::Mouse}) {
    HeldPointer held = pointer(kind);
    SCOPED_TRACE(held.name());
    ASSERT_TRUE(until([&] { return game->reportedRest() == "menu"; }));
    held.press(centre(game->gameScene()->getObject("buttons", "btn_free")));
    frame();
    ASSERT_TRUE(until([&] { return game->play().state() == ColoringState::Choosing && game->play().atRest(); }));
    const int page = game->play().tape().page;
    const float scroll = game->play().tape().scroll;
    const ofVec2f picture = onFirstPicture();
    ASSERT_GE(picture.x, 0) << "no picture on the strip";
    held.move(picture + ofVec2f(0, 5));
    frame();
    held.move(picture);
    frame();
    EXPECT_EQ(game->play().tape().scroll, scroll) << "the strip follows a pointer pressed on the menu";
    held.lift(picture);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(game->play().state(), ColoringState::Choosing) << "a picture chosen by the press on free";
    EXPECT_EQ(game->play().tape().page, page);
    // The next tap chooses.
    ASSERT_TRUE(until([&] { return game->play().atRest(); }));
    tap(onFirstPicture());
    EXPECT_TRUE(until([&] { return game->play().state() == ColoringState::Painting; })) << "the next tap";
    EXPECT_TRUE(game->handlesExit());
    ASSERT_TRUE(until([&] { return game->play().state() == ColoringState::Choosing; }));
    EXPECT_TRUE(game->handlesExit());
  }
}

TEST_F(ColoringHeldInput, AFingerHeldTremblingOnAPictureChoosesItOnItsLift) {
  for (HeldPointer::Kind kind : {HeldPointer::Kind::Finger, HeldPointer::Kind::Mouse}) {
    HeldPointer held = pointer(kind);
    SCOPED_TRACE(held.name());
    ASSERT_NO_FATAL_FAILURE(toTheStrip());
    const ofVec2f picture = onFirstPicture();
    held.press(picture);
    test_support::holdTrembling(picture, rate, [&] { frame(); }, [&](ofVec2f p) { held.move(p); });
    held.lift(picture + ofVec2f(1, 0));
    EXPECT_TRUE(until([&] { return game->play().state() == ColoringState::Painting; })) << "the held picture";
    ASSERT_TRUE(game->handlesExit());  // free painting: back to the strip
    ASSERT_TRUE(untilRest("choosing"));
    ASSERT_TRUE(game->handlesExit());  // and to the menu
  }
}

TEST_F(ColoringHeldInput, AStrokeBegunBelowTheStripChoosesNoPictureWhereItLifts) {
  for (HeldPointer::Kind kind : {HeldPointer::Kind::Finger, HeldPointer::Kind::Mouse}) {
    HeldPointer held = pointer(kind);
    SCOPED_TRACE(held.name());
    ASSERT_NO_FATAL_FAILURE(toTheStrip());
    const ofVec2f picture = onFirstPicture();
    held.press(ofVec2f(picture.x, 1000));
    frame();
    for (float y = 990; y >= picture.y; y -= 30) {
      held.move(ofVec2f(picture.x, y));
      frame();
    }
    held.move(picture);
    frame();
    held.lift(picture);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(game->play().state(), ColoringState::Choosing) << "the stroke chose the picture it lifted on";
    ASSERT_TRUE(untilRest("choosing"));
    ASSERT_TRUE(game->handlesExit());
  }
}

}  // namespace
}  // namespace coloring_test
