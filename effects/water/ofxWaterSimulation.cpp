/*
 * Steps a water height field on the GPU and draws a colour map through it. Three float buffers
 * take turns as current, previous and next: strokes and impulses write heights into the current
 * one, update() computes the next, and the renderer reads the current one. A texel holds its
 * height in red and its slope in green and blue. The methods that change the heights here raise
 * fieldVersion, by which the slopes read back and the still blocks know when they are out of date.
 * setup() has to succeed before the rest does anything, and markRendered() has to follow a render
 * before movedSinceRendered() can compare.
 */
#include "effects/water/ofxWaterSimulation.h"

#include <algorithm>
#include <cmath>

#include "effects/SettingsNumbers.h"
#include "ofAppRunner.h"
#include "ofBuffer.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofxXmlSettings.h"

namespace effects {

namespace {

ofFbo::Settings floatBuffer(int width, int height, GLint format) {
  ofFbo::Settings s;
  s.width = width;
  s.height = height;
  s.internalformat = format;
  return s;
}

// Lets through the grid's texels whose height now or one step earlier
// reaches calmHeight.
const char* const kCalmSource = R"(#version 120
#extension GL_ARB_texture_rectangle : enable
uniform sampler2DRect fieldN;
uniform sampler2DRect fieldP;
uniform float calmHeight;
void main() {
  vec2 texel = floor(gl_TexCoord[0].st) + 0.5;
  float h = max(abs(texture2DRect(fieldN, texel).r), abs(texture2DRect(fieldP, texel).r));
  if (h < calmHeight) discard;
  gl_FragColor = vec4(1.0);
}
)";

// The colour map's texel under each pixel (rows mirrored for a flipHeight
// above 0): what the render shows where the water is flat.
const char* const kCopySource = R"(#version 120
#extension GL_ARB_texture_rectangle : enable
uniform sampler2DRect colorMap;
uniform float flipHeight;
void main() {
  vec2 p = gl_TexCoord[0].st;
  if (flipHeight > 0.0) p.y = flipHeight - p.y;
  gl_FragColor = texture2DRect(colorMap, p);
}
)";

// The fragment shader `path` with OPEN_EVERYWHERE defined (after its #version
// line, which must come first).
void loadOpenVariant(ofShader& shader, const std::string& path) {
  // Unloads first, so every failure below leaves isLoaded() false and update() falls back to the
  // ordinary simulation shader.
  shader.unload();
  if (!ofIsGLReady()) return;
  std::string source = ofBufferFromFile(path).getText();
  if (source.empty()) return;
  const std::size_t version = source.find("#version");
  const std::size_t lineEnd = version == std::string::npos ? std::string::npos : source.find('\n', version);
  // Inserts just after the line break: with "#version 120" at the start of the text the break is
  // at 12 and the define goes in at 13. A source without a version line gets it at the very front.
  source.insert(lineEnd == std::string::npos ? 0 : lineEnd + 1, "#define OPEN_EVERYWHERE\n");
  if (shader.setupShaderFromSource(GL_FRAGMENT_SHADER, source)) {
    shader.linkProgram();
  } else {
    shader.unload();
  }
}

}  // namespace

ofxWaterSimulation::~ofxWaterSimulation() {
  // The query name is nonzero only once keepWaves() has made one, and it can be deleted only while
  // a GL context is there.
  if (calmQuery != 0 && ofIsGLReady()) glDeleteQueries(1, &calmQuery);
}

// What a settings file may ask for: float buffers of the grid, the surface
// buffers, the drawn mesh and simulation passes per frame.
constexpr int kMaxGridSide = 4096;
constexpr int kMaxSurfaceSide = 8192;
constexpr int kMaxMeshSide = 1024;
constexpr int kMaxIterations = 64;

