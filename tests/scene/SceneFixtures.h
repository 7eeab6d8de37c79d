#pragma once
// Small scene fixtures written by the tests: object, layer and scene files.

#include <string>
#include <vector>

// An object file: name, kind, file and any further elements.
std::string objectXml(const std::string& name, const std::string& type, const std::string& fileName,
                      const std::string& extra = "<color r=\"255\" g=\"255\" b=\"255\" a=\"255\"/>");
// A layer file listing the object files in order.
std::string layerXml(const std::string& name, const std::vector<std::string>& objects, const std::string& extra = "");
// A scene file listing the layer files in order.
std::string sceneXml(const std::vector<std::string>& layers, const std::string& extra = "");
