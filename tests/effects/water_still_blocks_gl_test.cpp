// The water's render leaving out what nobody sees (Mesa under Xvfb): blocks
// of the grid too flat to move the picture by the still offset show the
// colour map as it is. Against the whole render, pixel by pixel, with the
// slopes read back and the render's sums done again here: a pixel shown
// otherwise is the colour map's own, where the whole render moves it by a
// quarter of a pixel at most and lights it by at most 2 levels; with an
// offset of 0 no pixel changes at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "effects/passes/PixelQuad.h"
#include "effects/water/ofxWaterSimulation.h"
#include "ofDataPath.h"
#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofShader.h"
#include "tests/effects/PaintContentGLTest.h"
#include "tests/support/TempFolder.h"

using namespace effects;

namespace {

// A 500x270 surface over a 64x36 grid: 7.8125 pixels a texel, so the
// blocks' edges fall between whole pixels and are rounded.
constexpr int kWidth = 500, kHeight = 270, kGridW = 64, kGridH = 36;
constexpr float kScale = 40.0f, kReflect = 0.35f;

class WaterStillBlocksGLTest : public paint_test::PaintContentGLTest {
 protected:
  void SetUp() override {
    PaintContentGLTest::SetUp();
    if (HasFatalFailure()) return;
    settings = folder.write(
        "water.xml",
        "<ofxWaterSimulation><gridWidth>64</gridWidth><gridHeight>36</gridHeight><gridGeomW>16</gridGeomW>"
        "<gridGeomH>9</gridGeomH><surfaceWidth>500</surfaceWidth><surfaceHeight>270</surfaceHeight>"
        "<viscosity>0.01</viscosity><modeSimulation>1</modeSimulation><waveHeightScale>40</waveHeightScale>"
        "<reflectPower>35</reflectPower><interactPower>60</interactPower><borderBlock>1</borderBlock>"
        "<iterationStep>2</iterationStep><borderDistortion>1</borderDistortion></ofxWaterSimulation>");
  }

  // Water with one ripple spread for `updates` updates, under hard stripes
  // across and down, where every shift of the picture shows.
  void ripple(ofxWaterSimulation& water, int updates) {
    water.setup(settings, 0, 0);
    ASSERT_TRUE(water.isReady());
    water.addImpulse(150, 100, 2);
    for (int i = 0; i < updates; ++i) water.update();
    water.beginColorMap();
    ofClear(30, 90, 160, 255);
    for (int i = 0; i < kWidth; i += 13) {
      ofSetColor(230, 200, 40, 255);
      ofDrawRectangle(static_cast<float>(i), 0, 5, kHeight);
      ofSetColor(200, 40, 90, 255);
      ofDrawRectangle(0, static_cast<float>(i), kWidth, 4);
    }
    water.endColorMap();
    ofSetColor(255);
  }

  std::vector<unsigned char> rendered(ofxWaterSimulation& water, float stillOffset) {
    water.setStillOffset(stillOffset);
    ofFbo into;
    into.allocate(kWidth, kHeight, GL_RGBA);
    ofPushStyle();
    ofDisableAlphaBlending();
    into.begin();
    water.render(true);
    into.end();
    ofPopStyle();
    std::vector<unsigned char> pixels;
    into.readToRGBA(pixels);
    return pixels;
  }

  TempFolder folder;
  std::string settings;
};

// The slopes of the water's grid (x and y of each texel, rows as in the texture).
std::vector<float> slopesOf(ofxWaterSimulation& water) {
  ofFbo& field = water.getCurrentField();
  std::vector<float> values(static_cast<std::size_t>(kGridW * kGridH * 4));
  field.begin();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kGridW, kGridH, GL_RGBA, GL_FLOAT, values.data());
  field.end();
  std::vector<float> slopes(static_cast<std::size_t>(kGridW * kGridH * 2));
  for (std::size_t i = 0; i < slopes.size() / 2; ++i) {
    slopes[2 * i] = values[4 * i + 1];
    slopes[2 * i + 1] = values[4 * i + 2];
  }
  return slopes;
}

struct PixelWave {
  float offset;  // pixels the whole render moves the picture by
  float shade;   // levels it lights it by
};

