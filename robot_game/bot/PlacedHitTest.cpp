/*
 * Borrows a scene object for one pixel test at another place: it saves the object's position, hit
 * rectangle and frame, changes them, tests, and restores them.
 */
#include "robot_game/bot/PlacedHitTest.h"

#include "ofRectangle.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
#include "robot_game/bot/SpriteFrames.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

bool placedHitTest(ofxInteractiveObject* target, float x, float y, const ofVec2f& centre, int spriteFrame) {
  if (!target) return false;
  ofVec2f size = target->getSize();
  if (size.x <= 0 || size.y <= 0) return false;
  ofVec3f savedPosition = target->getPosition();
  ofRectangle savedHitRect = target->getHitRect();
  int savedFrame = target->getCurrentFrame();
  // Top-left corner from the centre: a 40 x 20 object centred on (100, 100) is placed at (80, 90).
  ofVec3f placed(centre.x - size.x / 2, centre.y - size.y / 2, savedPosition.z);
  target->setPosition(placed);
  target->setHitRect(ofRectangle(placed.x, placed.y, size.x, size.y));
  if (spriteFrame >= 0 && isSpriteStrip(target)) target->setCurrentFrame(spriteFrame);
  bool hit = target->hitTest(x, y);
  // Restored before returning, since other robots may use the same template.
  target->setPosition(savedPosition);
  target->setHitRect(savedHitRect);
  if (isSpriteStrip(target)) target->setCurrentFrame(savedFrame);
  return hit;
}

}  // namespace robot_game