// Returns the struct's own defaults when the file or its ofxWaterSimulation tag can't be read. The
// two powers are percentages in the file: 25 becomes 0.25.
WaterSettings WaterSettings::read(const std::string& path) {
  WaterSettings s;
  ofxXmlSettings xml;
  if (!xml.loadFile(path) || !xml.pushTag("ofxWaterSimulation")) return s;
  s.gridWidth = settingInt(xml, "gridWidth", 0, 0, kMaxGridSide);
  s.gridHeight = settingInt(xml, "gridHeight", 0, 0, kMaxGridSide);
  s.gridGeomW = settingInt(xml, "gridGeomW", 0, -kMaxMeshSide, kMaxMeshSide);
  s.gridGeomH = settingInt(xml, "gridGeomH", 0, -kMaxMeshSide, kMaxMeshSide);
  s.surfaceWidth = settingInt(xml, "surfaceWidth", 0, 0, kMaxSurfaceSide);
  s.surfaceHeight = settingInt(xml, "surfaceHeight", 0, 0, kMaxSurfaceSide);
  s.viscosity = static_cast<float>(settingValue(xml, "viscosity", 0.0));
  s.modeSimulation = settingInt(xml, "modeSimulation", 0);
  s.waveHeightScale = settingInt(xml, "waveHeightScale", 0);
  s.reflectPower = static_cast<float>(settingValue(xml, "reflectPower", 0.0)) / 100.0f;
  s.interactPower = static_cast<float>(settingValue(xml, "interactPower", 0.0)) / 100.0f;
  // Negative values are let in here and below and mean none: blockBorder() skips rectangles
  // without a positive size, and update() runs no step for a negative iterationStep.
  s.borderBlock = settingInt(xml, "borderBlock", 0, -kMaxGridSide, kMaxGridSide);
  s.iterationStep = settingInt(xml, "iterationStep", 0, -kMaxIterations, kMaxIterations);
  s.borderDistortion = settingInt(xml, "borderDistortion", 0) != 0;
  xml.popTag();
  return s;
}

// A width or height other than 0 replaces the file's surface size, 0 keeps it. Without a positive
// grid and surface, ready stays false and the methods that need buffers return early.
void ofxWaterSimulation::setup(const std::string& path, int width, int height) {
  settings = WaterSettings::read(path);
  if (width != 0) settings.surfaceWidth = width;
  if (height != 0) settings.surfaceHeight = height;
  const WaterSettings& s = settings;
  ready = s.gridWidth > 0 && s.gridHeight > 0 && s.surfaceWidth > 0 && s.surfaceHeight > 0;
  // The slope scale that calmHeight() divides by: a grid 256 wide gives -4 / 256 = -0.015625.
  zNormal = s.gridWidth > 0 ? -4.0f / static_cast<float>(s.gridWidth) : 0.0f;
  gridMesh.clear();
  if (!ready) return;

  for (ofFbo& field : fields) {
    // Four channels (alpha unused): the software renderer fetches texels of
    // sixteen bytes faster than of twelve, in every step and every render.
    field.allocate(floatBuffer(s.gridWidth, s.gridHeight, GL_RGBA32F));
    field.begin();
    ofClear(0, 0, 0, 0);
    field.end();
  }
  current = 0, previous = 1, next = 2;
  // Outdates slopes cached from an earlier setup. Clearing rendered likewise stops
  // movedSinceRendered() from comparing with a picture of the old water.
  ++fieldVersion;
  rendered = false;
  borderMapBuffer.allocate(s.gridWidth, s.gridHeight, GL_RGBA);
  borderMapBuffer.getTexture().setTextureMinMagFilter(GL_NEAREST, GL_NEAREST);
  colorMapBuffer.allocate(s.surfaceWidth, s.surfaceHeight, GL_RGBA);
  // The surface copy of the heights is made only when asked for.
  physicalMapBuffer = ofFbo();

  simulateShader.load("", "shaders/waterSimulate.frag");
  loadOpenVariant(openSimulateShader, "shaders/waterSimulate.frag");
  // Goes with the white fill at the end of setup(): while no border picture has been drawn,
  // update() may use the variant built for an open map.
  borderMapOpen = true;
  // The source is constant, so a shader loaded by an earlier setup is kept.
  if (!calmShader.isLoaded() && calmShader.setupShaderFromSource(GL_FRAGMENT_SHADER, kCalmSource)) {
    calmShader.linkProgram();
  }
  if (!copyShader.isLoaded() && copyShader.setupShaderFromSource(GL_FRAGMENT_SHADER, kCopySource)) {
    copyShader.linkProgram();
  }
  blocks.setup(s.gridWidth, s.gridHeight, s.surfaceWidth, s.surfaceHeight);
  // Serves as "no version", a value the counter doesn't reach in practice, so the next stillNow()
  // computes the blocks afresh.
  stillVersion = UINT64_MAX;
  renderedStill.clear();
  waves = false;
  renderShader.load("shaders/waterRender.vert", "shaders/waterRender.frag");

  buildGrid(gridMesh, s.gridGeomW, s.gridGeomH, s.surfaceWidth, s.surfaceHeight);

  borderMapBuffer.begin();
  ofClear(255, 255, 255, 255);
  borderMapBuffer.end();
}