// What the whole render does at pixel (x, y): the slope blended from the
// grid the way the linear filter blends it, and the light of the render.
PixelWave waveAt(const std::vector<float>& slopes, int x, int y) {
  const float gx = (static_cast<float>(x) + 0.5f) * kGridW / kWidth - 0.5f;
  const float gy = (static_cast<float>(y) + 0.5f) * kGridH / kHeight - 0.5f;
  const int x0 = static_cast<int>(std::floor(gx)), y0 = static_cast<int>(std::floor(gy));
  const float fx = gx - static_cast<float>(x0), fy = gy - static_cast<float>(y0);
  float s[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    auto at = [&](int tx, int ty) {
      tx = std::clamp(tx, 0, kGridW - 1);
      ty = std::clamp(ty, 0, kGridH - 1);
      return slopes[2 * static_cast<std::size_t>(ty * kGridW + tx) + static_cast<std::size_t>(k)];
    };
    const float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    s[k] = top * (1 - fy) + bottom * fy;
  }
  const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
  const float lx = kWidth / 2 - px, ly = kHeight / 2 - py, lz = 300;
  const float length = std::sqrt(lx * lx + ly * ly + lz * lz);
  const float nz = std::sqrt(std::max(1.0f - s[0] * s[0] - s[1] * s[1], 0.0f));
  const float shade = kReflect * ((-s[0] * lx - s[1] * ly + nz * lz) / length - lz / length);
  return {kScale * std::sqrt(s[0] * s[0] + s[1] * s[1]), std::fabs(shade) * 255.0f};
}

// Whether the render leaves out the block of pixel (x, y).
bool leftOutAt(ofxWaterSimulation& water, int x, int y) {
  WaterBlocks blocks;
  blocks.setup(kGridW, kGridH, kWidth, kHeight);
  const std::vector<char>& still = water.stillBlocks();
  for (int by = 0; by < blocks.down(); ++by) {
    for (int bx = 0; bx < blocks.across(); ++bx) {
      const ofRectangle r = blocks.pixels(bx, by);
      if (x >= r.x && x < r.getRight() && y >= r.y && y < r.getBottom()) {
        return still[static_cast<std::size_t>(by * blocks.across() + bx)] != 0;
      }
    }
  }
  ADD_FAILURE() << "no block holds pixel " << x << ", " << y;
  return false;
}

// The render's fragment shader as it lit the picture before its light took
// one division: a unit vector towards the light and a normal (the picture
// read where the render reads it now, half a pixel's distance from an edge
// at the nearest).
const char* const kEarlierRender = R"(#version 120
#extension GL_ARB_texture_rectangle : enable
uniform sampler2DRect physicalMap;
uniform sampler2DRect colorMap;
uniform vec2 gridPerSurface;
uniform int maxHeight;
uniform int surfaceSizeX;
uniform int surfaceSizeY;
uniform vec3 lightPosition;
uniform float reflectPower;
uniform int surfaceHeight;
uniform int useFlipVertical;
varying vec2 surfacePosition;
void main() {
  vec3 field = texture2DRect(physicalMap, surfacePosition * gridPerSurface).rgb;
  vec2 slope = field.gb;
  vec2 size = 2.0 * vec2(float(surfaceSizeX), float(surfaceSizeY));
  vec2 source = clamp(surfacePosition + slope * float(maxHeight), 0.5 * surfacePosition,
                      0.5 * (size + surfacePosition));
  if (useFlipVertical == 0) source.y = float(surfaceHeight) - source.y;
  vec4 colour = texture2DRect(colorMap, source);
  vec3 normal = vec3(-slope, sqrt(max(1.0 - dot(slope, slope), 0.0)));
  vec3 toLight = normalize(lightPosition - vec3(surfacePosition, 0.0));
  float shade = reflectPower * (dot(normal, toLight) - toLight.z);
  gl_FragColor = vec4(clamp(colour.rgb + vec3(shade), 0.0, 1.0), colour.a);
}
)";

int largestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, std::size_t pixel) {
  int largest = 0;
  for (std::size_t c = 0; c < 4; ++c) largest = std::max(largest, std::abs(a[4 * pixel + c] - b[4 * pixel + c]));
  return largest;
}

}  // namespace

