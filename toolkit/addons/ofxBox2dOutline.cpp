#include "ofxBox2dOutline.h"

#include <cmath>

namespace {

// Box2D welds points closer than half its linear slop; staying above a full
// slop keeps every piece clear of that rule.
const double kWeldDistance = b2_linearSlop;
const double kMinArea2 = 4.0 * b2_linearSlop * b2_linearSlop;

double cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
  return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

double distance(const b2Vec2& a, const b2Vec2& b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

// Nearly straight: the turn is tiny compared with the lengths of both sides.
bool collinear(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
  double scale = distance(a, b) * distance(b, c);
  return std::fabs(cross(a, b, c)) <= 1e-7 * scale;
}

// Point p inside triangle abc (counter-clockwise) or on its border.
bool insideOrOn(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
  const double eps = -1e-12;
  return cross(a, b, p) >= eps && cross(b, c, p) >= eps && cross(c, a, p) >= eps;
}

using Piece = std::vector<int>;  // indexes into the outline, counter-clockwise

ofxBox2dOutline toPoints(const Piece& piece, const ofxBox2dOutline& pts) {
  ofxBox2dOutline out;
  out.reserve(piece.size());
  for (int i : piece) out.push_back(pts[i]);
  return out;
}

// Strictly convex after removing straight-through points; returns the
// remaining indexes in `cleaned`.
bool convexPiece(const Piece& piece, const ofxBox2dOutline& pts, Piece& cleaned) {
  cleaned.clear();
  const size_t n = piece.size();
  for (size_t k = 0; k < n; ++k) {
    const b2Vec2& a = pts[piece[(k + n - 1) % n]];
    const b2Vec2& b = pts[piece[k]];
    const b2Vec2& c = pts[piece[(k + 1) % n]];
    if (collinear(a, b, c)) continue;
    if (cross(a, b, c) < 0) return false;
    cleaned.push_back(piece[k]);
  }
  return cleaned.size() >= 3;
}

bool usable(const ofxBox2dOutline& piece) {
  if (piece.size() < 3) return false;
  if (ofxBox2dOutlineArea2(piece) <= kMinArea2) return false;
  for (size_t i = 0; i < piece.size(); ++i) {
    for (size_t j = i + 1; j < piece.size(); ++j) {
      if (distance(piece[i], piece[j]) <= kWeldDistance) return false;
    }
  }
  return true;
}

std::vector<Piece> earClip(const ofxBox2dOutline& pts, bool& ok) {
  std::vector<Piece> triangles;
  std::vector<int> ring;
  for (int i = 0; i < int(pts.size()); ++i) ring.push_back(i);
  ok = true;
  while (ring.size() > 3) {
    const size_t m = ring.size();
    bool clipped = false;
    for (size_t k = 0; k < m && !clipped; ++k) {
      int i0 = ring[(k + m - 1) % m], i1 = ring[k], i2 = ring[(k + 1) % m];
      const b2Vec2 &a = pts[i0], &b = pts[i1], &c = pts[i2];
      if (collinear(a, b, c)) {  // a spike or a straight run: no area to lose
        ring.erase(ring.begin() + k);
        clipped = true;
        break;
      }
      if (cross(a, b, c) < 0) continue;  // reflex corner
      bool empty = true;
      for (int j : ring) {
        if (j == i0 || j == i1 || j == i2) continue;
        if (insideOrOn(pts[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.push_back({i0, i1, i2});
      ring.erase(ring.begin() + k);
      clipped = true;
    }
    if (!clipped) {  // no ear left: the outline crosses itself
      ok = false;
      return {};
    }
  }
  if (ring.size() == 3 && cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) {
    triangles.push_back({ring[0], ring[1], ring[2]});
  }
  return triangles;
}

// Joins a and b along their shared edge when the union is convex and small
// enough; the result replaces a.
bool tryMerge(Piece& a, const Piece& b, const ofxBox2dOutline& pts, int maxVertices) {
  const size_t na = a.size(), nb = b.size();
  for (size_t i = 0; i < na; ++i) {
    int u = a[i], v = a[(i + 1) % na];
    for (size_t j = 0; j < nb; ++j) {
      if (b[j] != v || b[(j + 1) % nb] != u) continue;
      Piece merged;
      for (size_t k = 0; k < na; ++k) merged.push_back(a[(i + 1 + k) % na]);  // v .. u
      for (size_t k = 2; k < nb; ++k) merged.push_back(b[(j + k) % nb]);      // after u .. before v
      Piece cleaned;
      if (!convexPiece(merged, pts, cleaned) || int(cleaned.size()) > maxVertices) return false;
      a = cleaned;
      return true;
    }
  }
  return false;
}

}  // namespace

double ofxBox2dOutlineArea2(const ofxBox2dOutline& points) {
  double sum = 0;
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    const b2Vec2& p = points[i];
    const b2Vec2& q = points[(i + 1) % n];
    sum += double(p.x) * q.y - double(q.x) * p.y;
  }
  return sum;
}

ofxBox2dOutline ofxBox2dCleanOutline(const ofxBox2dOutline& points, bool closed) {
  ofxBox2dOutline welded;
  for (const b2Vec2& p : points) {
    if (!welded.empty() && distance(welded.back(), p) <= kWeldDistance) continue;
    welded.push_back(p);
  }
  if (closed) {
    while (welded.size() > 1 && distance(welded.front(), welded.back()) <= kWeldDistance) welded.pop_back();
  }
  // Straight-through points add nothing and upset Box2D's convexity tests.
  bool changed = true;
  while (changed && welded.size() >= 3) {
    changed = false;
    const size_t n = welded.size();
    for (size_t k = 0; k < n; ++k) {
      if (!closed && (k == 0 || k == n - 1)) continue;
      const b2Vec2& a = welded[(k + n - 1) % n];
      const b2Vec2& c = welded[(k + 1) % n];
      // Only a point between its neighbours is redundant; a spike turning
      // back on itself is kept for the caller to judge.
      double dot = (double(welded[k].x) - a.x) * (double(c.x) - welded[k].x) +
                   (double(welded[k].y) - a.y) * (double(c.y) - welded[k].y);
      if (collinear(a, welded[k], c) && dot > 0) {
        welded.erase(welded.begin() + k);
        changed = true;
        break;
      }
    }
  }
  return welded;
}

bool ofxBox2dIsConvex(const ofxBox2dOutline& points) {
  const size_t n = points.size();
  if (n < 3) return false;
  double sign = 0;
  for (size_t k = 0; k < n; ++k) {
    double c = cross(points[(k + n - 1) % n], points[k], points[(k + 1) % n]);
    if (c == 0) continue;
    if (sign == 0)
      sign = c;
    else if ((c > 0) != (sign > 0))
      return false;
  }
  return sign != 0;
}

std::vector<ofxBox2dOutline> ofxBox2dConvexPieces(const ofxBox2dOutline& closedOutline, int maxVertices) {
  if (maxVertices < 3) maxVertices = 3;
  ofxBox2dOutline pts = ofxBox2dCleanOutline(closedOutline, true);
  if (pts.size() < 3) return {};
  double area2 = ofxBox2dOutlineArea2(pts);
  if (std::fabs(area2) <= kMinArea2) return {};
  if (area2 < 0) pts = ofxBox2dOutline(pts.rbegin(), pts.rend());

  std::vector<ofxBox2dOutline> result;
  if (int(pts.size()) <= maxVertices && ofxBox2dIsConvex(pts)) {
    if (usable(pts)) result.push_back(pts);
    return result;
  }

  bool ok = false;
  std::vector<Piece> pieces = earClip(pts, ok);
  if (!ok) return {};

  // Merge triangles back into larger convex pieces (fewer fixtures, and no
  // inner seams for bodies to catch on).
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        if (tryMerge(pieces[i], pieces[j], pts, maxVertices)) {
          pieces.erase(pieces.begin() + j);
          merged = true;
        }
      }
    }
  }
  for (const Piece& piece : pieces) {
    ofxBox2dOutline poly = toPoints(piece, pts);
    if (usable(poly)) result.push_back(poly);
  }
  return result;
}