// The screen's size takes precedence over the surface size in the file.
void ofxWaterSimulation::loadSettings(std::string path) { setup(path, ofGetScreenWidth(), ofGetScreenHeight()); }

// Makes six unshared vertices per cell, so 3 by 2 cells give 36. Texture coordinates equal the
// positions. A count of 0 or less leaves the mesh empty.
void ofxWaterSimulation::buildGrid(ofMesh& mesh, int geomW, int geomH, int surfaceWidth, int surfaceHeight) {
  mesh.clear();
  mesh.setMode(OF_PRIMITIVE_TRIANGLES);
  if (geomW <= 0 || geomH <= 0) return;
  const float w = static_cast<float>(surfaceWidth);
  const float h = static_cast<float>(surfaceHeight);
  auto addTriangle = [&mesh](const ofVec3f& a, const ofVec3f& b, const ofVec3f& c) {
    ofVec3f normal = (b - a).getCrossed(c - a);
    normal.normalize();
    for (const ofVec3f* corner : {&a, &b, &c}) {
      mesh.addNormal(normal);
      mesh.addTexCoord(corner->x, corner->y);
      mesh.addVertex(*corner);
    }
  };
  for (int r = 0; r < geomH; ++r) {
    for (int c = 0; c < geomW; ++c) {
      const float x0 = static_cast<float>(c) / geomW * w;
      // The same expression as x0 of the next cell, so neighbouring cells meet at exactly the same
      // value.
      const float x1 = static_cast<float>(c + 1) / geomW * w;
      const float y0 = static_cast<float>(r) / geomH * h;
      const float y1 = static_cast<float>(r + 1) / geomH * h;
      const ofVec3f a(x0, y0, 0), b(x1, y0, 0), cc(x1, y1, 0), d(x0, y1, 0);
      addTriangle(a, b, cc);
      addTriangle(a, cc, d);
    }
  }
}

// Scales without clamping: x = 960 on a surface 1920 wide lands at 128 on a grid of 256, and
// points outside the surface stay outside the grid. An empty surface gives (0, 0) instead of a
// division by 0.
ofVec2f ofxWaterSimulation::toGrid(int x, int y, int surfaceWidth, int surfaceHeight, int gridWidth, int gridHeight) {
  if (surfaceWidth <= 0 || surfaceHeight <= 0) return ofVec2f(0, 0);
  return ofVec2f(static_cast<float>(x) / surfaceWidth * gridWidth, static_cast<float>(y) / surfaceHeight * gridHeight);
}