// A young ripple: the water beyond its front has slopes of exactly 0, and
// the blocks there show the colour map, pixel for pixel what the whole
// render shows. The others are drawn through the water block by block,
// which rounds the pixels' positions otherwise than one quad over the
// surface: a level at most.
TEST_F(WaterStillBlocksGLTest, FlatBlocksShowTheRendersOwnPixels) {
  ofxWaterSimulation water;
  ripple(water, 6);
  const std::vector<unsigned char> whole = rendered(water, -1);
  const std::vector<unsigned char> left = rendered(water, 0);
  std::vector<unsigned char> map;
  water.getColorMap().readToRGBA(map);
  ASSERT_EQ(whole.size(), left.size());
  const std::vector<char>& still = water.stillBlocks();
  const auto leftOut = std::count(still.begin(), still.end(), 1);
  EXPECT_GT(leftOut, 10);
  EXPECT_LT(leftOut, static_cast<long>(still.size()) - 5);
  EXPECT_FALSE(water.showsColorMap());
  int moved = 0, differing = 0, largest = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      if (largestDifference(whole, map, i) > 0) ++moved;
      const int d = largestDifference(whole, left, i);
      if (leftOutAt(water, x, y)) {
        differing += d > 0 ? 1 : 0;
      } else {
        largest = std::max(largest, d);
      }
    }
  }
  EXPECT_GT(moved, 2000) << "the ripple moves the picture";
  EXPECT_EQ(differing, 0) << "pixels of blocks left out";
  EXPECT_LE(largest, 1) << "pixels drawn through the water";
}

// Ripples spread over the grid and dying away, against the whole render:
// the blocks left out show the colour map's own pixels where the whole
// render moves them by a quarter of a pixel at most and lights them by 2
// levels at most; the others are the whole render's pixels (a level off
// at most, as above).
TEST_F(WaterStillBlocksGLTest, BlocksLeftOutMoveThePictureByAQuarterOfAPixelAtMost) {
  for (int updates : {10, 600, 620, 640}) {
    ofxWaterSimulation water;
    ripple(water, updates);
    ASSERT_TRUE(water.hasWaves());
    const std::vector<float> slopes = slopesOf(water);
    const std::vector<unsigned char> whole = rendered(water, -1);
    const std::vector<unsigned char> left = rendered(water, 0.25f);
    std::vector<unsigned char> map;
    water.getColorMap().readToRGBA(map);
    int leftOutMoved = 0, wrong = 0, moving = 0, drawnThrough = 0;
    float largestOffset = 0, largestShade = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
        const bool moved = largestDifference(whole, map, i) > 0;
        moving += moved ? 1 : 0;
        if (!leftOutAt(water, x, y)) {
          ++drawnThrough;
          if (largestDifference(whole, left, i) > 1) ++wrong;
          continue;
        }
        const PixelWave wave = waveAt(slopes, x, y);
        largestOffset = std::max(largestOffset, wave.offset);
        largestShade = std::max(largestShade, wave.shade);
        if (largestDifference(left, map, i) != 0 || wave.offset > 0.25f || wave.shade > 2.0f) ++wrong;
        if (moved) ++leftOutMoved;
      }
    }
    EXPECT_GT(moving, 1000) << "after " << updates << " updates the waves move the picture";
    if (updates >= 600) {
      EXPECT_GT(leftOutMoved, 100) << "after " << updates << " updates the render leaves out waves that move it";
    }
    if (updates < 640) {
      EXPECT_GT(drawnThrough, 5000) << "after " << updates << " updates";
    }
    EXPECT_EQ(wrong, 0) << "after " << updates << " updates; left out: largest offset " << largestOffset
                        << " px, largest shade " << largestShade << " levels";
  }
}

