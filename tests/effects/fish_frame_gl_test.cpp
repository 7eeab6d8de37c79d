// The pond's frame on real pixels (Mesa under Xvfb), against the same
// picture drawn the plain way: the colour map, with its background drawn
// again only where the fish were, holds what a whole background and the
// fish make each frame; the water's render, reading the heights from the
// grid, shows what it showed through a surface-size copy of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "effects/fish/FishEffect.h"
#include "effects/water/ofxWaterSimulation.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofOffscreenContext.h"
#include "ofRandom.h"
#include "ofShader.h"
#include "tests/effects/PaintContentFixture.h"
#include "tests/support/SampleContent.h"
#include "tests/support/TempFolder.h"

using namespace effects;

namespace {

struct PictureDifference {
  int pixels = 0;   // pixels that differ at all
  int largest = 0;  // largest difference in one channel
};

PictureDifference compareFrames(const ofFbo& a, const ofFbo& b) {
  std::vector<unsigned char> pa, pb;
  a.readToRGBA(pa);
  b.readToRGBA(pb);
  PictureDifference d;
  if (pa.size() != pb.size()) return {1 << 30, 255};
  for (std::size_t i = 0; i < pa.size(); i += 4) {
    int here = 0;
    for (std::size_t c = 0; c < 4; ++c) here = std::max(here, std::abs(pa[i + c] - pb[i + c]));
    if (here > 0) ++d.pixels;
    d.largest = std::max(d.largest, here);
  }
  return d;
}

class FishFrameGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    ofSeedRandom(41);
    previousRoot = ofGetDataPathRoot();
  }
  void TearDown() override { ofSetDataPathRoot(previousRoot); }
  // The generated sample content made the data folder; false when there is none.
  static bool useSampleContent() {
    const std::string content = test_support::sharedSampleContent("fish").string();
    if (content.empty()) return false;
    ofSetDataPathRoot(content + "/");
    return true;
  }
  std::string previousRoot;
};

}  // namespace

TEST_F(FishFrameGLTest, ColourMapHoldsTheWholeBackgroundAndTheFishEveryFrame) {
  ASSERT_TRUE(useSampleContent());
  ofManualClock clock(1000);
  FishEffect fish;
  fish.loadSettings("Fish/settings.xml");
  ofImage background;
  ASSERT_TRUE(background.loadImage("Fish/background.jpg"));
  ofFbo window, plain;
  window.allocate(1920, 1080, GL_RGBA);
  plain.allocate(1920, 1080, GL_RGBA);

  std::vector<ofVec2f> firstPlaces;
  int compared = 0;
  for (int frame = 0; frame < 40; ++frame) {
    clock.stepFrame(90);
    fish.updateInteraction();
    fish.update();
    window.begin();
    fish.draw();
    window.end();
    BoidFlock* flock = fish.getFlock();
    if (flock == nullptr || frame % 4 != 3) continue;
    if (firstPlaces.empty()) {
      for (const Boid& b : flock->boids) firstPlaces.push_back(b.location);
    }
    EXPECT_FALSE(fish.getFishBoxes().empty());
    // The plain way: a clear, the whole background, the fish.
    plain.begin();
    ofClear(0, 0, 0, 255);
    ofSetColor(255);
    background.draw(0, 0, 1920, 1080);
    ofPushMatrix();
    ofTranslate(240, 135, 0);
    flock->draw();
    ofPopMatrix();
    plain.end();
    const PictureDifference d = compareFrames(fish.getWater()->getColorMap(), plain);
    EXPECT_EQ(d.pixels, 0) << "frame " << frame << ", largest difference " << d.largest;
    ++compared;
  }
  ASSERT_GE(compared, 8);
  // The fish swam far enough to leave trails if the background were not
  // drawn again where they had been.
  float farthest = 0;
  for (std::size_t i = 0; i < firstPlaces.size(); ++i) {
    farthest = std::max(farthest, firstPlaces[i].distance(fish.getFlock()->boids[i].location));
  }
  EXPECT_GT(farthest, 20.0f);
}

