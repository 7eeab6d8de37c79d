#pragma once
// The effect list "settings_fx.xml": which menu button starts which effect
// type with which settings. Only the button names are kept; the type and the
// settings are read from the file again each time an effect starts.

#include <string>
#include <vector>

struct EffectEntry {
  int keyboardShortcut = 0;
  int index = 0;  // position among the "effect" elements of the file
  std::string buttonName;
};

// One entry as read back from the file when it starts.
struct EffectDetails {
  std::string effectType;
  std::string settings;
  int keyboardShortcut = 0;
};

struct EffectList {
  std::vector<EffectEntry> effects;
  int defaultEffect = 0;

  // Reads the list; a missing or unreadable file gives an empty list.
  void load(const std::string& path);
  // Reads entry number `index` of the file; false when it is no longer there.
  static bool readEffectDetails(const std::string& path, int index, EffectDetails& details);
};
