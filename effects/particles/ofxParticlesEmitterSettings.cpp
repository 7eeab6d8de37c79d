/*
 * Reads one emitter element into plain fields, section by section, and then its particle types in
 * file order. Each section is entered with pushTag and left with popTag only if entering worked,
 * so the reader is back at its starting level for the next section. A missing section leaves its
 * fields untouched. Polygon points and particle types are appended, so load expects a fresh
 * object.
 */
#include "effects/particles/ofxParticlesEmitterSettings.h"

#include "effects/SettingsNumbers.h"
#include "ofxXmlSettings.h"

namespace effects {

void ofxParticlesEmitterSettings::load(int index, ofxXmlSettings& xml, ofxParticlesSamples& samples, int width,
                                       int height) {
  if (xml.pushTag("emitter", index)) {
    loadShape(xml);
    loadColors(xml);
    loadEmission(xml);
    loadModification(xml);
    if (xml.pushTag("particles")) {
      const int n = xml.getNumTags("particle");
      for (int k = 0; k < n; ++k) {
        // A new object for each element keeps values of one type from leaking into the next. Its
        // place in the list is the index that the emitter's timers and particles use.
        ofxParticlesSettings type;
        type.load(k, xml, samples);
        particleTypes.push_back(std::move(type));
      }
      xml.popTag();
    }
    xml.popTag();
  }
  entryIndex = index;
  frameWidth = static_cast<float>(width);
  frameHeight = static_cast<float>(height);
}

void ofxParticlesEmitterSettings::loadShape(ofxXmlSettings& xml) {
  if (!xml.pushTag("shape")) return;
  // The text must match "point", "circle", "line" or "polygon" exactly; with anything else, such
  // as the default "none", the emitter spawns nothing.
  shapeType = xml.getValue("type", std::string("none"));
  centerX = static_cast<float>(settingValue(xml, "center_x", 0.0));
  centerY = static_cast<float>(settingValue(xml, "center_y", 0.0));
  length = static_cast<float>(settingValue(xml, "length", 0.0));
  shapePoints = settingInt(xml, "shape_points", 0, 0, 10000);
  debugShape = settingInt(xml, "debug_shape", 0) != 0;
  outEmission = settingInt(xml, "out_emission", 0) != 0;
  inEmission = settingInt(xml, "in_emission", 0) != 0;
  attach = settingInt(xml, "attach", 0) != 0;
  // Integer attributes: "10.7" reads as 10.
  lineAX = static_cast<float>(settingIntAttribute(xml, "line_position", "Ax", 0));
  lineAY = static_cast<float>(settingIntAttribute(xml, "line_position", "Ay", 0));
  lineBX = static_cast<float>(settingIntAttribute(xml, "line_position", "Bx", 0));
  lineBY = static_cast<float>(settingIntAttribute(xml, "line_position", "By", 0));
  // Lines and polygons take centre and reference from their own geometry, replacing center_x and
  // center_y, so the first moveTo shifts them by the true distance. Points and circles need no
  // reference, as moveTo uses the step for these two shapes only.
  if (shapeType == "line") {
    // Ends (0, 0) and (100, 50) give the centre (50, 25).
    centerX = referenceX = (lineAX + lineBX) * 0.5f;
    centerY = referenceY = (lineAY + lineBY) * 0.5f;
    throughLine = settingInt(xml, "through_line", 0) != 0;
    lineLifeTime = settingInt(xml, "line_life_time", 0) != 0;
  } else if (shapeType == "polygon") {
    const int n = xml.getNumTags("polygon_point");
    for (int i = 0; i < n; ++i) {
      polygon.emplace_back(
          static_cast<float>(settingAttribute(xml, "polygon_point", "x", 0.0, -kMagnitude, kMagnitude, i)),
          static_cast<float>(settingAttribute(xml, "polygon_point", "y", 0.0, -kMagnitude, kMagnitude, i)));
    }
    // The check avoids dividing by a size of zero. The centre is the mean of the corners, not of
    // the area: (0, 0), (90, 0) and (0, 60) give (30, 20).
    if (!polygon.empty()) {
      ofVec2f sum(0, 0);
      for (const ofVec2f& p : polygon) sum += p;
      sum /= static_cast<float>(polygon.size());
      centerX = referenceX = sum.x;
      centerY = referenceY = sum.y;
    } else {
      centerX = centerY = referenceX = referenceY = 0;
    }
  }
  xml.popTag();
}

void ofxParticlesEmitterSettings::loadColors(ofxXmlSettings& xml) {
  if (!xml.pushTag("colors")) return;
  if (xml.pushTag("color")) {
    // "function", "color_start" and "color_end" are part of the format but
    // change nothing; only "blend" counts.
    colorBlend = settingInt(xml, "blend", 0) != 0;
    xml.popTag();
  }
  xml.popTag();
}

void ofxParticlesEmitterSettings::loadEmission(ofxXmlSettings& xml) {
  if (!xml.pushTag("emission")) return;
  // The default 0 matters: the emitter spawns only at order 1, except for a line with through_line
  // set.
  order = settingInt(xml, "order", 0);
  emissionAngle = static_cast<float>(settingValue(xml, "emission_angle", 0.0));
  emissionRange = static_cast<float>(settingValue(xml, "emission_range", 0.0));
  xml.popTag();
}

void ofxParticlesEmitterSettings::loadModification(ofxXmlSettings& xml) {
  if (!xml.pushTag("modification")) return;
  // These are percentages, with 100 meaning unchanged. A number of 0 makes the emitter's rate 0,
  // so its timers are not started.
  modLife = settingInt(xml, "life", 0, -kMaxPercent, kMaxPercent);
  modNumber = settingInt(xml, "number", 0, -kMaxPercent, kMaxPercent);
  modSize = settingInt(xml, "size", 0, -kMaxPercent, kMaxPercent);
  modVelocity = settingInt(xml, "velocity", 0, -kMaxPercent, kMaxPercent);
  modWeight = settingInt(xml, "weight", 0, -kMaxPercent, kMaxPercent);
  modSpin = settingInt(xml, "spin", 0, -kMaxPercent, kMaxPercent);
  modVisibility = settingInt(xml, "visibility", 0, -kMaxPercent, kMaxPercent);
  xml.popTag();
}

}  // namespace effects
