/*
 * Parses OBJ text in two passes. The first gathers positions, normals, texture coordinates and
 * face corners as raw index triples; the second checks each triangle against the finished lists
 * and expands it into flat arrays. The split lets a face refer to entries further down the text,
 * and settles whether the model is textured before a face is judged. A bad number abandons the
 * whole model, while a bad index costs one face.
 */
#include "boardgames/scene3d/ObjModel.h"

#include "ofLog.h"

#include <charconv>
#include <fstream>

namespace boardgames {

namespace {

// Runs of spaces yield no empty tokens, so "v  1 2 3" still gives four. A tab is not a separator
// and stays inside its token.
std::vector<std::string> splitOnSpaces(const std::string& line) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    if (end > start) tokens.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

// The whole token must be consumed: "1.5x" is refused, though out may already hold 1.5 by then.
bool parseFloat(const std::string& token, float& out) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') ++first;  // from_chars takes no leading '+'
  auto result = std::from_chars(first, last, out);
  return result.ec == std::errc() && result.ptr == last;
}

bool parseInt(const std::string& token, long& out) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') ++first;
  auto result = std::from_chars(first, last, out);
  return result.ec == std::errc() && result.ptr == last;
}

constexpr long kNoIndex = 0;  // 1-based indices: 0 marks "none given"

// Indices as written in the text, unchecked until the second pass.
struct Corner {
  long position = kNoIndex, texture = kNoIndex, normal = kNoIndex;
};

// Parses "p//n" or "p/t/n". False for an unparsable number; a missing part
// is left as kNoIndex and refused later with the face.
bool parseCorner(const std::string& token, Corner& corner) {
  // Tested first because the general split would hand parseInt an empty middle part, which fails.
  // "3//7" gives position 3 and normal 7 and leaves the texture at kNoIndex.
  const std::size_t twoSlash = token.find("//");
  if (twoSlash != std::string::npos) {
    return parseInt(token.substr(0, twoSlash), corner.position) && parseInt(token.substr(twoSlash + 2), corner.normal);
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = token.find('/', start);
    parts.push_back(token.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // Parts fill the fields in order, so "5/2" sets position and texture and leaves the normal at
  // kNoIndex. Parts after the third are not parsed.
  long* targets[3] = {&corner.position, &corner.texture, &corner.normal};
  for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
    if (!parseInt(parts[i], *targets[i])) return false;
  }
  return true;
}

// The test for at least 1 comes first, so a negative index is not cast to a huge unsigned value.
bool inList(long index, std::size_t count) { return index >= 1 && std::size_t(index) <= count; }

}  // namespace

ObjModelData parseObjModel(std::istream& text, const ofVec3f& offset, bool wantTexture, const std::string& nameForLog) {
  std::vector<ofVec3f> positions, normals;
  std::vector<float> uvs;  // 2 per entry
  std::vector<Corner> corners;
  bool anyTextureIndex = false;
  std::string line;
  int lineNumber = 0;
  ObjModelData failed;
  failed.parseError = true;
  while (std::getline(text, line)) {
    ++lineNumber;
    // Lines ending in CR LF keep their '\r' after getline; it would cling to the last number and
    // make it unparsable.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() <= 2) continue;
    const std::vector<std::string> tokens = splitOnSpaces(line);
    if (tokens.empty()) continue;
    const std::string& keyword = tokens[0];
    auto badNumber = [&]() {
      ofLogError("loadObjModel") << nameForLog << ": line " << lineNumber << " holds a number that does not parse: \""
                                 << line << "\"; the model stays empty";
      return failed;
    };
    if (keyword == "v" || keyword == "vn") {
      float xyz[3];
      // Too few values are treated like an unparsable number; extra ones are ignored.
      if (tokens.size() < 4) return badNumber();
      for (int i = 0; i < 3; ++i)
        if (!parseFloat(tokens[1 + i], xyz[i])) return badNumber();
      if (keyword == "v") {
        positions.emplace_back(xyz[0] + offset.x, xyz[1] + offset.y, xyz[2] + offset.z);
      } else {
        // Normals are directions, so the offset is not added.
        normals.emplace_back(xyz[0], xyz[1], xyz[2]);
      }
    } else if (keyword == "vt") {
      float uv[2];
      if (tokens.size() < 3) return badNumber();
      for (int i = 0; i < 2; ++i)
        if (!parseFloat(tokens[1 + i], uv[i])) return badNumber();
      uvs.push_back(uv[0]);
      uvs.push_back(uv[1]);
    } else if (keyword == "f") {
      // Three corners are stored for each face however many it lists, which keeps corners a
      // multiple of three for the second pass.
      Corner face[3];
      const std::size_t given = tokens.size() - 1;
      for (std::size_t i = 0; i < 3 && i < given; ++i) {
        if (!parseCorner(tokens[1 + i], face[i])) return badNumber();
        anyTextureIndex = anyTextureIndex || face[i].texture != kNoIndex;
      }
      // A face with fewer than three corners keeps kNoIndex and is refused below.
      for (const Corner& c : face) corners.push_back(c);
    }
  }

  ObjModelData out;
  // One corner with a texture index is enough to make the model textured, and then every face
  // needs valid ones. If all faces are "p//n", the model is untextured despite its "vt" lines, and
  // its faces are kept.
  out.textured = wantTexture && !uvs.empty() && anyTextureIndex;
  const std::size_t uvCount = uvs.size() / 2;
  for (std::size_t f = 0; f + 2 < corners.size(); f += 3) {
    bool usable = true;
    for (std::size_t i = f; i < f + 3; ++i) {
      const Corner& c = corners[i];
      // Texture indices matter only in a textured model, so a bad one does no harm otherwise.
      usable = usable && inList(c.position, positions.size()) && inList(c.normal, normals.size()) &&
               (!out.textured || inList(c.texture, uvCount));
    }
    // The triangle is dropped before any corner is appended, so the output arrays stay in step.
    if (!usable) {
      ++out.refusedFaces;
      continue;
    }
    for (std::size_t i = f; i < f + 3; ++i) {
      const Corner& c = corners[i];
      // Indices count from 1, so corner 1 reads positions[0]; likewise texture index 3 reads
      // uvs[4] and uvs[5].
      const ofVec3f& p = positions[c.position - 1];
      const ofVec3f& n = normals[c.normal - 1];
      out.positions.insert(out.positions.end(), {p.x, p.y, p.z});
      out.normals.insert(out.normals.end(), {n.x, n.y, n.z});
      if (out.textured)
        out.texCoords.insert(out.texCoords.end(), {uvs[2 * (c.texture - 1)], uvs[2 * (c.texture - 1) + 1]});
    }
    out.vertexCount += 3;
  }
  if (out.refusedFaces > 0) {
    ofLogError("loadObjModel") << nameForLog << ": " << out.refusedFaces
                               << " face(s) left out: a corner index is 0, negative or past its list";
  }
  return out;
}

ObjModelData readObjModelFile(const std::string& fullPath, const ofVec3f& offset, bool wantTexture) {
  std::ifstream in(fullPath);
  // parseError stays false here, unlike for a file whose numbers fail to parse.
  if (!in) return ObjModelData();
  return parseObjModel(in, offset, wantTexture, fullPath);
}

}  // namespace boardgames
