/*
 * Gives each zone kind its name and widens cp1251 text for the leaf labels. FrogsZone also uses
 * the names as tags to read a task's flower bounds, so they must match the content.
 */
#include "games/action/frogs/FrogsZoneConfig.h"

#include "ofTextConversions.h"

namespace action::frogs {

std::string zoneKindName(FrogsZoneKind kind) {
  switch (kind) {
    case FrogsZoneKind::Single:
      return "single";
    case FrogsZoneKind::Left:
      return "left";
    case FrogsZoneKind::Right:
      return "right";
    case FrogsZoneKind::LeftUp:
      return "leftUp";
    case FrogsZoneKind::RightUp:
      return "rightUp";
    case FrogsZoneKind::LeftDown:
      return "leftDown";
    case FrogsZoneKind::RightDown:
      return "rightDown";
  }
  return "";
}

std::wstring widenLabel(const std::string& text) { return cp1251ToWide(text); }

}  // namespace action::frogs
