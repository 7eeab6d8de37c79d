// The sample content of the particle demo: every preset the generator writes
// loads, shows its particle pictures and emits particles from the mouse
// emitter or its static emitters; both panels load, each preset's button
// showing the preset's name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "effects/particles_demo/ParticlesDemo.h"
#include "ofDataPath.h"
#include "ofImage.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Placeholder.h"
#include "tools/effects/ParticlesContent.h"

using namespace effects;

namespace {

// Runs the sample content generator as a separate process into a temporary folder, then loads its
// output through the same classes the demo uses. The fixture points the global data path root at
// that folder, so the relative paths in the tests resolve there, and puts the old root back
// afterwards. One test steps each preset on a manual clock and counts its particles; the others
// load both panels and compare their buttons, down to the pixel bytes.
const std::filesystem::path kBin = std::filesystem::path(TESMIRA_BINARY_DIR) / "bin";

class ParticlesContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the assertion below: TearDown runs even when SetUp fails, and would otherwise
    // set an empty root.
    previousRoot = ofGetDataPathRoot();
    ASSERT_EQ(std::system(((kBin / "make-sample-content").string() + " '" + folder.path() +
                           "/data' --games particlesDemo,color_paint > /dev/null")
                              .c_str()),
              0);
    ofSetDataPathRoot(folder.path() + "/data/");
    // A fixed seed and a manual clock keep the particle counts the same from run to run.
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
    // Press and drag at one point, with no release, keep the mouse emitter held through the
    // updates below.
    system.mousePressed(900, 500, 0);
    system.mouseDragged(900, 500, 0);
    // 45 steps of 11 ms, about one frame each at 90 frames a second, give a preset roughly half a
    // second to emit.
    for (int i = 0; i < 45; ++i) {
      clock.advanceMillis(11);
      system.update();
    }
    EXPECT_GT(system.getParticles().size(), 10u) << name;
  }
  // Guards the loop above, which would pass without checking anything if the folder were empty.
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

// Every preset button of both panels shows its preset's words, plain and
// lit: its pictures are the placeholders drawn with those words, not with
// the shared "Эффект", and no two buttons of a panel look alike.
TEST_F(ParticlesContentTest, EachPresetButtonShowsItsPresetsName) {
  TempFolder drawn;
  // Each call overwrites the same file and reads it back, so the expected pixels pass through the
  // same kind of image file as the button's own.
  auto placeholder = [&](const std::string& label, Rgba fill) {
    const std::string file = drawn.file("placeholder.png");
    writePlaceholderImage(file, 90, 90, label, fill);
    ofPixels pixels;
    EXPECT_TRUE(ofLoadImage(pixels, file));
    return std::vector<unsigned char>(pixels.getData(), pixels.getData() + pixels.size());
  };
  auto bytes = [](const ofImage* image) {
    const ofPixels& pixels = image->getPixelsRef();
    return std::vector<unsigned char>(pixels.getData(), pixels.getData() + pixels.size());
  };
  for (const char* panel : {"particles/particlesDemo.xml", "particles/color_paint.xml"}) {
    ParticlesDemo demo;
    demo.loadSettings(panel);
    std::set<std::vector<unsigned char>> looks;
    int shown = 0;
    for (const DemoButton& button : demo.getButtons()) {
      // Of a panel's 10 buttons 7 stand for presets; the rest carry no preset label to look up.
      if (!button.isEffect()) continue;
      SCOPED_TRACE(std::string(panel) + ": " + button.name);
      ASSERT_NE(button.image, nullptr);
      ASSERT_NE(button.activeImage, nullptr);
      const auto& labels = particlePresetLabels();
      const auto entry = std::find_if(labels.begin(), labels.end(),
                                      [&](const ParticlePresetLabel& l) { return l.file == button.name; });
      // Must stop the test here, since the lines below dereference the entry.
      ASSERT_NE(entry, labels.end());
      EXPECT_EQ(bytes(button.image), placeholder(entry->label, kPresetButtonFill));
      EXPECT_EQ(bytes(button.activeImage), placeholder(entry->label, kPresetButtonLitFill));
      EXPECT_NE(bytes(button.image), placeholder("Эффект", kPresetButtonFill));
      looks.insert(bytes(button.image));
      ++shown;
    }
    EXPECT_EQ(shown, 7) << panel;
    // The set drops equal pictures, so two alike among the 7 would leave 6.
    EXPECT_EQ(looks.size(), 7u) << panel << ": two buttons look alike";
  }
}