// A 320x180 surface over a 64x36 grid with two impulses spread for nine
// updates, under a colour map of stripes across and down, so every shift of
// the picture shows.
void rippleOverStripes(ofxWaterSimulation& water, TempFolder& folder) {
  const std::string settings = folder.write(
      "water.xml",
      "<ofxWaterSimulation><gridWidth>64</gridWidth><gridHeight>36</gridHeight><gridGeomW>16</gridGeomW>"
      "<gridGeomH>9</gridGeomH><surfaceWidth>320</surfaceWidth><surfaceHeight>180</surfaceHeight>"
      "<viscosity>0.01</viscosity><modeSimulation>1</modeSimulation><waveHeightScale>40</waveHeightScale>"
      "<reflectPower>35</reflectPower><interactPower>60</interactPower><borderBlock>1</borderBlock>"
      "<iterationStep>2</iterationStep><borderDistortion>1</borderDistortion></ofxWaterSimulation>");
  water.setup(settings, 0, 0);
  ASSERT_TRUE(water.isReady());
  water.addImpulse(100, 60, 3);
  water.addImpulse(230, 130, 2);
  for (int i = 0; i < 9; ++i) water.update();
  water.beginColorMap();
  ofClear(30, 90, 160, 255);
  for (int i = 0; i < 320; i += 16) {
    ofSetColor(230, 200, 40, 255);
    ofDrawRectangle(static_cast<float>(i), 0, 6, 180);
    ofSetColor(200, 40, 90, 255);
    ofDrawRectangle(0, static_cast<float>(i), 320, 5);
  }
  water.endColorMap();
  ofSetColor(255);
}

// The water's render of rippleOverStripes' surface into `into` (made at
// the surface's size when it is not yet).
void renderInto(ofxWaterSimulation& water, ofFbo& into) {
  if (!into.isAllocated()) into.allocate(320, 180, GL_RGBA);
  into.begin();
  water.render(true);
  into.end();
}

// The render shader with the water's settings of rippleOverStripes, fed
// `heights` (gridPerSurface texels a pixel), drawn through the water's mesh.
void renderThroughMesh(ofxWaterSimulation& water, ofTexture& heights, float gridPerSurface, ofFbo& into) {
  ofShader shader;
  ASSERT_TRUE(shader.load("shaders/waterRender.vert", "shaders/waterRender.frag"));
  if (!into.isAllocated()) into.allocate(320, 180, GL_RGBA);
  into.begin();
  ofClear(0, 0, 0, 0);
  shader.begin();
  shader.setUniformTexture("physicalMap", heights, 0);
  shader.setUniformTexture("colorMap", water.getColorMap().getTexture(), 1);
  shader.setUniform2f("gridPerSurface", gridPerSurface, gridPerSurface);
  shader.setUniform1i("maxHeight", 40);
  shader.setUniform1i("surfaceSizeX", 160);
  shader.setUniform1i("surfaceSizeY", 90);
  shader.setUniform3f("lightPosition", 160, 90, 300);
  shader.setUniform1f("reflectPower", 0.35f);
  shader.setUniform1i("surfaceHeight", 180);
  shader.setUniform1i("useFlipVertical", 1);
  water.getMesh().draw();
  shader.end();
  into.end();
}

// rippleOverStripes' water, with the shaders of the paint content.
class RippledWaterGLTest : public FishFrameGLTest {
 protected:
  void SetUp() override {
    FishFrameGLTest::SetUp();
    ofSetDataPathRoot(paint_test::PaintContent::folder());
    rippleOverStripes(water, folder);
  }
  TempFolder folder;
  ofxWaterSimulation water;
};

TEST_F(RippledWaterGLTest, WaterRenderShowsWhatTheSurfaceCopyShowed) {

  ofFbo rendered, copied;
  renderInto(water, rendered);
  // The same shader fed a surface-size copy of the heights, one texel per pixel.
  renderThroughMesh(water, water.getPhysicalMap().getTexture(), 1, copied);

  // The water moved the picture...
  EXPECT_GT(compareFrames(rendered, water.getColorMap()).pixels, 2000);
  // ...as it did through the copy, up to the copy's rounding: it held the
  // slopes as half floats, a shift of a few hundredths of a pixel at most,
  // a few levels across a hard edge of the stripes.
  const PictureDifference d = compareFrames(rendered, copied);
  EXPECT_LE(d.largest, 8) << d.pixels << " pixels differ";
}

