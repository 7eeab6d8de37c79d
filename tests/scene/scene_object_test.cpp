// Scene objects: their file, easing, hit tests and resource steps (headless).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofSoundPlayer.h"
#include "platform/dialogs.h"
#include "scene/ResourceArchive.h"
#include "scene/SceneSound.h"
#include "scene/SceneContentError.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

// Scene objects are exercised without a window: an XML text goes into a temporary data folder, an
// object is built from it, and its values, hit tests, easing or redraw requests are compared with
// expected ones. An object takes its values from the file on construction; loadResource and then
// createResource turn the named file into something usable. After that, update moves drawn values
// toward their targets, and draw records the look that later changes are measured against. The
// tests share one folder helper and a hand-run clock whose frame rate sets the size of an easing
// step.
class SceneObjectTest : public ::testing::Test {
 protected:
  // At 60 frames per second a speed of 1000 gives an easing factor of exactly 1, which keeps the
  // expected values in the tests easy to work out. Tests that need another rate set it on the
  // clock before they build their object.
  SceneObjectTest() : data("object"), clock(0) { clock.fixFrameRate(60); }

  // Writes the object file and builds the object through all three steps.
  std::unique_ptr<ofxInteractiveObject> make(const std::string& xml, bool withResources = true) {
    // The same name is written on each call. That works because the constructor has already read
    // its values when it returns, so the next call may replace the file.
    data.write("obj.xml", xml);
    // With a null archive, resources are looked up in the data folder on disk.
    std::unique_ptr<ofxInteractiveObject> object(new ofxInteractiveObject("obj.xml", nullptr));
    // loadResource has to come before createResource. Passing false stops after reading, which
    // lets a test name a picture, sound or font that does not exist and still check the parsed
    // values.
    if (withResources) {
      object->loadResource();
      object->createResource();
    }
    return object;
  }

  TempDataFolder data;
  ofManualClock clock;
};

}  // namespace

TEST_F(SceneObjectTest, ReadsEveryValueOfItsFile) {
  // The picture is not written to the folder, so the test stops after reading. The values are
  // mostly different from one another, so that a mix-up between two elements or two axes shows.
  auto object = make(objectXml("button_game_chess", "opacity_button", "img\\chess.png",
                               "<color r=\"10\" g=\"20\" b=\"30\" a=\"40\"/>"
                               "<paintingColor r=\"1\" g=\"2\" b=\"3\" a=\"4\"/>"
                               "<paintingNumberPos x=\"5\" y=\"6\" z=\"7\"/>"
                               "<currentPos x=\"100.5\" y=\"200\" z=\"3\" w=\"40\" h=\"50\"/>"
                               "<currentScale x=\"2\" y=\"3\"/>"
                               "<currentRotate z=\"45\"/>"
                               "<blendMode>Add</blendMode>"
                               "<speedLerpAnimation>150</speedLerpAnimation>"
                               "<use_compression>1</use_compression>"
                               "<parallax on=\"1\" maxOffsetX=\"12\"/>"),
                     false);
  EXPECT_TRUE(object->isValid());
  EXPECT_EQ(object->getErrorText(), "");
  EXPECT_EQ(object->getName(), "button_game_chess");
  EXPECT_EQ(object->getType(), RESOURCE_OPACITY_BUTTON);
  EXPECT_EQ(object->getFileName(), "img\\chess.png");
  // The single color element seeds the base, drawn and target colours alike, so a new object has
  // nothing to fade toward. currentPos fills base and drawn position in the same way.
  EXPECT_EQ(object->getBaseColor(), ofColor(10, 20, 30, 40));
  EXPECT_EQ(object->getColor(), ofColor(10, 20, 30, 40));
  EXPECT_EQ(object->getTargetColor(), ofColor(10, 20, 30, 40));
  EXPECT_EQ(object->getPaintingColor(), ofColor(1, 2, 3, 4));
  EXPECT_EQ(object->getPaintingNumberPos(), ofVec3f(5, 6, 7));
  EXPECT_EQ(object->getBasePosition(), ofVec3f(100.5f, 200, 3));
  EXPECT_EQ(object->getPosition(), ofVec3f(100.5f, 200, 3));
  EXPECT_EQ(object->getHitWidth(), 40);
  EXPECT_EQ(object->getBaseScale(), ofVec3f(2, 3, 1));  // a missing axis scales by 1
  EXPECT_EQ(object->getBaseRotation(), ofVec3f(0, 0, 45));
  EXPECT_EQ(object->getBlendMode(), 2);
  // The file gives thousandths: 150 / 1000 = 0.15.
  EXPECT_FLOAT_EQ(object->getLerpSpeed(), 0.15f);
  EXPECT_TRUE(object->getUseCompression());
  EXPECT_TRUE(object->getParallaxOn());
  // The parallax element has no such attribute here, so 0.5 is what the reader falls back to.
  EXPECT_FLOAT_EQ(object->getParallaxValue(), 0.5f);
  EXPECT_FLOAT_EQ(object->getParallaxMaxOffsetX(), 12.0f);
  // A freshly read object's gesture state is reset.
  EXPECT_EQ(object->getGestureArea().threshold, 30);
  EXPECT_FALSE(object->getGestureArea().flags[0]);
  // Reading alone does not count as loading; the flag changes once the resource steps have run.
  EXPECT_FALSE(object->isLoaded());
}

