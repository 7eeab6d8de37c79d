/*
 * Parses the XML list afresh on each call: load collects the button entries, and an entry's index
 * later lets readEffectDetails find the same element again.
 */
#include "app/effects/EffectList.h"

#include "ofxXmlSettings.h"

void EffectList::load(const std::string& path) {
  effects.clear();
  ofxXmlSettings xml;
  xml.loadFile(path);
  defaultEffect = xml.getValue("default", 0);
  for (int i = 0; i < xml.getNumTags("effect"); ++i) {
    if (!xml.pushTag("effect", i)) continue;
    EffectEntry entry;
    entry.keyboardShortcut = xml.getValue("keyboardShortcut", 0);
    // The element's position in the file, not the vector's: the two differ once an element has
    // been skipped.
    entry.index = i;
    entry.buttonName = xml.getValue("buttonName", std::string());
    effects.push_back(entry);
    // Back to the outer level, where the next getNumTags and pushTag count the elements.
    xml.popTag();
  }
}

bool EffectList::readEffectDetails(const std::string& path, int index, EffectDetails& details) {
  ofxXmlSettings xml;
  xml.loadFile(path);
  if (!xml.pushTag("effect", index)) return false;
  details.effectType = xml.getValue("effectType", std::string());
  details.settings = xml.getValue("settings", std::string());
  details.keyboardShortcut = xml.getValue("keyboardShortcut", 0);
  xml.popTag();
  return true;
}
