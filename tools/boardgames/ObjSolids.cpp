/*
 * Collects triangles with one unit normal each and prints them as OBJ text. addTurned and addBox
 * split their surfaces into triangles for addTriangle, which works out the normal, turns it
 * towards a given outside point and stores it through addTriangleWithNormal. Turning a normal
 * leaves the corner order as it was, so the normal alone tells which side is out. objText reads
 * the finished list without changing it, so shapes are added first.
 */
#include "tools/boardgames/ObjSolids.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

namespace boardcontent {

namespace {

constexpr float kPi = 3.14159265358979f;

P3 sub(const P3& a, const P3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 cross(const P3& a, const P3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero vector has no direction and comes back unchanged, which avoids a division by zero.
P3 normalised(const P3& v) {
  const float len = std::sqrt(dot(v, v));
  return len > 0 ? P3{v.x / len, v.y / len, v.z / len} : v;
}

// objText also uses this text as its lookup key, so values that print the same four decimals count
// as equal.
std::string num(float v) {
  if (std::fabs(v) < 5e-5f) v = 0;  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", double(v));
  return text;
}

}  // namespace

void ObjSolid::addTriangleWithNormal(const P3& a, const P3& b, const P3& c, const P3& normal) {
  triangles_.push_back({{a, b, c}, normalised(normal)});
}

void ObjSolid::addTriangle(const P3& a, const P3& b, const P3& c, const P3& outside) {
  P3 n = cross(sub(b, a), sub(c, a));
  // The cross product is twice the triangle's area long, so this drops areas below 0.00005.
  if (dot(n, n) < 1e-8f) return;  // degenerate (at an apex)
  // A negative dot product means the normal points away from outside. Corners (0,0,0), (1,0,0),
  // (0,1,0) give (0,0,1); with outside at (0,0,-5) the product is -5 and the normal becomes
  // (0,0,-1).
  if (dot(n, sub(outside, a)) < 0) n = {-n.x, -n.y, -n.z};
  addTriangleWithNormal(a, b, c, n);
}

// The profile must hold at least one point, because front() and back() are read even when there
// are no sides.
void ObjSolid::addTurned(const std::vector<std::pair<float, float>>& profile, int segments) {
  auto at = [&](std::size_t i, int s) {
    // The modulo brings the last step back to angle 0, so the seam's points match the first ones
    // exactly.
    const float angle = 2 * kPi * float(s % segments) / float(segments);
    return P3{profile[i].first * std::cos(angle), profile[i].second, profile[i].first * std::sin(angle)};
  };
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    for (int s = 0; s < segments; ++s) {
      // a and b lie on the lower ring, c and d on the upper. Where a ring has radius 0 its two
      // points coincide, and addTriangle drops the triangle that uses both.
      const P3 a = at(i, s), b = at(i, s + 1), c = at(i + 1, s + 1), d = at(i + 1, s);
      // Outward: away from the axis, or up/down for flat rings.
      const float midY = (profile[i].second + profile[i + 1].second) / 2;
      const float angle = 2 * kPi * (float(s) + 0.5f) / float(segments);
      P3 outside{std::cos(angle) * 1000, midY, std::sin(angle) * 1000};
      // On a flat ring the normal is vertical and the sideways point at the same height would give
      // a dot product of 0, deciding nothing. From radius 10 to 6 at one height the ring faces up.
      if (profile[i].second == profile[i + 1].second) {
        // A flat ring faces up when it narrows going up the profile.
        const bool up = profile[i + 1].first < profile[i].first;
        outside = {a.x, midY + (up ? 1000.0f : -1000.0f), a.z};
      }
      addTriangle(a, b, c, outside);
      addTriangle(a, c, d, outside);
    }
  }
  const auto& bottom = profile.front();
  const auto& top = profile.back();
  for (int s = 0; s < segments; ++s) {
    // A radius of 0 is a tip that the sides already close.
    if (bottom.first > 0) {
      const P3 centre{0, bottom.second, 0};
      addTriangle(centre, at(0, s), at(0, s + 1), P3{0, bottom.second - 1000, 0});
    }
    if (top.first > 0) {
      const P3 centre{0, top.second, 0};
      addTriangle(centre, at(profile.size() - 1, s), at(profile.size() - 1, s + 1), P3{0, top.second + 1000, 0});
    }
  }
}

void ObjSolid::addBox(const P3& mn, const P3& mx) {
  const P3 c{(mn.x + mx.x) / 2, (mn.y + mx.y) / 2, (mn.z + mx.z) / 2};
  auto quad = [&](P3 a, P3 b, P3 cc, P3 d, P3 out) {
    addTriangle(a, b, cc, out);
    addTriangle(a, cc, d, out);
  };
  // Must lie beyond the box on every side, or the normals of a face could turn inwards.
  const float big = 1e5f;
  quad({mn.x, mn.y, mn.z}, {mx.x, mn.y, mn.z}, {mx.x, mx.y, mn.z}, {mn.x, mx.y, mn.z}, {c.x, c.y, -big});  // -z
  quad({mn.x, mn.y, mx.z}, {mx.x, mn.y, mx.z}, {mx.x, mx.y, mx.z}, {mn.x, mx.y, mx.z}, {c.x, c.y, big});   // +z
  quad({mn.x, mn.y, mn.z}, {mn.x, mn.y, mx.z}, {mn.x, mx.y, mx.z}, {mn.x, mx.y, mn.z}, {-big, c.y, c.z});  // -x
  quad({mx.x, mn.y, mn.z}, {mx.x, mn.y, mx.z}, {mx.x, mx.y, mx.z}, {mx.x, mx.y, mn.z}, {big, c.y, c.z});   // +x
  quad({mn.x, mn.y, mn.z}, {mx.x, mn.y, mn.z}, {mx.x, mn.y, mx.z}, {mn.x, mn.y, mx.z}, {c.x, -big, c.z});  // -y
  quad({mn.x, mx.y, mn.z}, {mx.x, mx.y, mn.z}, {mx.x, mx.y, mx.z}, {mn.x, mx.y, mx.z}, {c.x, big, c.z});   // +y
}

// Gives -1e30 for a solid without triangles.
float ObjSolid::height() const {
  float top = -1e30f;
  for (const Triangle& t : triangles_)
    for (const P3& p : t.corner) top = std::max(top, p.y);
  return top;
}

std::string ObjSolid::objText(const std::string& comment, bool withTextureIndices, const UvRule& uvRule) const {
  // Shared positions and texture coordinates; one normal per triangle.
  std::map<std::tuple<std::string, std::string, std::string>, int> positionIndex;
  std::vector<std::string> positions, normals, uvs;
  std::map<std::string, int> uvIndex;
  // Faces are held back because the vertex lists, printed before them, are complete only after the
  // last triangle.
  std::ostringstream faces;
  for (const Triangle& t : triangles_) {
    normals.push_back(num(t.normal.x) + " " + num(t.normal.y) + " " + num(t.normal.z));
    const int n = int(normals.size());
    faces << "f";
    for (const P3& p : t.corner) {
      const auto key = std::make_tuple(num(p.x), num(p.y), num(p.z));
      auto found = positionIndex.find(key);
      if (found == positionIndex.end()) {
        positions.push_back(std::get<0>(key) + " " + std::get<1>(key) + " " + std::get<2>(key));
        // OBJ indices count from 1, so the size after the push is the new entry's index.
        found = positionIndex.emplace(key, int(positions.size())).first;
      }
      if (withTextureIndices) {
        const std::pair<float, float> uv = uvRule ? uvRule(p) : std::make_pair(p.x / 100.0f, p.y / 100.0f);
        const std::string text = num(uv.first) + " " + num(uv.second);
        auto u = uvIndex.find(text);
        if (u == uvIndex.end()) {
          uvs.push_back(text);
          u = uvIndex.emplace(text, int(uvs.size())).first;
        }
        faces << " " << found->second << "/" << u->second << "/" << n;
      } else {
        faces << " " << found->second << "//" << n;
      }
    }
    faces << "\n";
  }
  std::ostringstream out;
  out << "# " << comment << "\n";
  out << "o " << comment << "\n";
  for (const std::string& p : positions) out << "v " << p << "\n";
  for (const std::string& n : normals) out << "vn " << n << "\n";
  for (const std::string& uv : uvs) out << "vt " << uv << "\n";
  out << "s off\n";
  out << faces.str();
  return out.str();
}

}  // namespace boardcontent
