/*
 * Forwards the loader interface to one owned video player; without a player, calls do nothing and
 * sizes are 0. Looping is done here, not in the player: update() has to keep being called for a
 * finished video to start over.
 */
#include "scene/ofxIaV2_Video.h"

#include "ofVideoPlayer.h"

ofxIaV2_Video::~ofxIaV2_Video() { release(); }

void ofxIaV2_Video::setupVideo(ofVideoPlayer* newPlayer, bool looping) {
  player = newPlayer;
  loop = looping;
  type = "VIDEO";
  if (loop && player != nullptr) player->play();
}

void ofxIaV2_Video::draw(float x, float y, float w, float h) {
  if (player != nullptr) player->draw(x, y, w, h);
}

void ofxIaV2_Video::update() {
  if (player == nullptr) return;
  player->update();
  if (loop && player->getIsMovieDone()) player->firstFrame();
}

void ofxIaV2_Video::play() {
  if (player == nullptr) return;
  // A finished video would otherwise be started from its end.
  if (player->getIsMovieDone()) player->firstFrame();
  player->play();
}

void ofxIaV2_Video::togglePause() {
  if (player == nullptr) return;
  // Pauses a playing video and unpauses one that is not playing.
  player->setPaused(player->isPlaying());
}

void ofxIaV2_Video::stop() {
  if (player == nullptr) return;
  player->firstFrame();
  player->stop();
}

float ofxIaV2_Video::getWidth() { return player != nullptr ? player->getWidth() : 0.0f; }
float ofxIaV2_Video::getHeight() { return player != nullptr ? player->getHeight() : 0.0f; }

void ofxIaV2_Video::setPosition(float fraction) {
  if (player != nullptr) player->setPosition(fraction);
}

void ofxIaV2_Video::firstFrame() {
  if (player != nullptr) player->firstFrame();
}

void ofxIaV2_Video::release() {
  delete player;
  // Lets release() run twice, as when an item releases its loader and then deletes it.
  player = nullptr;
}

void ofxIaV2_Video::bind() {
  if (player != nullptr) player->bind();
}

void ofxIaV2_Video::unbind() {
  if (player != nullptr) player->unbind();
}

bool ofxIaV2_Video::loadFile(const std::string& path) {
  ofVideoPlayer* loadedPlayer = new ofVideoPlayer();
  if (!loadedPlayer->load(path)) {
    delete loadedPlayer;
    return false;
  }
  // The old player goes only after the new one has loaded, so a failed load keeps the current
  // video.
  release();
  player = loadedPlayer;
  type = "VIDEO";
  return true;
}
