// The seasons game in a program window smaller than its 1920 x 1080 frame
// (scaled by 2/3), drawing only the part of a frame that changed: in a
// summer at rest the flock flies, and once the mouse has stirred the lake
// the water ripples there until its waves have died away. Only the lake
// ripples, so those frames are drawn over the lake (and the flock) alone,
// the water's colour map too. In an autumn at rest the leaves lie still
// and only the flock is drawn again, at the flock's own picture rate: the
// frames between show the picture held. Each frame drawn in part must show what the
// whole frame of the same state shows, pixel for pixel, as the X server
// shows the window (tests/support/PartialFrameCheck.h). In spring the
// duck, a melting heap with its growing flower, the trail and the rippling
// lake are drawn where they changed, the same way. On the stepped clock, on
// the generated sample content.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "effects/particles/ofxParticlesSystem.h"
#include "effects/water/ofxWaterSimulation.h"
#include "games/action/seasons/SeasonGameSpring.h"
#include "games/action/seasons/SeasonsGame.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofLoopClock.h"
#include "ofPixels.h"
#include "ofRandom.h"
#include "tests/games/action/seasons/SeasonsGLFixture.h"
#include "tests/support/PartialFrameCheck.h"

namespace {

using action::seasons::SeasonsGame;
using action::seasons::SeasonsMenu;

constexpr int kPartsWindowWidth = 1280, kPartsWindowHeight = 720;

test_support::PartialFrameCheck<SeasonsGame>& seasonsCheck() {
  return test_support::partialFrameCheck<SeasonsGame>(kPartsWindowWidth, kPartsWindowHeight);
}

// A point of the native frame in the window.
void toWindow(const ofVec2f& native, int& x, int& y) {
  x = static_cast<int>(native.x) * kPartsWindowWidth / 1920;
  y = static_cast<int>(native.y) * kPartsWindowHeight / 1080;
}

class SeasonsPartialFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(seasonsCheck().ready()) << "the test needs an X server of its own (Xvfb) and a window on it";
    ASSERT_TRUE(seasonsCheck().window().getFramePlanner().isPartialPresentAvailable())
        << "the GL offers no partial copy (GLX_MESA_copy_sub_buffer)";
    clock.fixFrameRate(60);
    ofSeedRandom(45);
    game = std::make_unique<SeasonsGame>();
    ASSERT_TRUE(seasonsCheck().show(*game, clock));
    ASSERT_TRUE(restsIn("menu"));
  }
  void TearDown() override { seasonsCheck().app.screen = nullptr; }

  // Frames until the game prints its at-rest line for `state`. The scene
  // loads on threads of its own, in real time beside the stepped clock: the
  // bound is against a hang.
  bool restsIn(const std::string& state) { return seasonsCheck().restsIn(*game, clock, state); }
  // A click on a season's button of the menu, through the window.
  void choose(SeasonsMenu::Button button) {
    ofxInteractiveObject* b = game->menu().button(button);
    ASSERT_NE(b, nullptr);
    int x = 0, y = 0;
    toWindow(ofVec2f(b->getPosition().x, b->getPosition().y) + b->getSize() * 0.5f, x, y);
    seasonsCheck().app.mousePressed(x, y, 0);
    seasonsCheck().app.mouseReleased(x, y, 0);
  }
  std::string describe() const {
    return game->reportedRest() + (game->waterRippling() ? ", the water ripples" : ", the water is calm");
  }
  test_support::PartialFrameCheck<SeasonsGame>::Run steps(int count) {
    return steps(count, [] { return false; });
  }
  // Steps until `done` holds, at most `count`.
  test_support::PartialFrameCheck<SeasonsGame>::Run steps(int count, const std::function<bool()>& done) {
    return seasonsCheck().steps(clock, count, done, [this] { return describe(); });
  }

  // The largest height of the water's grid, read from the graphics card.
  float largestHeight() {
    effects::ofxWaterSimulation& water = game->water();
    const effects::WaterSettings& s = water.getSettings();
    std::vector<float> heights(static_cast<std::size_t>(s.gridWidth) * static_cast<std::size_t>(s.gridHeight));
    ofFbo& field = water.getCurrentField();
    field.begin();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.gridWidth, s.gridHeight, GL_RED, GL_FLOAT, heights.data());
    field.end();
    float largest = 0;
    for (float h : heights) largest = std::max(largest, std::fabs(h));
    return largest;
  }

  // A point of the spring's meadow away from the lake and every flower;
  // (-1, -1) when there is none.
  ofVec2f meadowPoint() const {
    for (int py = 80; py < 1000; py += 20) {
      for (int px = 80; px < 1840; px += 20) {
        const ofVec2f p(static_cast<float>(px), static_cast<float>(py));
        bool clear = !action::seasons::SeasonGameSpring::inLake(p.x, p.y) && p.distance(ofVec2f(940, 577)) > 400;
        for (const auto& f : game->spring()->flowers()) clear = clear && p.distance(ofVec2f(f.x(), f.y())) > 250;
        if (clear) return p;
      }
    }
    return ofVec2f(-1, -1);
  }
  // The spring at rest, the mouse pressed on its meadow at `point` (window
  // point x, y): the trail starts.
  void pressOnTheSpringMeadow(ofVec2f& point, int& x, int& y) {
    choose(SeasonsMenu::Spring);
    ASSERT_TRUE(restsIn("spring"));
    seasonsCheck().step(clock);
    point = meadowPoint();
    ASSERT_GE(point.x, 0);
    toWindow(point, x, y);
    game->mouseMoved(x, y);
    seasonsCheck().app.mousePressed(x, y, 0);
  }

  ofManualClock clock{1000};
  std::unique_ptr<SeasonsGame> game;
};

