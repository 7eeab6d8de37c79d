#pragma once
// Small solids written as Wavefront OBJ text for the board scene's sample
// models: turned profiles (pieces), boxes (the table, a knight's head) and
// flat quads (the board plane). Triangles only, one flat normal per
// triangle, in either face form ("p//n", or "p/t/n" with texture
// coordinates).

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace boardcontent {

struct P3 {
  float x = 0, y = 0, z = 0;
};

class ObjSolid {
 public:
  // Texture coordinate of a point (used by the "p/t/n" form).
  using UvRule = std::function<std::pair<float, float>(const P3&)>;

  // A solid of revolution about the y axis through the profile points
  // (radius, height), bottom to top, with `segments` steps around; a bottom
  // radius above 0 gets a floor disc and a top radius above 0 a lid.
  void addTurned(const std::vector<std::pair<float, float>>& profile, int segments);
  // An axis-aligned box.
  void addBox(const P3& min, const P3& max);
  // One triangle; its normal faces the side of `outside` (a point the
  // normal should point towards, relative to the first corner's plane).
  void addTriangle(const P3& a, const P3& b, const P3& c, const P3& outside);
  // A triangle with the given normal.
  void addTriangleWithNormal(const P3& a, const P3& b, const P3& c, const P3& normal);

  int triangleCount() const { return int(triangles_.size()); }
  float height() const;  // highest y

  // The OBJ text: "v", "vn" (and "vt" with texture coordinates) lines, then
  // "f" lines in the chosen form. Without a UV rule the "p/t/n" form gets
  // texture coordinates from the position (u from x, v from y).
  std::string objText(const std::string& comment, bool withTextureIndices, const UvRule& uv = {}) const;

 private:
  struct Triangle {
    P3 corner[3];
    P3 normal;
  };
  std::vector<Triangle> triangles_;
};

}  // namespace boardcontent
