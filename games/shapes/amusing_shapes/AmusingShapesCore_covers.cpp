// The covers in play: a press takes the topmost free cover under the finger,
// a drag moves the cover the finger holds (or picks up a free one the finger
// slides onto), and a release drops it: into a box whose name it carries,
// back home from a box it does not belong to, or where it was let go over
// no box.

#include "app/helpers/randomInt.h"
#include "games/shapes/amusing_shapes/AmusingShapesCore.h"
#include "ofLog.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractiveObject.h"

namespace shapes::amusing_shapes {

namespace {


std::string nameOf(const CoverItem& cover) { return cover.object != nullptr ? cover.object->getName() : std::string(); }

}  // namespace

void AmusingShapesCore::playPickSound(const CoverItem& cover) {
  playSound(cover.plain ? std::string("click") : "box" + std::to_string(tesmira::randomInt(1, 5)));
}

// The last cover is drawn on top: a cover taken moves there.
void AmusingShapesCore::moveToEnd(std::size_t index) {
  CoverItem taken = covers_[index];
  covers_.erase(covers_.begin() + static_cast<std::ptrdiff_t>(index));
  covers_.push_back(taken);
}

void AmusingShapesCore::pressCovers(float x, float y, int id) {
  for (std::size_t i = covers_.size(); i-- > 0;) {
    if (!covers_[i].touch(x, y, id, false)) continue;
    playPickSound(covers_[i]);
    moveToEnd(i);
    return;
  }
}

void AmusingShapesCore::dragCovers(float x, float y, int id) {
  for (std::size_t i = covers_.size(); i-- > 0;) {
    if (covers_[i].touches.count(id) != 0) {
      covers_[i].touch(x, y, id, false);
      return;
    }
  }
  for (std::size_t i = covers_.size(); i-- > 0;) {
    CoverItem& cover = covers_[i];
    cover.touched = true;
    if (cover.held() || !cover.touch(x, y, id, false)) continue;
    playPickSound(cover);
    moveToEnd(i);
    return;
  }
}

bool AmusingShapesCore::itemsModeAllows(const std::string& boxName, const std::string& coverName) const {
  if (gameMode() != "items" || !ofIsStringInString(coverName, "_")) return true;
  for (const CoverItem& other : covers_) {
    const std::string name = nameOf(other);
    if (ofIsStringInString(name, boxName) && name != coverName) return false;
  }
  return true;
}

// The cover is judged where the finger let go: the release carries out the
// finger's last step first, which an update may not have shown yet.
void AmusingShapesCore::dropCovers(float x, float y, int id) {
  for (std::size_t i = covers_.size(); i-- > 0;) {
    if (i >= covers_.size()) continue;
    CoverItem& cover = covers_[i];
    const bool held = cover.touch(x, y, id, true);
    if (!held || boxes_.empty() || cover.object == nullptr) continue;
    const ofVec2f half = cover.object->getSize() / 2;
    const ofVec3f at = cover.object->getPosition();
    const float cx = at.x + half.x, cy = at.y + half.y;
    const std::string name = nameOf(cover);
    for (ofxInteractiveObject* box : boxes_) {
      if (!box->hitTest(cx, cy)) continue;
      const std::string boxName = box->getName();
      if (!ofIsStringInString(name, boxName) || !itemsModeAllows(boxName, name)) {
        // Sent home; a later box under the same point is still tried.
        cover.object->setTargetPosition(cover.homePos);
        playSound("wrong" + std::to_string(tesmira::randomInt(1, 3)));
        ofLogNotice("AmusingShapes") << "cover " << name << " sent back from " << boxName;
        continue;
      }
      const ofVec3f dest = box->getBasePosition() + cover.boxOffset;
      cover.object->setTargetPosition(dest);
      playSound("click");
      CoverItem placed = cover;
      placed.startPos = dest;
      placed.homePos = dest;
      placedCovers_.push_back(placed);
      if (!cover.plain) ++placedCount_;
      ofLogNotice("AmusingShapes") << "cover " << name << " placed in " << boxName;
      covers_.erase(covers_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}

}  // namespace shapes::amusing_shapes
