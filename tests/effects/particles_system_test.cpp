// The particle system effect headless on the stepped clock: configuration
// loading, the blob pass with a real blob tracker, the mouse emitter,
// reloads and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/input/blobTracker.h"
#include "effects/SettingsNumbers.h"
#include "effects/particles/ofxParticlesSystem.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/effects/ParticlesFixture.h"
#include "tests/support/LogRecorder.h"

using namespace effects;
using particles_test::configXml;
using particles_test::Emitter;

namespace {

class ParticlesSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ofSeedRandom(27);
    clock.fixFrameRate(90);
    tracker.setScreenSize(1920, 1080);
  }

  // One frame as the application drives it: 1/90 s later, blob pass, update.
  void frame() {
    clock.advanceMillis(11);
    system.updateInteraction();
    system.update();
  }

  std::vector<std::string> emitterIds() const {
    std::vector<std::string> ids;
    for (const ofxParticlesEmitter& e : system.getEmitters()) ids.push_back(e.getId());
    return ids;
  }
  std::vector<std::string> deflectorNames() const {
    std::vector<std::string> names;
    for (const auto& d : system.getDeflectors()) names.push_back(d->settings.name);
    return names;
  }
  const ofxParticlesEmitter* emitter(const std::string& id) const {
    for (const ofxParticlesEmitter& e : system.getEmitters())
      if (e.getId() == id) return &e;
    return nullptr;
  }

  ofManualClock clock{5000};
  particles_test::DataFolder data;
  blobTracker tracker;
  ofxParticlesSystem system;
};

// Two emitters: a point (index 0) and a line (index 1); a square deflector.
std::string twoEmitters(int oscType, int fps = 60) {
  Emitter point;
  Emitter line;
  line.shape =
      "<type>line</type><line_position Ax=\"100\" Ay=\"200\" Bx=\"300\" By=\"200\"/><out_emission>1</out_emission>";
  return configXml({point, line},
                   "<deflector><friction>1</friction><center_x>50</center_x><center_y>50</center_y>"
                   "<polygon_point x=\"0\" y=\"0\"/><polygon_point x=\"100\" y=\"0\"/>"
                   "<polygon_point x=\"100\" y=\"100\"/><polygon_point x=\"0\" y=\"100\"/></deflector>"
                   "<static_emitter x=\"900.9\" y=\"800\" id=\"1\"/><static_deflector x=\"400\" y=\"300\" id=\"0\"/>",
                   fps, oscType, oscType == 1 ? 0 : 1);
}

}  // namespace

TEST_F(ParticlesSystemTest, SetupReadsTheFileAndMakesTheStaticObjects) {
  data.write("a.xml", twoEmitters(0, 60));
  system.setup("a.xml", 1920, 1080);
  EXPECT_EQ(ofGetTargetFrameRate(), 60);
  EXPECT_EQ(system.getEmitterSettings().size(), 2u);
  EXPECT_EQ(system.getDeflectorSettings().size(), 1u);
  EXPECT_EQ(system.getBlobSettingsIndex(), 1);
  EXPECT_EQ(emitterIds(), std::vector<std::string>{"static_emitter_0"});
  // The static emitter emits where its element places it, not at its x and y.
  const ofxParticlesEmitter* still = emitter("static_emitter_0");
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->settings.lineAX, 100);
  EXPECT_FLOAT_EQ(still->settings.centerX, 200);
  // The static deflector's polygon is centred on its x and y; its reference stays.
  ASSERT_EQ(deflectorNames(), std::vector<std::string>{"static_deflector_0"});
  const ofxParticleDeflectorSettings& d = system.getDeflectors().front()->settings;
  EXPECT_TRUE(d.active);
  EXPECT_EQ(d.polygon.front(), ofVec2f(350, 250));
  EXPECT_FLOAT_EQ(d.referenceX, 50);

  // A file that does not load: the defaults, nothing made, and 90 fps.
  LogRecorder log;
  system.setup("missing.xml", 1920, 1080);
  EXPECT_EQ(ofGetTargetFrameRate(), 90);
  EXPECT_TRUE(system.getEmitterSettings().empty());
  EXPECT_TRUE(system.getEmitters().empty());
  EXPECT_TRUE(system.getDeflectors().empty());
  // The mouse asks for settings 0 of an empty list: refused and logged.
  system.mousePressed(10, 10, 0);
  frame();
  EXPECT_TRUE(system.getEmitters().empty());
  const std::vector<LogRecorder::Entry> logged = log.entries();
  EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                          [](const LogRecorder::Entry& e) { return e.message.find("no emitter settings 0") == 0; }));
}

