/*
 * Reads numbers from settings as double and forces them into the caller's range. The four readers
 * end in the two clamp functions, so the NaN rule and the rounding live in one place.
 */
#include "effects/SettingsNumbers.h"

#include <algorithm>
#include <cmath>

#include "ofxXmlSettings.h"

namespace effects {

double clampSetting(double value, double low, double high) {
  // Comparisons with NaN are false, so std::clamp would hand it through, and converting it to int
  // is undefined.
  if (std::isnan(value)) return low;
  return std::clamp(value, low, high);
}

int clampSettingInt(double value, int low, int high) {
  // With the range -1000000 to 1000000, 1e41 gives 1000000 and -10.7 gives -10.
  return static_cast<int>(std::trunc(clampSetting(value, low, high)));
}

double settingValue(const ofxXmlSettings& xml, const std::string& tag, double defaultValue, double low, double high,
                    int which) {
  return clampSetting(xml.getValue(tag, defaultValue, which), low, high);
}

int settingInt(const ofxXmlSettings& xml, const std::string& tag, int defaultValue, int low, int high, int which) {
  // Read as double, so that the clamp sees the number before it is narrowed to int.
  return clampSettingInt(xml.getValue(tag, static_cast<double>(defaultValue), which), low, high);
}

double settingAttribute(const ofxXmlSettings& xml, const std::string& tag, const std::string& attribute,
                        double defaultValue, double low, double high, int which) {
  return clampSetting(xml.getAttribute(tag, attribute, defaultValue, which), low, high);
}

int settingIntAttribute(const ofxXmlSettings& xml, const std::string& tag, const std::string& attribute,
                        int defaultValue, int low, int high, int which) {
  return clampSettingInt(xml.getAttribute(tag, attribute, static_cast<double>(defaultValue), which), low, high);
}

}  // namespace effects
