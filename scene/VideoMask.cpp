/*
 * Combines a video with its opacity in an offscreen buffer and draws that buffer on request. setup
 * comes first: it loads the players, sizes the buffers from the main video and builds the shader.
 * After that, update advances the players and calls compose only when a new frame has arrived, so
 * draw can be repeated without composing again. keyedByColor, fixed in setup, decides whether the
 * mask video takes part at all.
 */
#include "scene/VideoMask.h"

#include "ofGraphics.h"

namespace {

const char* const kCompositeVertex = R"(#version 120
void main() {
  gl_TexCoord[0] = gl_MultiTexCoord0;
  gl_Position = ftransform();
}
)";

const char* const kCompositeFragment = R"(#version 120
#extension GL_ARB_texture_rectangle : enable
uniform sampler2DRect picture;
uniform sampler2DRect mask;
uniform vec2 maskScale;
uniform int keyed;
uniform vec3 keyColor;
void main() {
  vec2 st = gl_TexCoord[0].st;
  vec4 color = texture2DRect(picture, st);
  float opacity;
  if (keyed == 1) {
    opacity = smoothstep(0.10, 0.25, distance(color.rgb, keyColor));
  } else {
    opacity = dot(texture2DRect(mask, st * maskScale).rgb, vec3(0.299, 0.587, 0.114));
  }
  gl_FragColor = vec4(color.rgb, color.a * opacity);
}
)";

}  // namespace

std::string VideoMask::maskFileName(const std::string& fileName) {
  // Splits at the last dot, so "a.b.mov" becomes "a.b_mask.mov".
  size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return fileName + "_mask";
  return fileName.substr(0, dot) + "_mask" + fileName.substr(dot);
}

void VideoMask::setup(const std::string& fileName, bool keyed) {
  keyedByColor = keyed;
  mainVideo.load(fileName);
  if (!keyedByColor) maskVideo.load(maskFileName(fileName));
  videoWidth = static_cast<int>(mainVideo.getWidth());
  videoHeight = static_cast<int>(mainVideo.getHeight());
  downscale = 2;
  // When the first setup finds no video size, the buffers stay unallocated and compose returns
  // early.
  if (videoWidth > 0 && videoHeight > 0) {
    compositeFbo.allocate(videoWidth, videoHeight, GL_RGBA);
    workFbo.allocate(videoWidth, videoHeight, GL_RGBA);
    // Integer division drops an odd pixel: 1280 x 721 gives 640 x 360.
    smallFbo.allocate(videoWidth / downscale, videoHeight / downscale, GL_RGBA);
    maskBlur.setup(static_cast<float>(videoWidth / downscale), static_cast<float>(videoHeight / downscale));
  }
  maskShader.load("", "shaders//mask.frag");
  compositeShader.setupShaderFromSource(GL_VERTEX_SHADER, kCompositeVertex);
  compositeShader.setupShaderFromSource(GL_FRAGMENT_SHADER, kCompositeFragment);
  compositeShader.linkProgram();
}

void VideoMask::setLoopState(ofLoopType state) {
  mainVideo.setLoopState(state);
  if (!keyedByColor) maskVideo.setLoopState(state);
}

void VideoMask::setPosition(float position) {
  mainVideo.setPosition(position);
  if (!keyedByColor) maskVideo.setPosition(position);
}

void VideoMask::play() {
  if (!keyedByColor) maskVideo.play();
  mainVideo.play();
  playing = true;
}

void VideoMask::stop() {
  if (!keyedByColor) maskVideo.stop();
  mainVideo.stop();
}

void VideoMask::update() {
  mainVideo.update();
  if (!keyedByColor) maskVideo.update();
  // Either player's new frame is enough, so a mask frame that arrives after its picture is still
  // composed.
  if (mainVideo.isFrameNew() || (!keyedByColor && maskVideo.isFrameNew())) compose();
}

void VideoMask::compose() {
  if (!compositeFbo.isAllocated() || !compositeShader.isLoaded()) return;
  compositeFbo.begin();
  ofPushStyle();
  // With blending off the shader's alpha is stored as it is; blending would multiply the colour by
  // it here and again in draw.
  ofDisableBlendMode();
  ofClear(0, 0, 0, 0);
  ofSetColor(255);
  compositeShader.begin();
  compositeShader.setUniform1i("keyed", keyedByColor ? 1 : 0);
  compositeShader.setUniform3f("keyColor", chromaKeyColor.r / 255.0f, chromaKeyColor.g / 255.0f,
                               chromaKeyColor.b / 255.0f);
  if (!keyedByColor && maskVideo.isLoaded() && videoWidth > 0 && videoHeight > 0) {
    // Converts picture pixels to mask pixels: a mask 640 wide beside a picture 1280 wide gives
    // 0.5, so column 1000 reads column 500.
    compositeShader.setUniform2f("maskScale", maskVideo.getWidth() / videoWidth, maskVideo.getHeight() / videoHeight);
    compositeShader.setUniformTexture("mask", maskVideo.getTexture(), 1);
  }
  // Drawing the main video binds its texture to unit 0, which is why the mask goes to unit 1.
  compositeShader.setUniform1i("picture", 0);
  mainVideo.draw(0, 0);
  compositeShader.end();
  ofPopStyle();
  compositeFbo.end();
}

void VideoMask::draw(int x, int y) {
  // Blending lets what lies behind show through transparent pixels. It is off on return whatever
  // it was before, so later drawing that needs it must enable it again.
  ofEnableAlphaBlending();
  compositeFbo.draw(static_cast<float>(x), static_cast<float>(y));
  ofDisableAlphaBlending();
}

void VideoMask::draw(int x, int y, int w, int h) {
  ofEnableAlphaBlending();
  compositeFbo.draw(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
  ofDisableAlphaBlending();
}
