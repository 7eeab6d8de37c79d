/*
 * Holds the replaceable random source; an empty function is swapped for ofRand15, so a later
 * checkersRandom call has something to call.
 */
#include "engines/checkers/CheckersRandom.h"

#include "ofRandom.h"

namespace boardgames {

namespace {

CheckersRandomSource source = ofRand15;

}  // namespace

void checkersSetRandomSource(CheckersRandomSource newSource) {
  source = newSource ? std::move(newSource) : CheckersRandomSource(ofRand15);
}

int checkersRandom() { return source(); }

}  // namespace boardgames
