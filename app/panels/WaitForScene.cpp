/*
 * Blocks the caller, polling one scene until loaded.
 */
#include "app/panels/WaitForScene.h"

#include "scene/ofxInteractive.h"

#include <chrono>
#include <thread>

void waitForScene(ofxInteractive& scene) {
  // A scene loaded after this update costs no sleep.
  scene.update();
  while (!scene.isLoaded()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    scene.update();
  }
}