// Top, left, right and bottom strips, overlapping in the corners. For a 100 by 50 grid and b = 2
// the right strip starts at x = 98 and the bottom one at y = 48.
std::vector<ofRectangle> ofxWaterSimulation::borderRects(int gw, int gh, int b) {
  const float fw = static_cast<float>(gw), fh = static_cast<float>(gh), fb = static_cast<float>(b);
  return {ofRectangle(0, 0, fw, fb), ofRectangle(0, 0, fb, fh), ofRectangle(fw - fb, 0, fb, fh),
          ofRectangle(0, fh - fb, fw, fb)};
}

void ofxWaterSimulation::updateInteraction() {
  if (tracker != nullptr) stroke(TouchShape::fromTracker(*tracker));
}

// Fills the touch outlines, given as fractions of the grid, with the height interactPower.
// Blending is off so the value replaces the old height instead of mixing with it. The field opened
// here is closed by blockBorder(), so no return may come between the two.
void ofxWaterSimulation::stroke(const std::vector<TouchShape>& touches) {
  if (!ready) return;
  ofPushStyle();
  ofDisableAlphaBlending();
  getCurrentField().begin();
  ofSetColor(ofFloatColor(settings.interactPower, 0, 0, 1));
  ofSetPolyMode(OF_POLY_WINDING_NONZERO);
  ofFill();
  const float gw = static_cast<float>(settings.gridWidth), gh = static_cast<float>(settings.gridHeight);
  // Without touches the water isn't woken, though the border is still cleared.
  if (!touches.empty()) waves = true;
  for (const TouchShape& touch : touches) {
    ofBeginShape();
    for (const ofVec2f& p : touch.outline) ofVertex(p.x * gw, p.y * gh);
    ofEndShape(true);
  }
  blockBorder();
  ofPopStyle();
}

// The centre is given in surface pixels and converted, but the radius is used as grid texels. As
// in stroke(), blockBorder() closes the field opened here.
void ofxWaterSimulation::addImpulse(int x, int y, int radius) {
  if (!ready) return;
  const ofVec2f g =
      toGrid(x, y, settings.surfaceWidth, settings.surfaceHeight, settings.gridWidth, settings.gridHeight);
  ofPushStyle();
  ofDisableAlphaBlending();
  getCurrentField().begin();
  ofSetColor(255, 255, 255, 255);
  ofFill();
  ofDrawCircle(g.x, g.y, static_cast<float>(radius));
  waves = true;
  blockBorder();
  ofPopStyle();
}

// Expects the current field to be bound by the caller and ends it. Drawing black last takes away
// whatever a touch or impulse left in the border, so the height there is 0 before the next step.
void ofxWaterSimulation::blockBorder() {
  ++fieldVersion;
  ofSetColor(0, 0, 0, 255);
  for (const ofRectangle& r : borderRects(settings.gridWidth, settings.gridHeight, settings.borderBlock)) {
    if (r.width > 0 && r.height > 0) ofDrawRectangle(r);
  }
  ofSetColor(255);
  getCurrentField().end();
}

