/*
 * Builds a Box2D body from a pixel outline and draws that outline where the body now is. create
 * converts the points to metres, chooses convex pieces or edges, and makes the body only once
 * there is something to attach. Fixtures are not updated afterwards: points added later show in
 * draw but collide only after another create.
 */
#include "ofxBox2dPolygon.h"

#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofxBox2d.h"
#include "ofxBox2dOutline.h"

void ofxBox2dPolygon::addVertices(const std::vector<ofVec2f>& points) {
  vertices_.insert(vertices_.end(), points.begin(), points.end());
}

bool ofxBox2dPolygon::create(ofxBox2d& world) { return create(world.getWorld()); }

bool ofxBox2dPolygon::create(b2World* world) {
  destroy();
  if (!world) return false;
  ofxBox2dOutline outline;
  for (const ofVec2f& v : vertices_) outline.push_back(ofxBox2dToWorld(v.x, v.y));

  std::vector<ofxBox2dOutline> pieces;
  ofxBox2dOutline edges;
  if (closed_) {
    pieces = ofxBox2dConvexPieces(outline);
    if (pieces.empty()) {
      // A crossing or flat outline: keep it as a closed ring of edges.
      edges = ofxBox2dCleanOutline(outline, true);
      if (edges.size() < 2) return false;
      // Repeating the first point lets the loop below close the ring: A, B, C becomes A, B, C, A
      // and gives three edges. Two points need just one edge.
      if (edges.size() > 2) edges.push_back(edges.front());
    }
  } else {
    edges = ofxBox2dCleanOutline(outline, false);
    if (edges.size() < 2) return false;
  }

  b2Body* body = createBody(world, b2Vec2(0, 0));
  if (!body) return false;
  for (const ofxBox2dOutline& piece : pieces) {
    b2PolygonShape shape;
    shape.Set(piece.data(), int32(piece.size()));
    b2FixtureDef def = fixtureDef(&shape);
    body->CreateFixture(&def);
  }
  // Writing i + 1 on the left keeps the test right for an empty list, where size() - 1 would wrap
  // round.
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    if (b2Distance(edges[i], edges[i + 1]) <= b2_linearSlop) continue;
    b2EdgeShape shape;
    shape.SetTwoSided(edges[i], edges[i + 1]);
    b2FixtureDef def = fixtureDef(&shape);
    body->CreateFixture(&def);
  }
  return true;
}

int ofxBox2dPolygon::getFixtureCount() const {
  b2Body* body = getBody();
  if (!body) return 0;
  int n = 0;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
  return n;
}

void ofxBox2dPolygon::draw() {
  b2Body* body = getBody();
  if (!ofIsGLReady() || !body || vertices_.size() < 2) return;
  const b2Transform& xf = body->GetTransform();
  glBegin(closed_ ? GL_LINE_LOOP : GL_LINE_STRIP);
  for (const ofVec2f& v : vertices_) {
    // The body started at the origin, so the absolute vertices also serve as body-local points.
    b2Vec2 p = b2Mul(xf, ofxBox2dToWorld(v.x, v.y));
    glVertex2f(ofxBox2dToPixels(p.x), ofxBox2dToPixels(p.y));
  }
  glEnd();
}
