/*
 * Keeps two process-wide tables keyed by raw world pointer, one of weak references and one of
 * bodies awaiting destruction, both under one mutex. Unregistering a world drops its entries from
 * both.
 */
#include "ofxBox2dWorldRegistry.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

std::map<b2World*, std::weak_ptr<b2World>>& registry() {
  static std::map<b2World*, std::weak_ptr<b2World>> worlds;
  return worlds;
}

std::map<b2World*, std::vector<b2Body*>>& deferred() {
  static std::map<b2World*, std::vector<b2Body*>> bodies;
  return bodies;
}

}  // namespace

void ofxBox2dRegisterWorld(const std::shared_ptr<b2World>& world) {
  std::lock_guard<std::mutex> lock(registryMutex());
  // Assignment replaces an expired entry if a new world lands on an old address.
  registry()[world.get()] = world;
}

void ofxBox2dUnregisterWorld(b2World* world) {
  std::lock_guard<std::mutex> lock(registryMutex());
  registry().erase(world);
  deferred().erase(world);  // they go with the world
}

void ofxBox2dDeferDestroy(b2World* world, b2Body* body) {
  std::lock_guard<std::mutex> lock(registryMutex());
  deferred()[world].push_back(body);
}

void ofxBox2dDestroyDeferred(b2World* world) {
  std::vector<b2Body*> bodies;
  {
    std::lock_guard<std::mutex> lock(registryMutex());
    auto it = deferred().find(world);
    if (it == deferred().end()) return;
    // The list is taken out under the lock and destroyed after it is released, because DestroyBody
    // can call listeners that come back here, and this mutex is not recursive.
    bodies.swap(it->second);
    deferred().erase(it);
  }
  for (b2Body* body : bodies) world->DestroyBody(body);
}

std::weak_ptr<b2World> ofxBox2dFindWorld(b2World* world) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto it = registry().find(world);
  return it == registry().end() ? std::weak_ptr<b2World>() : it->second;
}