// The render draws one quad over the surface instead of the flat mesh, and
// the simulation reads the heights through a nearest filter: the picture
// is the mesh's, with the heights stretched by a linear filter.
TEST_F(RippledWaterGLTest, WaterRenderShowsTheMeshsPictureWithStretchedHeights) {
  ofFbo rendered, meshed;
  renderInto(water, rendered);
  ofTexture& grid = water.getCurrentField().getTexture();
  grid.setTextureMinMagFilter(GL_LINEAR, GL_LINEAR);
  renderThroughMesh(water, grid, 0.2f, meshed);
  EXPECT_GT(compareFrames(rendered, water.getColorMap()).pixels, 2000);
  const PictureDifference d = compareFrames(rendered, meshed);
  EXPECT_LE(d.largest, 1) << d.pixels << " pixels differ";
}

// The heights and slopes of the water's grid, as floats, rows as in the texture.
std::vector<float> fieldValues(ofxWaterSimulation& water) {
  ofFbo& field = water.getCurrentField();
  std::vector<float> values(static_cast<std::size_t>(field.getWidth() * field.getHeight() * 4));
  field.begin();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, static_cast<GLint>(field.getWidth()), static_cast<GLint>(field.getHeight()), GL_RGBA, GL_FLOAT,
               values.data());
  field.end();
  return values;
}

// Water with no border map reads its neighbours at the grid's edge through
// the texture's own edge; with a border map white all over it reads the map
// and clamps each neighbour itself. Both step to the same heights and slopes,
// bit for bit, with the free edge and with the fixed one, for impulses on
// the edges and in a corner.
TEST_F(FishFrameGLTest, OpenWaterStepsAsWaterUnderAWhiteBorderMap) {
  ofSetDataPathRoot(paint_test::PaintContent::folder());
  TempFolder folder;
  ofImage white;
  white.allocate(8, 8, OF_IMAGE_COLOR_ALPHA);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) white.setColor(x, y, ofColor(255, 255, 255, 255));
  }
  white.update();
  for (int freeEdge : {0, 1}) {
    const std::string settings = folder.write(
        "water" + std::to_string(freeEdge) + ".xml",
        "<ofxWaterSimulation><gridWidth>64</gridWidth><gridHeight>36</gridHeight><gridGeomW>16</gridGeomW>"
        "<gridGeomH>9</gridGeomH><surfaceWidth>320</surfaceWidth><surfaceHeight>180</surfaceHeight>"
        "<viscosity>0.01</viscosity><modeSimulation>1</modeSimulation><waveHeightScale>40</waveHeightScale>"
        "<reflectPower>35</reflectPower><interactPower>60</interactPower><borderBlock>0</borderBlock>"
        "<iterationStep>2</iterationStep><borderDistortion>" +
            std::to_string(freeEdge) + "</borderDistortion></ofxWaterSimulation>");
    ofxWaterSimulation open, mapped;
    open.setup(settings, 0, 0);
    mapped.setup(settings, 0, 0);
    ASSERT_TRUE(open.isReady() && mapped.isReady());
    mapped.setBorderMap(white);
    for (ofxWaterSimulation* water : {&open, &mapped}) {
      water->addImpulse(0, 90, 3);
      water->addImpulse(319, 179, 3);
      water->addImpulse(160, 0, 2);
      for (int i = 0; i < 12; ++i) water->update();
    }
    const std::vector<float> a = fieldValues(open), b = fieldValues(mapped);
    // The waves reached the edges (no height is 0 there any more).
    float edge = 0;
    for (int y = 0; y < 36; ++y) edge = std::max(edge, std::fabs(a[static_cast<std::size_t>(y * 64 + 63) * 4]));
    EXPECT_GT(edge, 1e-4f) << "edge " << freeEdge;
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++differing;
    }
    EXPECT_EQ(differing, 0) << "texels differ with borderDistortion " << freeEdge;
  }
}

