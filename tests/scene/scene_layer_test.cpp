// Scene layers: their file, object lookup, easing and the one-per-call step.
#include <gtest/gtest.h>

#include "ofLoopClock.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

// Gives each test three object files to list in a layer. Two share the name "same" and differ only
// in x, 1 or 2, so a test can tell which one a lookup by name returned.
class SceneLayerTest : public ::testing::Test {
 protected:
  SceneLayerTest() : data("layer"), clock(0) {
    // The easing test expects exact values after a single update, so the frame rate is pinned
    // rather than measured.
    clock.fixFrameRate(60);
    data.write("o\\a.xml", objectXml("same", "button", "x", "<currentPos x=\"1\"/>"));
    data.write("o\\b.xml", objectXml("same", "button", "x", "<currentPos x=\"2\"/>"));
    data.write("o\\c.xml", objectXml("other", "button", "x"));
  }

  // Declared first because the constructor writes the object files through it.
  TempDataFolder data;
  ofManualClock clock;
};

}  // namespace

TEST_F(SceneLayerTest, ReadsItsFileAndListsItsObjectsInOrder) {
  // The third path is never written to the folder, so the layer lists one object whose file cannot
  // be read.
  data.write("layer.xml", layerXml("buttons", {"o\\a.xml", "o\\b.xml", "o\\missing.xml", "o\\c.xml"},
                                   "<depthTest active=\"1\"/><currentPos x=\"10\" y=\"20\" z=\"0\"/>"
                                   "<rotate z=\"30\"/><type>parallax_layer</type>"
                                   "<speedLerpAnimation>500</speedLerpAnimation>"));
  ofxInteractiveLayer layer("layer.xml", nullptr);
  EXPECT_TRUE(layer.isValid());
  EXPECT_EQ(layer.getName(), "buttons");
  EXPECT_TRUE(layer.getDepthTest());
  EXPECT_TRUE(layer.isParallaxLayer());
  EXPECT_EQ(layer.getBasePosition(), ofVec3f(10, 20, 0));
  EXPECT_EQ(layer.getPivot(), ofVec3f(10, 20, 0));  // the pivot starts at the position
  EXPECT_EQ(layer.getRotation(), ofVec3f(0, 0, 30));
  // The file gives thousandths: 500 / 1000 = 0.5.
  EXPECT_FLOAT_EQ(layer.getLerpSpeed(), 0.5f);
  ASSERT_EQ(layer.getObjects().size(), 4u);  // a missing object file still takes its place
  EXPECT_FALSE(layer.getObjects()[2]->isValid());
  EXPECT_EQ(layer.getObject("same")->getBasePosition().x, 1.0f);  // the first of a shared name
  EXPECT_EQ(layer.getObject("other"), layer.getObjects()[3]);
  // Names match by exact case, and a file's base name is no substitute for the name inside it.
  EXPECT_EQ(layer.getObject("Other"), nullptr);
  EXPECT_EQ(layer.getObject("missing"), nullptr);
}

TEST_F(SceneLayerTest, WithoutAnObjectsElementTheRootEntriesCountAndSpeedReadsZero) {
  // The obj entries sit directly under the root here. The speed element is the same 500 that reads
  // as 0.5 in the test above.
  data.write("flat.xml",
             "<ofxInteractiveLayer><name>flat</name><obj>o\\a.xml</obj><obj>o\\c.xml</obj>"
             "<speedLerpAnimation>500</speedLerpAnimation></ofxInteractiveLayer>");
  ofxInteractiveLayer layer("flat.xml", nullptr);
  EXPECT_EQ(layer.getObjects().size(), 2u);
  EXPECT_FLOAT_EQ(layer.getLerpSpeed(), 0.0f);
}

TEST_F(SceneLayerTest, BadFilesAreMarked) {
  data.write("noname.xml", layerXml("", {"o\\a.xml"}));
  ofxInteractiveLayer noName("noname.xml", nullptr);
  EXPECT_FALSE(noName.isValid());
  EXPECT_EQ(noName.getErrorText(), "_!NO NAME FOR LAYER!_");
  EXPECT_EQ(noName.getObjects().size(), 1u);  // still holds what its file listed
  ofxInteractiveLayer missing("absent.xml", nullptr);
  // Messages accumulate: an unreadable file also yields no name, so both appear, the file error
  // first.
  EXPECT_EQ(missing.getErrorText(), "_!BAD CONFIG FILE!__!NO NAME FOR LAYER!_");
  missing.update();  // an invalid layer is neither updated nor drawn
  missing.draw();
}

TEST_F(SceneLayerTest, CreatesOneObjectPerCall) {
  data.write("layer.xml", layerXml("l", {"o\\a.xml", "o\\b.xml"}));
  ofxInteractiveLayer layer("layer.xml", nullptr);
  layer.loadResources();
  // False even on the call that finishes the last object. True comes only from a call that finds
  // nothing left, so two objects take three calls.
  EXPECT_FALSE(layer.createNextResource());
  EXPECT_TRUE(layer.getObjects()[0]->isLoaded());
  EXPECT_FALSE(layer.getObjects()[1]->isLoaded());
  EXPECT_FALSE(layer.createNextResource());
  EXPECT_TRUE(layer.getObjects()[1]->isLoaded());
  EXPECT_TRUE(layer.createNextResource());

  data.write("empty.xml", layerXml("e", {}));
  ofxInteractiveLayer empty("empty.xml", nullptr);
  // With nothing to create, the very first call reports the end.
  EXPECT_TRUE(empty.createNextResource());
}

TEST_F(SceneLayerTest, PositionAndRotationEaseLikeObjects) {
  data.write("still.xml", layerXml("still", {}));
  ofxInteractiveLayer still("still.xml", nullptr);
  still.setTargetPosition(ofVec3f(100, 0, 0));
  still.update();
  EXPECT_EQ(still.getPosition(), ofVec3f(0, 0, 0));  // no speed: never moves toward a target
  still.setPosition(ofVec3f(7, 8, 9));
  EXPECT_EQ(still.getPosition(), ofVec3f(7, 8, 9));

  data.write("moving.xml", layerXml("moving", {}, "<speedLerpAnimation>500</speedLerpAnimation>"));
  ofxInteractiveLayer moving("moving.xml", nullptr);
  // With false only the current rotation changes and the target stays at 0, so one update at speed
  // 0.5 goes from 90 to 90 + (0 - 90) x 0.5 = 45.
  moving.setRotation(ofVec3f(1, 2, 3), ofVec3f(0, 0, 90), false);  // turns at once...
  EXPECT_EQ(moving.getRotation(), ofVec3f(0, 0, 90));
  EXPECT_EQ(moving.getPivot(), ofVec3f(1, 2, 3));
  moving.update();
  EXPECT_FLOAT_EQ(moving.getRotation().z, 45.0f);  // ...and eases back to the old target
  // With true the target becomes 90 as well, leaving the next update no distance to cover.
  moving.setRotation(ofVec3f(), ofVec3f(0, 0, 90), true);
  moving.update();
  EXPECT_FLOAT_EQ(moving.getRotation().z, 90.0f);
}
