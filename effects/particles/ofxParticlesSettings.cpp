/*
 * Reads one particle type from the XML level it is given and adds the picture entry that goes with
 * it. Numbers are read with defaults and limits, curve elements are walked point by point into
 * their interpolators, and the variations become life limits and number factors at the end. The
 * XML level is the same after a load as before, because a pop follows only a push that succeeded.
 */
#include "effects/particles/ofxParticlesSettings.h"

#include <algorithm>
#include <cstdint>

#include "effects/SettingsNumbers.h"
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
    curve.addPoint(static_cast<float>(settingAttribute(xml, "point", "time", 0.0, -kMagnitude, kMagnitude, i)),
                   static_cast<float>(settingAttribute(xml, "point", valueAttribute, 0.0, -kMagnitude, kMagnitude, i)));
  }
  xml.popTag();
}

// Life in tenths of a second: up to a day.
constexpr int kMaxLife = 864000;
// Particles per second.
constexpr int kMaxNumber = 100000;

int percent(ofxXmlSettings& xml, const std::string& tag) { return settingInt(xml, tag, 0, -kMaxPercent, kMaxPercent); }

}  // namespace

void ofxParticlesSettings::deriveVariations() {
  // life / 100 * (100 -/+ variation), truncated, in exact integers.
  const int64_t low = static_cast<int64_t>(life) * (100 - lifeVariation) / 100;
  // With life 25 and a variation of 30, low is 25 * 70 / 100 = 17 and high is 25 * 130 / 100 = 32.
  const int64_t high = static_cast<int64_t>(life) * (100 + lifeVariation) / 100;
  lifeMin = static_cast<int>(std::max<int64_t>(0, low));
  lifeMax = static_cast<int>(high);
  // A variation above 100 would turn the lower factor negative, so it stops at 0; a variation of
  // 25 gives 0.75 and 1.25.
  numberFactorMin = std::max(0.0f, (100.0f - numberVariation) / 100.0f);
  numberFactorMax = (100.0f + numberVariation) / 100.0f;
}

void ofxParticlesSettings::load(int index, ofxXmlSettings& xml, ofxParticlesSamples& samples) {
  const bool entered = xml.pushTag("particle", index);
  if (entered) {
    imagePath = xml.getValue("image", std::string());
    life = settingInt(xml, "life", 0, 0, kMaxLife);
    number = settingInt(xml, "number", 0, 0, kMaxNumber);

    // The size element is entered twice: here for the value that sets the drawn size, then by
    // readCurve for the whole curve.
    if (xml.pushTag("size")) {
      baseSize = static_cast<float>(settingAttribute(xml, "point", "value", 0.0));
      xml.popTag();
    }
    readCurve(xml, "size", "value", sizeCurve);
    readCurve(xml, "velocity", "value", velocityCurve);
    readCurve(xml, "alpha", "value", alphaCurve);
    // The color element is walked once per channel, so the three curves share their point times.
    readCurve(xml, "color", "r", redCurve);
    readCurve(xml, "color", "g", greenCurve);
    readCurve(xml, "color", "b", blueCurve);
    readCurve(xml, "weight", "value", weightCurve);
    readCurve(xml, "spin", "value", spinCurve);

    visibility = settingInt(xml, "visibility", 0);
    lifeVariation = percent(xml, "life_variation");
    numberVariation = percent(xml, "number_variation");
    sizeVariation = percent(xml, "size_variation");
    velocityVariation = percent(xml, "velocity_variation");
    weightVariation = percent(xml, "weight_variation");
    spinVariation = percent(xml, "spin_variation");

    const std::string angleText = xml.getValue("angle_type", std::string());
    // A missing or unknown text falls through to Specify, and to Add for the blend type below.
    angleType = angleText == "align_to_motion" ? AlignToMotion : angleText == "random" ? Random : Specify;
    angle = settingIntAttribute(xml, "angle_type", "angle", 0);
    const std::string blendText = xml.getValue("blend_type", std::string());
    blendType = blendText == "screen"     ? Screen
                : blendText == "alpha"    ? Alpha
                : blendText == "multiply" ? Multiply
                                          : Add;
    randomImage = settingInt(xml, "random_image", 0) != 0;
    fpsAnimation = settingInt(xml, "fps_animation", 30, -1000, 1000);
    xml.popTag();
  }
  // From here on the steps run even without the element: the type keeps its defaults and still
  // gets an entry, so later types keep their places.
  deriveVariations();
  const int side = static_cast<int>(baseSize);
  samples.load(imagePath, side, side);
  sampleIndex = samples.size() - 1;
}

}  // namespace effects
