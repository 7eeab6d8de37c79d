// Cameras from a cameras file and their fly controls (headless: the node maths
// and the held-key state need no GL context).
#include <gtest/gtest.h>

#include "ofEvents.h"
#include "ofInputState.h"
#include "scene/ofxInteractiveCameraManager.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

// The four entries cover the reading rules between them. "bare" comes twice, first with nothing
// but its name and last with only a fov, so it shows the defaults as well as the merging of equal
// names. "master" sets the values the flight and mouse tests count with: z 30, speed 2,
// sensitivity 0.5. "quat" gives a quaternion without its "w".
const char* const kCameras = R"(<cameras>
  <camera><name>bare</name></camera>
  <camera>
    <name>master</name><description>over the field</description><fov value="45"/>
    <location><position x="1" y="2" z="30"/><eOrientation x="0" y="0" z="0"/></location>
    <controls><sensitivity value="0.5"/><speed value="2"/><rollSpeed value="3"/></controls>
    <postFX><enabled value="1"/><dof><focalDistance value="60"/><focalRange value="70"/><blurAmount value="2.5"/></dof></postFX>
  </camera>
  <camera><name>quat</name><location><qOrientation x="0" y="0" z="0"/></location></camera>
  <camera><name>bare</name><fov value="33"/></camera>
</cameras>)";

// Gives each test a cameras file in a temporary folder and a manager that has not read it yet, so
// a test can also start without cameras. The input state is shared by the whole process, so it is
// released before and after each test; a key left held would fly the next test's camera.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() : data("camera"), manager(640, 480) {
    data.write("Game\\cameras.xml", kCameras);
    ofInputState::get().releaseAll();
  }
  ~CameraTest() override { ofInputState::get().releaseAll(); }

  // Sends the global update event n times, which is how the cameras are reached here. Movement
  // goes by the number of events: no clock is set between them.
  void updates(int n) {
    for (int i = 0; i < n; ++i) {
      ofEventArgs args;
      ofNotifyEvent(ofEvents().update, args);
    }
  }

  TempDataFolder data;
  ofxInteractiveCameraManager manager;
};

// Compares by distance, since repeated float steps need not land on the exact value. A NaN in
// either vector makes the result false.
bool near(const ofVec3f& a, const ofVec3f& b, float tolerance = 1e-3f) { return a.distance(b) <= tolerance; }

}  // namespace

