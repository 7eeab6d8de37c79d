// The colouring game played headless: the menu, a picture painted to the
// end, a series to its results, the easy-mode hint, leaving by "exit" in each
// screen, and the cases the game guards.

#include "tests/games/pictures/coloring/ColoringFixture.h"
#include "tests/support/LogRecorder.h"

namespace coloring_test {
namespace {


TEST_F(ColoringFixture, APressBeforeTheIntroEndsReachesOnlyThePanel) {
  ASSERT_FALSE(play->introDone());
  tapButton("buttons", "btn_easy");
  EXPECT_FALSE(play->player().isPlaying("buttonClick"));
  EXPECT_FALSE(play->player().isPlaying("showMoveFromOptions"));
  ASSERT_TRUE(until([&] { return play->atRest(); }));
  EXPECT_EQ(play->state(), ColoringState::Menu);
  EXPECT_EQ(count(play->soundsPlayed(), "background"), 1);
}

TEST_F(ColoringFixture, FreeWinsOverHardWhereBothAreHit) {
  ASSERT_TRUE(until([&] { return play->atRest(); }));
  // The free button moved over the hard one: a press on both chooses free.
  ofxInteractiveObject* hard = object("buttons", "btn_hard");
  object("buttons", "btn_free")->setTargetPosition(hard->getPosition(), true);
  tapButton("buttons", "btn_hard");
  EXPECT_EQ(play->mode(), ColoringMode::Free);
  EXPECT_TRUE(play->player().isPlaying("showChoosePaintingsFromMenu"));
  ASSERT_TRUE(until([&] { return play->state() == ColoringState::Choosing; }));
}

TEST_F(ColoringFixture, MenuToPaintingToCompletionOffersTheNextPicture) {
  choose(ColoringMode::Normal);
  EXPECT_EQ(play->state(), ColoringState::Painting);
  ASSERT_NE(play->currentPicture(), nullptr);
  EXPECT_EQ(play->currentPicture()->level, 1);
  EXPECT_EQ(play->messagesSent().back(), "show_pause");
  EXPECT_EQ(count(play->soundsPlayed(), "painting_normal"), 1);
  // Every pot has entered and drifts with its badge.
  for (bool placed : play->potPlaced()) EXPECT_TRUE(placed);
  ASSERT_EQ(play->wobbleItems().size(), 12u + 4u);
  EXPECT_NE(play->wobbleItems()[0].companion, nullptr);
  EXPECT_EQ(play->wobbleItems()[0].companion->getName(), "symbol_1");
  // A region's label sits at its number position less (20, 20), at 0.6.
  const PaintGroup* labelled = nullptr;
  for (const auto& g : play->paintGroups()) {
    if (!g.labels.empty()) labelled = &g;
  }
  ASSERT_NE(labelled, nullptr);
  EXPECT_EQ(labelled->labels[0]->getPosition(), labelled->regions[0]->getPaintingNumberPos() - ofVec3f(20, 20, 0));
  EXPECT_FLOAT_EQ(labelled->labels[0]->getScale().x, 0.6f);

  // Paints taken from their pots, regions in any order.
  std::vector<ofxInteractiveObject*> todo = paintable();
  std::reverse(todo.begin(), todo.end());
  for (ofxInteractiveObject* region : todo) {
    takePaint(paintOf(*region));
    ASSERT_EQ(play->paint(), paintName(paintOf(*region)));
    tap(centreOf(*region));
    EXPECT_TRUE(sameRgb(region->getTargetColor(), region->getPaintingColor())) << region->getName();
  }
  EXPECT_FLOAT_EQ(play->progress(), 1);
  EXPECT_EQ(play->picturesDone(), 1);
  EXPECT_FALSE(play->ready());
  EXPECT_EQ(play->pendingSound().substr(0, 5), "nice_");
  ASSERT_TRUE(untilOffered("btn_next"));
  EXPECT_EQ(object("buttons", "btn_progress")->getTargetScale().x, 0);
  EXPECT_NEAR(play->success(), 1, 1e-5);

  const std::string first = play->currentPicture()->name;
  tapButton("buttons", "btn_next");
  ASSERT_TRUE(until([&] { return play->currentPicture()->name != first && play->ready(); }));
  EXPECT_TRUE(play->pictures().find(first)->done);
  EXPECT_FLOAT_EQ(play->progress(), 0);
}

TEST_F(ColoringFixture, NineEasyPicturesLeadToTheResults) {
  choose(ColoringMode::Easy);
  // A clean picture adds 1, less the share of its static regions.
  float expected = 0;
  for (int i = 1; i <= 9; ++i) {
    expected += static_cast<float>(paintable().size()) / static_cast<float>(regions().size());
    paintAll();
    const bool last = i == 9;
    ASSERT_TRUE(untilOffered(last ? "btn_progress" : "btn_next")) << "picture " << i;
    EXPECT_EQ(object("buttons", last ? "btn_next" : "btn_progress")->getTargetScale().x, 0) << i;
    if (!last) {
      tapButton("buttons", "btn_next");
      ASSERT_TRUE(until([&] { return play->ready(); })) << i;
    }
  }
  tapButton("buttons", "btn_progress");
  ASSERT_TRUE(until([&] { return play->resultsShown() && play->atRest() && !play->paintingActive(); }));
  EXPECT_EQ(play->picturesDone(), 9);
  EXPECT_NEAR(play->success(), expected / 9, 1e-4) << "nine pictures without a mistake";
  EXPECT_LT(expected, 9) << "the fish's static region adds nothing";
  EXPECT_GT(object("win_layer", "first_place")->getScale().x, 0.9f);
  EXPECT_EQ(object("win_layer", "second_place")->getScale().x, 0);
  EXPECT_GT(object("win_layer", "btn_repeat")->getScale().x, 0.9f);
  EXPECT_FLOAT_EQ(play->successTextCentre().y, 600) << "moved down after 500 ms";
  EXPECT_EQ(play->messagesSent().back(), "hide_pause");

  // Again: a new series of the same mode with every picture open.
  tapButton("win_layer", "btn_repeat");
  ASSERT_TRUE(until([&] { return play->ready(); }));
  EXPECT_FALSE(play->resultsShown());
  EXPECT_EQ(play->picturesDone(), 0);
  EXPECT_EQ(play->pictures().openPictures(0).size(), 9u);
  EXPECT_EQ(play->messagesSent().back(), "show_pause");
}

TEST_F(ColoringFixture, WrongTapsCostAThirdEachUpToTwoAndTheRightOrderMatters) {
  choose(ColoringMode::Easy);
  std::vector<ofxInteractiveObject*> todo = paintable();
  ASSERT_GE(todo.size(), 2u);
  const int share = static_cast<int>(todo.size());  // no static region in this picture
  ASSERT_EQ(regions().size(), todo.size());
  // The right paint on the second region is wrong in Easy: the first comes first.
  paintWith(paintOf(*todo[1]), todo[1]);
  EXPECT_TRUE(play->wrongShowing());
  EXPECT_TRUE(play->isUnpainted(todo[1]));
  ASSERT_TRUE(until([&] { return !play->wrongShowing(); }));
  for (int i = 0; i < 2; ++i) {
    paintWith(otherPaint(*todo[0]), todo[0]);
    ASSERT_TRUE(until([&] { return !play->wrongShowing(); }));
  }
  EXPECT_EQ(play->mistakes(), 2) << "three wrong taps count as two";
  // A press during the wrong feedback paints nothing.
  paintWith(otherPaint(*todo[0]), todo[0]);
  paintWith(paintOf(*todo[0]), todo[0]);
  EXPECT_TRUE(play->isUnpainted(todo[0]));
  ASSERT_TRUE(until([&] { return !play->wrongShowing(); }));
  EXPECT_EQ(play->mistakes(), 2);
  paintWith(paintOf(*todo[0]), todo[0]);
  EXPECT_FALSE(play->isUnpainted(todo[0]));
  EXPECT_NEAR(play->success(), (1.0f / 3) / static_cast<float>(share), 1e-6);
  EXPECT_EQ(play->mistakes(), 0);
  // Tapping a painted region again does nothing, not even a wrong answer.
  paintWith(otherPaint(*todo[0]), todo[0]);
  EXPECT_FALSE(play->wrongShowing());
  // Without a paint nothing happens either.
  play->setPaint(0);
  tap(centreOf(*todo[1]));
  EXPECT_FALSE(play->wrongShowing());
  EXPECT_TRUE(play->isUnpainted(todo[1]));
}

TEST_F(ColoringFixture, EasyPotsOfUnusedPaintsAreDimmedAndCannotBeTaken) {
  choose(ColoringMode::Easy);
  ASSERT_TRUE(until([&] { return play->atRest(); }));
  frames(60);  // the pots' colours ease
  int unused = 0;
  for (int n = 1; n <= kPaintCount; ++n) {
    bool used = false;
    for (ofxInteractiveObject* r : regions()) used = used || paintOf(*r) == n;
    ofxInteractiveObject* pot = object("painters", paintName(n) + "_paint");
    if (used) {
      EXPECT_EQ(pot->getColor(), ofColor(255, 255, 255, 255)) << n;
      continue;
    }
    ++unused;
    EXPECT_EQ(pot->getTargetColor(), ofColor(125, 125, 125, 150)) << n;
    takePaint(n);
    EXPECT_NE(play->paint(), paintName(n)) << n;
  }
  EXPECT_GT(unused, 0);
}

TEST_F(ColoringFixture, HintsComeEveryThreeSecondsAndHalfASecondAfterACorrectTap) {
  choose(ColoringMode::Easy);
  std::vector<ofxInteractiveObject*> todo = paintable();
  const int64_t held = play->hintTimer();
  ASSERT_TRUE(until([&] { return play->hintShowing(); }));
  EXPECT_GT(now() - held, 3000);
  EXPECT_LE(now() - held, 3000 + 17);
  EXPECT_EQ(play->hintRegion(), todo[0]) << "the first unpainted region flashes";
  ASSERT_TRUE(until([&] { return !play->hintShowing(); }));
  const int64_t ended = play->hintTimer();
  EXPECT_EQ(ended, now());
  EXPECT_TRUE(sameRgb(todo[0]->getTargetColor(), kUnpainted));
  ASSERT_TRUE(until([&] { return play->hintShowing(); }));
  EXPECT_GT(now() - ended, 3000);
  EXPECT_LE(now() - ended, 3000 + 17);
  ASSERT_TRUE(until([&] { return !play->hintShowing(); }));

  paintWith(paintOf(*todo[0]), todo[0]);
  const int64_t tapped = now();
  EXPECT_EQ(play->hintTimer(), tapped - 2500);
  ASSERT_TRUE(until([&] { return play->hintShowing(); }));
  EXPECT_GT(now() - tapped, 500);
  EXPECT_LE(now() - tapped, 500 + 17);
  EXPECT_EQ(play->hintRegion(), todo[1]);
}

// The hint's flash gives the region its colour for a moment; it is still
// unpainted: the region after it is not next, the progress does not count
// it, a tap with its paint paints it, and the flash's end leaves it painted.
TEST_F(ColoringFixture, TheHintsFlashIsNotPainting) {
  choose(ColoringMode::Easy);
  std::vector<ofxInteractiveObject*> todo = paintable();
  ASSERT_GE(todo.size(), 3u);
  for (std::size_t i = 0; i + 2 < todo.size(); ++i) paintWith(paintOf(*todo[i]), todo[i]);
  ofxInteractiveObject* flashing = todo[todo.size() - 2];
  ofxInteractiveObject* last = todo.back();
  ASSERT_TRUE(until([&] { return play->hintShowing(); }));
  ASSERT_EQ(play->hintRegion(), flashing);
  EXPECT_TRUE(sameRgb(flashing->getTargetColor(), flashing->getPaintingColor()));
  EXPECT_TRUE(play->isUnpainted(flashing));

  paintWith(paintOf(*last), last);
  EXPECT_TRUE(play->wrongShowing()) << "the region after the flashing one is not next";
  EXPECT_TRUE(play->isUnpainted(last));
  ASSERT_TRUE(until([&] { return !play->wrongShowing(); }));
  ASSERT_TRUE(play->hintShowing() || play->player().isPlaying("hidePaintingElement") ||
              play->player().isPlaying("showPaintingElement"));

  if (!play->player().isPlaying("showPaintingElement")) {
    // Wait for the next flash of the same region.
    ASSERT_TRUE(until([&] { return play->player().isPlaying("showPaintingElement"); }));
  }
  paintWith(paintOf(*flashing), flashing);
  EXPECT_FALSE(play->isUnpainted(flashing)) << "a correct tap on the flashing region paints it";
  ASSERT_TRUE(until([&] {
    return !play->player().isPlaying("showPaintingElement") && !play->player().isPlaying("hidePaintingElement");
  }));
  EXPECT_TRUE(sameRgb(flashing->getTargetColor(), flashing->getPaintingColor()))
      << "the flash's end does not grey a painted region";
  EXPECT_LT(play->progress(), 1);
  paintWith(paintOf(*last), last);
  EXPECT_FLOAT_EQ(play->progress(), 1);
}

TEST_F(ColoringFixture, TheHintFlagsItselfOnlyWhenItFlashedARegion) {
  choose(ColoringMode::Easy);
  paintAll();
  play->showHint();
  EXPECT_FALSE(play->hintShowing());
  EXPECT_EQ(play->hintRegion(), nullptr);
}

TEST_F(ColoringFixture, ExitInEachScreen) {
  ASSERT_TRUE(until([&] { return play->atRest(); }));
  EXPECT_FALSE(play->handlesExit()) << "on the menu the application closes the game";

  choose(ColoringMode::Free);
  EXPECT_TRUE(play->handlesExit());
  ASSERT_TRUE(until([&] { return play->state() == ColoringState::Menu && play->atRest(); }));
  EXPECT_EQ(object("buttons", "btn_easy")->getColor().a, 255);

  choose(ColoringMode::Free);
  tap(ofVec2f(460, 282));  // the first picture of the strip
  ASSERT_TRUE(until([&] { return play->state() == ColoringState::Painting && play->ready(); }));
  ASSERT_NE(play->currentPicture(), nullptr);
  EXPECT_TRUE(play->handlesExit()) << "free painting returns to the strip";
  ASSERT_TRUE(until([&] { return play->state() == ColoringState::Choosing && play->atRest(); }));
  EXPECT_EQ(play->currentPicture(), nullptr);
  EXPECT_EQ(play->paintGroups().size(), 0u);
}

TEST_F(ColoringFixture, ExitWithAPictureInProgressCountsItThenReturnsToTheMenu) {
  choose(ColoringMode::Hard);
  std::vector<ofxInteractiveObject*> todo = paintable();
  paintWith(paintOf(*todo[0]), todo[0]);
  EXPECT_TRUE(play->handlesExit());
  EXPECT_TRUE(play->resultsShown());
  EXPECT_EQ(play->picturesDone(), 1);
  EXPECT_NEAR(play->success(), 1.0f / static_cast<float>(regions().size()), 1e-6);
  for (const auto& g : play->paintGroups()) {
    for (const auto& label : g.labels) EXPECT_EQ(label->getColor().a, 0);
  }
  ASSERT_TRUE(until([&] { return play->atRest() && !play->paintingActive(); }));
  EXPECT_TRUE(play->handlesExit());
  ASSERT_TRUE(until([&] { return play->state() == ColoringState::Menu && play->atRest(); }));
  EXPECT_EQ(play->currentPicture(), nullptr);
  EXPECT_EQ(play->messagesSent().back(), "hide_pause");
  EXPECT_EQ(object("painters", "red_paint")->getScale().x, 0) << "the pots are put away";
}

// "exit" between a completion and the end of its "nice_" sound counts the
// picture once, not twice.
TEST_F(ColoringFixture, ExitRightAfterACompletionCountsThePictureOnce) {
  choose(ColoringMode::Normal);
  paintAll();
  ASSERT_EQ(play->picturesDone(), 1);
  ASSERT_FALSE(play->pendingSound().empty());
  EXPECT_TRUE(play->handlesExit());
  EXPECT_EQ(play->picturesDone(), 1);
  EXPECT_NEAR(play->success(), 1, 1e-5);
  frames(120);
  EXPECT_EQ(object("buttons", "btn_next")->getTargetScale().x, 0) << "no next button on the results";
}

TEST_F(ColoringFixture, ExitWhileTheNextButtonShowsHidesItAndCutsItsAnimations) {
  choose(ColoringMode::Easy);
  paintAll();
  ASSERT_TRUE(untilOffered("btn_next"));
  const std::string current = play->currentPicture()->name;
  tapButton("buttons", "btn_next");
  ASSERT_TRUE(play->player().isPlaying("buttonClick"));
  EXPECT_TRUE(play->handlesExit());
  EXPECT_FALSE(play->player().isPlaying("buttonClick"));
  frames(120);
  EXPECT_EQ(play->currentPicture()->name, current) << "the click's end never came";
  EXPECT_EQ(object("buttons", "btn_next")->getTargetScale().x, 0);
  EXPECT_TRUE(play->resultsShown());
  EXPECT_EQ(play->picturesDone(), 1);
}

TEST_F(ColoringFixture, AChangeOfScreenCutsRunningAnimationsWithoutTheirEnds) {
  choose(ColoringMode::Hard);
  EXPECT_TRUE(play->handlesExit());
  ASSERT_TRUE(until([&] { return play->atRest() && !play->paintingActive(); }));
  // A slow click on "Again": the screen changes to the menu before it ends.
  play->player()
      .getTemplate("buttonClick")
      .setKeyframes({AnimationKeyframe(1, 0, "LINEAR"), AnimationKeyframe(1, 3, "LINEAR")}, false, false);
  tapButton("win_layer", "btn_repeat");
  ASSERT_TRUE(play->player().isPlaying("buttonClick"));
  EXPECT_TRUE(play->handlesExit());
  ASSERT_TRUE(until([&] { return play->state() == ColoringState::Menu; }));
  EXPECT_FALSE(play->player().isPlaying("buttonClick"));
  frames(300);
  EXPECT_EQ(play->state(), ColoringState::Menu);
  EXPECT_EQ(play->currentPicture(), nullptr) << "no new series was started";
  EXPECT_EQ(play->messagesSent().back(), "hide_pause");
}

TEST_F(ColoringFixture, FreePaintingRepaintsAndNeverCompletes) {
  choose(ColoringMode::Free);
  EXPECT_FLOAT_EQ(play->tape().targetScroll, 0);
  tap(ofVec2f(460, 282));
  ASSERT_TRUE(until([&] { return play->ready(); }));
  EXPECT_EQ(play->currentPicture()->name, "ball");
  for (ofxInteractiveObject* region : paintable()) {
    paintWith(1, region);
    EXPECT_TRUE(sameRgb(region->getTargetColor(), paintColour("black")));
  }
  EXPECT_FLOAT_EQ(play->progress(), 1);
  EXPECT_TRUE(play->ready()) << "no completion in free mode";
  EXPECT_TRUE(play->pendingSound().empty());
  ofxInteractiveObject* first = paintable()[0];
  paintWith(2, first);
  EXPECT_TRUE(sameRgb(first->getTargetColor(), paintColour("blue")));
  // Every pot can be taken in free mode.
  frames(30);
  takePaint(12);
  EXPECT_EQ(play->paint(), "brown");
}

TEST_F(ColoringFixture, StaticRegionsArePaintedFromTheStartAndCountInTheShare) {
  choose(ColoringMode::Free);
  // The strip's fourth picture (second row, first column) is "fish", the one
  // with a static region.
  tap(ofVec2f(233 + 227, 154 + 402 + 128));
  ASSERT_TRUE(until([&] { return play->ready(); }));
  ASSERT_EQ(play->currentPicture()->name, "fish");
  const std::vector<ofxInteractiveObject*> all = regions();
  EXPECT_EQ(play->regionCount(), static_cast<int>(all.size()));
  EXPECT_EQ(paintable().size() + 1, all.size());
  EXPECT_FALSE(play->isUnpainted(all.back()));
}

TEST_F(ColoringFixture, TheBrushFollowsThePointerAndShowsTheTakenPaint) {
  choose(ColoringMode::Easy);
  play->move(700, 400);
  EXPECT_EQ(play->cursorLayer()->getPosition(), ofVec3f(670, 380, 0));
  const int n = paintOf(*paintable()[0]);
  takePaint(n);
  EXPECT_EQ(play->paint(), paintName(n));
  EXPECT_EQ(count(play->soundsPlayed(), "get_color"), 1);
  const std::vector<ofxInteractiveObject*>& brush = play->cursorLayer()->getObjects();
  EXPECT_EQ(brush[static_cast<std::size_t>(n)]->getTargetColor().a, 255);
  EXPECT_EQ(brush[static_cast<std::size_t>(n % 12 + 1)]->getTargetColor().a, 0);
}

// A touch has no move before it: it takes the pot under the finger, on every
// picture of an easy series (the pot of another paint the picture uses; the
// pointer last seen far away).
TEST_F(ColoringFixture, ATouchTakesThePotUnderTheFingerOnEveryEasyPicture) {
  choose(ColoringMode::Easy);
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(play->currentPicture()->name);
    const int taken = paintOf(*paintable()[0]);
    takePaint(taken);
    ASSERT_EQ(play->paint(), paintName(taken));
    int other = 0;
    for (ofxInteractiveObject* region : paintable()) {
      if (paintOf(*region) != taken) other = paintOf(*region);
    }
    ASSERT_NE(other, 0) << "every picture has two paints at least";
    play->move(10, 10);
    frames(40);
    ofxInteractiveObject* pot = object("painters", paintName(other) + "_paint");
    ASSERT_EQ(pot->getColor().a, 255) << "the pot of a paint the picture uses shows";
    const ofVec2f at = centreOf(*pot);
    play->press(static_cast<int>(at.x), static_cast<int>(at.y), true);
    EXPECT_EQ(play->paint(), paintName(other));
    paintAll();
    if (i == 9) break;
    ASSERT_TRUE(untilOffered("btn_next"));
    tapButton("buttons", "btn_next");
    ASSERT_TRUE(until([&] { return play->ready(); }));
  }
}

// A scene without the game's layers: each missing layer is reported once,
// and the intro, presses, hovering and "exit" skip what they cannot find.
TEST_F(ColoringFixture, ASceneWithoutTheGamesLayersIsReportedOnceAndNothingBreaks) {
  LogRecorder log;
  ofxInteractive other;
  other.load("games_data/loader/layers.xml");
  ASSERT_TRUE(test_support::loadFully(other, [&] { other.update(); }));
  ColoringCore bare;
  bare.setup();
  bare.begin(other);
  for (int i = 0; i < 120; ++i) {
    clock.stepFrame(60);
    bare.update();
    bare.move(410, 580);
    bare.press(410, 580);
    bare.release(410, 580);
  }
  EXPECT_TRUE(bare.introDone()) << "the intro's animation ran without its picture";
  EXPECT_EQ(bare.state(), ColoringState::Menu);
  EXPECT_FALSE(bare.handlesExit());
  EXPECT_EQ(log.count("no layer \"background\""), 1);
  EXPECT_EQ(log.count("no layer \"sounds\""), 1);
}

// A loop that sleeps between updates wakes a few frames and a fraction of
// one later each time (the decorations' steps run on whole milliseconds):
// the fireflies still climb half a pixel for each frame of the time that
// passed, the fractions summed rather than rounded away one by one.
TEST_F(ColoringFixture, TheFirefliesKeepTheirPaceOverUpdatesAFractionOfAFrameApart) {
  choose(ColoringMode::Hard);
  const Firefly* riser = nullptr;
  ASSERT_TRUE(until([&] {
    for (const Firefly& f : play->fireflies()) {
      if (f.active && f.current.y > 600) riser = &f;
    }
    return riser != nullptr;
  }));
  const float y0 = riser->current.y;
  const uint64_t start = ofGetElapsedTimeMicros();
  // A frame drawn, one held, then asleep until the next step: 82.33 ms for
  // every five steps, a little less than five frames.
  for (int period = 0; period < 60; ++period) {
    frame();
    clock.advanceMillis(49);
    frame();
  }
  const double frames = double(ofGetElapsedTimeMicros() - start) * 60 / 1e6;
  ASSERT_GT(y0 - riser->current.y, 100) << "it climbed all the while";
  EXPECT_NEAR(y0 - riser->current.y, frames * 0.5, 0.5) << "half a pixel a frame, within a step";
}

// The pots grow in with an eased scale, which would come ever closer to
// their size without reaching it: within a pixel of it they take it, and
// from then on only their drift changes them.
TEST_F(ColoringFixture, ThePotsTakeTheirFullSizeOnceWithinAPixelOfIt) {
  choose(ColoringMode::Hard);
  frames(900);
  int pots = 0;
  for (ofxInteractiveObject* pot : scene->getLayer("painters")->getObjects()) {
    if (pot->getTargetScale().x != 1) continue;
    ++pots;
    EXPECT_EQ(pot->getScale(), pot->getTargetScale()) << pot->getName();
  }
  EXPECT_EQ(pots, 12) << "every pot came in";
}

}  // namespace
}  // namespace coloring_test