// The mouse that came to rest over the lake leaves waves that run on after
// it; the water is put at rest only once no height left could show. A
// frame's update takes the simulation two steps, each of which leaves a
// wave at sqrt(1 - viscosity) of its height (about 0.99 here): in the last
// frame that still ripples, the water stands well under twice the height
// that shows (ofxWaterSimulation::calmHeight). A rest taken too early
// leaves heights many times that.
TEST_F(SeasonsPartialFrames, TheWaterIsPutAtRestOnlyOnceItsWavesCannotShow) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(restsIn("summer"));
  ASSERT_FALSE(game->waterRippling());
  const float calm = game->water().calmHeight();
  ASSERT_GT(calm, 0.0f);
  int x = 0, y = 0;
  toWindow(ofVec2f(940, 577), x, y);
  game->mouseMoved(x, y);
  game->updateInteraction();
  ASSERT_TRUE(game->waterRippling());
  float last = largestHeight();
  int frames = 0;
  for (; frames < 5000 && game->waterRippling(); ++frames) {
    last = largestHeight();
    seasonsCheck().frame(clock);
  }
  ASSERT_FALSE(game->waterRippling()) << "the waves die away";
  EXPECT_LT(last, 2 * calm) << "the water was put at rest while its waves still showed";
  EXPECT_EQ(largestHeight(), 0.0f) << "at rest exactly";
}

TEST_F(SeasonsPartialFrames, ARipplingLakeIsDrawnOverTheLakeAlone) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(restsIn("summer"));
  ASSERT_FALSE(game->waterRippling());

  // The mouse comes to rest over the lake's middle (the sample content's
  // lake is a disc of radius 317 about (940, 577)).
  int x = 0, y = 0;
  toWindow(ofVec2f(940, 577), x, y);
  // The loop hands the held pointers to the game before its update, as
  // the application does.
  game->mouseMoved(x, y);
  game->updateInteraction();
  ASSERT_TRUE(game->waterRippling());
  const auto ripples = steps(90);  // 1.5 s
  ASSERT_EQ(game->reportedRest(), "summer") << "nothing but the flock and the water moved";
  EXPECT_TRUE(game->waterRippling()) << "the waves are still running";
  EXPECT_GT(ripples.drawn, 80);
  EXPECT_GE(ripples.inPart, ripples.drawn - 1) << "only the move of the mouse asks for a whole frame";
  // The lake's box with the water's reach around it, about 730 x 665 of
  // the frame's pixels: a quarter of the window.
  EXPECT_LT(ripples.largestPart, kPartsWindowWidth * kPartsWindowHeight / 3);
}

// The leaves lie at home over the whole picture and nothing chases them:
// only the flock is drawn again, under the scene's layers and the leaves.
TEST_F(SeasonsPartialFrames, AnAutumnAtRestDrawsOnlyTheFlock) {
  choose(SeasonsMenu::Autumn);
  ASSERT_TRUE(restsIn("autumn"));
  ASSERT_FALSE(game->waterRippling());
  const auto flying = steps(60);  // 1 s
  ASSERT_EQ(game->reportedRest(), "autumn") << "nothing but the flock moved";
  // The flock's pictures alone, give or take the one the loop's first frame
  // starts in.
  EXPECT_GE(flying.drawn, SeasonsGame::kFlockPictureRate - 1) << "the flock flies";
  EXPECT_LE(flying.drawn, SeasonsGame::kFlockPictureRate + 1) << "frames between the flock's pictures hold";
  EXPECT_GE(flying.inPart, flying.drawn - 1);
  // The flock's turned picture, about 605 x 595 of the frame's pixels.
  EXPECT_LT(flying.largestPart, kPartsWindowWidth * kPartsWindowHeight / 4);
}

