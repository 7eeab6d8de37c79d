// The board scene's OBJ reader over any text. Whatever the text: a model
// that failed to parse is empty; otherwise the arrays hold three, three and
// (when textured) two floats per corner, three corners per face, and every
// "f" line is either a triangle of the output or counted as refused. Read
// again with an offset, every position moves by exactly that offset and
// nothing else changes; read without a texture, the same triangles come
// without texture coordinates (and no more faces are refused).

#include "tests/fuzz/FuzzSupport.h"

#include "boardgames/scene3d/ObjModel.h"
#include "ofLog.h"

#include <cmath>
#include <cstring>
#include <sstream>

using namespace boardgames;

namespace {

ObjModelData parse(const std::string& text, const ofVec3f& offset, bool wantTexture) {
  std::istringstream in(text);
  return parseObjModel(in, offset, wantTexture, "fuzz.obj");
}

// "f" lines as the format defines them: the first word of a line longer
// than two characters (words are split at spaces).
size_t faceLines(const std::string& text) {
  size_t faces = 0;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() <= 2) continue;
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const size_t end = line.find(' ', first);
    if (line.compare(first, end == std::string::npos ? std::string::npos : end - first, "f") == 0) ++faces;
  }
  return faces;
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void checkShape(const ObjModelData& model, bool wantTexture) {
  if (model.parseError) {
    FUZZ_CHECK(model.vertexCount == 0 && model.positions.empty() && model.normals.empty() && model.texCoords.empty());
    FUZZ_CHECK(model.refusedFaces == 0 && !model.textured);
    return;
  }
  FUZZ_CHECK(model.vertexCount % 3 == 0);
  FUZZ_CHECK(model.positions.size() == size_t(model.vertexCount) * 3);
  FUZZ_CHECK(model.normals.size() == size_t(model.vertexCount) * 3);
  FUZZ_CHECK(model.texCoords.size() == (model.textured ? size_t(model.vertexCount) * 2 : 0));
  FUZZ_CHECK(!model.textured || wantTexture);
  FUZZ_CHECK(model.refusedFaces >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ofSetLogLevel(OF_LOG_FATAL_ERROR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::asText(data, size);
  const ObjModelData plain = parse(text, ofVec3f(0, 0, 0), true);
  checkShape(plain, true);
  if (!plain.parseError) FUZZ_CHECK(size_t(plain.vertexCount / 3 + plain.refusedFaces) == faceLines(text));

  const ofVec3f offset(1.5f, -2.0f, 0.25f);
  const ObjModelData moved = parse(text, offset, true);
  checkShape(moved, true);
  FUZZ_CHECK(moved.parseError == plain.parseError && moved.vertexCount == plain.vertexCount);
  FUZZ_CHECK(moved.refusedFaces == plain.refusedFaces && moved.textured == plain.textured);
  for (size_t i = 0; i < plain.positions.size(); ++i)
    // (x + 0) + offset is x + offset in float arithmetic; a NaN may change
    // its bits, so an infinite or NaN position only has to stay one.
    FUZZ_CHECK(sameBits(moved.positions[i], plain.positions[i] + offset[int(i % 3)]) ||
               (!std::isfinite(moved.positions[i]) && !std::isfinite(plain.positions[i])));
  for (size_t i = 0; i < plain.normals.size(); ++i) FUZZ_CHECK(sameBits(moved.normals[i], plain.normals[i]));

  const ObjModelData untextured = parse(text, ofVec3f(0, 0, 0), false);
  checkShape(untextured, false);
  FUZZ_CHECK(!untextured.textured && untextured.parseError == plain.parseError);
  FUZZ_CHECK(untextured.refusedFaces <= plain.refusedFaces);
  if (!plain.textured) {
    FUZZ_CHECK(untextured.vertexCount == plain.vertexCount);
    for (size_t i = 0; i < plain.positions.size(); ++i)
      FUZZ_CHECK(sameBits(untextured.positions[i], plain.positions[i]));
  }
  return 0;
}