TEST_F(SceneObjectTest, DefaultsOfAMinimalFile) {
  // A name, a known type and a file name are enough for a valid object. Everything checked below
  // is a fallback for an element or attribute that the file leaves out.
  auto object = make(
      "<ofxInteractiveObject><name>n</name><type_resource>sound</type_resource>"
      "<fileName>s.wav</fileName></ofxInteractiveObject>",
      false);
  EXPECT_TRUE(object->isValid());
  EXPECT_EQ(object->getColor(), ofColor(0, 0, 0, 0));  // invisible until a colour is set
  EXPECT_EQ(object->getScale(), ofVec3f(1, 1, 1));
  EXPECT_FLOAT_EQ(object->getVolume(), 0.0f);  // a sound without a volume is silent
  EXPECT_EQ(object->getBlendMode(), 0);
  EXPECT_FLOAT_EQ(object->getLerpSpeed(), 0.0f);
  EXPECT_FALSE(object->getParallaxOn());
  EXPECT_EQ(object->getMaxAngleDeviation(), 45);
  EXPECT_EQ(object->getFrameSize(), -1);
  EXPECT_EQ(object->getFrameDuration(), -1);
  EXPECT_TRUE(object->getLoopAnimation());
  EXPECT_EQ(object->getHitRect(), ofRectangle(0, 0, 0, 0));

  // An object built without a file starts from other values than one read from a file with gaps:
  // white instead of transparent black, volume 0.5 instead of 0, scale 0 instead of 1. A change to
  // one set of defaults must not be carried over to the other.
  ofxInteractiveObject empty;  // no file at all
  EXPECT_FALSE(empty.isValid());
  EXPECT_EQ(empty.getColor(), ofColor(255, 255, 255, 255));
  EXPECT_FLOAT_EQ(empty.getVolume(), 0.5f);
  EXPECT_EQ(empty.getScale(), ofVec3f(0, 0, 0));
}

// Both lookups compare the whole text with its case and spaces. "Image" and " image" therefore
// give RESOURCE_NONE, and "alpha" gives 0, the same result as an empty or unknown mode.
TEST_F(SceneObjectTest, KindsAndBlendModesByExactText) {
  const std::pair<const char*, ofxInteractiveResourceType> kinds[] = {{"image", RESOURCE_IMAGE},
                                                                      {"video", RESOURCE_VIDEO},
                                                                      {"sound", RESOURCE_SOUND},
                                                                      {"music", RESOURCE_MUSIC},
                                                                      {"video_mask", RESOURCE_VIDEO_MASK},
                                                                      {"color_kinect", RESOURCE_COLOR_KINECT},
                                                                      {"button", RESOURCE_BUTTON},
                                                                      {"opacity_button", RESOURCE_OPACITY_BUTTON},
                                                                      {"rotation_button", RESOURCE_ROTATION_BUTTON},
                                                                      {"animation_sprite", RESOURCE_ANIMATION_SPRITE},
                                                                      {"font", RESOURCE_FONT},
                                                                      {"svg_image", RESOURCE_SVG_IMAGE},
                                                                      {"Image", RESOURCE_NONE},
                                                                      {"", RESOURCE_NONE},
                                                                      {" image", RESOURCE_NONE}};
  for (const auto& kind : kinds) EXPECT_EQ(resourceTypeFromText(kind.first), kind.second) << kind.first;
  const std::pair<const char*, int> modes[] = {{"Alpha", 1},  {"Add", 2},   {"Subtract", 3}, {"Multiply", 4},
                                               {"Screen", 5}, {"alpha", 0}, {"", 0},         {"None", 0}};
  for (const auto& mode : modes) EXPECT_EQ(blendModeFromText(mode.first), mode.second) << mode.first;
}

TEST_F(SceneObjectTest, ColourNumbersKeepTheirLowEightBits) {
  // Numbers are cut to a byte, not clamped: 256 becomes 0, -1 becomes 255, 511 becomes 255 and 300
  // becomes 300 - 256 = 44. Contrast this with the alpha helpers further down, which clamp.
  auto object = make(objectXml("c", "image", "x.png", "<color r=\"256\" g=\"-1\" b=\"511\" a=\"300\"/>"), false);
  EXPECT_EQ(object->getColor(), ofColor(0, 255, 255, 44));
}

TEST_F(SceneObjectTest, BadFilesCollectTheirMarkersInOrder) {
  struct Case {
    const char* xml;
    const char* markers;
  };
  // Markers are joined without a separator, in the order file, name, type, resource. A wrong root
  // element counts as an empty file: the name inside it is not found, so all four markers appear.
  // The third entry is used again by index after the loop, so keep its place when adding cases.
  const Case cases[] = {
      {"", "_!BAD CONFIG FILE!__!NO NAME FOR OBJECT!__!NO DEFINED TYPE OBJECT!__!NO DEFINED RESOURCE FILE!_"},
      {"<other><name>a</name></other>",
       "_!BAD CONFIG FILE!__!NO NAME FOR OBJECT!__!NO DEFINED TYPE OBJECT!__!NO DEFINED RESOURCE FILE!_"},
      {"<ofxInteractiveObject><type_resource>image</type_resource><fileName>a.png</fileName>"
       "<currentPos x=\"7\"/></ofxInteractiveObject>",
       "_!NO NAME FOR OBJECT!_"},
      {"<ofxInteractiveObject><name>a</name><type_resource>Image</type_resource><fileName>a.png</fileName>"
       "</ofxInteractiveObject>",
       "_!NO DEFINED TYPE OBJECT!_"},
      {"<ofxInteractiveObject><name>a</name><type_resource>image</type_resource></ofxInteractiveObject>",
       "_!NO DEFINED RESOURCE FILE!_"},
  };
  for (const Case& c : cases) {
    auto object = make(c.xml);  // invalid objects pass the resource steps too
    EXPECT_FALSE(object->isValid()) << c.xml;
    EXPECT_EQ(object->getErrorText(), c.markers) << c.xml;
    // Being loaded says that the resource steps have run, not that the object is usable. An
    // invalid object passes through them without ending the program, so callers have to ask
    // isValid as well.
    EXPECT_TRUE(object->isLoaded()) << c.xml;
  }
  // Reading goes on after a marker.
  auto partial = make(cases[2].xml);
  // The third case lacks a name, yet its currentPos, which stands after the gap, is still taken.
  EXPECT_FLOAT_EQ(partial->getBasePosition().x, 7.0f);
}

