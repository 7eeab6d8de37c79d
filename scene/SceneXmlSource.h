#pragma once
// Where a scene, layer or object file is read from.
//
//   - archive being created: the file is queued for the archive (entry name =
//     the path as the scene files write it) and read from disk;
//   - archive being read: the entry is parsed; when that yields nothing
//     parseable, the disk file is read instead;
//   - no archive: the disk file.
// Disk paths are relative to the data folder.

#include <string>

class ofxXmlSettings;
class ResourceArchive;

// True when a document was parsed.
bool loadSceneXml(ofxXmlSettings& xml, const std::string& xmlPath, ResourceArchive* archive);
