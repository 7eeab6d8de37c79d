/*
 * Fills one deflector's settings from its XML element, then stores the frame size that setContour
 * later scales outlines with. Points are appended to the polygon, so load expects a fresh object.
 */
#include "effects/particles/ofxParticleDeflectorSettings.h"

#include "effects/SettingsNumbers.h"
#include "ofxXmlSettings.h"

namespace effects {

void ofxParticleDeflectorSettings::load(const std::string& elementName, int index, ofxXmlSettings& xml, int width,
                                        int height) {
  active = false;
  if (xml.pushTag(elementName, index)) {
    drawShape = settingInt(xml, "draw_shape", 0) != 0;
    friction = static_cast<float>(settingValue(xml, "friction", 0.0));
    centerX = static_cast<float>(settingValue(xml, "center_x", 0.0));
    centerY = static_cast<float>(settingValue(xml, "center_y", 0.0));
    const int n = xml.getNumTags("polygon_point");
    for (int i = 0; i < n; ++i) {
      polygon.emplace_back(
          static_cast<float>(settingAttribute(xml, "polygon_point", "x", 0.0, -kMagnitude, kMagnitude, i)),
          static_cast<float>(settingAttribute(xml, "polygon_point", "y", 0.0, -kMagnitude, kMagnitude, i)));
    }
    xml.popTag();
  }
  // Runs after the centre is read, and also when the element is missing, so that the first move
  // starts from the centre.
  referenceX = centerX;
  referenceY = centerY;
  frameWidth = width;
  frameHeight = height;
}

}  // namespace effects