TEST_F(SceneObjectTest, KindSpecificValuesOnlyForTheirKind) {
  auto sprite = make(objectXml("s", "animation_sprite", "s.png",
                               "<frame_size>128</frame_size><duration>80</duration>"
                               "<play_only_forward>1</play_only_forward><loop_animation>0</loop_animation>"),
                     false);
  EXPECT_EQ(sprite->getFrameSize(), 128);
  EXPECT_EQ(sprite->getFrameDuration(), 80);
  EXPECT_TRUE(sprite->getPlayOnlyForward());
  EXPECT_FALSE(sprite->getLoopAnimation());
  auto image = make(objectXml("i", "image", "i.png", "<frame_size>128</frame_size>"), false);
  // The same frame_size element that gave the sprite 128 is ignored for an image, which keeps the
  // unset value -1.
  EXPECT_EQ(image->getFrameSize(), -1);

  auto sound = make(objectXml("snd", "sound", "a.wav",
                              "<sound auto_play=\"1\" loop_sound=\"1\" multi_play=\"1\" volume=\"0.7\"/>"
                              "<parallax on=\"1\" maxOffsetX=\"9\"/>"),
                    false);
  EXPECT_TRUE(sound->getAutoPlay());
  EXPECT_TRUE(sound->getLoopPlayback());
  EXPECT_TRUE(sound->getMultiPlay());
  EXPECT_FLOAT_EQ(sound->getVolume(), 0.7f);
  EXPECT_FALSE(sound->getParallaxOn());  // sounds take no parallax

  auto mask =
      make(objectXml("m", "video_mask", "intro.mov",
                     "<video_mask volume=\"0.5\" startPosition=\"0.25\"/><useChromoKey r=\"0\" g=\"260\" b=\"3\"/>"),
           false);
  EXPECT_TRUE(mask->getUseChromaKey());
  // The key colour is cut to bytes like other colours, so 260 becomes 4. The element gives no
  // alpha, and the result is opaque.
  EXPECT_EQ(mask->getChromaKeyColor(), ofColor(0, 4, 3, 255));
  EXPECT_FLOAT_EQ(mask->getStartPosition(), 0.25f);

  auto font = make(objectXml("f", "font", "GUI\\font.ttf", "<font size=\"24\" text=\"Привет\"/>"), false);
  EXPECT_FLOAT_EQ(font->getFontSize(), 24.0f);
  EXPECT_EQ(font->getText(), L"Привет");

  auto rotation = make(
      objectXml("r", "rotation_button", "r.png", "<rotation_button radius=\"33\" maxAngleDeviation=\"20\"/>"), false);
  EXPECT_FLOAT_EQ(rotation->getRadius(), 33.0f);
  EXPECT_EQ(rotation->getMaxAngleDeviation(), 20);
  // With two rotation_button elements neither is taken: the radius is 0, not 33 or 44. The missing
  // maxAngleDeviation is not what matters here, since one element with a radius alone would be
  // read.
  auto twoElements = make(
      objectXml("r", "rotation_button", "r.png", "<rotation_button radius=\"33\"/><rotation_button radius=\"44\"/>"),
      false);
  EXPECT_FLOAT_EQ(twoElements->getRadius(), 0.0f);  // only a single element counts

  auto button = make(objectXml("b", "button", "none", "<currentPos x=\"10\" y=\"20\" w=\"30\" h=\"40\"/>"), false);
  // For a plain button the hit rectangle comes straight from currentPos, with x and y as its
  // corner and w and h as its size, and is there before the resource steps.
  EXPECT_EQ(button->getHitRect(), ofRectangle(10, 20, 30, 40));
}

TEST_F(SceneObjectTest, GestureAreaResetAndClear) {
  // Two ways of clearing are told apart by first filling the area with values that neither would
  // leave behind. clearTouchState drops the running state (both counters, flags 2 and 3,
  // values[6], integers[1]) and keeps flags 0 and 1, the threshold, values[0] and integers[0].
  // reset also clears flags 0 and 1 and puts the threshold back to 30.
  ofxLumivexGestureInteractiveArea area;
  for (bool& f : area.flags) f = true;
  area.threshold = 5;
  area.counter = area.secondCounter = 7;
  area.values[0] = area.values[6] = 3;
  area.integers[0] = area.integers[1] = 4;
  area.flag = area.lastFlag = true;
  area.clearTouchState();
  EXPECT_TRUE(area.flags[0] && area.flags[1]);
  EXPECT_FALSE(area.flags[2] || area.flags[3]);
  EXPECT_EQ(area.counter, 0);
  EXPECT_EQ(area.secondCounter, 0);
  EXPECT_EQ(area.values[0], 3);
  EXPECT_EQ(area.values[6], 0);
  EXPECT_EQ(area.threshold, 5);
  EXPECT_EQ(area.integers[0], 4);
  EXPECT_EQ(area.integers[1], 0);
  area.reset();
  EXPECT_EQ(area.threshold, 30);
  EXPECT_FALSE(area.flags[0] || area.flags[1]);
  // Clearing after a reset must leave the threshold at its default, because the threshold is a
  // setting and not part of the touch.
  area.clearTouchState();
  EXPECT_EQ(area.threshold, 30);
}

TEST_F(SceneObjectTest, EasingFollowsTheFrameRate) {
  struct Case {
    float fps;
    int speed;
    // The factor is t = speed / 1000 * 60 / fps, and an update adds t times the remaining
    // distance. For speed 1500 at 60 fps, t = 1.5: 0 goes to 150, then 150 - 1.5 * 50 = 75, then
    // 75 + 1.5 * 25 = 112.5. The distance is multiplied by 1 - t per step, so it shrinks only for
    // t between 0 and 2; from 2 upward the object has to jump to its target.
    std::vector<float> path;  // x after each update, from 0 toward 100
  };
  const Case cases[] = {
      {60, 0, {0, 0}},                // no easing
      {60, 1000, {100, 100}},         // t = 1 jumps
      {60, 500, {50, 75, 87.5f}},     // halves the distance
      {120, 1000, {50, 75}},          // the same file at twice the rate: half the step
      {60, 1500, {150, 75, 112.5f}},  // t = 1.5 overshoots and settles
      {30, 1000, {100, 100}},         // t = 2 could never settle: jumps
      {20, 1000, {100, 100}},         // t = 3 would diverge: jumps
  };
  for (const Case& c : cases) {
    // The rate is fixed before the updates because it decides the factor: speed 1000 gives t = 0.5
    // at 120 fps but 2 at 30 fps.
    clock.fixFrameRate(c.fps);
    auto object =
        make(objectXml("o", "button", "x", "<speedLerpAnimation>" + std::to_string(c.speed) + "</speedLerpAnimation>"));
    // Passing false asks for easing; with true, as further down, the drawn position moves at once.
    object->setTargetPosition(ofVec3f(100, 0, 0), false);
    for (size_t i = 0; i < c.path.size(); ++i) {
      object->update();
      EXPECT_NEAR(object->getPosition().x, c.path[i], 1e-3f) << c.fps << " fps, speed " << c.speed << ", step " << i;
    }
  }
  // jump, and setPosition / setColor bypass the easing.
  clock.fixFrameRate(60);
  auto still = make(objectXml("o", "button", "x"));
  still->setTargetPosition(ofVec3f(5, 6, 7), true);
  EXPECT_EQ(still->getPosition(), ofVec3f(5, 6, 7));
  still->setPosition(ofVec3f(1, 1, 1));
  still->update();
  EXPECT_EQ(still->getPosition(), ofVec3f(1, 1, 1));
}

