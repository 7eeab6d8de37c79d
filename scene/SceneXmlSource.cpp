/*
 * Picks the source of a scene document, archive entry or disk file, and parses it into the
 * caller's settings object.
 */
#include "scene/SceneXmlSource.h"

#include "ofDataPath.h"
#include "ofxXmlSettings.h"
#include "scene/ResourceArchive.h"
#include "scene/SceneContentPath.h"

bool loadSceneXml(ofxXmlSettings& xml, const std::string& xmlPath, ResourceArchive* archive) {
  if (!isSceneContentPath(xmlPath)) return false;
  if (archive != nullptr && archive->isCreating()) {
    archive->addFile(ofToDataPath(xmlPath), xmlPath);
  } else if (archive != nullptr) {
    ofBuffer entry = archive->readFile(xmlPath);
    // An empty entry skips the parser and falls through to the disk read.
    if (!entry.empty() && xml.loadFromBuffer(entry.getText())) return true;
  }
  return xml.loadFile(xmlPath);
}
