// The sample content of the particle demo: every preset the generator writes
// loads, shows its particle pictures and emits particles from the mouse
// emitter or its static emitters; both panels load.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "effects/particles_demo/ParticlesDemo.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TempFolder.h"

using namespace effects;

namespace {

const std::filesystem::path kBin = std::filesystem::path(TESMIRA_BINARY_DIR) / "bin";

class ParticlesContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = ofGetDataPathRoot();
    ASSERT_EQ(std::system(((kBin / "make-sample-content").string() + " '" + folder.path() +
                           "/data' --games particlesDemo,color_paint > /dev/null")
                              .c_str()),
              0);
    ofSetDataPathRoot(folder.path() + "/data/");
    ofSeedRandom(27);
    clock.fixFrameRate(90);
  }
  void TearDown() override { ofSetDataPathRoot(previousRoot); }

  TempFolder folder;
  std::string previousRoot;
  ofManualClock clock{1000};
};

}  // namespace

TEST_F(ParticlesContentTest, EveryPresetEmitsWithItsPictures) {
  int presets = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() + "/data/particles/presets")) {
    ++presets;
    const std::string name = entry.path().filename().string();
    ofxParticlesSystem system;
    system.setup("particles/presets/" + name, 1920, 1080);
    ASSERT_FALSE(system.getEmitterSettings().empty()) << name;
    for (int k = 0; k < system.getSamples().size(); ++k) {
      EXPECT_GT(system.getSamples().getInfo(k).count, 0) << name << " type " << k;
    }
    system.mousePressed(900, 500, 0);
    system.mouseDragged(900, 500, 0);
    for (int i = 0; i < 45; ++i) {
      clock.advanceMillis(11);
      system.update();
    }
    EXPECT_GT(system.getParticles().size(), 10u) << name;
  }
  EXPECT_EQ(presets, 7);
}

TEST_F(ParticlesContentTest, BothPanelsLoadWithAPresetAndTheirDrawMode) {
  struct Case {
    const char* panel;
    bool drawMode;
  };
  for (Case c : {Case{"particles/particlesDemo.xml", false}, Case{"particles/color_paint.xml", true}}) {
    ParticlesDemo demo;
    demo.loadSettings(c.panel);
    EXPECT_EQ(demo.getButtons().size(), 10u) << c.panel;
    EXPECT_FALSE(demo.getPreset().empty()) << c.panel;
    EXPECT_EQ(demo.isDrawMode(), c.drawMode) << c.panel;
  }
}
