#include "effects/particles/ofxParticlesEmitterSettings.h"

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
  shapeType = xml.getValue("type", std::string("none"));
  centerX = static_cast<float>(xml.getValue("center_x", 0.0));
  centerY = static_cast<float>(xml.getValue("center_y", 0.0));
  length = static_cast<float>(xml.getValue("length", 0.0));
  shapePoints = xml.getValue("shape_points", 0);
  debugShape = xml.getValue("debug_shape", 0) != 0;
  outEmission = xml.getValue("out_emission", 0) != 0;
  inEmission = xml.getValue("in_emission", 0) != 0;
  attach = xml.getValue("attach", 0) != 0;
  // Integer attributes: "10.7" reads as 10.
  lineAX = static_cast<float>(xml.getAttribute("line_position", "Ax", 0));
  lineAY = static_cast<float>(xml.getAttribute("line_position", "Ay", 0));
  lineBX = static_cast<float>(xml.getAttribute("line_position", "Bx", 0));
  lineBY = static_cast<float>(xml.getAttribute("line_position", "By", 0));
  if (shapeType == "line") {
    centerX = referenceX = (lineAX + lineBX) * 0.5f;
    centerY = referenceY = (lineAY + lineBY) * 0.5f;
    throughLine = xml.getValue("through_line", 0) != 0;
    lineLifeTime = xml.getValue("line_life_time", 0) != 0;
  } else if (shapeType == "polygon") {
    const int n = xml.getNumTags("polygon_point");
    for (int i = 0; i < n; ++i) {
      polygon.emplace_back(static_cast<float>(xml.getAttribute("polygon_point", "x", 0.0, i)),
                           static_cast<float>(xml.getAttribute("polygon_point", "y", 0.0, i)));
    }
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
    colorBlend = xml.getValue("blend", 0) != 0;
    xml.popTag();
  }
  xml.popTag();
}

void ofxParticlesEmitterSettings::loadEmission(ofxXmlSettings& xml) {
  if (!xml.pushTag("emission")) return;
  order = xml.getValue("order", 0);
  emissionAngle = static_cast<float>(xml.getValue("emission_angle", 0.0));
  emissionRange = static_cast<float>(xml.getValue("emission_range", 0.0));
  xml.popTag();
}

void ofxParticlesEmitterSettings::loadModification(ofxXmlSettings& xml) {
  if (!xml.pushTag("modification")) return;
  modLife = xml.getValue("life", 0);
  modNumber = xml.getValue("number", 0);
  modSize = xml.getValue("size", 0);
  modVelocity = xml.getValue("velocity", 0);
  modWeight = xml.getValue("weight", 0);
  modSpin = xml.getValue("spin", 0);
  modVisibility = xml.getValue("visibility", 0);
  xml.popTag();
}

}  // namespace effects
