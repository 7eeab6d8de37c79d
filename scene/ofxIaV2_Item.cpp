/*
 * Owns one loader and passes drawing on to it, keeping a copy of its type and size taken at load
 * time. Items move but do not copy, so a loader has one owner even when a vector relocates its
 * items.
 */
#include "scene/ofxIaV2_Item.h"

#include <utility>

ofxIaV2_Item::~ofxIaV2_Item() { release(); }

ofxIaV2_Item::ofxIaV2_Item(ofxIaV2_Item&& other) noexcept
    : loader(other.loader), type(std::move(other.type)), width(other.width), height(other.height) {
  // Otherwise both destructors would delete the same loader.
  other.loader = nullptr;
}

ofxIaV2_Item& ofxIaV2_Item::operator=(ofxIaV2_Item&& other) noexcept {
  if (this != &other) {
    release();
    loader = other.loader;
    other.loader = nullptr;
    type = std::move(other.type);
    width = other.width;
    height = other.height;
  }
  return *this;
}

void ofxIaV2_Item::release() {
  if (loader == nullptr) return;
  loader->release();
  delete loader;
  loader = nullptr;
}

bool ofxIaV2_Item::load(const std::string& path, bool imagesOnly, bool extra) {
  release();
  loader = new ofxIaV2_Loader();
  // The loader replaces itself through the holder (this item's pointer).
  bool ok = loader->load(path, loader, imagesOnly, extra);
  // A failed load leaves the holder untouched, so this is still the plain loader created above.
  if (!ok) {
    delete loader;
    loader = nullptr;
    return false;
  }
  type = loader->getType();
  width = loader->getWidth();
  height = loader->getHeight();
  return true;
}

void ofxIaV2_Item::draw(float x, float y, float w, float h) {
  if (loader != nullptr) loader->draw(x, y, w, h);
}
