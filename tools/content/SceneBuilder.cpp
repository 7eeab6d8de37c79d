/*
 * Collects layers and sizes per scene path, in whatever order callers supply them, and assembles
 * each scene on demand. writeAll writes every collected scene, then empties the collection.
 */
#include "tools/content/SceneBuilder.h"

#include <algorithm>
#include <stdexcept>

void SceneBuilder::addLayer(const std::string& xmlPath, int order, LayerDesc layer) {
  Collected& scene = scenes_[xmlPath];
  for (const Entry& e : scene.layers) {
    // Names must be unique within a scene; the sort in scene() also relies on this.
    if (e.layer.name == layer.name) {
      throw std::logic_error("layer \"" + layer.name + "\" of " + xmlPath + " is written twice");
    }
  }
  scene.layers.push_back({order, std::move(layer)});
}

void SceneBuilder::setSize(const std::string& xmlPath, int width, int height) {
  Collected& scene = scenes_[xmlPath];
  // Repeating the same size is accepted; only a differing one throws.
  if (scene.sizeSet && (scene.width != width || scene.height != height)) {
    throw std::logic_error(xmlPath + " is given two sizes: " + std::to_string(scene.width) + "x" +
                           std::to_string(scene.height) + " and " + std::to_string(width) + "x" +
                           std::to_string(height));
  }
  scene.width = width;
  scene.height = height;
  scene.sizeSet = true;
}

SceneDesc SceneBuilder::scene(const std::string& xmlPath) const {
  SceneDesc desc;
  desc.xmlPath = xmlPath;
  auto found = scenes_.find(xmlPath);
  // An unknown path yields a description with no collected layers or size.
  if (found == scenes_.end()) return desc;
  desc.width = found->second.width;
  desc.height = found->second.height;
  std::vector<const Entry*> entries;
  for (const Entry& e : found->second.layers) entries.push_back(&e);
  std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
    // Equal orders fall back to the name, so the result does not depend on the order of the
    // addLayer calls.
    return a->order != b->order ? a->order < b->order : a->layer.name < b->layer.name;
  });
  for (const Entry* e : entries) desc.layers.push_back(e->layer);
  return desc;
}

std::vector<std::string> SceneBuilder::scenePaths() const {
  std::vector<std::string> paths;
  for (const auto& s : scenes_) paths.push_back(s.first);
  return paths;
}

void SceneBuilder::writeAll(const ContentFolder& folder) {
  for (const std::string& path : scenePaths()) writeScene(folder, scene(path));
  // Not reached if a write throws, so the collected scenes then remain.
  scenes_.clear();
}