void ofxWaterSimulation::update() {
  if (!ready) return;
  ofPushStyle();
  ofDisableAlphaBlending();
  ofSetColor(255);
  const float gw = static_cast<float>(settings.gridWidth), gh = static_cast<float>(settings.gridHeight);
  // The open variant serves only until a border picture is set, and only if it compiled.
  ofShader& shader = borderMapOpen && openSimulateShader.isLoaded() ? openSimulateShader : simulateShader;
  if (shader.isLoaded()) {
    // The simulation reads whole texels; a linear filter would blend four
    // of them each time to the same value. Without a border map the texture
    // itself gives the grid's edge: its last texels repeated (a free edge)
    // or a border of 0 (a fixed one).
    const GLint edge = settings.borderDistortion ? GL_CLAMP_TO_EDGE : GL_CLAMP_TO_BORDER;
    for (ofFbo& field : fields) {
      // Set again on every update, because drawing the water or the surface copy switches the
      // current field to linear filtering and another wrap.
      field.getTexture().setTextureMinMagFilter(GL_NEAREST, GL_NEAREST);
      field.getTexture().setTextureWrap(edge, edge);
    }
    for (int step = 0; step < settings.iterationStep; ++step) {
      // The target differs from both fields sampled below; a buffer can't be reliably read while
      // it is drawn into.
      fields[next].begin();
      shader.begin();
      shader.setUniformTexture("fieldN", fields[current].getTexture(), 0);
      shader.setUniformTexture("fieldP", fields[previous].getTexture(), 1);
      shader.setUniformTexture("borderMap", borderMapBuffer.getTexture(), 2);
      shader.setUniform1f("viscosity", settings.viscosity);
      shader.setUniform1i("modeSimulation", settings.modeSimulation);
      shader.setUniform1f("zNormal", zNormal);
      shader.setUniform1i("borderDistortion", settings.borderDistortion ? 1 : 0);
      shader.setUniform1i("gridW", settings.gridWidth - 1);
      shader.setUniform1i("gridH", settings.gridHeight - 1);
      quad.draw(gw, gh);
      shader.end();
      fields[next].end();
      // now -> one step earlier, next -> now; the oldest becomes the next target.
      const int oldest = previous;
      // From current 0, previous 1, next 2 this goes to 2, 0, 1, then 1, 2, 0, and back to the
      // start after three steps. Only indices move; no texels are copied.
      previous = current;
      current = next;
      next = oldest;
      ++fieldVersion;
    }
  }
  ofPopStyle();
}

