// Shaders compiled by the driver and their effect read back as pixels:
// uniforms of every kind, textures on units, fragment-only programs over the
// fixed-function vertex stage, files by base name, and error reports.

#include "tests/support/LogRecorder.h"
#include "gl_test_support.h"

#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofLog.h"
#include "ofShader.h"
#include "ofTexture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Gives each test its own temporary directory for shader sources and compares single pixels drawn
// through the compiled programs. Programs come either from strings, where setupShaderFromSource
// must be followed by linkProgram, or from files saved with write, where load does both steps.
// Drawing happens inside ofRenderToPixels, between begin and end, and the returned pixels show
// which program and uniform values were in effect. The error tests read LogRecorder entries
// instead.
class ShaderTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // The test's name keeps the tests of one run apart, and the seed helps to separate runs. A
    // seed can repeat, so the directory may already exist, which create_directories accepts.
    dir = std::filesystem::temp_directory_path() /
          ("tesmira-shader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    // With an error code given, a failed removal does not throw out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    ofLogToConsole();
  }
  std::string write(const std::string& name, const std::string& text) {
    std::filesystem::path path = dir / name;
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before the path is handed to a loader.
    std::ofstream(path) << text;
    return path.string();
  }
  std::filesystem::path dir;
};

// One float, one vec2 and one int fill the four channels. A lost alphaOn reads as 0 and shows as
// alpha 0.5.
const char* const kUniformColour =
    "#version 120\n"
    "uniform float red;\n"
    "uniform vec2 greenBlue;\n"
    "uniform int alphaOn;\n"
    "void main() { gl_FragColor = vec4(red, greenBlue, alphaOn == 1 ? 1.0 : 0.5); }\n";

TEST_F(ShaderTest, FragmentOnlyProgramTakesUniforms) {
  ofShader shader;
  ASSERT_TRUE(shader.setupShaderFromSource(GL_FRAGMENT_SHADER, kUniformColour));
  ASSERT_TRUE(shader.linkProgram());
  ofPixels px = ofRenderToPixels(8, 8, [&] {
    shader.begin();
    shader.setUniform1f("red", 0.5f);
    shader.setUniform2f("greenBlue", 1.0f, 0.25f);
    shader.setUniform1i("alphaOn", 1);
    shader.setUniform1f("noSuchUniform", 3.0f);  // ignored
    ofDrawRectangle(0, 0, 8, 8);
    shader.end();
    ofDrawRectangle(0, 0, 2, 2);  // after end: the fixed pipeline again (white)
  });
  // 0.5 * 255 is 127.5, which may round either way, so the comparison allows a tolerance; 0.25 *
  // 255 is 63.75, about 64.
  EXPECT_TRUE(near(at(px, 5, 5), {128, 255, 64, 255}));
  EXPECT_EQ(at(px, 1, 1), (Rgba{255, 255, 255, 255}));
}

// In GL, uniforms belong to the program and start at zero. If values set before begin were lost,
// the pixel would be black with half alpha instead of opaque red.
TEST_F(ShaderTest, UniformsSetBeforeBeginAreKept) {
  ofShader shader;
  ASSERT_TRUE(shader.setupShaderFromSource(GL_FRAGMENT_SHADER, kUniformColour));
  ASSERT_TRUE(shader.linkProgram());
  shader.setUniform1f("red", 1.0f);
  shader.setUniform2f("greenBlue", 0.0f, 0.0f);
  shader.setUniform1i("alphaOn", 1);
  ofPixels px = ofRenderToPixels(4, 4, [&] {
    shader.begin();
    ofDrawRectangle(0, 0, 4, 4);
    shader.end();
  });
  EXPECT_EQ(at(px, 2, 2), (Rgba{255, 0, 0, 255}));
}

