/*
 * Turns the settings XML into a GoodiesSettings through one table of keys, fields and ranges. Both
 * readers share fromXml(), and text or a file that cannot be loaded gives the defaults.
 */
#include "games/action/goodies/GoodiesSettings.h"

#include <iostream>

#include "effects/SettingsNumbers.h"
#include "ofLog.h"
#include "ofxXmlSettings.h"

namespace action::goodies {

namespace {

// The member pointer lets one loop fill every listed field, so a new setting needs a field and a
// row in the table.
struct Key {
  const char* name;
  int GoodiesSettings::*field;
  int low, high;
};

constexpr int kLong = 600000;  // ten minutes: longer waits are content errors

// Each default has to lie within its row's range, because a missing key sends the default through
// the same clamp.
constexpr Key kKeys[] = {
    {"animationDelay", &GoodiesSettings::animationDelay, 1, 10000},
    {"animationSpewDelay", &GoodiesSettings::animationSpewDelay, 0, 10000},
    {"devourDelay", &GoodiesSettings::devourDelay, 0, kLong},
    {"spewPower", &GoodiesSettings::spewPower, 0, 1000000},
    {"eatingRadius", &GoodiesSettings::eatingRadius, 0, 2000},
    {"gudiesCountMultipler", &GoodiesSettings::gudiesCountMultipler, 0, GoodiesSettings::kMaxMultiplier},
    {"showResultTime", &GoodiesSettings::showResultTime, 0, kLong},
    {"clashDelay", &GoodiesSettings::clashDelay, 0, kLong},
    {"appearSoundDelay", &GoodiesSettings::appearSoundDelay, 0, kLong},
};

GoodiesSettings fromXml(ofxXmlSettings& xml) {
  GoodiesSettings settings;
  if (!xml.pushTag("goodiesSettings")) return settings;
  for (const Key& key : kKeys) {
    // The current field value is the fallback for a missing key. A multiplier of 40 is read as 40,
    // stored as 25 and reported.
    const double read = xml.getValue(key.name, static_cast<double>(settings.*key.field));
    settings.*key.field = effects::clampSettingInt(read, key.low, key.high);
    // Written as a negated range test so that a NaN, which fails both comparisons, is reported
    // too.
    if (!(read >= key.low && read <= key.high)) {
      ofLogWarning("Goodies") << "settings: \"" << key.name << "\" " << read << " is cut to " << settings.*key.field
                              << " (" << key.low << " to " << key.high << ")";
    }
  }
  xml.popTag();
  return settings;
}

}  // namespace

GoodiesSettings readGoodiesSettings(const std::string& path) {
  ofxXmlSettings xml;
  GoodiesSettings settings;
  if (xml.loadFile(path)) settings = fromXml(xml);
  // Printed whether or not the file could be loaded.
  std::cout << "ofxXmlSettings" << std::endl;
  return settings;
}

GoodiesSettings parseGoodiesSettings(const std::string& xml) {
  ofxXmlSettings reader;
  if (!reader.loadFromBuffer(xml)) return GoodiesSettings();
  return fromXml(reader);
}

}  // namespace action::goodies