// The render lights the picture as it did with a unit vector towards the
// light and a normal, up to a level of rounding, over ripples young and old
// and with the picture mirrored or not.
TEST_F(WaterStillBlocksGLTest, RenderLightsThePictureAsTheEarlierShaderDid) {
  ofShader earlier;
  ASSERT_TRUE(earlier.setupShaderFromFile(GL_VERTEX_SHADER, "shaders/waterRender.vert"));
  ASSERT_TRUE(earlier.setupShaderFromSource(GL_FRAGMENT_SHADER, kEarlierRender));
  ASSERT_TRUE(earlier.linkProgram());
  for (int updates : {3, 40, 300}) {
    for (bool flip : {true, false}) {
      ofxWaterSimulation water;
      ripple(water, updates);
      ofFbo now, before;
      now.allocate(kWidth, kHeight, GL_RGBA);
      before.allocate(kWidth, kHeight, GL_RGBA);
      ofPushStyle();
      ofDisableAlphaBlending();
      now.begin();
      water.render(flip);
      now.end();
      before.begin();
      ofClear(0, 0, 0, 0);
      ofTexture& field = water.getCurrentField().getTexture();
      field.setTextureMinMagFilter(GL_LINEAR, GL_LINEAR);
      earlier.begin();
      earlier.setUniformTexture("physicalMap", field, 0);
      earlier.setUniformTexture("colorMap", water.getColorMap().getTexture(), 1);
      earlier.setUniform2f("gridPerSurface", static_cast<float>(kGridW) / kWidth, static_cast<float>(kGridH) / kHeight);
      earlier.setUniform1i("maxHeight", static_cast<int>(kScale));
      earlier.setUniform1i("surfaceSizeX", kWidth / 2);
      earlier.setUniform1i("surfaceSizeY", kHeight / 2);
      earlier.setUniform3f("lightPosition", kWidth / 2, kHeight / 2, 300);
      earlier.setUniform1f("reflectPower", kReflect);
      earlier.setUniform1i("surfaceHeight", kHeight);
      earlier.setUniform1i("useFlipVertical", flip ? 1 : 0);
      PixelQuad quad;
      quad.draw(kWidth, kHeight);
      earlier.end();
      before.end();
      ofPopStyle();
      std::vector<unsigned char> a, b, map;
      now.readToRGBA(a);
      before.readToRGBA(b);
      water.getColorMap().readToRGBA(map);
      int lit = 0, largest = 0;
      for (std::size_t i = 0; i < a.size() / 4; ++i) {
        lit += largestDifference(b, map, i) > 0 ? 1 : 0;
        largest = std::max(largest, largestDifference(a, b, i));
      }
      EXPECT_GT(lit, 2000) << "after " << updates << " updates the waves change the picture";
      EXPECT_LE(largest, 1) << "after " << updates << " updates, flip " << flip;
    }
  }
}

// A picture marked as rendered, the water stepped on: every pixel a whole
// render now draws otherwise lies in a box movedSinceRendered gives, and
// the blocks that stayed the same (flat both times, or through unchanged
// slopes) are not drawn again.
TEST_F(WaterStillBlocksGLTest, MovedBoxesCoverEveryPixelThatChanged) {
  for (int updates : {4, 610}) {
    ofxWaterSimulation water;
    ripple(water, updates);
    water.setStillOffset(0.25f);
    water.markRendered();
    const std::vector<unsigned char> before = rendered(water, 0.25f);
    water.update();
    const std::vector<unsigned char> after = rendered(water, 0.25f);
    std::vector<ofRectangle> boxes;
    ASSERT_TRUE(water.movedSinceRendered(boxes));
    int changed = 0, outside = 0;
    float area = 0;
    for (const ofRectangle& box : boxes) area += box.getArea();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (largestDifference(before, after, static_cast<std::size_t>(y * kWidth + x)) == 0) continue;
        ++changed;
        const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const ofRectangle& b) {
          return x >= b.x && x < b.getRight() && y >= b.y && y < b.getBottom();
        });
        if (!inside) ++outside;
      }
    }
    EXPECT_GT(changed, 100) << "after " << updates << " updates the step changed the picture";
    EXPECT_EQ(outside, 0) << "after " << updates << " updates";
    EXPECT_LT(area, 0.9f * kWidth * kHeight) << "after " << updates << " updates";
  }
}

// With a still offset the water settles once no wave moves the picture by
// it, and sooner than without; the last picture before is the colour map
// as it is, so settling changes no pixel.
TEST_F(WaterStillBlocksGLTest, WaterSettlesOnceEveryBlockIsLeftOut) {
  int updatesTo[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    ofxWaterSimulation water;
    ripple(water, 0);
    const float offset = k == 0 ? -1.0f : 0.25f;
    water.setStillOffset(offset);
    std::vector<unsigned char> last;
    int updates = 0;
    for (; updates < 5000; ++updates) {
      if (k == 1) last = rendered(water, offset);
      if (!water.keepWaves()) break;
      water.update();
    }
    ASSERT_LT(updates, 5000) << "the water never calmed down";
    updatesTo[k] = updates;
    if (k == 1) {
      std::vector<unsigned char> map;
      water.getColorMap().readToRGBA(map);
      EXPECT_TRUE(last == map) << "the picture before the water settled";
      EXPECT_TRUE(water.showsColorMap());
    }
  }
  EXPECT_LT(updatesTo[1], updatesTo[0]);
  EXPECT_GT(updatesTo[1], 50) << "the waves went too soon";
}
