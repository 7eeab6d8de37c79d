/*
 * Keeps two parallel lists, the infos and the collections they describe, which grow and empty
 * together so that one index fits both. Lookups check the index against infos alone, so a change
 * to one list without the other would break them.
 */
#include "effects/particles/ofxParticlesSamples.h"

#include "scene/ofxIaV2_Collection.h"
#include "scene/ofxIaV2_Image.h"

namespace effects {

ofxParticlesSamples::ofxParticlesSamples() = default;
ofxParticlesSamples::~ofxParticlesSamples() = default;

void ofxParticlesSamples::load(const std::string& path, int width, int height) {
  auto collection = std::make_unique<ofxIaV2_Collection>();
  // Images only: a particle never plays a movie.
  collection->load(path, true, false);
  // The count has to be read before the move below empties the pointer.
  infos.push_back({collection->getCount(), width, height});
  collections.push_back(std::move(collection));
}

void ofxParticlesSamples::clear() {
  infos.clear();
  collections.clear();
}

SampleInfo ofxParticlesSamples::getInfo(int index) const {
  if (index < 0 || index >= size()) return {};
  return infos[index];
}

void ofxParticlesSamples::draw(int index, int frame, float x, float y) {
  if (index < 0 || index >= size()) return;
  const SampleInfo& info = infos[index];
  collections[index]->draw(frame, x, y, static_cast<float>(info.width), static_cast<float>(info.height));
}

const ofTexture* ofxParticlesSamples::getTexture(int index, int frame) const {
  if (index < 0 || index >= size() || frame < 0 || frame >= infos[index].count) return nullptr;
  const ofxIaV2_Item& item = collections[index]->getItems()[static_cast<std::size_t>(frame)];
  // An item whose loader is not an image fails the cast and gives null, as an item without a
  // loader does.
  const auto* image = dynamic_cast<const ofxIaV2_Image*>(item.loader);
  return image != nullptr ? image->getTexture() : nullptr;
}

}  // namespace effects
