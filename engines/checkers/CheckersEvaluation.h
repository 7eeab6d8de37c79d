#pragma once
// Material and square values: a man 100, a king 300, each plus a table value
// for its square. Black reads White's tables turned by 180 degrees.

namespace boardgames {

// The score from the side to move's point of view.
int checkersEvaluate();

}  // namespace boardgames
