/*
 * Builds the XML text of object, layer and scene files by joining strings; it writes no file and
 * escapes nothing, so names and extra elements must already be valid XML.
 */
#include "tests/scene/SceneFixtures.h"

std::string objectXml(const std::string& name, const std::string& type, const std::string& fileName,
                      const std::string& extra) {
  return "<ofxInteractiveObject>\n  <name>" + name + "</name>\n  <type_resource>" + type +
         "</type_resource>\n  <fileName>" + fileName + "</fileName>\n  " + extra + "\n</ofxInteractiveObject>\n";
}

std::string layerXml(const std::string& name, const std::vector<std::string>& objects, const std::string& extra) {
  std::string xml = "<ofxInteractiveLayer>\n  <name>" + name + "</name>\n  " + extra + "\n  <objects>\n";
  // Entries keep the vector's order, and an empty vector still leaves an empty objects element.
  for (const std::string& object : objects) xml += "    <obj>" + object + "</obj>\n";
  return xml + "  </objects>\n</ofxInteractiveLayer>\n";
}

std::string sceneXml(const std::vector<std::string>& layers, const std::string& extra) {
  std::string xml = "<ofxInteractive>\n  " + extra + "\n  <layers>\n";
  // Same nesting as in a layer, one level up.
  for (const std::string& layer : layers) xml += "    <layer>" + layer + "</layer>\n";
  return xml + "  </layers>\n</ofxInteractive>\n";
}