TEST_F(ParticlesSystemTest, BlobsMakeEmittersOnFirstSightAndEndThemOnePassLate) {
  data.write("a.xml", twoEmitters(0));
  system.setup("a.xml", 1920, 1080);
  system.setTracker(&tracker);

  tracker.touchDown(7, 960, 540);
  frame();
  const ofxParticlesEmitter* blob = emitter("7");
  ASSERT_NE(blob, nullptr);
  EXPECT_EQ(blob->settingsIndex, 1);
  // Until its first move it emits from its settings' place.
  EXPECT_FLOAT_EQ(blob->settings.centerX, 200);
  ASSERT_EQ(system.getBlobEntries().size(), 1u);
  EXPECT_EQ(system.getBlobEntries()[0].x, 960);
  EXPECT_EQ(system.getBlobEntries()[0].y, 540);

  tracker.touchMoved(7, 1440, 270);
  frame();
  blob = emitter("7");
  ASSERT_NE(blob, nullptr);
  // The line is placed around the blob with its shape as in the file.
  EXPECT_FLOAT_EQ(blob->settings.lineAX, 1340);
  EXPECT_FLOAT_EQ(blob->settings.lineBX, 1540);
  EXPECT_FLOAT_EQ(blob->settings.lineAY, 270);

  tracker.touchUp(7, 1440, 270);
  frame();  // the first pass that misses it
  EXPECT_NE(emitter("7"), nullptr);
  frame();  // ended now
  EXPECT_EQ(emitter("7"), nullptr);
  EXPECT_TRUE(system.getBlobEntries().empty());

  // A blob that comes and goes between two passes gets nothing.
  tracker.touchDown(8, 100, 100);
  tracker.touchUp(8, 100, 100);
  frame();
  EXPECT_EQ(emitterIds(), std::vector<std::string>{"static_emitter_0"});

  // A returning id gets a fresh emitter (its timers start again).
  tracker.touchDown(7, 300, 300);
  frame();
  ASSERT_NE(emitter("7"), nullptr);
  EXPECT_FLOAT_EQ(emitter("7")->settings.centerX, 200);
}

TEST_F(ParticlesSystemTest, TypeOneMakesContourDeflectorsAndOtherTypesOnlyTrack) {
  data.write("a.xml", twoEmitters(1));
  system.setup("a.xml", 1920, 1080);
  system.setTracker(&tracker);
  tracker.touchDown(3, 960, 540);
  frame();
  ASSERT_EQ(deflectorNames(), (std::vector<std::string>{"static_deflector_0", "3"}));
  const ofxParticleDeflectorSettings& d = system.getDeflectors().back()->settings;
  // The touch's four contour points, 0.01 of the screen left, above, right and below it.
  ASSERT_EQ(d.polygon.size(), 4u);
  EXPECT_NEAR(d.polygon[0].x, 960 - 19.2, 0.01);
  EXPECT_NEAR(d.polygon[1].y, 540 - 10.8, 0.01);
  EXPECT_NEAR(d.polygon[2].x, 960 + 19.2, 0.01);
  EXPECT_NEAR(d.polygon[3].y, 540 + 10.8, 0.01);
  tracker.touchMoved(3, 1060, 540);
  frame();
  EXPECT_NEAR(system.getDeflectors().back()->settings.polygon[0].x, 1060 - 19.2, 0.5);
  EXPECT_TRUE(emitterIds() == std::vector<std::string>{"static_emitter_0"});
  tracker.touchUp(3, 1060, 540);
  frame();
  frame();
  EXPECT_EQ(deflectorNames(), std::vector<std::string>{"static_deflector_0"});

  // "osc"/"type" 2: blobs are tracked, nothing is made.
  std::string other = twoEmitters(0);
  other.replace(other.find("<type>0</type>"), 14, "<type>2</type>");
  data.write("b.xml", other);
  system.setup("b.xml", 1920, 1080);
  tracker.touchDown(4, 10, 10);
  frame();
  EXPECT_EQ(system.getBlobEntries().size(), 1u);
  EXPECT_EQ(emitterIds(), std::vector<std::string>{"static_emitter_0"});
  EXPECT_EQ(deflectorNames(), std::vector<std::string>{"static_deflector_0"});
}

