#pragma once
// One sprite of a lesson: a chess piece (or checkers man) drawn from a scene
// object of layer "learn" that every piece of its kind shares, or a toy drawn
// from an animated sprite strip of layer "robots".
//
// A piece stands on a lesson cell (column, row; fractional while dragged or
// moving; -1, -1 off the board), fades toward its target opacity, can glide
// from cell to cell in a given time and steps its toy frames back and forth.
// New pieces are invisible until shown. The lesson owns its pieces; a
// destroyed piece stops its toy sound.
//
// Kind codes (setKindByName): 0 none, 1 battery, 2 toy; black pieces are the
// odd codes 3..13 and white ones the even codes 4..14 (bishop, king, knight,
// pawn, queen, rook in that order).

#include "ofRectangle.h"

#include <cstdint>
#include <string>

class ofxInteractive;
class ofxInteractiveObject;

namespace lessons {

enum LessonPieceKind {
  kKindNone = 0,
  kKindBattery = 1,
  kKindToy = 2,
  kKindBlackBishop = 3,
  kKindWhiteBishop = 4,
  kKindBlackKing = 5,
  kKindWhiteKing = 6,
  kKindBlackKnight = 7,
  kKindWhiteKnight = 8,
  kKindBlackPawn = 9,
  kKindWhitePawn = 10,
  kKindBlackQueen = 11,
  kKindWhiteQueen = 12,
  kKindBlackRook = 13,
  kKindWhiteRook = 14,
};

class LessonPiece {
 public:
  // A board piece drawn from `element` (shared, not owned).
  LessonPiece(ofxInteractiveObject* element, ofxInteractive* scene, int kind);
  // A toy (kind 2): the sprite of that name in layer "robots", or a random
  // sprite of that layer when the name is empty; its sound is the object
  // "<sprite name>_sound" of layer "sounds". Without a sprite the toy is
  // neither drawn nor given a sound (logged once by the lookup).
  LessonPiece(ofxInteractive* scene, const std::string& toyName);
  ~LessonPiece();
  LessonPiece(const LessonPiece&) = delete;
  LessonPiece& operator=(const LessonPiece&) = delete;

  // Keeps the sprite and takes its size (frame width, strip height).
  void setSprite(ofxInteractiveObject* spriteObject);
  void setCell(float column, float row);
  // Puts the piece so that the scene point (x, y) is its middle (dragging).
  void setCellFromPoint(float boardX, float boardY, float cellWidth, float cellHeight, float x, float y);
  // Whether the scene point lies in [column, column + 1) x [row, row + 1).
  bool hitTest(float boardX, float boardY, float cellWidth, float cellHeight, float x, float y) const;
  // Starts a timed move from the current cell, beginning now.
  void startMove(float toColumn, float toRow, int durationMillis);

  void show() { targetOpacity = 255; }
  void hide() { targetOpacity = 0; }
  bool isHidden() const { return targetOpacity != 255; }
  // White pieces have the even codes 4..14; every other code counts as black.
  bool isWhite() const { return kind >= kKindWhiteBishop && kind <= kKindWhiteRook && kind % 2 == 0; }

  // Once per frame: fade, toy frames, timed move (plays "move_piece" once at its end).
  void update();
  // A board piece at its own size centred in its cell; a toy at half size, centred.
  void draw(int boardX, int boardY, float cellWidth, float cellHeight);

  // Sets kind from the name table; an unknown name leaves it unchanged.
  void setKindByName(const std::string& name);
  // Advances the toy's frame when a frame duration has passed.
  void stepFrame(bool start);
  // Whether the piece's picture changes now: a timed move runs, the fade has
  // not settled, or a visible toy stepped to a frame not drawn yet.
  bool isMoving() const;

  ofxInteractiveObject* element = nullptr;
  ofxInteractiveObject* sound = nullptr;
  ofxInteractiveObject* sprite = nullptr;
  int frameStep = 1;
  int frame = 0;
  int64_t frameTime = 0;
  int kind = kKindNone;
  float opacity = 0;
  float targetOpacity = 0;
  ofRectangle spriteRect;
  ofxInteractive* scene = nullptr;
  float column = -1, row = -1;
  float homeColumn = -1, homeRow = -1;
  float moveFromColumn = 0, moveFromRow = 0, moveToColumn = 0, moveToRow = 0;
  int64_t moveStart = 0;
  int moveDuration = 0;
  // The toy frame of the last draw (-1: none yet).
  int drawnFrame = -1;
};

}  // namespace lessons
