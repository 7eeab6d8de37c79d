#include "ofxBox2dWorldRegistry.h"

#include <map>
#include <mutex>

namespace {

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

std::map<b2World*, std::weak_ptr<b2World>>& registry() {
  static std::map<b2World*, std::weak_ptr<b2World>> worlds;
  return worlds;
}

}  // namespace

void ofxBox2dRegisterWorld(const std::shared_ptr<b2World>& world) {
  std::lock_guard<std::mutex> lock(registryMutex());
  registry()[world.get()] = world;
}

void ofxBox2dUnregisterWorld(b2World* world) {
  std::lock_guard<std::mutex> lock(registryMutex());
  registry().erase(world);
}

std::weak_ptr<b2World> ofxBox2dFindWorld(b2World* world) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto it = registry().find(world);
  return it == registry().end() ? std::weak_ptr<b2World>() : it->second;
}
