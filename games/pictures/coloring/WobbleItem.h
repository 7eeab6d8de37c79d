#pragma once
// A drifting object of the colouring game (a pot or a swimming firefly) and
// the badge kept centred on it (null when none).

class ofxInteractiveObject;

namespace pictures::coloring {

struct WobbleItem {
  ofxInteractiveObject* object = nullptr;
  ofxInteractiveObject* companion = nullptr;
};

}  // namespace pictures::coloring
