#pragma once
// Saving the XML files the writers build into the data folder, and the flat
// settings file several games read: a root element holding one element per
// setting with its whole-number value. A file that cannot be written stops
// the generator (std::runtime_error naming the path).

#include "tools/content/ContentFolder.h"

#include <string>
#include <utility>
#include <vector>

class TiXmlDocument;
class ofxXmlSettings;

// Saves `doc` or `xml` at the data-relative `path`, creating its folders.
void saveXml(TiXmlDocument& doc, const ContentFolder& folder, const std::string& path);
void saveXml(ofxXmlSettings& xml, const ContentFolder& folder, const std::string& path);

// Writes "<root><key>value</key>...</root>" (UTF-8, in the given order) at
// `path`.
void writeIntSettings(const ContentFolder& folder, const std::string& path, const std::string& root,
                      const std::vector<std::pair<const char*, int>>& values);