// A summer at rest shows the flock's pictures alone; a tap on a thing sends
// it to a hedgehog, and from the tap's own frame on every frame shows it
// until the walkers are home again.
TEST_F(SeasonsPartialFrames, ATapInASummerAtRestShowsInItsOwnFrame) {
  choose(SeasonsMenu::Summer);
  ASSERT_TRUE(restsIn("summer"));
  const auto paced = steps(60);
  ASSERT_EQ(game->reportedRest(), "summer");
  EXPECT_LE(paced.drawn, SeasonsGame::kFlockPictureRate + 1);
  // A frame held between two of the flock's pictures.
  bool held = false;
  for (int i = 0; i < 4 && !held; ++i) held = !seasonsCheck().step(clock).drawn;
  ASSERT_TRUE(held);

  const action::seasons::SeasonItem* thing = nullptr;
  for (const auto& item : game->pickedItems()) {
    if (item->itemState == 0 && item->getType() != "bad") thing = item.get();
  }
  ASSERT_NE(thing, nullptr);
  int x = 0, y = 0;
  toWindow(ofVec2f(thing->centre().x, thing->centre().y), x, y);
  seasonsCheck().app.mousePressed(x, y, 0);
  seasonsCheck().app.mouseReleased(x, y, 0);
  // Every frame of the thing's way is drawn, the first being the tap's,
  // until the walkers are home; from then on the flock is paced again, and
  // what the frames in part show is the whole picture.
  int frame = 0;
  for (; frame < 600; ++frame) {
    const auto s = seasonsCheck().step(clock);
    if (game->reportedRest() == "summer") break;
    ASSERT_TRUE(s.drawn) << "frame " << frame << " after the tap";
    EXPECT_EQ(s.differing, 0) << "frame " << frame << " after the tap";
  }
  EXPECT_NE(thing->itemState, 0) << "the tap took the thing";
  EXPECT_GT(frame, 10) << "the thing's way to the hedgehog takes frames";
  ASSERT_EQ(game->reportedRest(), "summer");
  const auto after = steps(30);
  EXPECT_LE(after.drawn, SeasonsGame::kFlockPictureRate / 2 + 1);
}

// In a spring at rest only the duck swims (and the flock under the spring's
// picture flies): its pictures come at the flock's rate, each the whole
// picture of its moment.
TEST_F(SeasonsPartialFrames, ASpringAtRestIsDrawnAtTheFlocksRate) {
  choose(SeasonsMenu::Spring);
  ASSERT_TRUE(restsIn("spring"));
  ASSERT_TRUE(game->spring()->onlyDuckSwims());
  const auto swimming = steps(60);  // 1 s
  ASSERT_EQ(game->reportedRest(), "spring");
  EXPECT_GE(swimming.drawn, SeasonsGame::kFlockPictureRate - 1) << "the duck swims";
  EXPECT_LE(swimming.drawn, SeasonsGame::kFlockPictureRate + 1) << "frames between hold";
}

// Between the flock's pictures of a spring at rest, each picture is drawn
// only where the flock and the duck moved: the meadow, the flowers and their
// heaps stay as they are.
TEST_F(SeasonsPartialFrames, ASpringAtRestIsDrawnWhereTheFlockAndTheDuckMove) {
  choose(SeasonsMenu::Spring);
  ASSERT_TRUE(restsIn("spring"));
  ASSERT_TRUE(game->spring()->onlyDuckSwims());
  ASSERT_FALSE(game->waterRippling());
  // The frame the rest was reported in may still be the fade's last.
  seasonsCheck().step(clock);
  const auto swimming = steps(60);  // 1 s
  ASSERT_EQ(game->reportedRest(), "spring") << "nothing but the flock and the duck moved";
  EXPECT_GE(swimming.drawn, SeasonsGame::kFlockPictureRate - 1) << "the duck swims";
  EXPECT_EQ(swimming.inPart, swimming.drawn) << "no frame of a spring at rest is drawn whole";
  // The flock's turned picture with the duck inside it, about 605 x 595 of
  // the frame's pixels.
  EXPECT_LT(swimming.largestPart, kPartsWindowWidth * kPartsWindowHeight / 4);
}

