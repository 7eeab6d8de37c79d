#pragma once
// Scenes that several content writers fill together.
//
// "Chess/game.xml" carries the board of the chess screen, the lesson's
// layers, the panels and the menus, each written by another game's writer.
// The builder collects their layers and writes every scene once, at the end
// (ContentBuild::finish), in a fixed order: layers by their `order` key, ties
// by layer name, so the output is the same bytes whichever writer ran first.

#include "tools/content/SceneContent.h"

#include <map>
#include <string>
#include <vector>

class SceneBuilder {
 public:
  // Adds a layer to the scene at `xmlPath` (data-relative). Lower `order`
  // comes first in the scene file, i.e. is drawn first (behind). A second
  // layer of the same name in one scene throws std::logic_error.
  void addLayer(const std::string& xmlPath, int order, LayerDesc layer);
  // The scene's native size (default 1920 x 1080). Two writers asking for
  // different sizes of one scene throw std::logic_error.
  void setSize(const std::string& xmlPath, int width, int height);

  bool hasScene(const std::string& xmlPath) const { return scenes_.count(xmlPath) != 0; }
  // The scene as it would be written now (layers in their final order).
  SceneDesc scene(const std::string& xmlPath) const;
  std::vector<std::string> scenePaths() const;

  // Writes every collected scene (by path) and forgets them.
  void writeAll(const ContentFolder& folder);

 private:
  struct Entry {
    int order;
    LayerDesc layer;
  };
  struct Collected {
    int width = 1920, height = 1080;
    bool sizeSet = false;
    std::vector<Entry> layers;
  };
  std::map<std::string, Collected> scenes_;
};
