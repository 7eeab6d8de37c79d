#pragma once
// Numbers read from an effect's settings file, brought into a range the
// effect can use before any conversion.
//
// Settings files may come from the shared working folder: "1e41", "inf" or
// 2147483647 where a life, a size or a position is expected would overflow
// the integer arithmetic and conversions downstream (undefined behaviour),
// or ask for more than can be drawn. Every settings reader of the effects
// goes through these calls, each number with the range its effect can use
// (kMagnitude when nothing narrower applies).
//
// A value is read as a decimal number (a missing element or attribute gives
// `defaultValue`, text that is no number gives 0, as ofxXmlSettings does),
// then clamped to [low, high]; "nan" gives `low`. The integer forms clamp
// first and then truncate toward zero, so "10.7" reads as 10 as before.

#include <string>

class ofxXmlSettings;

namespace effects {

// The widest range any setting of the effects takes: coordinates, speeds,
// sizes, curve values and times. Products with a percentage (up to
// kMaxPercent) and sums of a few of them stay well inside int.
constexpr double kMagnitude = 1e6;
// Percentages: variations and modifications.
constexpr int kMaxPercent = 1000;

double clampSetting(double value, double low, double high);
int clampSettingInt(double value, int low, int high);

double settingValue(const ofxXmlSettings& xml, const std::string& tag, double defaultValue, double low = -kMagnitude,
                    double high = kMagnitude, int which = 0);
int settingInt(const ofxXmlSettings& xml, const std::string& tag, int defaultValue, int low = -int(kMagnitude),
               int high = int(kMagnitude), int which = 0);
double settingAttribute(const ofxXmlSettings& xml, const std::string& tag, const std::string& attribute,
                        double defaultValue, double low = -kMagnitude, double high = kMagnitude, int which = 0);
int settingIntAttribute(const ofxXmlSettings& xml, const std::string& tag, const std::string& attribute,
                        int defaultValue, int low = -int(kMagnitude), int high = int(kMagnitude), int which = 0);

}  // namespace effects
