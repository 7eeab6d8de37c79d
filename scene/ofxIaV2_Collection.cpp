/*
 * Turns a path into a list of loaded items, replacing the previous list, and draws them by their
 * place in it.
 */
#include "scene/ofxIaV2_Collection.h"

#include <algorithm>

#include "ofDirectory.h"

bool ofxIaV2_Collection::load(const std::string& path, bool imagesOnly, bool extra) {
  for (ofxIaV2_Item& item : items) item.release();
  items.clear();
  count = 0;

  std::vector<std::string> paths;
  if (path.rfind('.') != std::string::npos) {
    paths.push_back(path);
  } else {
    ofDirectory folder;
    folder.listDir(path);
    for (std::size_t i = 0; i < folder.size(); ++i) paths.push_back(folder.getPath(i));
    // Plain string order: "10.png" comes before "2.png".
    std::sort(paths.begin(), paths.end());
  }
  for (const std::string& file : paths) {
    ofxIaV2_Item item;
    // Files that fail to load are skipped, so indexes count loaded items, not files.
    if (item.load(file, imagesOnly, extra)) items.push_back(std::move(item));
  }
  count = static_cast<int>(items.size());
  return count > 0;
}

void ofxIaV2_Collection::draw(int index, float x, float y, float w, float h) {
  if (count == 0 || index < 0 || index >= count) return;
  items[index].draw(x, y, w, h);
}
