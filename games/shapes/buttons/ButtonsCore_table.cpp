// The pieces of a stage of the buttons game: laying out plates, rugs and
// patterns, scattering tokens, the touches on the pieces and the drop rule.

#include <algorithm>

#include "games/shapes/buttons/ButtonsCore.h"
#include "games/shapes/buttons/ButtonsLayout.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofRectangle.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::buttons {

namespace {

// Bounds the redraws for one token, so the scatter loop ends even on a table with no room left.
constexpr int kScatterTries = 100;

}  // namespace

// Appends to plates_ and rugs_ without emptying them first. With no "plate" object no plates are
// made, and the naming loop below has nothing to do for an empty list.
void ButtonsCore::loadStage(const ButtonsStage& stage) {
  ofxInteractiveObject* plateObject = object("field", "plate");
  const int width = scene_ != nullptr ? scene_->getNativeWidth() : 1920;
  if (plateObject != nullptr) {
    const float plateWidth = plateObject->getSize().x;
    for (const PlateSpot& spot : readPlateLayout("Buttons\\settings.xml", stage.plateCount)) {
      auto plate = std::make_unique<ButtonsPlate>(plateObject, nextPlateId_++);
      plate->endPosition.set(static_cast<float>(spot.x), static_cast<float>(spot.y), 0);
      // position is a piece's centre, so a start one full plate width past the edge is well off
      // the screen. Each plate comes in from its nearer side: at width 1920 a spot at x 500 starts
      // at -plateWidth, one at x 1400 at 1920 + plateWidth.
      const float startX = spot.x < width / 2 ? -plateWidth : static_cast<float>(width) + plateWidth;
      plate->startPosition.set(startX, static_cast<float>(spot.y), 0);
      plate->position = plate->startPosition;
      plate->angle = static_cast<float>(spot.angle);
      plates_.push_back(std::move(plate));
    }
  }
  // Must come before the loop below, which deals the stage's names by index: the shuffle is what
  // puts colours, sizes and shapes on random spots.
  ofShuffle(plates_.begin(), plates_.end());
  const uint64_t now = ofGetElapsedTimeMillis();
  for (std::size_t i = 0; i < plates_.size(); ++i) {
    ButtonsPlate& plate = *plates_[i];
    // Plates set off 100 ms apart in list order: with now at 5000 the third starts at 5200. The
    // floor of 1 keeps the time from ever being 0.
    plate.startTime = std::max<uint64_t>(1, now + 100 * i);
    if (i < stage.rugNames.size()) {
      if (ofxInteractiveObject* rugObject = object("field", stage.rugNames[i])) {
        // rugs_ owns the rug and the plate only borrows it. The pointer stays good when the vector
        // grows or grab reorders it, since only the unique_ptrs move.
        rugs_.push_back(std::make_unique<ButtonsRug>(rugObject, plate.position));
        plate.rug = rugs_.back().get();
      }
      // Set even when the rug object is not found, so the plate still judges tokens by colour.
      plate.colour = colourPart(stage.rugNames[i]);
    }
    if (i < stage.sizeNames.size()) {
      plate.pattern = object("patterns", stage.sizeNames[i]);
      plate.size = stage.sizeNames[i];
    }
    // Comes after the size, so a stage that gives both shows the shape's pattern, while matches
    // still demands both.
    if (i < stage.shapeNames.size()) {
      plate.pattern = object("patterns", stage.shapeNames[i]);
      plate.shape = stage.shapeNames[i];
    }
  }
}

void ButtonsCore::createTokens(const ButtonsStage& stage) {
  for (const ButtonsStageEntry& entry : stage.entries) {
    ofxInteractiveObject* tokenObject = object("buttons", entry.name);
    if (tokenObject == nullptr) continue;
    auto token = std::make_unique<ButtonsToken>(tokenObject, moveSeq_, nextTokenId_++);
    token->wrong = entry.wrong;
    tokens_.push_back(std::move(token));
  }
  ofShuffle(tokens_.begin(), tokens_.end());
  // In free play the tokens get neither a start time nor a scattered home; placeFreeTokens lays
  // them on plates instead.
  if (freeMode_) return;
  const uint64_t now = ofGetElapsedTimeMillis();
  std::vector<ofRectangle> scattered;
  for (std::size_t i = 0; i < tokens_.size(); ++i) {
    ButtonsToken& token = *tokens_[i];
    token.startTime = std::max<uint64_t>(1, now + 90 * i);
    const ofVec2f size = token.object()->getSize();
    const int hw = static_cast<int>(size.x / 2), hh = static_cast<int>(size.y / 2);
    // Drawn again where it would cover a token scattered before it, so that
    // no token hides another; a table too full for that keeps the last draw.
    ofRectangle box;
    for (int attempt = 0; attempt < kScatterTries; ++attempt) {
      // The ranges keep the whole token between x 400 and 1520 and on a table 1080 high: a token
      // 200 by 200 has its centre drawn from x 500 to 1420 and y 100 to 980.
      const float x = ofRandom(static_cast<float>(hw + 400), static_cast<float>(1520 - hw));
      const float y = ofRandom(static_cast<float>(hh), static_cast<float>(1080 - hh));
      token.home.set(x, y, 0);
      box.set(x - size.x / 2, y - size.y / 2, size.x, size.y);
      if (std::none_of(scattered.begin(), scattered.end(), [&](const ofRectangle& r) { return r.intersects(box); })) break;
    }
    scattered.push_back(box);
    token.position = token.home;
  }
}

