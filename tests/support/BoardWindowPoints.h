#pragma once
// Window pixels of the 3D board's cells and pieces in a running chess or
// checkers screen, worked out by the board scene's own GL-free maths on the
// installation's content: the game view that a game start reaches, settled
// on a stepped clock, with the board in either of its two turns.
//
//   BoardWindowPoints points(data() / "Chess", 1920, 1080);
//   ofVec3f e2 = points.onPiece(6, 4, 40), e4 = points.cell(4, 4);   // x, y from the top
//   points.turn(false);   // the board turned: the second player's side near the viewer
//
// Rows and columns are the board's: row 0 is rank 8, column 0 file a.

#include "boardgames/model/PieceBoard.h"
#include "boardgames/scene3d/BoardScene.h"
#include "ofDataPath.h"
#include "ofLoopClock.h"

#include <filesystem>
#include <memory>

namespace test_support {

class BoardWindowPoints {
 public:
  BoardWindowPoints(const std::filesystem::path& gameFolder, int width, int height) : width_(width), height_(height) {
    const std::string root = ofGetDataPathRoot();
    ofSetDataPathRoot(gameFolder.string() + "/");
    scene_ = std::make_unique<boardgames::BoardScene>();
    scene_->setup(width, height);
    scene_->setProjection(width, height);  // the renderer's set-up does this in the program
    ofSetDataPathRoot(root);
    // The menus' background view, then the game view with the first player's
    // side near the viewer and no tilt, as a game start sets it.
    scene_->view().setMode(1);
    settle();
    scene_->view().setMode(0);
    scene_->view().rotateBoard(true);
    scene_->view().tilt(true);
    settle();
  }

  // The board at once to the first player's side (true) or the other one.
  void turn(bool firstSide) {
    scene_->view().setBoardRotation(firstSide);
    settle();
  }

  // The centre of a cell on the board.
  ofVec3f cell(int row, int column) const { return toWindow(centre(row, column)); }
  // A point on a piece standing on the cell: 60 % of its model's height up.
  ofVec3f onPiece(int row, int column, float modelHeight) const {
    return toWindow(centre(row, column) + ofVec3f(0, modelHeight * 0.6f, 0));
  }

 private:
  static ofVec3f centre(int row, int column) {
    return ofVec3f(boardgames::PieceBoard::kOriginX + boardgames::PieceBoard::kCellSize * column,
                   boardgames::PieceBoard::kOriginY,
                   boardgames::PieceBoard::kOriginZ + boardgames::PieceBoard::kCellSize * row);
  }
  ofVec3f toWindow(const ofVec3f& world) const { return scene_->worldToWindow(world, width_, height_); }
  void settle() {
    clock_.stepFrames(60 * 5, 60, [&] { scene_->updateView(); });
  }

  int width_, height_;
  ofManualClock clock_{1000};
  std::unique_ptr<boardgames::BoardScene> scene_;
};

}  // namespace test_support
