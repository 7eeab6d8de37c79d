#pragma once
// Turning a drawn outline into shapes Box2D accepts.
//
// Box2D polygons must be convex and hold at most b2_maxPolygonVertices points,
// while content outlines (goal posts, mouth plugs) may be concave or longer.
// A closed outline is therefore cut into triangles (ear clipping) and the
// triangles are merged back into as few convex pieces as the vertex limit
// allows. Points are in Box2D units.

#include <box2d/box2d.h>

#include <vector>

using ofxBox2dOutline = std::vector<b2Vec2>;

// Drops repeated points (closer than Box2D's welding distance) and points
// lying on the straight line through their neighbours. `closed` says whether
// the last point joins the first.
ofxBox2dOutline ofxBox2dCleanOutline(const ofxBox2dOutline& points, bool closed);

// Twice the signed area; positive for counter-clockwise outlines.
double ofxBox2dOutlineArea2(const ofxBox2dOutline& points);

bool ofxBox2dIsConvex(const ofxBox2dOutline& points);

// Convex pieces covering a closed outline, each with 3 to maxVertices points,
// counter-clockwise, none degenerate. Empty when the outline does not enclose
// an area or crosses itself (the caller then falls back to edges).
std::vector<ofxBox2dOutline> ofxBox2dConvexPieces(const ofxBox2dOutline& closedOutline,
                                                  int maxVertices = b2_maxPolygonVertices);
