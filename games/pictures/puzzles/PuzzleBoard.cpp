/*
 * Runs a jigsaw board: setup cuts the picture into cells and matching pieces, start scatters the
 * pieces, and update pulls released ones into nearby cells until each lies in its own. The state
 * goes from Idle through FlyingIn to Playing and Completed; stop leads from any state through
 * FlyingOut back to Idle. Touch calls mostly record points, and update turns the change since the
 * last one into piece motion, then snaps, then checks the state. Grabs hold pointers into pieces_,
 * so after setup that vector must not grow or be reordered; stacking is kept apart in zOrder_.
 */
#include "games/pictures/puzzles/PuzzleBoard.h"

#include <algorithm>
#include <cmath>

#include "ofGraphics.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofMath.h"
#include "ofRandom.h"
#include "ofxCvGrayscaleImage.h"

namespace pictures::puzzles {

namespace {
const char* const kMarkerFile = "Puzzles/content/1.png";

bool strictlyInside(const ofRectangle& r, const ofVec2f& p) {
  return p.x > r.x && p.x < r.getRight() && p.y > r.y && p.y < r.getBottom();
}
}  // namespace

PuzzleBoard::PuzzleBoard() : marker_(std::make_unique<ofImage>()) {
  marker_->load(kMarkerFile);
}

PuzzleBoard::~PuzzleBoard() = default;

void PuzzleBoard::setup(ofImage* picture, const ofxCvGrayscaleImage* hint, int x0, int y0, int columns, int rows,
                        int boardWidth, int boardHeight, int areaWidth, int areaHeight) {
  picture_ = picture;
  hint_ = hint;
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  boardWidth_ = boardWidth;
  boardHeight_ = boardHeight;
  areaWidth_ = areaWidth;
  areaHeight_ = areaHeight;
  // No columns or rows gives a piece size of 0 instead of a division by zero, and an empty board.
  pieceWidth_ = columns_ > 0 ? static_cast<float>(boardWidth) / static_cast<float>(columns_) : 0;
  pieceHeight_ = rows_ > 0 ? static_cast<float>(boardHeight) / static_cast<float>(rows_) : 0;
  score_ = 0;
  gridAlpha = gridAlphaTarget = 0;
  hintValue_ = hintTarget_ = 0;
  // A fifth of the mean side, up to the cap: pieces of 200 by 100 give 0.2 * 300 / 2 = 30 px
  // before it.
  snapRadius_ = std::min(0.2f * (pieceWidth_ + pieceHeight_) / 2, kMaxSnapRadius);
  cells_.clear();
  pieces_.clear();
  zOrder_.clear();
  touches_.clear();
  previousTouches_.clear();
  grabbed_.clear();
  releasedSinceUpdate_ = releasedInLastUpdate_ = false;
  // Cells and pieces are made in the same order, column by column, so both share an index, c *
  // rows + r: with three rows, column 2 row 1 is 7. Index 0 is the top left one, which draw marks.
  for (int c = 0; c < columns_; ++c) {
    for (int r = 0; r < rows_; ++r) {
      PuzzleCell cell;
      cell.column = c;
      cell.row = r;
      cell.rect.set(x0 + c * pieceWidth_, y0 + r * pieceHeight_, pieceWidth_, pieceHeight_);
      cells_.push_back(cell);
      PuzzlePiece piece(c, r, ofRectangle(c * pieceWidth_, r * pieceHeight_, pieceWidth_, pieceHeight_), areaWidth,
                        areaHeight);
      const float x = PuzzlePiece::randomSpot(areaWidth, pieceWidth_);
      const float y = PuzzlePiece::randomSpot(areaHeight, pieceHeight_);
      piece.setup(picture, x, y);
      pieces_.push_back(piece);
      zOrder_.push_back(static_cast<int>(pieces_.size()) - 1);
    }
  }
  state_ = State::Idle;
}

void PuzzleBoard::start() {
  // Without pieces the board would count as flown in at once, since all_of is true for an empty
  // list.
  if (state_ != State::Idle || pieces_.empty()) return;
  state_ = State::FlyingIn;
  for (PuzzlePiece& piece : pieces_) piece.scatter();
  score_ = 0;
}

void PuzzleBoard::stop() {
  state_ = State::FlyingOut;
  for (PuzzlePiece& piece : pieces_) piece.gather();
}

void PuzzleBoard::toggleHint() {
  // A press during the fade is ignored. From 0 the value closes a tenth of the gap per update and
  // passes 0.95 at the 29th, after which the hint can be turned off.
  if (hintValue_ < 0.05f) {
    hintTarget_ = 1;
  } else if (hintValue_ > 0.95f) {
    hintTarget_ = 0;
  }
}

void PuzzleBoard::touchDown(int x, int y, int id) {
  if (!takesTouches()) return;
  touches_[id] = ofVec2f(x, y);
  PuzzlePiece* piece = pickTopPiece(x, y);
  // One finger holds one piece and one piece one finger; a held piece that is pressed again still
  // comes to the top.
  if (piece != nullptr && !piece->held && grabbed_.count(id) == 0) {
    grabbed_[id] = piece;
    piece->held = true;
    // The piece follows the finger from where it went down: on a slow frame
    // the moves and even the release can come before the next update.
    previousTouches_.emplace(id, ofVec2f(x, y));
  }
}

void PuzzleBoard::touchMoved(int x, int y, int id) {
  if (!takesTouches()) return;
  touches_[id] = ofVec2f(x, y);
}

void PuzzleBoard::touchUp(int x, int y, int id) {
  if (!takesTouches()) return;
  auto grab = grabbed_.find(id);
  // The finger's motion since the last update would be lost with the touch:
  // the piece takes it now, as the next update would have done.
  auto previous = previousTouches_.find(id);
  if (grab != grabbed_.end() && previous != previousTouches_.end()) {
    const ofVec2f d = ofVec2f(x, y) - previous->second;
    const ofRectangle area(0, 0, static_cast<float>(areaWidth_), static_cast<float>(areaHeight_));
    // The move is taken whole or not at all, so a piece's centre cannot be dragged out of the area
    // and the piece stays within reach.
    if (strictlyInside(area, grab->second->centre() + d)) {
      grab->second->moveBy(d.x, d.y);
      grab->second->rect.set(grab->second->x, grab->second->y, grab->second->width(), grab->second->height());
    }
  }
  touches_.erase(id);
  if (grab != grabbed_.end()) {
    releasedSinceUpdate_ = true;
    grab->second->held = false;
    ofLogNotice("Puzzles") << "piece " << (grab->second - pieces_.data()) << " let go at " << grab->second->x << " "
                           << grab->second->y;
    grabbed_.erase(grab);
  }
}

// Unlike touchUp it works in every state and drops the finger's last motion, leaving the piece
// where the last update put it.
void PuzzleBoard::letGo(int id) {
  touches_.erase(id);
  previousTouches_.erase(id);
  auto grab = grabbed_.find(id);
  if (grab == grabbed_.end()) return;
  grab->second->held = false;
  grabbed_.erase(grab);
}

PuzzlePiece* PuzzleBoard::pickTopPiece(float x, float y) {
  int top = -1;
  size_t topAt = 0;
  for (size_t i = 0; i < zOrder_.size(); ++i) {
    // The last hit wins, as later entries are drawn over earlier ones. With order 0, 1, 2, 3 and
    // hits on 1 and 2, piece 2 is taken and the order becomes 0, 1, 3, 2.
    if (pieces_[static_cast<size_t>(zOrder_[i])].hitTest(x, y)) {
      top = zOrder_[i];
      topAt = i;
    }
  }
  if (top < 0) return nullptr;
  zOrder_.erase(zOrder_.begin() + static_cast<std::ptrdiff_t>(topAt));
  zOrder_.push_back(top);
  return &pieces_[static_cast<size_t>(top)];
}

void PuzzleBoard::dragPieces() {
  const ofRectangle area(0, 0, static_cast<float>(areaWidth_), static_cast<float>(areaHeight_));
  for (const auto& [id, point] : touches_) {
    auto previous = previousTouches_.find(id);
    auto grab = grabbed_.find(id);
    if (previous == previousTouches_.end() || grab == grabbed_.end()) continue;
    const ofVec2f d = point - previous->second;
    PuzzlePiece& piece = *grab->second;
    if (strictlyInside(area, piece.centre() + d)) piece.moveBy(d.x, d.y);
  }
}

void PuzzleBoard::snapPieces() {
  correctCount_ = 0;
  for (PuzzleCell& cell : cells_) {
    cell.occupied = false;
    const ofVec2f c = cell.rect.getCenter();
    for (PuzzlePiece& piece : pieces_) {
      if (cell.occupied) break;
      if (piece.held) continue;
      const float d = piece.centre().distance(c);
      if (d >= snapRadius_ || piece.fresh) continue;
      // A fifth of the way per update, while d is the distance before the pull: a piece 10 px off
      // is first measured under 0.05 in the 25th update.
      piece.x = ofLerp(piece.x, cell.rect.x, 0.2f);
      piece.y = ofLerp(piece.y, cell.rect.y, 0.2f);
      if (d < 0.05f) {
        cell.occupied = true;
        // A wrong piece fills the cell too but does not count as correct.
        if (piece.column == cell.column && piece.row == cell.row) ++correctCount_;
      }
      // Reports an arrival once: the flag is set within 2 px and cleared here only beyond that.
      if (d > 2) {
        piece.attached = false;
      } else if (!piece.attached) {
        ofNotifyEvent(pieceAttached);
        piece.attached = true;
      }
    }
  }
  // Truncation keeps an unfinished board below 100: 11 of 12 gives 91.
  score_ = cells_.empty() ? 0
                          : static_cast<int>(static_cast<double>(correctCount_) / static_cast<double>(cells_.size()) *
                                             100.0);
  if (score_ == 100) {
    state_ = State::Completed;
    ofNotifyEvent(completed);
  }
}

void PuzzleBoard::checkState() {
  if (state_ == State::FlyingIn &&
      std::all_of(pieces_.begin(), pieces_.end(),
                  [](const PuzzlePiece& p) { return p.state == PuzzlePiece::State::InPlay; })) {
    state_ = State::Playing;
    ofLogNotice("Puzzles") << "start game! ";
    if (!zOrder_.empty()) {
      const int top = zOrder_.back();
      const ofVec2f c = pieces_[static_cast<size_t>(top)].centre();
      ofLogNotice("Puzzles") << "top piece " << top << " centred at " << c.x << " " << c.y;
    }
  } else if (state_ == State::FlyingOut &&
             std::all_of(pieces_.begin(), pieces_.end(),
                         [](const PuzzlePiece& p) { return p.state == PuzzlePiece::State::Hidden; })) {
    // Set before the event, so a listener may call start at once, which needs Idle.
    state_ = State::Idle;
    ofNotifyEvent(hidden);
    ofLogNotice("Puzzles") << "puzzles hide";
  }
}

void PuzzleBoard::update() {
  if (takesTouches()) dragPieces();
  gridAlpha = ofLerp(gridAlpha, gridAlphaTarget, 0.1f);
  hintValue_ = ofLerp(hintValue_, hintTarget_, 0.1f);
  if (takesTouches()) snapPieces();
  for (PuzzlePiece& piece : pieces_) piece.update();
  checkState();
  // Copied after the drag, so the next update sees only new motion.
  previousTouches_ = touches_;
  // Handing the flag on keeps moving() true until the second update after a release.
  releasedInLastUpdate_ = releasedSinceUpdate_;
  releasedSinceUpdate_ = false;
}

bool PuzzleBoard::moving() const {
  if (std::fabs(gridAlpha - gridAlphaTarget) > 0.5f || std::fabs(hintValue_ - hintTarget_) > 0.005f) return true;
  if (state_ == State::FlyingIn || state_ == State::FlyingOut) return true;
  if (!touches_.empty() || releasedSinceUpdate_ || releasedInLastUpdate_) return true;
  if (state_ != State::Playing) return false;
  // A free piece near a cell is still being pulled in.
  for (const PuzzlePiece& piece : pieces_) {
    if (piece.held || piece.fresh) continue;
    for (const PuzzleCell& cell : cells_) {
      const float d = piece.centre().distance(cell.rect.getCenter());
      if (d < snapRadius_ && d >= 0.05f) return true;
    }
  }
  return false;
}

void PuzzleBoard::draw() const {
  ofEnableAlphaBlending();
  if (hint_ != nullptr && !cells_.empty()) {
    // Even fully shown, the hint stays faint, at 48 of 255.
    ofSetColor(255, 255, 255, static_cast<int>(hintValue_ * 48));
    hint_->draw(cells_[0].rect.x, cells_[0].rect.y);
    ofSetColor(255);
  }
  ofNoFill();
  ofSetColor(200, 200, 200, static_cast<int>(gridAlpha));
  for (size_t i = 0; i < cells_.size(); ++i) {
    ofDrawRectangle(cells_[i].rect);
    if (i == 0 && marker_->isAllocated()) marker_->draw(cells_[i].rect.x + 15, cells_[i].rect.y + 20);
  }
  ofSetColor(255);
  ofFill();
  for (int index : zOrder_) {
    const PuzzlePiece& piece = pieces_[static_cast<size_t>(index)];
    piece.draw();
    if (index == 0 && marker_->isAllocated()) {
      ofEnableAlphaBlending();
      ofSetColor(255, 255, 255, static_cast<int>(piece.alpha * 0.75f));
      const float s = piece.growValue();
      const ofVec2f c(piece.x + piece.width() / 2, piece.y + piece.height() / 2);
      ofPushMatrix();
      // Shifts the centre to the origin and back so that the marker scales about the piece's
      // centre, not about the origin of the board.
      ofTranslate(c.x, c.y);
      ofScale(s, s, 1);
      ofTranslate(-c.x, -c.y);
      marker_->draw(piece.x + 15, piece.y + 20);
      ofPopMatrix();
      ofSetColor(255);
    }
  }
  ofDisableAlphaBlending();
}

}  // namespace pictures::puzzles