// Colours are bytes, so a small step can round away to nothing. At speed 17 the factor is 0.017,
// and once a channel is within 58 of its target the step is below one (58 * 0.017 = 0.986). The
// fade must still arrive exactly, or code waiting for the target colour would wait forever.
TEST_F(SceneObjectTest, ColourFadesEndExactlyAtTheirTarget) {
  for (int speed : {17, 100, 333, 700, 1000}) {
    for (int alphaFrom : {0, 255}) {
      auto object = make(objectXml("o", "button", "x",
                                   "<color r=\"0\" g=\"0\" b=\"0\" a=\"" + std::to_string(alphaFrom) +
                                       "\"/><speedLerpAnimation>" + std::to_string(speed) + "</speedLerpAnimation>"));
      // Alpha runs to the opposite end from where it began, so both rising and falling fades are
      // covered.
      ofColor target(255, 128, 1, static_cast<unsigned char>(255 - alphaFrom));
      object->setTargetColor(target, false);
      // The limit of 2000 updates turns a fade that gets stuck into a failed check instead of an
      // endless loop.
      for (int i = 0; i < 2000 && object->getColor() != target; ++i) object->update();
      EXPECT_EQ(object->getColor(), target) << "speed " << speed << " from alpha " << alphaFrom;
    }
  }
  // An overshooting step saturates instead of wrapping the byte round.
  auto object =
      make(objectXml("o", "button", "x",
                     "<color r=\"200\" g=\"200\" b=\"200\" a=\"200\"/><speedLerpAnimation>1500</speedLerpAnimation>"));
  // With t = 1.5 the colour channels reach 200 + 1.5 * 55 = 282.5 and are held at 255, while alpha
  // goes to 200 - 1.5 * 100 = 50. The second update brings alpha to 50 + 1.5 * 50 = 125 and leaves
  // the channels, which are already on target.
  object->setTargetColor(ofColor(255, 255, 255, 100), false);
  object->update();
  EXPECT_EQ(object->getColor(), ofColor(255, 255, 255, 50));
  object->update();
  EXPECT_EQ(object->getColor(), ofColor(255, 255, 255, 125));
}

TEST_F(SceneObjectTest, RectangleHitIsStrictlyInside) {
  auto button = make(objectXml("b", "button", "x", "<currentPos x=\"10\" y=\"20\" w=\"30\" h=\"40\"/>"));
  // The rectangle spans 10 to 40 across and 20 to 60 down. The four misses lie exactly on its
  // left, right, top and bottom edges, so a comparison that includes an edge fails here.
  const std::pair<ofVec2f, bool> points[] = {{{11, 21}, true},  {{10, 30}, false}, {{40, 30}, false},
                                             {{25, 20}, false}, {{25, 60}, false}, {{39.9f, 59.9f}, true}};
  for (const auto& p : points) EXPECT_EQ(button->hitTest(p.first.x, p.first.y), p.second) << p.first;
  button->setHitRect(ofRectangle(0, 0, 5, 5));
  EXPECT_TRUE(button->hitTest(2, 2));
  auto nothing = make(objectXml("n", "color_kinect", "x"));
  EXPECT_FALSE(nothing->hitTest(0, 0));  // an empty rectangle hits nothing
}

TEST_F(SceneObjectTest, JumpsSetDrawnAndTargetAndAlphasClamp) {
  auto object = make(objectXml("o", "button", "x",
                               "<color r=\"10\" g=\"20\" b=\"30\" a=\"40\"/>"
                               "<speedLerpAnimation>100</speedLerpAnimation>"));
  // The speed gives a factor of 0.1, so a jump that set only the drawn value would be pulled a
  // tenth of the way back by the update below.
  object->jumpScale(2.5f);
  object->jumpAlpha(300);  // clamped, not wrapped to 44
  object->update();        // nothing left to ease back
  EXPECT_EQ(object->getScale(), ofVec3f(2.5f, 2.5f, 2.5f));
  EXPECT_EQ(object->getTargetScale(), ofVec3f(2.5f, 2.5f, 2.5f));
  EXPECT_EQ(object->getColor(), ofColor(10, 20, 30, 255));
  EXPECT_EQ(object->getTargetColor(), ofColor(10, 20, 30, 255));
  // Fractions are cut off, not rounded (127.9 gives 127), values beyond the range stop at 0 or
  // 255, and NaN gives 0. withAlpha replaces the old alpha and keeps the other channels.
  const std::pair<float, int> alphas[] = {{-5, 0}, {0, 0}, {127.9f, 127}, {255, 255}, {1e9f, 255}, {NAN, 0}};
  for (const auto& a : alphas) {
    EXPECT_EQ(scene::whiteWithAlpha(a.first), ofColor(255, 255, 255, a.second)) << a.first;
    EXPECT_EQ(scene::withAlpha(ofColor(1, 2, 3, 4), a.first), ofColor(1, 2, 3, a.second)) << a.first;
  }
}

