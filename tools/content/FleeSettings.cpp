/*
 * Turns a FleeSettings value into an XML file in one pass. Values the games share are written as
 * literals, the rest come from the struct. Every key is set while the root tag is pushed, so the
 * paths are relative to it, and a colon in a path opens a nested tag.
 */
#include "tools/content/FleeSettings.h"

#include "ofxXmlSettings.h"
#include "tools/content/XmlFiles.h"

void writeFleeSettings(const ContentFolder& folder, const std::string& path, const FleeSettings& settings) {
  ofxXmlSettings xml;
  xml.addTag("ofxFleeParticles");
  xml.pushTag("ofxFleeParticles");
  xml.setValue("particles:path_to_images", settings.images);
  xml.setValue("window:use_this_resolution", 1);
  xml.setValue("window:x", 1920);
  xml.setValue("window:y", settings.windowHeight);
  xml.setValue("mouse:enable", 1);
  xml.setValue("mouse:radius", settings.mouseRadius);
  xml.setValue("particles:draw_blobs", 0);
  xml.setValue("particles:count", settings.count);
  xml.setValue("particles:width", settings.width);
  xml.setValue("particles:random_width_min", settings.widthMin);
  xml.setValue("particles:random_width_max", settings.widthMax);
  xml.setValue("particles:turn_angle:value", 1);
  xml.setValue("particles:turn_angle:random:min", settings.turnMin);
  xml.setValue("particles:turn_angle:random:max", settings.turnMax);
  xml.setValue("particles:time_to_leave", settings.timeToLeave);
  // Tests whether a value is present, not what it is, so a stored 0 is still written.
  if (settings.returnBlocked) xml.setValue("particles:return_blocked", *settings.returnBlocked);
  xml.setValue("particles:time_to_return", settings.timeToReturn);
  xml.setValue("svg:use_svg", 0);
  xml.setValue("fps:show", 0);
  xml.popTag();
  saveXml(xml, folder, path);
}
