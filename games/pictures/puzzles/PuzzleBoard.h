#pragma once
// The playing field of the picture puzzles: a square picture cut into a grid
// of pieces that fly onto the screen, are dragged by several fingers at once,
// are pulled into a cell when dropped close to one, and make the picture.
//
// The board never owns its picture or hint (the screen does). Coordinates are
// pixels of the scene (y down). Events are raised from inside update():
// pieceAttached when a piece settles within 2 px of a cell, completed once
// when every cell holds its own piece, hidden when every piece has flown out
// after stop().
//
// States: Idle (set up, or flown out) -> FlyingIn (start) -> Playing (every
// piece arrived) -> Completed (score 100); stop() -> FlyingOut from any state
// -> Idle once every piece is hidden. Touches count only while Playing.
//
// setup() drops every touch and grab of the last game: a finger still down
// when a game ended would otherwise point at a piece that no longer exists.

#include <map>
#include <memory>
#include <vector>

#include "games/pictures/puzzles/PuzzleCell.h"
#include "games/pictures/puzzles/PuzzlePiece.h"
#include "ofEvent.h"
#include "ofVec2f.h"

class ofImage;
class ofxCvGrayscaleImage;

namespace pictures::puzzles {

class PuzzleBoard {
 public:
  enum class State { Idle, FlyingIn, Playing, Completed, FlyingOut };

  static constexpr float kMaxSnapRadius = 70;

  PuzzleBoard();
  ~PuzzleBoard();

  void setup(ofImage* picture, const ofxCvGrayscaleImage* hint, int x0, int y0, int columns, int rows, int boardWidth,
             int boardHeight, int areaWidth, int areaHeight);
  void start();
  void stop();
  void show() { gridAlphaTarget = 255; }
  void hide() { gridAlphaTarget = 0; }
  void toggleHint();
  void update();
  void draw() const;

  void touchDown(int x, int y, int id);
  void touchMoved(int x, int y, int id);
  void touchUp(int x, int y, int id);
  // The touch stops being the board's (its screen gave way): a piece it
  // holds is let go where it lies.
  void letGo(int id);

  ofEvent<void> completed;
  ofEvent<void> hidden;
  ofEvent<void> pieceAttached;

  // Queries.
  State state() const { return state_; }
  int score() const { return score_; }
  float snapRadius() const { return snapRadius_; }
  float pieceWidth() const { return pieceWidth_; }
  float pieceHeight() const { return pieceHeight_; }
  std::vector<PuzzlePiece>& pieces() { return pieces_; }
  const std::vector<PuzzlePiece>& pieces() const { return pieces_; }
  const std::vector<PuzzleCell>& cells() const { return cells_; }
  const std::vector<int>& zOrder() const { return zOrder_; }
  float hintValue() const { return hintValue_; }
  size_t touchCount() const { return touches_.size(); }
  size_t grabCount() const { return grabbed_.size(); }
  // Whether anything the board draws still changes by itself, or changed
  // by a release since the update before the last one (a whole drag can come
  // between two updates: the frame after it must still be drawn).
  bool moving() const;

 private:
  bool takesTouches() const { return state_ == State::Playing && score_ < 100; }
  PuzzlePiece* pickTopPiece(float x, float y);
  void dragPieces();
  void snapPieces();
  void checkState();

  State state_ = State::Idle;
  float snapRadius_ = 0;
  int boardWidth_ = 0, boardHeight_ = 0;
  int columns_ = 0, rows_ = 0;
  int areaWidth_ = 0, areaHeight_ = 0;
  float pieceWidth_ = 0, pieceHeight_ = 0;
  ofImage* picture_ = nullptr;
  const ofxCvGrayscaleImage* hint_ = nullptr;
  std::vector<PuzzleCell> cells_;
  std::vector<PuzzlePiece> pieces_;
  std::map<int, ofVec2f> touches_;
  std::map<int, ofVec2f> previousTouches_;
  std::map<int, PuzzlePiece*> grabbed_;
  std::vector<int> zOrder_;
  float gridAlpha = 0, gridAlphaTarget = 0;
  float hintValue_ = 0, hintTarget_ = 0;
  int correctCount_ = 0;
  int score_ = 0;
  bool releasedSinceUpdate_ = false, releasedInLastUpdate_ = false;
  std::unique_ptr<ofImage> marker_;
};

}  // namespace pictures::puzzles