TEST_F(SceneObjectTest, HitTestInLayerTakesTheLayerOffsetOff) {
  auto button = make(objectXml("b", "button", "x", "<currentPos x=\"10\" y=\"20\" w=\"30\" h=\"40\"/>"));
  ofxInteractiveLayer layer;
  layer.setPosition(100, 50, 0);
  // The layer stands at (100, 50), so (111, 71) becomes (11, 21), just inside the button. A null
  // layer means no offset.
  EXPECT_TRUE(button->hitTestInLayer(&layer, 111, 71));
  EXPECT_FALSE(button->hitTestInLayer(&layer, 11, 21));  // where it would be without the offset
  EXPECT_TRUE(button->hitTestInLayer(nullptr, 11, 21));
}

TEST_F(SceneObjectTest, OpacityButtonHitsWhereItsImageIsOpaque) {
  // 4 x 2: left half opaque, right half transparent.
  writePng(data.file("img/half.png"), 4, 2, [](int x, int) { return x < 2 ? 0xFF0000FFu : 0x00FF0000u; });
  auto button = make(objectXml("b", "opacity_button", "img\\half.png", "<currentPos x=\"100\" y=\"50\"/>"));
  ASSERT_TRUE(button->isLoaded());
  EXPECT_EQ(button->getSize(), ofVec2f(4, 2));
  struct Probe {
    float x, y;
    bool hit;
  };
  // The point is taken relative to (100, 50) and cut toward zero to a pixel. 99.5 gives -0.5,
  // hence column 0 and a hit, while 99 gives -1 and falls outside. 101.9 gives column 1, the last
  // opaque one, and 102 gives column 2, where the transparent half begins.
  const Probe probes[] = {{100, 50, true},       {99.5f, 50, true},  // -0.5 counts as column 0
                          {101.9f, 51.9f, true}, {102, 50, false},   // transparent half
                          {104, 50, false},      {100, 52, false},   // at the width / height: outside
                          {99, 50, false},       {100, 49, false}};
  for (const Probe& p : probes) EXPECT_EQ(button->hitTest(p.x, p.y), p.hit) << p.x << "," << p.y;
}

TEST_F(SceneObjectTest, RotationButtonHitsWithinItsRadiusAndTilts) {
  data.png("img/wheel.png", 40, 40, 0xFFFFFFFF);
  auto wheel = make(objectXml("w", "rotation_button", "img\\wheel.png",
                              "<currentPos x=\"0\" y=\"0\"/><speedLerpAnimation>1000</speedLerpAnimation>"));
  // After creation the pivot is the centre and the radius a quarter of w + h.
  EXPECT_EQ(wheel->getPivot(), ofVec3f(20, 20, 0));
  // (40 + 40) / 4 = 20; the file gives no radius, so it is worked out from the picture size.
  EXPECT_FLOAT_EQ(wheel->getRadius(), 20.0f);
  // hitTest also stores the touch that the following update reads, so the order of these calls
  // matters. Unlike the rectangle test, the edge counts as inside.
  EXPECT_TRUE(wheel->hitTest(40, 20));  // exactly on the radius
  EXPECT_TRUE(wheel->isTouched());
  wheel->update();  // tilt toward the touch: d = (20, 0) / radius
  // The touch lies a full radius to the right of the pivot, so d is (1, 0). Multiplied by the
  // default deviation of 45 degrees, it becomes a turn of 45 about y.
  EXPECT_EQ(wheel->getTargetRotation(), ofVec3f(0, 45, 0));
  // At a distance of 20.1 the touch misses. The miss also ends the earlier touch, which is why the
  // next update aims back at no tilt.
  EXPECT_FALSE(wheel->hitTest(40.1f, 20));
  wheel->update();
  EXPECT_EQ(wheel->getTargetRotation(), ofVec3f(0, 0, 0));
}

TEST_F(SceneObjectTest, SpriteFramesAndTheirHitTest) {
  writePng(data.file("img/strip.png"), 512, 8, [](int x, int) { return x < 128 ? 0xFFFFFFFFu : 0x00000000u; });
  struct Case {
    int frameSize;
    int frames;
  };
  // The strip is 512 wide. 128 gives 4 whole frames; 100 gives 5, with the last 12 columns unused.
  // A size of zero, or a missing one shown here as -1, gives no frames rather than a division by
  // zero.
  for (Case c : {Case{128, 4}, Case{100, 5}, Case{0, 0}, Case{-1, 0}}) {
    std::string extra = c.frameSize < 0 ? "" : "<frame_size>" + std::to_string(c.frameSize) + "</frame_size>";
    auto sprite = make(objectXml("s", "animation_sprite", "img\\strip.png", extra + "<duration>50</duration>"));
    EXPECT_EQ(sprite->getFrameCount(), c.frames) << c.frameSize;
    if (c.frameSize > 0) {
      EXPECT_EQ(sprite->getSize(), ofVec2f(static_cast<float>(c.frameSize), 8)) << c.frameSize;
      EXPECT_EQ(sprite->getHitRect(), ofRectangle(0, 0, static_cast<float>(c.frameSize), 8));
      // The time of the first frame change is checked as a range, since it may fall anywhere from
      // 0 to the duration of 50.
      EXPECT_GE(sprite->getNextFrameTime(), 0);
      EXPECT_LE(sprite->getNextFrameTime(), 50);
    } else {
      EXPECT_FALSE(sprite->hitTest(1, 1));  // no frames, nothing to hit
    }
  }
  auto sprite = make(objectXml("s", "animation_sprite", "img\\strip.png", "<frame_size>128</frame_size>"));
  EXPECT_TRUE(sprite->hitTest(10, 1));  // frame 0 is opaque
  // Frame 1 starts at column 128, so the same point now reads column 138 of the strip, which is
  // transparent. The hit test follows the current frame, not the start of the strip.
  sprite->setCurrentFrame(1);
  EXPECT_FALSE(sprite->hitTest(10, 1));  // frame 1 is transparent
}