TEST_F(ShaderTest, VertexStageUsesTheFixedFunctionMatricesAndUniformMatrix) {
  const std::string vert = write("shift.vert",
                                 "#version 120\n"
                                 "uniform mat4 shift;\n"
                                 "void main() {\n"
                                 "  gl_Position = gl_ModelViewProjectionMatrix * (shift * gl_Vertex);\n"
                                 "  gl_FrontColor = gl_Color;\n"
                                 "}\n");
  const std::string frag = write("shift.frag",
                                 "#version 120\n"
                                 "void main() { gl_FragColor = gl_Color; }\n");
  ofShader shader;
  ASSERT_TRUE(shader.load(vert, frag));
  ofMatrix4x4 shift;
  shift.makeTranslationMatrix(10, 0, 0);
  ofPixels px = ofRenderToPixels(20, 10, [&] {
    shader.begin();
    // A transposed matrix would put the 10 into w instead of x, and the rectangle would not land
    // where the checks look.
    shader.setUniformMatrix4f("shift", shift);
    ofSetColor(0, 0, 255);
    ofDrawRectangle(0, 0, 5, 5);
    shader.end();
  });
  // The rectangle covers x 0 to 4 and moves by 10 to x 10 to 14, so 12 is blue and 2 stays empty.
  EXPECT_EQ(at(px, 12, 2), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(at(px, 2, 2).a, 0);
}

TEST_F(ShaderTest, LoadByBaseNameAndTexturesOnUnits) {
  write("mix.vert",
        "#version 120\n"
        "void main() { gl_Position = ftransform(); gl_TexCoord[0] = gl_MultiTexCoord0; }\n");
  write("mix.frag",
        "#version 120\n"
        "#extension GL_ARB_texture_rectangle : enable\n"
        "uniform sampler2DRect first;\n"
        "uniform sampler2DRect second;\n"
        "void main() {\n"
        "  vec2 p = gl_TexCoord[0].st;\n"
        "  gl_FragColor = vec4(texture2DRect(first, p).r, texture2DRect(second, p).g, 0.0, 1.0);\n"
        "}\n");
  ofShader shader;
  ASSERT_TRUE(shader.load((dir / "mix").string()));
  // Blue is left unset because the shader reads only red and green. The default allocation has to
  // give a rectangle texture, as the samplers are sampler2DRect and take coordinates in pixels.
  auto solid = [](unsigned char r, unsigned char g) {
    ofPixels px;
    px.allocate(4, 4, 4);
    for (int i = 0; i < 16; ++i) {
      px.getData()[i * 4] = r;
      px.getData()[i * 4 + 1] = g;
      px.getData()[i * 4 + 3] = 255;
    }
    ofTexture t;
    t.allocate(px);
    return t;
  };
  ofTexture a = solid(200, 0), b = solid(0, 100);
  ofPixels px = ofRenderToPixels(4, 4, [&] {
    shader.begin();
    shader.setUniformTexture("first", a, 1);
    shader.setUniformTexture("second", b, 2);
    a.draw(0, 0);  // supplies the quad and pixel texture coordinates
    shader.end();
  });
  // Red can come only from the first texture and green only from the second. With the units
  // swapped, both would read 0.
  EXPECT_TRUE(near(at(px, 2, 2), {200, 100, 0, 255}));
}

TEST_F(ShaderTest, NestedProgramsRestoreTheOuterOne) {
  ofShader outer, inner;
  ASSERT_TRUE(outer.setupShaderFromSource(GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(1, 0, 0, 1); }"));
  ASSERT_TRUE(outer.linkProgram());
  ASSERT_TRUE(inner.setupShaderFromSource(GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(0, 1, 0, 1); }"));
  ASSERT_TRUE(inner.linkProgram());
  ofPixels px = ofRenderToPixels(10, 4, [&] {
    outer.begin();
    inner.begin();
    ofDrawRectangle(0, 0, 5, 4);
    // Ending the inner program must make the outer one current again, not the fixed pipeline, or
    // the right half would not be red.
    inner.end();
    ofDrawRectangle(5, 0, 5, 4);
    outer.end();
  });
  EXPECT_EQ(at(px, 2, 2), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(at(px, 7, 2), (Rgba{255, 0, 0, 255}));
}

TEST_F(ShaderTest, CompileErrorsAreLoggedWithTheFileName) {
  // The recorder has to exist before the load, so that it catches what the load reports.
  LogRecorder log;
  const std::string bad = write("broken.frag", "void main() { gl_FragColor = nonsense; }\n");
  ofShader shader;
  // An empty vertex name asks for a fragment stage alone.
  EXPECT_FALSE(shader.load("", bad));
  EXPECT_FALSE(shader.isLoaded());
  bool named = false;
  for (const LogRecorder::Entry& line : log.entries()) {
    // A single error entry must hold both the file name and the stage; finding them in separate
    // entries does not count.
    if (line.level == OF_LOG_ERROR && line.message.find("broken.frag") != std::string::npos &&
        line.message.find("GL_FRAGMENT_SHADER") != std::string::npos) {
      named = true;
    }
  }
  EXPECT_TRUE(named);
  // An unloaded program does nothing when used.
  ofPixels px = ofRenderToPixels(4, 4, [&] {
    shader.begin();
    shader.setUniform1f("x", 1);
    ofDrawRectangle(0, 0, 4, 4);
    shader.end();
  });
  EXPECT_EQ(at(px, 1, 1), (Rgba{255, 255, 255, 255}));
}

TEST_F(ShaderTest, MissingFileAndLinkErrorsAreLogged) {
  LogRecorder log;
  ofShader shader;
  EXPECT_FALSE(shader.load((dir / "absent").string()));
  ASSERT_FALSE(log.entries().empty());
  // The base name gets .vert and .frag added, and the vertex file is the one reported first.
  EXPECT_NE(log.entries().front().message.find("absent.vert"), std::string::npos);
  // A vertex stage without main compiles but does not link.
  ofShader unlinked;
  ASSERT_TRUE(unlinked.setupShaderFromSource(GL_VERTEX_SHADER, "void helper() {}\n"));
  EXPECT_FALSE(unlinked.linkProgram());
  // A stage that compiled is not enough to count as loaded once the link has failed.
  EXPECT_FALSE(unlinked.isLoaded());
}

}  // namespace