// Draws the current field afresh on every call, stretched to the surface, so the buffer returned
// shows the heights as of the last call. Before a successful setup it is returned as it is.
ofFbo& ofxWaterSimulation::getPhysicalMap() {
  if (!ready) return physicalMapBuffer;
  // Heights are signed: the surface copy is a float buffer as well.
  if (!physicalMapBuffer.isAllocated()) {
    physicalMapBuffer.allocate(floatBuffer(settings.surfaceWidth, settings.surfaceHeight, GL_RGB16F));
  }
  ofPushStyle();
  ofDisableAlphaBlending();
  ofSetColor(255);
  physicalMapBuffer.begin();
  getCurrentField().getTexture().setTextureMinMagFilter(GL_LINEAR, GL_LINEAR);
  getCurrentField().getTexture().setTextureWrap(GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
  getCurrentField().draw(0, 0, static_cast<float>(settings.surfaceWidth), static_cast<float>(settings.surfaceHeight));
  physicalMapBuffer.end();
  ofPopStyle();
  return physicalMapBuffer;
}

// Gives the height below which the picture hardly changes: a shift of 0.05 pixels or half a colour
// level, whichever is lower. With a grid 256 wide, waveHeightScale 10 and reflectPower 0.5 these
// are 0.000078 and 0.000061, so the second counts.
float ofxWaterSimulation::calmHeight() const {
  // A slope's x and y are at most (neighbour's height - other neighbour's)
  // / 2 / |zNormal|; the picture moves by waveHeightScale times that and is
  // lit by reflectPower times that.
  if (!ready) return 0;
  const float flat = std::fabs(zNormal);
  // The lower bound of 1 keeps a waveHeightScale of 0 from dividing by 0.
  float height = 0.05f * flat / std::max(1.0f, std::fabs(static_cast<float>(settings.waveHeightScale)));
  if (settings.reflectPower != 0) height = std::min(height, 0.5f / 255.0f * flat / std::fabs(settings.reflectPower));
  // Heights under h give slopes under h / flat: every block is still.
  if (stillOffset > 0.05f) height = std::max(height, stillSlope() * flat);
  return height;
}

// Counts on the GPU the texels that still move and settles the water when there are none. Returns
// whether waves go on; without the calm shader it can't tell and answers true. Both recent steps
// are tested, since a wave may pass through 0 in one of them.
bool ofxWaterSimulation::keepWaves() {
  if (!ready || !waves) return waves;
  if (!calmShader.isLoaded()) return true;
  if (calmQuery == 0) glGenQueries(1, &calmQuery);
  ofPushStyle();
  ofDisableAlphaBlending();
  // The next step's target is free until that step: drawn into with no
  // colour written.
  fields[next].begin();
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  calmShader.begin();
  calmShader.setUniformTexture("fieldN", fields[current].getTexture(), 0);
  calmShader.setUniformTexture("fieldP", fields[previous].getTexture(), 1);
  calmShader.setUniform1f("calmHeight", calmHeight());
  glBeginQuery(GL_SAMPLES_PASSED, calmQuery);
  quad.draw(static_cast<float>(settings.gridWidth), static_cast<float>(settings.gridHeight));
  glEndQuery(GL_SAMPLES_PASSED);
  calmShader.end();
  // Has to come back on before settle(), whose clears obey the colour mask and would otherwise
  // leave the heights in place.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  fields[next].end();
  ofPopStyle();
  GLuint moving = 0;
  // Waits until the GPU has finished the count, so the answer is for this field and not an earlier
  // one.
  glGetQueryObjectuiv(calmQuery, GL_QUERY_RESULT, &moving);
  if (moving == 0) settle();
  return waves;
}

// Clears all three fields, so neither the current nor the previous step can start the waves again.
// The new version makes slopesNow() answer with zeros.
void ofxWaterSimulation::settle() {
  if (!ready) return;
  waves = false;
  ++fieldVersion;
  for (ofFbo* buffer : {&fields[0], &fields[1], &fields[2], &physicalMapBuffer}) {
    if (!buffer->isAllocated()) continue;  // the surface copy is made only when asked for
    buffer->begin();
    ofClear(0, 0, 0, 0);
    buffer->end();
  }
}

void ofxWaterSimulation::render(bool useFlipVertical) {
  if (!ready) return;
  ofClear(0, 0, 0, 0);
  renderOver(useFlipVertical);
}

// Draws over what the bound target holds, without the clear that render() does first. False means
// nothing was drawn.
bool ofxWaterSimulation::renderOver(bool useFlipVertical) {
  if (!canRender()) return false;
  ofPushStyle();
  ofSetColor(255);
  ofFill();
  // Calm water is rendered whole: its owner copies the colour map instead
  // where it may.
  if (stillOffset < 0 || !waves || !copyShader.isLoaded()) {
    drawThroughWater(useFlipVertical, nullptr);
  } else {
    // Brings movingQuads and stillQuads up to date. Every block is in one of the two sets, so
    // together they cover the surface without drawing a pixel twice.
    stillNow();
    if (!movingQuads.getVertices().empty()) drawThroughWater(useFlipVertical, &movingQuads);
    if (!stillQuads.getVertices().empty()) drawColorMapOver(useFlipVertical, stillQuads);
  }
  ofPopStyle();
  return true;
}

// Null quads mean the whole surface, which is why renderOver() passes no empty mesh but skips the
// call.
void ofxWaterSimulation::drawThroughWater(bool useFlipVertical, ofMesh* quads) {
  const int halfW = getHalfWidth(), halfH = getHalfHeight();
  renderShader.begin();
  // The heights are read from the grid itself, stretched by the texture's
  // linear filter: no surface-size copy is made for the picture.
  getCurrentField().getTexture().setTextureMinMagFilter(GL_LINEAR, GL_LINEAR);
  getCurrentField().getTexture().setTextureWrap(GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
  colorMapBuffer.getTexture().setTextureMinMagFilter(GL_LINEAR, GL_LINEAR);
  renderShader.setUniformTexture("physicalMap", getCurrentField().getTexture(), 0);
  // Grid texels per surface pixel: 256 over 1920 gives 0.133, which takes pixel 960 to texel 128.
  renderShader.setUniform2f("gridPerSurface",
                            static_cast<float>(settings.gridWidth) / static_cast<float>(settings.surfaceWidth),
                            static_cast<float>(settings.gridHeight) / static_cast<float>(settings.surfaceHeight));
  renderShader.setUniformTexture("colorMap", colorMapBuffer.getTexture(), 1);
  renderShader.setUniform1i("maxHeight", settings.waveHeightScale);
  renderShader.setUniform1i("surfaceSizeX", halfW);
  renderShader.setUniform1i("surfaceSizeY", halfH);
  renderShader.setUniform3f("lightPosition", static_cast<float>(halfW), static_cast<float>(halfH), 300.0f);
  renderShader.setUniform1f("reflectPower", settings.reflectPower);
  renderShader.setUniform1i("surfaceHeight", settings.surfaceHeight);
  renderShader.setUniform1i("useFlipVertical", useFlipVertical ? 1 : 0);
  // The mesh is flat and the shader only passes its positions on: one quad
  // over the surface (or one over each run of blocks drawn) shows the same
  // picture without thousands of triangles to set up.
  if (quads != nullptr) {
    quads->draw();
  } else {
    surfaceQuad.draw(static_cast<float>(settings.surfaceWidth), static_cast<float>(settings.surfaceHeight));
  }
  renderShader.end();
}

void ofxWaterSimulation::drawColorMapOver(bool useFlipVertical, ofMesh& quads) {
  if (!copyShader.isLoaded()) return;
  // Texel centres only: the nearest texel is the one the linear filter gives there.
  colorMapBuffer.getTexture().setTextureMinMagFilter(GL_NEAREST, GL_NEAREST);
  copyShader.begin();
  copyShader.setUniformTexture("colorMap", colorMapBuffer.getTexture(), 0);
  // Above 0 the shader mirrors rows: with a height of 1080 the centre 0.5 reads 1079.5, again a
  // texel centre. With useFlipVertical the rows are taken as they are.
  copyShader.setUniform1f("flipHeight", useFlipVertical ? 0.0f : static_cast<float>(settings.surfaceHeight));
  quads.draw();
  copyShader.end();
  colorMapBuffer.getTexture().setTextureMinMagFilter(GL_LINEAR, GL_LINEAR);
}

// Another offset means another limit, so the flags are recomputed even if the field hasn't
// changed. Those of the last picture are dropped, and with blocks in use movedSinceRendered()
// returns false until the next markRendered().
void ofxWaterSimulation::setStillOffset(float pixels) {
  if (pixels == stillOffset) return;
  stillOffset = pixels;
  stillVersion = UINT64_MAX;
  renderedStill.clear();
}

float ofxWaterSimulation::stillSlope() const {
  return WaterBlocks::stillSlope(stillOffset, static_cast<float>(settings.waveHeightScale), settings.reflectPower);
}

// Computes the flags and both meshes once per field version, so callers within a frame share one
// read back and the meshes match the flags.
bool ofxWaterSimulation::stillNow() {
  if (stillVersion == fieldVersion) return allStill;
  const std::vector<float>& now = slopesNow();
  stillVersion = fieldVersion;
  allStill = blocks.findStill(now, stillSlope(), still);
  blocks.buildQuads(still, 0, movingQuads);
  blocks.buildQuads(still, 1, stillQuads);
  return allStill;
}

// The reference is to the member, so its contents change once the field has moved and the blocks
// are computed again. It is to an empty list when blocks are off or setup hasn't succeeded.
const std::vector<char>& ofxWaterSimulation::stillBlocks() {
  static const std::vector<char> none;
  if (!ready || stillOffset < 0) return none;
  stillNow();
  return still;
}

bool ofxWaterSimulation::settleIfStill() {
  // stillNow() stands last because it may read the field back from the GPU; the cheaper tests
  // spare that where they can.
  if (!ready || !waves || stillOffset < 0 || !stillNow()) return false;
  settle();
  return true;
}

bool ofxWaterSimulation::showsColorMap() {
  if (!ready) return false;
  if (!waves) return true;
  return stillOffset >= 0 && stillNow();
}

// Reads the current field back at most once per version, which makes the CPU wait for the GPU.
// Water without waves is known to be flat and gets zeros without a read.
const std::vector<float>& ofxWaterSimulation::slopesNow() {
  if (slopesVersion == fieldVersion) return slopes;
  const std::size_t texels = static_cast<std::size_t>(settings.gridWidth) * static_cast<std::size_t>(settings.gridHeight);
  slopesVersion = fieldVersion;
  if (!waves) {
    slopes.assign(texels * 2, 0.0f);
    return slopes;
  }
  std::vector<float> rgb(texels * 3);
  ofFbo& field = getCurrentField();
  field.begin();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, settings.gridWidth, settings.gridHeight, GL_RGB, GL_FLOAT, rgb.data());
  field.end();
  slopes.resize(texels * 2);
  for (std::size_t i = 0; i < texels; ++i) {
    // Drops the height and keeps green and blue: texel 2 goes from rgb[7] and rgb[8] to slopes[4]
    // and slopes[5].
    slopes[2 * i] = rgb[3 * i + 1];
    slopes[2 * i + 1] = rgb[3 * i + 2];
  }
  return slopes;
}

// Call it after a render and before the heights change again; the copies have to describe the
// picture actually shown, or later boxes would be measured from the wrong state.
void ofxWaterSimulation::markRendered() {
  if (!ready) return;
  renderedSlopes = slopesNow();
  if (stillOffset >= 0) {
    stillNow();
    renderedStill = still;
  }
  rendered = true;
}

// True with no boxes means nothing visible moved. False means there was nothing to compare with,
// not that the picture is unchanged.
bool ofxWaterSimulation::movedSinceRendered(std::vector<ofRectangle>& boxes) {
  boxes.clear();
  if (!ready || !rendered) return false;
  const std::vector<float>& now = slopesNow();
  if (now.size() != renderedSlopes.size()) return false;
  if (stillOffset >= 0) {
    if (renderedStill.empty()) return false;
    stillNow();
    blocks.changedBoxes(now, renderedSlopes, still, renderedStill, boxes);
    return true;
  }
  blocks.changedTexelBoxes(now, renderedSlopes, boxes);
  return true;
}

// Pairs with endColorMap(); what is drawn between the two goes into the colour map. Before a
// successful setup neither binds anything, so the drawing lands in whatever target is bound.
void ofxWaterSimulation::beginColorMap() {
  if (ready) colorMapBuffer.begin();
}

void ofxWaterSimulation::endColorMap() {
  if (ready) colorMapBuffer.end();
}

void ofxWaterSimulation::setBorderMap(ofImage& picture) {
  if (!ready) return;
  // Sends update() to the shader that reads the map; only another setup() goes back to the open
  // one.
  borderMapOpen = false;
  borderMapBuffer.begin();
  ofPushStyle();
  // Without blending, transparent parts of the picture replace the white fill instead of letting
  // it show through.
  ofDisableAlphaBlending();
  ofSetColor(255);
  picture.draw(0, 0, static_cast<float>(settings.gridWidth), static_cast<float>(settings.gridHeight));
  ofPopStyle();
  borderMapBuffer.end();
}

// The same for a texture: stretched to the grid's size, it replaces the whole map, an earlier
// picture included.
void ofxWaterSimulation::setBorderMap(const ofTexture& picture) {
  if (!ready) return;
  borderMapOpen = false;
  borderMapBuffer.begin();
  ofPushStyle();
  ofDisableAlphaBlending();
  ofSetColor(255);
  picture.draw(0, 0, static_cast<float>(settings.gridWidth), static_cast<float>(settings.gridHeight));
  ofPopStyle();
  borderMapBuffer.end();
}

}  // namespace effects