TEST_F(SceneObjectTest, ResourceLessKindsAndPlaybackQueries) {
  data.png("img/a.png", 10, 6, 0xFFFFFFFF);
  auto image = make(objectXml("i", "image", "img\\a.png", "<currentPos x=\"3\" y=\"4\"/>"));
  EXPECT_FALSE(image->isFinished());
  EXPECT_EQ(image->getPlaybackPosition(), -1.0f);
  // Without w and h in the file, the rectangle takes the picture's own 10 by 6 at the object's
  // position.
  EXPECT_EQ(image->getHitRect(), ofRectangle(3, 4, 10, 6));
  EXPECT_EQ(image->getSize(), ofVec2f(10, 6));  // the size outlives the freed pixels
  // 0 puts the pivot at the start of an axis, 1 in the middle and 2 at the end: x becomes 0 and y
  // becomes 6 / 2 = 3. The next call moves x to 10, while 7, which is none of these, leaves y at
  // 3.
  image->setPivotAlignment(0, 1);
  EXPECT_EQ(image->getPivot(), ofVec3f(0, 3, 0));
  image->setPivotAlignment(2, 7);
  EXPECT_EQ(image->getPivot(), ofVec3f(10, 3, 0));

  auto music = make(objectXml("m", "music", "m.mp3", "<currentPos x=\"3\" y=\"4\"/>"));
  EXPECT_EQ(music->getPivot(), ofVec3f(0, 0, 0));  // no size: pivot and radius 0
  EXPECT_EQ(music->getRadius(), 0.0f);
  // Even a jump is ignored for this kind.
  music->setTargetPosition(ofVec3f(50, 50, 0), true);
  EXPECT_EQ(music->getPosition(), ofVec3f(3, 4, 0));  // sounds and music do not move
}

TEST_F(SceneObjectTest, SoundsLoadAndPlaySilentlyWithoutADevice) {
  writeWav(data.file("snd/tone.wav"), 8000, 800);
  auto sound = make(objectXml("s", "sound", "snd\\tone.wav", "<sound volume=\"0.8\"/>"));
  ASSERT_NE(sound->getSoundPlayer(), nullptr);
  EXPECT_TRUE(sound->getSoundPlayer()->isLoaded());
  EXPECT_FLOAT_EQ(sound->getSoundPlayer()->getVolume(), 0.8f);
  EXPECT_TRUE(sound->isFinished());
  sound->play();
  EXPECT_FALSE(sound->isFinished());
  EXPECT_TRUE(scene::soundPlaying(sound.get()));
  EXPECT_FALSE(scene::soundPast(sound.get(), 0.5f));  // just started
  EXPECT_TRUE(scene::soundPast(sound.get(), 0.0f));
  // The factor scales the volume from the file without replacing it. After 0 the player is silent,
  // and a factor of 1 brings back 0.8.
  sound->setVolumeFactor(0.0f);
  EXPECT_FLOAT_EQ(sound->getSoundPlayer()->getVolume(), 0.0f);
  sound->setVolumeFactor(1.0f);
  EXPECT_FLOAT_EQ(sound->getSoundPlayer()->getVolume(), 0.8f);
  sound->stop();
  EXPECT_TRUE(sound->isFinished());

  // A missing sound is tolerated, unlike a missing image: the object is built and play does
  // nothing.
  auto missing = make(objectXml("s", "sound", "snd\\none.wav", "<sound volume=\"1\"/>"));
  missing->play();  // a sound that did not load stays silent
  EXPECT_TRUE(missing->isFinished());
  // A sound the content lacks altogether counts as finished.
  EXPECT_TRUE(scene::soundFinished(nullptr));
  EXPECT_FALSE(scene::soundPlaying(nullptr));
  EXPECT_TRUE(scene::soundPast(nullptr, 0.9f));
}

TEST_F(SceneObjectTest, ImageFromTheArchiveOnlyAndFallbackToDisk) {
  std::string zip = data.file("cache.zip");
  writeSolidPng(data.file("src/only.png"), 3, 2, 0xFF0000FF);
  {
    ResourceArchive writer;
    ASSERT_TRUE(writer.createArchive(zip));
    // The entry carries the name the XML uses, while the file on disk lies under src. An object
    // that finds img\only.png can therefore only have taken it from the archive.
    writer.addFile(data.file("src/only.png"), "img\\only.png");
    // The writer is finalized and goes out of scope before the same file is opened for reading.
    writer.finalizeArchive();
  }
  ResourceArchive archive;
  ASSERT_TRUE(archive.openArchive(zip, false));
  data.write("obj.xml", objectXml("o", "opacity_button", "img\\only.png"));
  ofxInteractiveObject fromArchive("obj.xml", &archive);  // not on disk at all
  fromArchive.loadResource();
  fromArchive.createResource();
  EXPECT_EQ(fromArchive.getSize(), ofVec2f(3, 2));

  data.png("img/disk.png", 5, 5, 0xFFFFFFFF);  // not in the archive: read from disk
  data.write("obj2.xml", objectXml("o", "image", "img\\disk.png"));
  ofxInteractiveObject fromDisk("obj2.xml", &archive);
  fromDisk.loadResource();
  fromDisk.createResource();
  EXPECT_EQ(fromDisk.getSize(), ofVec2f(5, 5));
}

TEST_F(SceneObjectTest, UnreadableImageIsRetriedThenEndsTheProgram) {
  // Counted without ending the test: the box is recorded, the end replaced.
  platform::DialogRecorder boxes;
  platform::ScopedDialogSink sink(boxes);
  int exitCode = -1;
  // The replacement records the code and returns, so createResource comes back to the test. It
  // refers to a local variable and must be removed before the test ends, as the last line does.
  setContentErrorExit([&](int code) { exitCode = code; });
  {
    // Without an archive: five reads from disk.
    LogRecorder log;
    // The XML uses a backslash, but the log lines counted below contain a forward slash, because
    // the path is converted before it is read. The recorder lives in this block, so the second
    // half counts from zero.
    auto object = make(objectXml("o", "image", "img\\missing.png"));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Ошибка загрузки контента!");
    EXPECT_EQ(boxes.calls[0].caption, "Error");
    EXPECT_EQ(boxes.calls[0].icon, platform::DialogIcon::Error);
    EXPECT_FALSE(boxes.calls[0].question);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(log.count("img/missing.png"), ofxInteractiveObject::kImageRetries);
  }
  {
    // While a cache is being made: the first read and five more.
    LogRecorder log;
    ResourceArchive archive;
    archive.setCreating(true);
    ASSERT_TRUE(archive.createArchive(data.file("cache.zip")));
    data.write("obj.xml", objectXml("o", "image", "img\\missing.png"));
    ofxInteractiveObject object("obj.xml", &archive);
    object.loadResource();
    object.createResource();
    // The box recorder spans both halves, so this is one more box than before. The log count is
    // one higher than the retry limit because the first read is counted as well.
    EXPECT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(log.count("img/missing.png"), ofxInteractiveObject::kImageRetries + 1);
  }
  setContentErrorExit(nullptr);
}

