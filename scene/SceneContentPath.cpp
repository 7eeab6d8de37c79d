/*
 * Checks a content path one component at a time after normalizing its separators.
 */
#include "scene/SceneContentPath.h"

#include "ofLog.h"
#include "ofPathResolve.h"

bool isSceneContentPath(const std::string& path) {
  std::string normalized = ofNormalizePath(path);
  bool inside = !ofPathIsAbsolute(normalized);
  size_t start = 0;
  while (inside && start <= normalized.size()) {
    size_t end = normalized.find('/', start);
    if (end == std::string::npos) end = normalized.size();
    // The length test demands exactly two dots as the whole component, so a name like "..b"
    // passes.
    if (normalized.compare(start, end - start, "..") == 0 && end - start == 2) inside = false;
    start = end + 1;
  }
  if (!inside) ofLogError("ofxInteractive") << "content path outside the data folder ignored: " << path;
  return inside;
}