// A tap on a heap melts it and its flower grows and turns: every frame of
// that is drawn where the heap, the flower, the duck, the flock and the
// water the mouse stirred changed, and shows what the whole frame shows.
TEST_F(SeasonsPartialFrames, AMeltingHeapAndItsGrowingFlowerAreDrawnInParts) {
  choose(SeasonsMenu::Spring);
  ASSERT_TRUE(restsIn("spring"));
  seasonsCheck().step(clock);
  action::seasons::SpringFlower& flower = game->spring()->flowers()[0];
  ASSERT_FALSE(flower.animating());
  int x = 0, y = 0;
  toWindow(ofVec2f(flower.x(), flower.y()), x, y);
  seasonsCheck().app.mousePressed(x, y, 0);
  seasonsCheck().app.mouseReleased(x, y, 0);
  ASSERT_TRUE(flower.melting());
  const auto melting = steps(600, [&] { return !flower.animating() && !game->waterRippling(); });
  EXPECT_FALSE(flower.animating()) << "the heap has melted and the flower grown";
  EXPECT_GT(flower.grown(), 0.9f);
  EXPECT_GT(melting.drawn, 30) << "the heap melts and the flower grows over many frames";
  // Only the frame after the water's last waves went is drawn whole.
  EXPECT_GE(melting.inPart, melting.drawn - 1);
  // The flower's corner apart from the lake, the flock and the duck.
  EXPECT_LT(melting.largestPart, kPartsWindowWidth * kPartsWindowHeight / 2);
  // The grown flower stands still: the spring is at rest again, and only
  // the flock's pictures are drawn.
  ASSERT_TRUE(game->spring()->onlyDuckSwims());
  const auto after = steps(60);
  EXPECT_LE(after.drawn, SeasonsGame::kFlockPictureRate + 1);
  EXPECT_EQ(after.inPart, after.drawn);
}

// The mouse held on the meadow leaves a trail: the petals are drawn where
// they fly, frame by frame, and where they were.
TEST_F(SeasonsPartialFrames, TheSpringTrailIsDrawnWhereItsPetalsFly) {
  ofVec2f point;
  int x = 0, y = 0;
  ASSERT_NO_FATAL_FAILURE(pressOnTheSpringMeadow(point, x, y));
  // The loop hands the held pointers to the game before each update, as
  // the application does: the trail's emitter follows the mouse.
  const auto handPointers = [this] {
    game->updateInteraction();
    return false;
  };
  const auto trail = steps(30, handPointers);
  const ofRectangle petals = game->spring()->particles().particleBounds();
  ASSERT_FALSE(petals.isEmpty()) << "the trail flies";
  EXPECT_LT(ofVec2f(petals.getCenter().x, petals.getCenter().y).distance(point), 150) << "behind the mouse";
  seasonsCheck().app.mouseReleased(x, y, 0);
  const auto fading = steps(240, [&] { return handPointers() || game->spring()->particles().drawsNothing(); });
  EXPECT_TRUE(game->spring()->particles().drawsNothing()) << "the petals are gone";
  EXPECT_GT(trail.drawn, 20);
  EXPECT_EQ(trail.inPart + fading.inPart, trail.drawn + fading.drawn);
}

// The petals of a frame drawn again (in a part, or whole for the check) show
// the pixels they showed before, whatever the GL was given before them: here
// zero-sized quads, vertex by vertex, which fill the driver's store of such
// vertices by different amounts before each drawing of the same petals.
TEST_F(SeasonsPartialFrames, ThePetalsShowTheSamePixelsWhateverWasDrawnBeforeThem) {
  ofVec2f point;
  int x = 0, y = 0;
  ASSERT_NO_FATAL_FAILURE(pressOnTheSpringMeadow(point, x, y));
  effects::ofxParticlesSystem& petals = game->spring()->particles();
  ofFbo picture;
  ofFbo::Settings settings;
  settings.width = 1920;
  settings.height = 1080;
  settings.internalformat = GL_RGBA;
  picture.allocate(settings);
  const auto drawPetals = [&](int zeroQuads) {
    picture.begin();
    ofClear(85, 112, 65, 255);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4 * zeroQuads; ++i) glVertex2f(-10, -10);
    glEnd();
    petals.draw();
    picture.end();
    ofPixels pixels;
    picture.readToPixels(pixels);
    return pixels;
  };
  int compared = 0;
  for (int frame = 0; frame < 60; ++frame) {
    game->updateInteraction();
    seasonsCheck().frame(clock);
    if (petals.getParticles().size() < 20) continue;
    const ofPixels first = drawPetals(0);
    for (int zeroQuads : {1, 7, 50, 100, 173, 200, 333, 500, 1000}) {
      const ofPixels again = drawPetals(zeroQuads);
      ASSERT_EQ(again.size(), first.size());
      long differing = 0;
      for (size_t i = 0; i < first.size(); ++i) differing += first.getData()[i] != again.getData()[i] ? 1 : 0;
      ASSERT_EQ(differing, 0) << "frame " << frame << ", after " << zeroQuads << " zero-sized quads";
      ++compared;
    }
  }
  seasonsCheck().app.mouseReleased(x, y, 0);
  EXPECT_GT(compared, 200) << "the trail flies";
}

}  // namespace