TEST_F(ParticlesSystemTest, MouseEmitterFollowsTheDragAndItsParticlesOutliveIt) {
  data.write("a.xml", configXml({Emitter{}}));
  system.setup("a.xml", 1920, 1080);
  system.mousePressed(500, 500, 0);
  frame();
  ASSERT_NE(emitter("mouse"), nullptr);
  EXPECT_FLOAT_EQ(emitter("mouse")->settings.centerX, 100);  // settings place until it moves
  system.mousePressed(800, 800, 0);                          // a second press keeps the first
  EXPECT_EQ(system.getEmitters().size(), 1u);
  system.mouseDragged(600, 650, 0);
  EXPECT_FLOAT_EQ(emitter("mouse")->settings.centerX, 600);
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_FALSE(system.getParticles().empty());
  EXPECT_FLOAT_EQ(system.getParticles().back().x, 600);
  EXPECT_FLOAT_EQ(system.getParticles().back().y, 650);

  // Removing without stopping leaves it; a release stops and removes it.
  system.removeEmitter("mouse");
  EXPECT_NE(emitter("mouse"), nullptr);
  system.mouseReleased(600, 650, 0);
  EXPECT_EQ(emitter("mouse"), nullptr);
  const std::size_t flying = system.getParticles().size();
  frame();
  EXPECT_EQ(system.getParticles().size(), flying);  // life of 1 s: still there
  // A stopped emitter stays silent after a move.
  system.mousePressed(1, 1, 0);
  system.stopEmitter("mouse");
  system.moveEmitter(5, 5, "mouse");
  EXPECT_TRUE(emitter("mouse")->emitting);
  const std::size_t before = system.getParticles().size();
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_LE(system.getParticles().size(), before);
}

TEST_F(ParticlesSystemTest, ReloadDropsParticlesAndKeepsBlobEntries) {
  data.write("a.xml", twoEmitters(0));
  system.setup("a.xml", 1920, 1080);
  system.setTracker(&tracker);
  tracker.touchDown(9, 200, 200);
  for (int i = 0; i < 20; ++i) frame();
  ASSERT_FALSE(system.getParticles().empty());
  system.setup("a.xml", 1920, 1080);
  EXPECT_TRUE(system.getParticles().empty());
  EXPECT_EQ(emitter("9"), nullptr);
  ASSERT_EQ(system.getBlobEntries().size(), 1u);
  // The blob held across the reload gets no new emitter until it comes back.
  frame();
  EXPECT_EQ(emitter("9"), nullptr);
  tracker.touchUp(9, 200, 200);
  frame();
  frame();
  tracker.touchDown(9, 200, 200);
  frame();
  EXPECT_NE(emitter("9"), nullptr);

  // Without a tracker the blob pass does nothing.
  ofxParticlesSystem alone;
  alone.setup("a.xml", 1920, 1080);
  alone.updateInteraction();
  EXPECT_TRUE(alone.getBlobEntries().empty());

  // A static object naming settings outside the lists makes nothing.
  LogRecorder log;
  data.write("c.xml", configXml({Emitter{}}, "<static_emitter id=\"4\"/><static_deflector id=\"0\"/>"));
  alone.setup("c.xml", 1920, 1080);
  EXPECT_TRUE(alone.getEmitters().empty());
  EXPECT_TRUE(alone.getDeflectors().empty());
  const std::vector<LogRecorder::Entry> logged = log.entries();
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                          [](const LogRecorder::Entry& e) { return e.module == "ofxParticlesSystem"; }),
            2);
}

