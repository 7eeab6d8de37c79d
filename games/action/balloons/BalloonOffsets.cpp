/*
 * Loads XML from a file or a string and passes it to one shared reader, which writes an entry for
 * each requested layer; a failed load returns before offsets is touched.
 */
#include "games/action/balloons/BalloonOffsets.h"

#include <algorithm>

#include "effects/SettingsNumbers.h"
#include "ofxXmlSettings.h"

namespace action::balloons {

namespace {

constexpr int kFarthest = 10000;

void readFrom(ofxXmlSettings& xml, const std::vector<std::string>& layers, int players, BalloonOffsets& offsets) {
  // Counts outside 1 to 4 use the nearest valid one; 3 players give index 2.
  const int which = std::clamp(players, 1, 4) - 1;
  for (const std::string& layer : layers) {
    int offset = 0;
    // Only a layer whose element was entered is read and left again.
    if (xml.pushTag(layer)) {
      offset = effects::settingInt(xml, "offset", 0, -kFarthest, kFarthest, which);
      xml.popTag();
    }
    // Written even without an element, so a value from an earlier call is replaced by 0.
    offsets[layer] = offset;
  }
}

}  // namespace

bool readBalloonOffsets(const std::string& path, const std::vector<std::string>& layers, int players,
                        BalloonOffsets& offsets) {
  ofxXmlSettings xml;
  if (!xml.loadFile(path)) return false;
  readFrom(xml, layers, players, offsets);
  return true;
}

bool readBalloonOffsetsText(const std::string& xml, const std::vector<std::string>& layers, int players,
                            BalloonOffsets& offsets) {
  ofxXmlSettings doc;
  if (!doc.loadFromBuffer(xml)) return false;
  readFrom(doc, layers, players, offsets);
  return true;
}

}  // namespace action::balloons
