/*
 * Builds or takes XML documents in memory and saves them below the data folder, turning a failed
 * save into an exception that names the relative path.
 */
#include "tools/content/XmlFiles.h"

#include <tinyxml.h>

#include <stdexcept>

#include "ofxXmlSettings.h"

void saveXml(TiXmlDocument& doc, const ContentFolder& folder, const std::string& path) {
  if (!doc.SaveFile(folder.prepare(path))) throw std::runtime_error("cannot write " + path);
}

void saveXml(ofxXmlSettings& xml, const ContentFolder& folder, const std::string& path) {
  if (!xml.saveFile(folder.prepare(path))) throw std::runtime_error("cannot write " + path);
}

void writeIntSettings(const ContentFolder& folder, const std::string& path, const std::string& root,
                      const std::vector<std::pair<const char*, int>>& values) {
  TiXmlDocument doc;
  // LinkEndChild hands a node to its parent, so the document frees the whole tree when it goes out
  // of scope and nothing is deleted here.
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  auto* element = new TiXmlElement(root);
  for (const auto& [key, value] : values) {
    auto* e = new TiXmlElement(key);
    e->LinkEndChild(new TiXmlText(std::to_string(value)));
    element->LinkEndChild(e);
  }
  doc.LinkEndChild(element);
  saveXml(doc, folder, path);
}
