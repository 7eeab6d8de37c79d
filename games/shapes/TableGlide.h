#pragma once
// Where a piece that a child lets go at speed comes to rest: the sorting
// games let a dropped piece glide (or coast) on in the direction of its last
// drag step, but never off the table, where no finger could take it again.

#include "ofRectangle.h"
#include "ofVec2f.h"

namespace shapes {

// The end of a glide of a piece's centre from `from` by `step` on a table
// whose pieces keep their centres strictly inside `table`: from + step while
// that lies inside; otherwise the glide is cut on its path where the centre
// comes within kGlideMargin of the table's edge, and does not go on at all
// towards an edge the centre already lies that close to (or beyond: a drag
// by a piece's rim can leave it so). Its other axis is cut with it, so the
// piece ends on its line of flight.
inline constexpr float kGlideMargin = 1;
ofVec2f glideEndOnTable(const ofRectangle& table, const ofVec2f& from, const ofVec2f& step);

}  // namespace shapes