TEST_F(SceneObjectTest, UnreadableImageEndsTheProcessWithAnErrorCode) {
  // In this style the child process runs the test again from its start instead of continuing from
  // a fork, so the setup above the checked statement is repeated there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  data.write("obj.xml", objectXml("o", "image", "img\\missing.png"));
  EXPECT_EXIT(
      {
        platform::DialogRecorder boxes;  // no box on the tester's screen
        platform::ScopedDialogSink sink(boxes);
        ofxInteractiveObject object("obj.xml", nullptr);
        object.loadResource();
        object.createResource();
      },
      ::testing::ExitedWithCode(1), "image not loaded: img.missing.png");
}

TEST_F(SceneObjectTest, CyrillicPathsAndPathsOutsideTheDataFolder) {
  // Folder, picture, XML file and object name are all non-ASCII, and the paths also use
  // backslashes, so both conversions have to work together.
  data.png("Игры\\картинка.png", 3, 3, 0xFFFFFFFF);
  data.write("Игры\\объект.xml", objectXml("объект", "image", "Игры\\картинка.png"));
  ofxInteractiveObject object("Игры\\объект.xml", nullptr);
  EXPECT_EQ(object.getName(), "объект");
  object.loadResource();
  object.createResource();
  EXPECT_EQ(object.getSize(), ofVec2f(3, 3));

  // Content cannot name files outside the data folder.
  LogRecorder log;
  // The file really exists one level above the data folder and holds a valid object. An empty
  // result therefore comes from the path being refused, not from a missing file. The process id
  // keeps test runs at the same time from sharing it.
  writeTextFile(data.path() + "/../outside-" + std::to_string(::getpid()) + ".xml", objectXml("x", "button", "x"));
  ofxInteractiveObject outside("..\\outside-" + std::to_string(::getpid()) + ".xml", nullptr);
  EXPECT_FALSE(outside.isValid());
  EXPECT_EQ(outside.getName(), "");
  // The file lies outside the temporary folder, so it is removed by hand.
  std::remove((data.path() + "/../outside-" + std::to_string(::getpid()) + ".xml").c_str());
  data.write("esc.xml", objectXml("esc", "opacity_button", "/etc/hostname"));
  ofxInteractiveObject escaping("esc.xml", nullptr);
  escaping.loadResource();
  escaping.createResource();
  EXPECT_EQ(escaping.getImage(), nullptr);
  // One message comes from the XML path that climbs out with "..", the other from the absolute
  // picture path. The refused picture leaves a null image and does not end the program.
  EXPECT_EQ(log.count("content path outside the data folder ignored"), 2);
}

TEST_F(SceneObjectTest, ChangedSinceDrawnFollowsEveryDrawnValue) {
  auto object = make(objectXml("o", "font", "x.ttf", "<speedLerpAnimation>500</speedLerpAnimation>"), false);
  EXPECT_TRUE(object->changedSinceDrawn());  // never drawn
  object->draw();                            // headless: records the look only
  EXPECT_FALSE(object->changedSinceDrawn());
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"eased position", [&] { object->setTargetPosition(ofVec3f(40, 0, 0)), object->update(); }},
      {"jumped scale", [&] { object->jumpScale(2); }},
      {"jumped alpha", [&] { object->jumpAlpha(10); }},
      {"rotation", [&] { object->setTargetRotation(ofVec3f(0, 0, 30), true); }},
      {"pivot", [&] { object->setPivot(ofVec3f(3, 3, 0)); }},
      {"text", [&] { object->setText(L"new"); }},
  };
  // The changes build on one another, and the draw after each sets a new reference. A change is
  // thus measured against the look just drawn, not against the first one.
  for (const auto& change : changes) {
    change.second();
    EXPECT_TRUE(object->changedSinceDrawn()) << change.first;
    object->draw();
    EXPECT_FALSE(object->changedSinceDrawn()) << change.first;
  }
  // Setting what is shown already, or easing that no longer moves anything,
  // changes nothing.
  object->setText(L"new");
  object->jumpScale(2);
  EXPECT_FALSE(object->changedSinceDrawn());
  // As a float, 40.00001 differs from 40, so the target is a new one. The position halves its
  // distance until both are exactly equal; drawing on each step keeps the reference current, and
  // the last update must then move nothing.
  object->setTargetPosition(ofVec3f(40.00001f, 0, 0));
  for (int i = 0; i < 200 && object->getPosition() != object->getTargetPosition(); ++i) {
    object->update();
    object->draw();
  }
  object->update();
  EXPECT_FALSE(object->changedSinceDrawn());
  // Invalid objects and sounds never ask for a frame.
  EXPECT_FALSE(make("<ofxInteractiveObject/>", false)->changedSinceDrawn());
  EXPECT_FALSE(make(objectXml("s", "sound", "a.wav"), false)->changedSinceDrawn());
}

