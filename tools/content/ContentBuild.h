#pragma once
// What every sample-content writer gets: the data folder to write into and
// the scenes that several writers fill together.
//
// A game's writer (its row of the generator's table names it) writes its own
// files directly into folder() and adds the layers of shared scenes to
// scenes(); the generator calls finish() once every writer has run.

#include "tools/content/ContentFolder.h"
#include "tools/content/SceneBuilder.h"

#include <string>

class ContentBuild {
 public:
  explicit ContentBuild(std::string root) : folder_(std::move(root)) {}

  const ContentFolder& folder() const { return folder_; }
  SceneBuilder& scenes() { return scenes_; }

  // Writes the collected scenes, then checks that no file was written twice
  // with different bytes (ContentFolder::checkRewrites). Called once, after
  // every writer.
  void finish() {
    scenes_.writeAll(folder_);
    folder_.checkRewrites();
  }

 private:
  ContentFolder folder_;
  SceneBuilder scenes_;
};

// A game's content writer.
using ContentWriter = void (*)(ContentBuild&);