// Drawn over a target of the surface's size without blending, the render
// with no clear before it replaces every pixel the way render does over the
// cleared target, whatever the target held.
TEST_F(RippledWaterGLTest, RenderOverReplacesEveryPixelAsTheRenderDoes) {
  ofFbo rendered, over;
  renderInto(water, rendered);
  over.allocate(320, 180, GL_RGBA);
  ofPushStyle();
  ofDisableAlphaBlending();
  over.begin();
  ofClear(255, 0, 255, 0);
  ofSetColor(10, 250, 20, 255);
  ofDrawRectangle(0, 0, 320, 180);
  ofSetColor(255);
  ASSERT_TRUE(water.renderOver(true));
  over.end();
  ofPopStyle();
  EXPECT_GT(compareFrames(rendered, water.getColorMap()).pixels, 2000) << "the water moved the picture";
  const PictureDifference d = compareFrames(over, rendered);
  EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
}

// Waves die away and the water then settles: at the moment it does, no
// wave moves the picture by a twentieth of a pixel, so settling changes it
// by a few levels across a hard edge of the stripes at most (a twentieth of
// their 200 levels is 10), nothing to see.
TEST_F(RippledWaterGLTest, CalmWaterSettlesWithoutChangingThePicture) {
  ASSERT_TRUE(water.hasWaves());
  ofFbo before, after;
  int updates = 0;
  for (; updates < 5000; ++updates) {
    renderInto(water, before);
    if (!water.keepWaves()) break;
    water.update();
  }
  EXPECT_GT(updates, 100) << "the waves went too soon";
  ASSERT_LT(updates, 5000) << "the water never calmed down";
  renderInto(water, after);
  EXPECT_EQ(compareFrames(after, water.getColorMap()).pixels, 0);
  const PictureDifference d = compareFrames(before, after);
  EXPECT_LE(d.largest, 8) << d.pixels << " pixels differ";

  // Only a finger or an impulse stirs still water.
  EXPECT_FALSE(water.keepWaves());
  water.stroke({});
  EXPECT_FALSE(water.hasWaves());
  TouchShape finger;
  finger.outline = {{0.5f, 0.5f}, {0.6f, 0.5f}, {0.6f, 0.6f}};
  water.stroke({finger});
  EXPECT_TRUE(water.hasWaves());
  EXPECT_TRUE(water.keepWaves());
  water.settle();
  EXPECT_FALSE(water.hasWaves());
}

namespace {

// The pond on the sample content, its loop stepped `rate` times a second:
// each frame updates, and draws when the screen asks for it.
class SteppedPond {
 public:
  explicit SteppedPond(float rate) : rate_(rate) {
    fish.loadSettings("Fish/settings.xml");
    window.allocate(1920, 1080, GL_RGBA);
  }
  void frame() {
    clock_.stepFrame(rate_);
    fish.updateInteraction();
    fish.update();
    drewParts = false;
    partsArea = 0;
    if (fish.needsDraw()) {
      std::vector<ofRectangle> areas;
      drewParts = fish.changedAreas(areas);
      for (const ofRectangle& a : areas) partsArea += a.getArea();
      window.begin();
      fish.draw();
      window.end();
      ++draws;
    }
  }
  // Frames until the pond has run `steps` steps of the fish and the water.
  void runTo(uint64_t steps) {
    while (fish.getStepsRun() < steps) frame();
  }

  ofManualClock clock_{1000};
  float rate_;
  FishEffect fish;
  ofFbo window;
  int draws = 0;
  // This frame drew parts only, and their window area.
  bool drewParts = false;
  float partsArea = 0;
};

// The picture in the pond's frame buffer against its colour map, which calm
// water shows as it is.
PictureDifference calmPictureOff(FishEffect& fish) {
  return compareFrames(*fish.frameBuffer(), fish.getWater()->getColorMap());
}

}  // namespace

