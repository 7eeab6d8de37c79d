/*
 * Keeps the process-wide texture factory and its mutex in function-local statics, built on first
 * use.
 */
#include "ofImageTexture.h"

#include <mutex>

namespace {

std::mutex& factoryMutex() {
  static std::mutex mutex;
  return mutex;
}

ofImageTextureFactory& factoryStorage() {
  static ofImageTextureFactory factory;
  return factory;
}

}  // namespace

void ofSetImageTextureFactory(ofImageTextureFactory factory) {
  std::lock_guard<std::mutex> lock(factoryMutex());
  factoryStorage() = std::move(factory);
}

std::unique_ptr<ofImageTexture> ofCreateImageTexture() {
  ofImageTextureFactory factory;
  {
    // Copied under the lock but called after it, so a factory may itself call
    // ofSetImageTextureFactory without deadlock.
    std::lock_guard<std::mutex> lock(factoryMutex());
    factory = factoryStorage();
  }
  return factory ? factory() : nullptr;
}
