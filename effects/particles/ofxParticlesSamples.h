#pragma once
// The particle images of one configuration: one entry per particle type, in
// reading order (the k-th particle type of the file owns entry k).
//
// An entry is a collection of images (one file, or every image of a folder,
// sorted by name, drawn as animation frames) and the size they are drawn at.
// A path that loads nothing still makes an entry, with count 0; its particles
// draw nothing.

#include <memory>
#include <string>
#include <vector>

class ofxIaV2_Collection;
class ofTexture;

namespace effects {

struct SampleInfo {
  int count = 0;  // images in the collection
  int width = 0;  // drawn size of every image of the entry
  int height = 0;
};

class ofxParticlesSamples {
 public:
  ofxParticlesSamples();
  virtual ~ofxParticlesSamples();
  ofxParticlesSamples(const ofxParticlesSamples&) = delete;
  ofxParticlesSamples& operator=(const ofxParticlesSamples&) = delete;

  // Appends an entry for the images at `path` (data-relative).
  void load(const std::string& path, int width, int height);
  // Drops every entry.
  void clear();
  int size() const { return static_cast<int>(infos.size()); }
  // The entry's info; an empty one for an index outside the list.
  SampleInfo getInfo(int index) const;
  // Draws image `frame` of entry `index` with its top-left corner at (x, y);
  // nothing for an index or a frame outside the lists.
  void draw(int index, int frame, float x, float y);
  // The picture of image `frame` of entry `index`; null outside the lists
  // or when it has no texture (headless).
  const ofTexture* getTexture(int index, int frame) const;

 private:
  std::vector<SampleInfo> infos;
  std::vector<std::unique_ptr<ofxIaV2_Collection>> collections;
};

}  // namespace effects