TEST_F(SceneObjectTest, AnObjectShrunkToNothingChangesNoPixelUntilItGrows) {
  data.png("p.png", 4, 4, 0xFF0000FF);
  // Without a color element the alpha is 0, but there is no blend mode either. An unblended
  // picture changes pixels even when transparent, so alpha does not hide the effect of the scale
  // here.
  auto object = make(objectXml("o", "image", "p.png", "<speedLerpAnimation>500</speedLerpAnimation>"));
  ASSERT_TRUE(object->isLoaded());
  // A zero on x or on y is enough to make the picture vanish, whatever the other axis holds.
  for (const ofVec3f& shrunk : {ofVec3f(0, 0, 0), ofVec3f(0, 1, 1), ofVec3f(1, 0, 1)}) {
    object->setTargetScale(shrunk.x, shrunk.y, shrunk.z, true);
    // The shrinking itself still needs one frame, because the picture drawn before has to
    // disappear.
    EXPECT_TRUE(object->changedSinceDrawn()) << "shrinking shows " << shrunk;
    object->draw();
    // Moving, turning and fading while shrunk show nothing new.
    object->setTargetPosition(ofVec3f(7, 9, 0), true);
    object->setTargetRotation(ofVec3f(0, 0, 45), true);
    object->jumpAlpha(20);
    EXPECT_FALSE(object->changedSinceDrawn()) << shrunk;
    // Growing again on both axes does, where it stands now.
    object->setTargetScale(1, 1, 1, true);
    EXPECT_TRUE(object->changedSinceDrawn()) << shrunk;
    object->draw();
    EXPECT_FALSE(object->changedSinceDrawn()) << shrunk;
  }
}

// A button faded out and left to drift (the balloon race's play button
// during a race) must not ask for frames while nothing of it shows.
TEST_F(SceneObjectTest, AFullyTransparentObjectChangesNoPixelUntilItShows) {
  data.png("p.png", 4, 4, 0xFF0000FF);
  const std::string white = "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/>";
  // The blend mode matters: with Alpha a fully transparent picture leaves the screen as it is, so
  // its changes may be skipped.
  auto object = make(objectXml("o", "image", "p.png", white + "<blendMode>Alpha</blendMode>"));
  ASSERT_TRUE(object->isLoaded());
  object->draw();
  object->jumpAlpha(0);
  EXPECT_TRUE(object->changedSinceDrawn()) << "fading out shows";
  // This draw records the invisible look. Until it has happened the faded picture is still on the
  // screen and a frame is due.
  object->draw();
  object->setTargetPosition(ofVec3f(7, 9, 0), true);
  object->jumpScale(2);
  EXPECT_FALSE(object->changedSinceDrawn()) << "moving and growing unseen";
  // An alpha of 1 out of 255 already counts as showing.
  object->jumpAlpha(1);
  EXPECT_TRUE(object->changedSinceDrawn()) << "showing again, where it stands now";
  object->draw();
  EXPECT_FALSE(object->changedSinceDrawn());
  // Drawn without blending, a transparent picture covers what lies beneath.
  auto covering = make(objectXml("c", "image", "p.png", white));
  covering->jumpAlpha(0);
  covering->draw();
  covering->setTargetPosition(ofVec3f(7, 9, 0), true);
  EXPECT_TRUE(covering->changedSinceDrawn());
}

// A picture whose every pixel is opaque, drawn opaque and upright, writes
// every pixel of a box it lies over whatever was there; a screen need not
// clear such a box before drawing it.
TEST_F(SceneObjectTest, AnOpaquePictureDrawnOpaqueCoversTheBoxesItLiesOver) {
  writePng(data.file("img/opaque.png"), 40, 30, [](int, int) { return 0xFF8040FFu; });
  // One pixel has alpha 0xFE instead of 0xFF, the smallest possible departure from opaque.
  writePng(data.file("img/holed.png"), 40, 30, [](int x, int y) { return x == 20 && y == 10 ? 0xFF8040FEu : 0xFF8040FFu; });
  const std::string place = "<currentPos x=\"100\" y=\"50\"/>";
  const std::string white = "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/>";
  auto opaque = make(objectXml("o", "image", "img\\opaque.png", place + white + "<blendMode>Alpha</blendMode>"));
  ASSERT_TRUE(opaque->isLoaded());
  // The picture covers 100 to 140 across and 50 to 80 down. Its full box counts as covered, while
  // 130 + 20 = 150 reaches past the right side and 99 starts one unit too far left.
  EXPECT_TRUE(opaque->coversOpaquely(ofRectangle(110, 60, 10, 10)));
  EXPECT_TRUE(opaque->coversOpaquely(ofRectangle(100, 50, 40, 30))) << "its own box";
  EXPECT_FALSE(opaque->coversOpaquely(ofRectangle(130, 60, 20, 10))) << "a box reaching past it";
  EXPECT_FALSE(opaque->coversOpaquely(ofRectangle(99, 50, 10, 10)));
  opaque->setTargetColor(ofColor(255, 255, 255, 254), true);
  EXPECT_FALSE(opaque->coversOpaquely(ofRectangle(110, 60, 10, 10))) << "drawn a little translucent";
  // A tint changes the colour channels only; with alpha at 255 the result still replaces what lies
  // beneath.
  opaque->setTargetColor(ofColor(120, 200, 90, 255), true);
  EXPECT_TRUE(opaque->coversOpaquely(ofRectangle(110, 60, 10, 10))) << "tinted, still opaque";
  opaque->setTargetRotation(0, 0, 5, true);
  EXPECT_FALSE(opaque->coversOpaquely(ofRectangle(110, 60, 10, 10))) << "turned: its box is more than it covers";
  auto added = make(objectXml("a", "image", "img\\opaque.png", place + white + "<blendMode>Add</blendMode>"));
  // Adding leaves a result that depends on the pixels below, so the box would still need clearing.
  EXPECT_FALSE(added->coversOpaquely(ofRectangle(110, 60, 10, 10))) << "added to what is there";
  auto holed = make(objectXml("h", "image", "img\\holed.png", place + white + "<blendMode>Alpha</blendMode>"));
  ASSERT_TRUE(holed->isLoaded());
  // The box reaches from column 10 to 19 of the picture, and the flawed pixel is in column 20,
  // just outside it. The answer is still no, because opacity is judged for the picture as a whole
  // and not per box.
  EXPECT_FALSE(holed->coversOpaquely(ofRectangle(110, 60, 10, 10))) << "a pixel not quite opaque";
}
