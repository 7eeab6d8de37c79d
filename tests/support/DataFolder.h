#pragma once
// A data folder of the test's own: the toolkit's data root points into a
// fresh temporary folder for the object's life and comes back afterwards.
// Files and small one-colour pictures are written into it by name.

#include <string>

#include "ofColor.h"
#include "ofDataPath.h"
#include "ofImage.h"
#include "ofPixels.h"
#include "tests/support/TempFolder.h"

namespace test_support {

class DataFolder {
 public:
  DataFolder() : previous_(ofGetDataPathRoot()) { ofSetDataPathRoot(folder_.path() + "/"); }
  ~DataFolder() { ofSetDataPathRoot(previous_); }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  std::string write(const std::string& name, const std::string& text) const { return folder_.write(name, text); }
  // A w x h PNG of one colour (RGBA unless channels says otherwise).
  void image(const std::string& name, int w, int h, ofColor colour, int channels = 4) const {
    folder_.write(name, "");
    ofPixels pixels;
    pixels.allocate(w, h, channels);
    pixels.setColor(colour);
    ofSaveImage(pixels, folder_.file(name));
  }
  std::string path(const std::string& name) const { return folder_.file(name); }
  const std::string& root() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::string previous_;
};

}  // namespace test_support
