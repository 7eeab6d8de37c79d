// SVG pictures rasterised headless: sizes from width/height or the view box,
// colours and coverage in straight alpha, and the one-colour silhouette.

#include "tests/support/LibraryTableCheck.h"
#include "tests/support/TempFolder.h"
#include "ofSvgLibrary.h"
#include "ofxSvg.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace {

std::string writeSvg(const std::string& name, const std::string& body) {
  const std::string path = processTempDir() + "tesmira_svg_" + name;
  std::ofstream(path) << body;
  return path;
}

std::array<int, 4> at(const ofPixels& px, int x, int y) {
  const unsigned char* p = px.getData() + (size_t(y) * px.getWidth() + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void expectNear(std::array<int, 4> got, std::array<int, 4> want, int tolerance = 1) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "channel " << i;
}

// Left half opaque red, right half blue at half opacity, a 4-pixel gap at the bottom.
const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
    "<rect x='0' y='0' width='20' height='16' fill='#ff0000'/>"
    "<rect x='20' y='0' width='20' height='16' fill='#0000ff' fill-opacity='0.5'/>"
    "</svg>";

TEST(Svg, RasterisesAtItsOwnSizeInItsOwnColours) {
  ofxSvg svg;
  ASSERT_TRUE(svg.load(writeSvg("halves.svg", kHalves)));
  EXPECT_FLOAT_EQ(svg.getWidth(), 40);
  EXPECT_FLOAT_EQ(svg.getHeight(), 20);
  const ofPixels& px = svg.getPixels();
  ASSERT_EQ(px.getWidth(), 40);
  ASSERT_EQ(px.getHeight(), 20);
  ASSERT_EQ(px.getNumChannels(), 4);
  expectNear(at(px, 5, 8), {255, 0, 0, 255});
  expectNear(at(px, 30, 8), {0, 0, 255, 128});  // straight, not premultiplied
  expectNear(at(px, 10, 18), {0, 0, 0, 0});
  svg.draw();  // no GL context: nothing happens
  svg.drawInColor(ofColor(1, 2, 3));
}

TEST(Svg, SilhouetteTakesOneColourAndScalesCoverage) {
  ofxSvg svg;
  ASSERT_TRUE(svg.load(writeSvg("halves2.svg", kHalves)));
  ofPixels s = svg.getSilhouettePixels(ofColor(0, 255, 0, 200));
  ASSERT_EQ(s.getWidth(), 40);
  expectNear(at(s, 5, 8), {0, 255, 0, 200});
  expectNear(at(s, 30, 8), {0, 255, 0, 100});  // 128 x 200 / 255
  EXPECT_EQ(at(s, 10, 18)[3], 0);
}

TEST(Svg, SizeFromViewBoxUnitsAndScale) {
  struct Case {
    const char* name;
    const char* text;
    float width, height;
  };
  const std::vector<Case> cases = {
      {"viewbox.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 15'><rect width='30' height='15' "
       "fill='#00ff00'/></svg>",
       30, 15},
      {"inches.svg",
       "<svg xmlns='http://www.w3.org/2000/svg' width='1in' height='0.5in' viewBox='0 0 2 1'>"
       "<rect width='2' height='1' fill='#00ff00'/></svg>",
       96, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ofxSvg svg;
    ASSERT_TRUE(svg.load(writeSvg(c.name, c.text)));
    EXPECT_FLOAT_EQ(svg.getWidth(), c.width);
    EXPECT_FLOAT_EQ(svg.getHeight(), c.height);
    expectNear(at(svg.getPixels(), int(c.width) - 1, int(c.height) - 1), {0, 255, 0, 255});
  }
  ofxSvg svg;
  ASSERT_TRUE(svg.load(writeSvg("halves3.svg", kHalves)));
  ofPixels big;
  ASSERT_TRUE(svg.rasterize(big, 2));
  EXPECT_EQ(big.getWidth(), 80);
  EXPECT_EQ(big.getHeight(), 40);
  expectNear(at(big, 38, 30), {255, 0, 0, 255});
  expectNear(at(big, 42, 30), {0, 0, 255, 128});
}

TEST(Svg, UnreadableFilesLeaveAnEmptyPicture) {
  const std::vector<std::string> paths = {writeSvg("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'"),
                                          writeSvg("text.svg", "just words"),
                                          processTempDir() + "tesmira_svg_missing.svg"};
  for (const std::string& path : paths) {
    ofxSvg svg;
    EXPECT_FALSE(svg.load(path)) << path;
    EXPECT_FALSE(svg.isLoaded());
    EXPECT_EQ(svg.getWidth(), 0);
    EXPECT_FALSE(svg.getPixels().isAllocated());
    svg.draw();
  }
}

// The SVG library is opened with the first picture: the installed libraries
// give every function the loader calls; one that is not there is named, and
// a library without the functions names the first one looked up.
TEST(Svg, TheLibraryOpensOnFirstUseOrSaysWhatIsMissing) {
  test_support::expectTableOpensOrSaysWhatIsMissing(&ofSvgLibrary::rsvg_handle_render_document, ofSvgFunctions,
                                                    "librsvg-2.so.0-not-installed", "no function g_object_unref");
}

}  // namespace