// Fish and waves keep their speed in time however often the loop updates,
// and the pond is drawn at its own rate, not at every update: while waves
// run, at the rate of the wave pictures.
TEST_F(FishFrameGLTest, PondStepsInTimeAndDrawsAtItsOwnRate) {
  ASSERT_TRUE(useSampleContent());
  std::vector<std::vector<float>> fields;
  std::vector<std::vector<ofVec2f>> places;
  for (float rate : {90.0f, 18.0f, 30.0f}) {
    ofSeedRandom(7);
    SteppedPond pond(rate);
    pond.frame();
    pond.frame();  // the flock loads and takes its first step
    ASSERT_EQ(pond.fish.getStepsRun(), 1u);
    pond.fish.mousePressed(960, 540, 0);
    pond.fish.mouseReleased(960, 540, 0);
    // Two seconds of the loop clock: 180 steps at any rate.
    const uint64_t start = pond.fish.getStepsRun();
    const int drawsBefore = pond.draws;
    const int frames = static_cast<int>(2 * rate);
    for (int i = 0; i < frames; ++i) pond.frame();
    EXPECT_NEAR(static_cast<double>(pond.fish.getStepsRun() - start), 180.0, 1.0) << "at " << rate << " updates/s";
    const int drawn = pond.draws - drawsBefore;
    ASSERT_TRUE(pond.fish.getWater()->hasWaves());
    EXPECT_NEAR(drawn, std::min(2.0f * FishEffect::kWavePondFrameRate, 2 * rate), 2) << "at " << rate << " updates/s";
    // The same steps give the same fish and the same waves.
    pond.runTo(226);
    ASSERT_EQ(pond.fish.getStepsRun(), 226u) << "at " << rate << " updates/s";
    std::vector<ofVec2f> here;
    for (const Boid& b : pond.fish.getFlock()->boids) here.push_back(b.location);
    places.push_back(here);
    ofFbo& field = pond.fish.getWater()->getCurrentField();
    std::vector<float> heights(static_cast<std::size_t>(field.getWidth() * field.getHeight()));
    field.begin();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<int>(field.getWidth()), static_cast<int>(field.getHeight()), GL_RED, GL_FLOAT,
                 heights.data());
    field.end();
    fields.push_back(heights);
  }
  float waves = 0;
  for (float h : fields[0]) waves = std::max(waves, std::fabs(h));
  EXPECT_GT(waves, 1e-3f);
  for (std::size_t r = 1; r < fields.size(); ++r) {
    EXPECT_EQ(places[r], places[0]) << "run " << r;
    EXPECT_EQ(fields[r], fields[0]) << "run " << r;
  }
}

// A calm pond is drawn again only where the fish were and are; while waves
// run, where the water moved and around the fish, and once they have died
// away where the fish were and are again.
TEST_F(FishFrameGLTest, CalmPondIsDrawnAgainOnlyWhereTheFishSwim) {
  ASSERT_TRUE(useSampleContent());
  ofSeedRandom(5);
  SteppedPond pond(90);
  pond.frame();
  pond.frame();
  ASSERT_FALSE(pond.fish.getWater()->hasWaves());  // nothing stirred it yet
  int partial = 0;
  const int drawsBefore = pond.draws;
  for (int i = 0; i < 90; ++i) {
    pond.frame();
    if (pond.drewParts) {
      ++partial;
      EXPECT_LT(pond.partsArea, 0.2f * 1920 * 1080);
    }
  }
  EXPECT_GE(partial, 15);
  // Calm, it is drawn at the pond's own rate.
  EXPECT_NEAR(pond.draws - drawsBefore, FishEffect::kPondFrameRate, 2);
  PictureDifference d = calmPictureOff(pond.fish);
  EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;

  pond.fish.mousePressed(960, 540, 0);
  pond.fish.mouseReleased(960, 540, 0);
  pond.frame();
  EXPECT_TRUE(pond.fish.getWater()->hasWaves());
  EXPECT_FALSE(pond.drewParts);
  int frames = 0, partialWhileWaves = 0;
  while (pond.fish.getWater()->hasWaves() && frames < 90 * 20) {
    pond.frame();
    ++frames;
    if (pond.fish.getWater()->hasWaves() && pond.drewParts) ++partialWhileWaves;
  }
  ASSERT_FALSE(pond.fish.getWater()->hasWaves()) << "the waves never died away";
  EXPECT_GE(partialWhileWaves, 1) << "a young ripple moves a part of the pond";
  partial = 0;
  for (int i = 0; i < 45; ++i) {
    pond.frame();
    partial += pond.drewParts ? 1 : 0;
  }
  EXPECT_GE(partial, 7);
  d = calmPictureOff(pond.fish);
  EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
}