TEST_F(CameraTest, ReadsEveryEntryWithItsDefaults) {
  manager.loadCameras("Game\\cameras.xml");
  // Four entries, but the two named "bare" share one camera.
  ASSERT_EQ(manager.getCameras().size(), 3u);

  ofxInteractiveCamera* bare = manager.getCamera("bare");
  ASSERT_NE(bare, nullptr);
  EXPECT_FLOAT_EQ(bare->getFov(), 33.0f);  // a later entry of the same name applies its values
  EXPECT_EQ(bare->getPosition(), ofVec3f(100, 100, 100));
  EXPECT_EQ(bare->getEulerAngles(), ofVec3f(100, 100, 100));
  EXPECT_FLOAT_EQ(bare->getSensitivity(), 0.55f);
  EXPECT_FLOAT_EQ(bare->getSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(bare->getRollSpeed(), 2.0f);
  EXPECT_FALSE(bare->getPostFXEnabled());
  EXPECT_FLOAT_EQ(bare->getFocalDistance(), 50.0f);
  EXPECT_FLOAT_EQ(bare->getFocalRange(), 150.0f);
  EXPECT_FLOAT_EQ(bare->getBlurAmount(), 1.5f);
  // Euler angles turn the node by the toolkit's one convention.
  ofQuaternion expected(100, ofVec3f(1, 0, 0), 100, ofVec3f(0, 1, 0), 100, ofVec3f(0, 0, 1));
  EXPECT_EQ(bare->getOrientationFromFile(), expected);
  // An unturned camera looks along -z, so turning that vector by the expected quaternion gives the
  // view direction.
  EXPECT_TRUE(near(bare->getLookAtDir(), expected * ofVec3f(0, 0, -1)));

  // Nothing has selected a camera: the one named "master" is current by its name.
  ofxInteractiveCamera* master = manager.getCurrentCamera();
  EXPECT_EQ(master, manager.getCamera("master"));
  EXPECT_EQ(master->getDescription(), "over the field");
  EXPECT_FLOAT_EQ(master->getFov(), 45.0f);
  EXPECT_EQ(master->getPosition(), ofVec3f(1, 2, 30));
  EXPECT_FLOAT_EQ(master->getSpeed(), 2.0f);
  EXPECT_TRUE(master->getPostFXEnabled());
  EXPECT_FLOAT_EQ(master->getFocalDistance(), 60.0f);
  EXPECT_FLOAT_EQ(master->getBlurAmount(), 2.5f);

  // With "w" taken as 1 the quaternion is the identity, so this camera looks along -z.
  ofxInteractiveCamera* quat = manager.getCamera("quat");
  EXPECT_EQ(quat->getOrientationFromFile(), ofQuaternion(0, 0, 0, 1));  // "w" missing: 1
  EXPECT_TRUE(near(quat->getEulerAngles(), ofVec3f(0, 0, -1)));         // the view direction
}

TEST_F(CameraTest, HeldKeysFlyTheCameraWhileControlsAreOn) {
  manager.loadCameras("Game\\cameras.xml");
  ofxInteractiveCamera* master = manager.getCurrentCamera();
  updates(1);
  ofInputState::get().key('w', true);
  updates(10);  // ten updates at speed 2 along the view axis (-z)
  // 10 updates of 2 units take z from 30 to 10.
  EXPECT_TRUE(near(master->getPosition(), ofVec3f(1, 2, 10)));
  ofInputState::get().key('w', false);
  ofInputState::get().key('d', true);
  updates(1);
  EXPECT_TRUE(near(master->getPosition(), ofVec3f(3, 2, 10)));
  ofInputState::get().key('d', false);
  ofInputState::get().key(OF_KEY_UP, true);  // arrows only with arrowKeys
  updates(1);
  EXPECT_TRUE(near(master->getPosition(), ofVec3f(3, 2, 10)));
  // The up key is still held from before, so setting the flag alone makes the next update move z
  // from 10 to 8.
  master->arrowKeys = true;
  updates(1);
  EXPECT_TRUE(near(master->getPosition(), ofVec3f(3, 2, 8)));

  // The up key stays down here too: with the controls on, five updates would take z from 8 to -2.
  manager.setControlsEnabled(false);
  updates(5);
  EXPECT_TRUE(near(master->getPosition(), ofVec3f(3, 2, 8)));
}

TEST_F(CameraTest, MouseTurnsTheViewUnlessTheGameJustMovedTheCamera) {
  manager.loadCameras("Game\\cameras.xml");
  ofxInteractiveCamera* master = manager.getCurrentCamera();
  ofInputState::get().mouseMovedTo(100, 100);
  updates(1);
  ofVec3f before = master->getLookAtDir();

  master->setPosition(5, 5, 5);  // moved by the game
  ofInputState::get().mouseButton(0, true);
  ofInputState::get().mouseMovedTo(120, 100);
  updates(1);
  EXPECT_TRUE(near(master->getLookAtDir(), before));  // no turn in this update

  // The 20 px of the skipped update must not be saved up. If they were, this update would turn by
  // 40 px, or 20 degrees, instead of 10.
  ofInputState::get().mouseMovedTo(140, 100);
  updates(1);  // 20 px at 0.5 degrees per pixel: 10 degrees about the up axis
  EXPECT_NEAR(master->getLookAtDir().angle(before), 10.0f, 0.05f);
  EXPECT_EQ(master->getPosition(), ofVec3f(5, 5, 5));
}

TEST_F(CameraTest, MissingMasterGetsADefaultCamera) {
  LogRecorder log;
  manager.checkCurrentCamera();  // no cameras: nothing happens
  manager.loadCameras("Game\\absent.xml");
  EXPECT_TRUE(manager.getCameras().empty());
  ofxInteractiveCamera* fallback = manager.getCurrentCamera();
  ASSERT_NE(fallback, nullptr);
  // The second call must return the same camera and log nothing more, which the count of one
  // message below confirms.
  EXPECT_EQ(manager.getCurrentCamera(), fallback);
  EXPECT_EQ(log.count("no camera \"master\""), 1);
  // Another camera in the list must not displace the fallback when the current camera is checked
  // again.
  manager.addCamera("other");
  manager.checkCurrentCamera();
  EXPECT_EQ(manager.getDepthOfField().getCamera(), fallback);
}
