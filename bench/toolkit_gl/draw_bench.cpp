// How fast the toolkit draws a full-HD scene of sprites into a frame buffer.
//
// Each frame: begin a 1920x1080 RGBA frame buffer, clear it, draw N quads of
// a 128x128 RGBA texture (soft alpha edge) at fixed pseudo-random places and
// sizes with alpha blending, end, and wait for GL to finish. Two ways of
// drawing are timed:
//   - "per quad": one texture draw call per quad, as images and scene
//     objects draw themselves;
//   - "one mesh": all quads in one buffer mesh drawn with one call.
// Prints frames per second and milliseconds per frame for each N.
//
// Usage: toolkit_gl_draw_bench [N ...]   (default: 100 500 2000)
// Needs an X display with GLX (under Xvfb the renderer is Mesa's llvmpipe,
// so the figures measure the CPU).

#include "ofFbo.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofOffscreenContext.h"
#include "ofTexture.h"
#include "ofVboMesh.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprite = 128;

struct Quad {
  float x, y, size;
};

// Fixed places: the same scene on every run.
std::vector<Quad> makeQuads(int count) {
  std::vector<Quad> quads;
  unsigned int state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<float>((state >> 8) & 0xffff) / 65535.0f;
  };
  for (int i = 0; i < count; ++i) {
    const float size = 64 + next() * 128;
    quads.push_back({next() * (kWidth - size), next() * (kHeight - size), size});
  }
  return quads;
}

ofTexture makeSprite() {
  ofPixels px;
  px.allocate(kSprite, kSprite, 4);
  for (int y = 0; y < kSprite; ++y) {
    for (int x = 0; x < kSprite; ++x) {
      const float dx = (x + 0.5f) / kSprite - 0.5f, dy = (y + 0.5f) / kSprite - 0.5f;
      const float edge = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) * 2.0f);
      unsigned char* p = px.getData() + (y * kSprite + x) * 4;
      p[0] = static_cast<unsigned char>(255 * (x / float(kSprite)));
      p[1] = static_cast<unsigned char>(255 * (y / float(kSprite)));
      p[2] = 200;
      p[3] = static_cast<unsigned char>(255 * std::min(1.0f, edge * 1.5f));
    }
  }
  ofTexture tex;
  tex.allocate(px);
  return tex;
}

ofVboMesh makeMesh(const std::vector<Quad>& quads) {
  ofVboMesh mesh;
  mesh.setMode(OF_PRIMITIVE_TRIANGLES);
  for (const Quad& q : quads) {
    const ofIndexType base = static_cast<ofIndexType>(mesh.getNumVertices());
    mesh.addVertex(ofVec3f(q.x, q.y));
    mesh.addTexCoord(0, 0);
    mesh.addVertex(ofVec3f(q.x + q.size, q.y));
    mesh.addTexCoord(kSprite, 0);
    mesh.addVertex(ofVec3f(q.x + q.size, q.y + q.size));
    mesh.addTexCoord(kSprite, kSprite);
    mesh.addVertex(ofVec3f(q.x, q.y + q.size));
    mesh.addTexCoord(0, kSprite);
    mesh.addTriangle(base, base + 1, base + 2);
    mesh.addTriangle(base, base + 2, base + 3);
  }
  return mesh;
}

// Runs frames for at least `minSeconds` (and at least 5 frames); returns
// frames per second.
template <class Draw>
double measure(ofFbo& fbo, Draw draw, double minSeconds) {
  auto frame = [&] {
    fbo.begin();
    ofClear(20, 30, 40, 255);
    ofEnableAlphaBlending();
    ofSetColor(255);
    draw();
    ofDisableAlphaBlending();
    fbo.end();
    glFinish();
  };
  frame();  // warm-up: uploads, shader compilation in the driver
  int frames = 0;
  const auto start = std::chrono::steady_clock::now();
  double elapsed = 0;
  while (frames < 5 || elapsed < minSeconds) {
    frame();
    ++frames;
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return frames / elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {100, 500, 2000};

  std::string why;
  if (!ofOffscreenContext::make(&why)) {
    std::fprintf(stderr, "toolkit_gl_draw_bench: no GL context: %s\n", why.c_str());
    return 1;
  }
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  ofFbo fbo;
  fbo.allocate(kWidth, kHeight, GL_RGBA);
  ofTexture sprite = makeSprite();

  std::printf("%8s  %22s  %22s\n", "quads", "per quad", "one mesh");
  for (int count : counts) {
    const std::vector<Quad> quads = makeQuads(count);
    const double perQuad = measure(
        fbo,
        [&] {
          for (const Quad& q : quads) sprite.draw(q.x, q.y, q.size, q.size);
        },
        2.0);
    ofVboMesh mesh = makeMesh(quads);
    const double oneMesh = measure(
        fbo,
        [&] {
          sprite.bind();
          mesh.draw();
          sprite.unbind();
        },
        2.0);
    std::printf("%8d  %9.1f fps %6.2f ms  %9.1f fps %6.2f ms\n", count, perQuad, 1000.0 / perQuad, oneMesh,
                1000.0 / oneMesh);
  }
  return 0;
}