// The pond's frame is not cleared before its picture: whole, while waves
// run and once they have died away, it is the water's render of the colour
// map or the colour map copied, whatever the frame held before.
TEST_F(FishFrameGLTest, PondPictureReplacesWhatItsFrameHeld) {
  ASSERT_TRUE(useSampleContent());
  ofSeedRandom(17);
  SteppedPond pond(90);
  for (int i = 0; i < 4; ++i) pond.frame();
  ofFbo rendered;
  rendered.allocate(1920, 1080, GL_RGBA);
  // The frame filled with a colour the pond never shows, then drawn whole.
  auto drawnOverMagenta = [&] {
    pond.fish.frameBuffer()->begin();
    ofClear(255, 0, 255, 0);
    pond.fish.frameBuffer()->end();
    pond.fish.windowResized(1920, 1080);
    const int draws = pond.draws;
    pond.frame();
    ASSERT_EQ(pond.draws, draws + 1);
    ASSERT_FALSE(pond.drewParts);
  };
  drawnOverMagenta();
  ASSERT_FALSE(pond.fish.getWater()->hasWaves());
  PictureDifference d = calmPictureOff(pond.fish);
  EXPECT_EQ(d.pixels, 0) << "calm: largest difference " << d.largest;

  pond.fish.mousePressed(960, 540, 0);
  pond.fish.mouseReleased(960, 540, 0);
  for (int i = 0; i < 45; ++i) pond.frame();
  drawnOverMagenta();
  ASSERT_TRUE(pond.fish.getWater()->hasWaves());
  rendered.begin();
  ofPushStyle();
  ofDisableAlphaBlending();
  pond.fish.getWater()->render(true);
  ofPopStyle();
  rendered.end();
  EXPECT_GT(compareFrames(rendered, pond.fish.getWater()->getColorMap()).pixels, 10000) << "the waves show";
  d = compareFrames(*pond.fish.frameBuffer(), rendered);
  EXPECT_EQ(d.pixels, 0) << "waves: largest difference " << d.largest;
}

// Settled water shows the colour map as it is: copying its pixels into the
// frame gives, frame after frame, whole or in parts, the picture the water's
// render of the same pond gives.
TEST_F(FishFrameGLTest, CalmPondCopiedShowsWhatTheWaterRenderShows) {
  ASSERT_TRUE(useSampleContent());
  std::vector<std::vector<unsigned char>> pictures[2];
  for (bool copied : {true, false}) {
    ofSeedRandom(13);
    SteppedPond pond(90);
    pond.fish.setCalmCopied(copied);
    int partial = 0;
    for (int i = 0; i < 72; ++i) {
      pond.frame();
      if (pond.drewParts) ++partial;
      if (i % 12 != 11) continue;
      ASSERT_FALSE(pond.fish.getWater()->hasWaves()) << "nothing stirs the water this early";
      pictures[copied ? 0 : 1].emplace_back();
      pond.fish.frameBuffer()->readToRGBA(pictures[copied ? 0 : 1].back());
    }
    EXPECT_GE(partial, 10) << "the fish swim in parts of the frame";
    // The last picture against the water's own render of the colour map now.
    ofFbo rendered;
    rendered.allocate(1920, 1080, GL_RGBA);
    rendered.begin();
    ofPushStyle();
    ofDisableAlphaBlending();
    pond.fish.getWater()->render(true);
    ofPopStyle();
    rendered.end();
    const PictureDifference d = compareFrames(*pond.fish.frameBuffer(), rendered);
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
  }
  ASSERT_EQ(pictures[0].size(), 6u);
  ASSERT_EQ(pictures[1].size(), pictures[0].size());
  for (std::size_t i = 0; i < pictures[0].size(); ++i) {
    EXPECT_TRUE(pictures[0][i] == pictures[1][i]) << "picture " << i;
  }
  EXPECT_FALSE(pictures[0].front() == pictures[0].back()) << "the fish swam";
}