// Needs the plates loaded, with their colours, and at least one stage in stages_, whose last one
// supplies the tokens.
void ButtonsCore::placeFreeTokens() {
  createTokens(stages_.back());
  for (auto& plate : plates_) {
    for (auto& token : tokens_) {
      if (token->colour() != plate->colour) continue;
      // Keeps a token on a single plate: where two plates share a colour, the first in the list
      // gets all the tokens of that colour.
      if (std::any_of(plates_.begin(), plates_.end(), [&](const auto& p) { return p->holds(token.get()); })) continue;
      plate->place(token.get(), false, false);
      // Free play has no phase in which tokens grow in, so they get their full size here.
      token->scale.set(1, 1, 1);
    }
  }
}

// An empty property on the plate accepts anything: a plate with a colour but no shape or size
// takes every token of that colour.
bool ButtonsCore::matches(const ButtonsPlate& plate, const ButtonsToken& token) {
  if (!plate.colour.empty() && plate.colour != token.colour()) return false;
  if (!plate.shape.empty() && plate.shape != token.shape()) return false;
  if (!plate.size.empty() && plate.size != token.size()) return false;
  return true;
}

// Judged at the token's centre, plate by plate in list order; once a plate
// has taken the token, later plates only let go of it.
void ButtonsCore::dropToken(ButtonsToken* token) {
  const int x = static_cast<int>(token->position.x), y = static_cast<int>(token->position.y);
  bool hitAny = false;
  bool taken = false;
  for (auto& plate : plates_) {
    const bool hit = plate->hitTest(x, y);
    hitAny = hitAny || hit;
    // In free play any plate takes any token. One dropped on the plate that already holds it stays
    // where it was dropped and is not placed again; dragged off, it leaves the list so that the
    // plate no longer carries it along.
    if (freeMode_) {
      if (plate->holds(token)) {
        if (hit && !taken) {
          sounds_.play("button");
          taken = true;
        } else {
          plate->letGo(token);
        }
      } else if (hit && !taken) {
        plate->place(token, true, false);
        sounds_.play("button");
        taken = true;
      }
      continue;
    }
    if (!hit || taken) continue;
    if (matches(*plate, *token)) {
      plate->place(token, true, true);
      sounds_.play("button");
      taken = true;
    } else {
      // taken stays false here, so a matching plate later in the list that overlaps the same point
      // can still take the token.
      token->goHome();
      sounds_.play("button_wrong");
    }
  }
  if (!hitAny) token->glide();
  ofLogNotice("Buttons") << "token " << token->name() << (taken ? " laid on a plate" : " let go");
}

// ---- touches -----------------------------------------------------------------

template <class Piece>
bool ButtonsCore::grab(std::vector<std::unique_ptr<Piece>>& pieces, int x, int y, int touchId) {
  // Searched from the back because draw paints the list forwards, which leaves the last piece on
  // top.
  for (std::size_t i = pieces.size(); i-- > 0;) {
    if (!pieces[i]->touchMoved(x, y, touchId)) continue;
    // Moves the grabbed piece to the end, and so to the top, while the others keep their order:
    // taking B from A B C D gives A C D B.
    std::rotate(pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(i) + 1, pieces.end());
    return true;
  }
  return false;
}

// Serves only a piece this finger already holds, and leaves the list order alone, as grab has
// already brought that piece to the top.
template <class Piece>
bool ButtonsCore::dragHeld(std::vector<std::unique_ptr<Piece>>& pieces, int x, int y, int touchId) {
  for (std::size_t i = pieces.size(); i-- > 0;) {
    if (!pieces[i]->heldBy(touchId)) continue;
    pieces[i]->touchMoved(x, y, touchId);
    return true;
  }
  return false;
}

// Asks in the reverse of the drawing order: tokens, then plates, then rugs. Outside free play only
// tokens can be picked up.
bool ButtonsCore::grabPiece(int x, int y, int touchId) {
  if (grab(tokens_, x, y, touchId)) return true;
  if (!freeMode_) return false;
  return grab(plates_, x, y, touchId) || grab(rugs_, x, y, touchId);
}

void ButtonsCore::touchDown(int x, int y, int touchId) { grabPiece(x, y, touchId); }

// Held pieces come first, so a finger dragging one across others does not switch to them. A finger
// holding nothing picks up the piece it slides onto.
void ButtonsCore::touchMove(int x, int y, int touchId) {
  if (dragHeld(tokens_, x, y, touchId)) return;
  if (freeMode_ && (dragHeld(plates_, x, y, touchId) || dragHeld(rugs_, x, y, touchId))) return;
  grabPiece(x, y, touchId);
}

void ButtonsCore::touchUp(int x, int y, int touchId) {
  (void)x;
  (void)y;
  for (std::size_t i = tokens_.size(); i-- > 0;) {
    if (tokens_[i]->release(touchId)) dropToken(tokens_[i].get());
  }
  if (!freeMode_) return;
  bool letGo = false;
  // release stands left of the || so that it runs for every plate; the other way round, the first
  // success would skip the rest.
  for (std::size_t i = plates_.size(); i-- > 0;) letGo = plates_[i]->release(touchId) || letGo;
  for (std::size_t i = rugs_.size(); i-- > 0;) letGo = rugs_[i]->release(touchId) || letGo;
  if (letGo) ofLogNotice("Buttons") << "plate let go";
}

// Unlike touchUp this judges no drop: no plate takes or loses a token.
void ButtonsCore::letGo(int touchId) {
  for (auto& token : tokens_) token->release(touchId);
  for (auto& plate : plates_) plate->release(touchId);
  for (auto& rug : rugs_) rug->release(touchId);
}

void ButtonsCore::draw() const {
  for (const auto& rug : rugs_) rug->draw();
  for (const auto& plate : plates_) plate->draw();
  for (const auto& token : tokens_) token->draw();
}

}  // namespace shapes::buttons
