/*
 * Captures drawing in one buffer and blurs it by passing it back and forth between two buffers,
 * one axis at a time. setup() must come first, then begin(), the drawing, end() and draw().
 * begin() only records the strength and redirects the drawing; the shader work happens in end(),
 * which leaves the result in the buffer the drawing started in.
 */
#include "scene/ofxBlurShader.h"

#include "ofGraphics.h"
#include "ofLog.h"

namespace {

const char* const kVertexShader = R"(#version 120
void main() {
  gl_TexCoord[0] = gl_MultiTexCoord0;
  gl_Position = ftransform();
}
)";

// Nine taps along one axis; AXIS is vec2(1, 0) or vec2(0, 1).
const char* const kFragmentShaderHead = R"(#version 120
#extension GL_ARB_texture_rectangle : enable
uniform sampler2DRect src_tex_unit0;
uniform float blurAmount;
)";

// The weights add up to 25, so dividing by 25 keeps an evenly coloured area at its brightness.
const char* const kFragmentShaderBody = R"(
void main() {
  vec2 st = gl_TexCoord[0].st;
  vec2 step = AXIS * blurAmount;
  vec4 color = vec4(0.0);
  color += 1.0 * texture2DRect(src_tex_unit0, st - 4.0 * step);
  color += 2.0 * texture2DRect(src_tex_unit0, st - 3.0 * step);
  color += 3.0 * texture2DRect(src_tex_unit0, st - 2.0 * step);
  color += 4.0 * texture2DRect(src_tex_unit0, st - 1.0 * step);
  color += 5.0 * texture2DRect(src_tex_unit0, st);
  color += 4.0 * texture2DRect(src_tex_unit0, st + 1.0 * step);
  color += 3.0 * texture2DRect(src_tex_unit0, st + 2.0 * step);
  color += 2.0 * texture2DRect(src_tex_unit0, st + 3.0 * step);
  color += 1.0 * texture2DRect(src_tex_unit0, st + 4.0 * step);
  gl_FragColor = color / 25.0;
}
)";

void buildShader(ofShader& shader, const char* axis) {
  // GLSL wants #version ahead of other code, so the AXIS definition goes between the head and the
  // body that uses it.
  std::string fragment = std::string(kFragmentShaderHead) + "#define AXIS " + axis + kFragmentShaderBody;
  shader.setupShaderFromSource(GL_VERTEX_SHADER, kVertexShader);
  shader.setupShaderFromSource(GL_FRAGMENT_SHADER, fragment);
  shader.linkProgram();
}

// One pass: `source` drawn into `target` through the shader. The target is
// cleared and blending is off, so the pass replaces what the target held.
void runPass(ofFbo& source, ofFbo& target, ofShader& shader, float amount) {
  target.begin();
  ofPushStyle();
  ofDisableBlendMode();
  ofClear(0, 0, 0, 0);
  ofSetColor(255);
  shader.begin();
  shader.setUniform1i("src_tex_unit0", 0);
  shader.setUniform1f("blurAmount", amount);
  source.draw(0, 0);
  shader.end();
  ofPopStyle();
  target.end();
}

}  // namespace

// With amount 4 and 4 passes the spacings are 1, 1.75, 2.5 and 3.25. A single pass uses the full
// amount.
float ofxBlurShader::passAmount(float amount, int pass, int passes) {
  float n = static_cast<float>(passes);
  float i = static_cast<float>(pass);
  return amount * (1.0f / n + (i / n) * (1.0f - 1.0f / n));
}

void ofxBlurShader::setup(float width, float height) {
  int w = static_cast<int>(width);
  int h = static_cast<int>(height);
  fboA.allocate(w, h, GL_RGBA, 0);
  fboB.allocate(w, h, GL_RGBA, 0);
  buildShader(horizontalShader, "vec2(1.0, 0.0)");
  buildShader(verticalShader, "vec2(0.0, 1.0)");
  allocated = true;
}

void ofxBlurShader::begin(float amount, int iterations) {
  if (!allocated) {
    ofLogError("ofxBlurShader") << "ofxBlurShader::setup(w,h) needs to be called first";
    return;
  }
  blurAmount = amount;
  blurIterations = iterations;
  fboA.begin();
}

void ofxBlurShader::end() {
  if (!allocated) return;
  fboA.end();
  // Each round ends in fboA, where the next one starts and draw() reads. With zero iterations the
  // drawing stays there unblurred.
  for (int i = 0; i < blurIterations; ++i) {
    float amount = passAmount(blurAmount, i, blurIterations);
    runPass(fboA, fboB, horizontalShader, amount);
    runPass(fboB, fboA, verticalShader, amount);
  }
}

void ofxBlurShader::draw(float x, float y, float w, float h) {
  ofSetColor(255);
  fboA.draw(x, y, w, h);
}
