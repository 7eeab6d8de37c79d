#pragma once
// A body shaped by an outline of points in pixels.
//
// Closed outlines (the default) are solid: they are cut into convex pieces
// of at most 8 points, so concave and long outlines work. Open outlines
// (setClosed(false)) are a run of two-sided edges, a wall that bodies bounce
// off from either side. Both count as "polygon" in contact events.
//
// The vertices are absolute: the body's origin sits at (0, 0) when created,
// so setPosition(0, 0) puts the shape back where its points say and
// setPosition(-1000, -1000) moves it out of the way.
//
//   ofxBox2dPolygon post;
//   post.addVertex(0, 215); post.addVertex(83, 207); post.addVertex(126, 228);
//   post.setPhysics(0, 0.5f, 10);   // density 0: static
//   post.create(world.getWorld());

#include "ofxBox2dBaseShape.h"

#include <vector>

class ofxBox2dPolygon : public ofxBox2dBaseShape {
 public:
  void addVertex(float x, float y) { vertices_.emplace_back(x, y); }
  void addVertex(const ofVec2f& p) { vertices_.push_back(p); }
  void addVertices(const std::vector<ofVec2f>& points);
  void clear() { vertices_.clear(); }
  const std::vector<ofVec2f>& getVertices() const { return vertices_; }
  size_t size() const { return vertices_.size(); }

  void setClosed(bool closed) { closed_ = closed; }
  void close() { closed_ = true; }
  bool isClosed() const { return closed_; }

  // Makes the body from the current outline. False (and no body) when the
  // outline has fewer than 2 distinct points, or fewer than 3 when closed
  // and it encloses no area.
  bool create(ofxBox2d& world);
  bool create(b2World* world);

  // Number of Box2D fixtures the outline became.
  int getFixtureCount() const;

  // The outline (closed or open) at the body's current place.
  void draw() override;

 private:
  std::vector<ofVec2f> vertices_;
  bool closed_ = true;
};