// Numbers far outside what an effect can draw, as a hostile settings file in
// the working folder holds them: each is clamped as it is read, and the
// particles made from them stay finite.
TEST_F(ParticlesSystemTest, OutOfRangeNumbersAreClampedAsTheyAreRead) {
  data.write("hostile.xml",
             "<ofxEmitter><fps>1e30</fps>"
             "<emitter><shape><type>point</type><center_x>100</center_x><center_y>100</center_y></shape>"
             "<emission><order>1</order><emission_angle>1e20</emission_angle><emission_range>1e38</emission_range>"
             "</emission><modification><life>1e41</life><number>2147483647</number><size>-1e30</size>"
             "<velocity>100</velocity><visibility>99999999999</visibility></modification>"
             "<particles><particle><image>none.png</image><life>1e41</life><number>1e9</number>"
             "<life_variation>2147483647</life_variation><number_variation>-2147483648</number_variation>"
             "<size><point time=\"0\" value=\"1e30\"/><point time=\"1e400\" value=\"-1e30\"/></size>"
             "<velocity><point time=\"0\" value=\"1e38\"/></velocity><visibility>1e41</visibility>"
             "<angle_type angle=\"1e20\">random</angle_type><fps_animation>-1e20</fps_animation></particle>"
             "</particles></emitter>"
             "<static_emitter x=\"1e20\" y=\"-1e20\" id=\"0\"/><static_deflector x=\"1e20\" y=\"3\" id=\"9e9\"/>"
             "<deflector><center_x>1e300</center_x><polygon_point x=\"-1e39\" y=\"1e39\"/></deflector>"
             "</ofxEmitter>");
  system.setup("hostile.xml", 1920, 1080);
  EXPECT_EQ(ofGetTargetFrameRate(), 1000);
  ASSERT_EQ(system.getEmitterSettings().size(), 1u);
  const ofxParticlesEmitterSettings& s = system.getEmitterSettings()[0];
  EXPECT_EQ(s.emissionAngle, static_cast<float>(kMagnitude));
  EXPECT_EQ(s.modLife, kMaxPercent);
  EXPECT_EQ(s.modNumber, kMaxPercent);
  EXPECT_EQ(s.modSize, -kMaxPercent);
  ASSERT_EQ(s.particleTypes.size(), 1u);
  const ofxParticlesSettings& type = s.particleTypes[0];
  EXPECT_EQ(type.life, 864000);  // a day in tenths of a second
  EXPECT_EQ(type.number, 100000);
  EXPECT_EQ(type.lifeVariation, kMaxPercent);
  EXPECT_EQ(type.numberVariation, -kMaxPercent);
  EXPECT_EQ(type.lifeMin, 0);
  EXPECT_EQ(type.lifeMax, 864000 * 11);
  EXPECT_EQ(type.baseSize, static_cast<float>(kMagnitude));
  EXPECT_EQ(type.angle, static_cast<int>(kMagnitude));
  EXPECT_EQ(type.fpsAnimation, -1000);
  for (const auto& point : type.sizeCurve.points) {
    EXPECT_LE(std::abs(point.time), kMagnitude);
    EXPECT_LE(std::abs(point.value), kMagnitude);
  }
  ASSERT_EQ(system.getDeflectorSettings().size(), 1u);
  EXPECT_EQ(system.getDeflectorSettings()[0].centerX, static_cast<float>(kMagnitude));
  EXPECT_EQ(system.getDeflectorSettings()[0].polygon.at(0), ofVec2f(-kMagnitude, kMagnitude));
  ASSERT_EQ(emitterIds(), std::vector<std::string>{"static_emitter_0"});
  for (int i = 0; i < 5; ++i) frame();
  ASSERT_FALSE(system.getParticles().empty());
  for (const ofxParticle& p : system.getParticles()) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.scale) && std::isfinite(p.rotation));
    EXPECT_GE(p.life, 0);
  }
}
