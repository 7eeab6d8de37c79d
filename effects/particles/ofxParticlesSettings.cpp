#include "effects/particles/ofxParticlesSettings.h"

#include <algorithm>
#include <cstdint>

#include "effects/particles/ofxParticlesSamples.h"
#include "ofxXmlSettings.h"

namespace effects {

namespace {

// The points of curve element `tag` with their `valueAttribute`; nothing when
// the element is missing.
void readCurve(ofxXmlSettings& xml, const std::string& tag, const std::string& valueAttribute,
               ofxParticleInterpolator& curve) {
  if (!xml.pushTag(tag)) return;
  const int n = xml.getNumTags("point");
  for (int i = 0; i < n; ++i) {
    curve.addPoint(static_cast<float>(xml.getAttribute("point", "time", 0.0, i)),
                   static_cast<float>(xml.getAttribute("point", valueAttribute, 0.0, i)));
  }
  xml.popTag();
}

int truncatedNumber(ofxXmlSettings& xml, const std::string& tag) { return static_cast<int>(xml.getValue(tag, 0.0)); }

}  // namespace

void ofxParticlesSettings::deriveVariations() {
  // life / 100 * (100 -/+ variation), truncated, in exact integers.
  const int64_t low = static_cast<int64_t>(life) * (100 - lifeVariation) / 100;
  const int64_t high = static_cast<int64_t>(life) * (100 + lifeVariation) / 100;
  lifeMin = static_cast<int>(std::max<int64_t>(0, low));
  lifeMax = static_cast<int>(high);
  numberFactorMin = std::max(0.0f, (100.0f - numberVariation) / 100.0f);
  numberFactorMax = (100.0f + numberVariation) / 100.0f;
}

void ofxParticlesSettings::load(int index, ofxXmlSettings& xml, ofxParticlesSamples& samples) {
  const bool entered = xml.pushTag("particle", index);
  if (entered) {
    imagePath = xml.getValue("image", std::string());
    life = truncatedNumber(xml, "life");
    number = truncatedNumber(xml, "number");

    if (xml.pushTag("size")) {
      baseSize = static_cast<float>(xml.getAttribute("point", "value", 0.0, 0));
      xml.popTag();
    }
    readCurve(xml, "size", "value", sizeCurve);
    readCurve(xml, "velocity", "value", velocityCurve);
    readCurve(xml, "alpha", "value", alphaCurve);
    readCurve(xml, "color", "r", redCurve);
    readCurve(xml, "color", "g", greenCurve);
    readCurve(xml, "color", "b", blueCurve);
    readCurve(xml, "weight", "value", weightCurve);
    readCurve(xml, "spin", "value", spinCurve);

    visibility = truncatedNumber(xml, "visibility");
    lifeVariation = xml.getValue("life_variation", 0);
    numberVariation = xml.getValue("number_variation", 0);
    sizeVariation = xml.getValue("size_variation", 0);
    velocityVariation = xml.getValue("velocity_variation", 0);
    weightVariation = xml.getValue("weight_variation", 0);
    spinVariation = xml.getValue("spin_variation", 0);

    const std::string angleText = xml.getValue("angle_type", std::string());
    angleType = angleText == "align_to_motion" ? AlignToMotion : angleText == "random" ? Random : Specify;
    angle = xml.getAttribute("angle_type", "angle", 0);
    const std::string blendText = xml.getValue("blend_type", std::string());
    blendType = blendText == "screen"     ? Screen
                : blendText == "alpha"    ? Alpha
                : blendText == "multiply" ? Multiply
                                          : Add;
    randomImage = xml.getValue("random_image", 0) != 0;
    fpsAnimation = xml.getValue("fps_animation", 30);
    xml.popTag();
  }
  deriveVariations();
  const int side = static_cast<int>(baseSize);
  samples.load(imagePath, side, side);
  sampleIndex = samples.size() - 1;
}

}  // namespace effects
