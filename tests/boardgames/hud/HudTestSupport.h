#pragma once
// The chess scene of the generated sample content, loaded once per test
// program, for the players' panels' tests.

#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"
#include "tests/support/SampleContent.h"
#include "tools/boardgames/BoardHudContent.h"

#include <gtest/gtest.h>

#include <memory>

namespace hud_test {

inline ofRectangle smallBoardRect() {
  return ofRectangle(boardcontent::kSmallBoardX, boardcontent::kSmallBoardY, boardcontent::kSmallBoardSize,
                     boardcontent::kSmallBoardSize);
}

// Loads "Chess/game.xml" (after the content environment has set the data
// folder) and keeps it for the whole program.
class ChessScene {
 public:
  static ofxInteractive& get() {
    static std::unique_ptr<ofxInteractive> scene;
    if (!scene) {
      scene = std::make_unique<ofxInteractive>();
      scene->load("Chess/game.xml");
      test_support::loadFully(*scene, [] { scene->update(); });
    }
    return *scene;
  }
  static ofxInteractiveLayer* layer() { return get().getLayer("small_board"); }
  static ofxInteractiveObject* object(const std::string& name) { return get().getObject("small_board", name); }
};

}  // namespace hud_test
