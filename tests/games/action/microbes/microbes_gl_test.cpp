// The microbes game on real pixels: every layer of the scene shows under the
// balls, the menu and the microbes, not the backdrop alone (the sample's
// water weeds stand in a layer of their own).

#include <cstdlib>

#include "ofFbo.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "scene/ofxInteractiveLayer.h"
#include "tests/games/action/microbes/MicrobesFixture.h"

using namespace action::microbes;

namespace {

class MicrobesGLTest : public microbes_test::MicrobesGameTest {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(ofOffscreenContext::make(&why)) << "GL tests need an X display with GLX: " << why;
    ofSetStyle(ofStyle());
    MicrobesGameTest::SetUp();
  }
};

TEST_F(MicrobesGLTest, ALayerBesideTheBackdropShowsUnderTheBalls) {
  ofxInteractiveLayer* decor = game->gameScene()->getLayer("decor");
  ASSERT_NE(decor, nullptr);
  ASSERT_FALSE(decor->getObjects().empty());
  frame();
  game->draw();
  std::vector<unsigned char> rgba;
  game->frameBuffer()->readToRGBA(rgba);
  for (ofxInteractiveObject* weed : decor->getObjects()) {
    // The weed's middle, in its own green-blue (a ball passing over it is
    // mostly transparent).
    const ofVec2f at = centre(weed);
    const std::size_t i = (static_cast<std::size_t>(at.y) * 1920 + static_cast<std::size_t>(at.x)) * 4;
    const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
    EXPECT_TRUE(g > r + 40 && b > r + 30 && std::abs(g - b) < 60)
        << weed->getName() << " at " << at.x << "," << at.y << " shows " << r << "," << g << "," << b;
  }
}

}  // namespace
