/*
 * Passes each call on a sound on to whatever implementation player_ holds, and the process-wide
 * calls straight to the one ofSoundEngine. Nothing is kept here besides that pointer, so volume,
 * position and playing state live in the implementation. The pointer may be null, and each
 * forwarding call checks it first.
 */
#include "ofSoundPlayer.h"

#include "ofOpenALSoundPlayer.h"
#include "ofSoundEngine.h"

// Each newly made player gets an OpenAL implementation of its own; a copy goes on using the one it
// was copied from.
ofSoundPlayer::ofSoundPlayer() : player_(std::make_shared<ofOpenALSoundPlayer>()) {}

// Replaces the implementation in this object alone: copies keep the old one, and settings such as
// volume are not carried over. Null is allowed.
void ofSoundPlayer::setPlayer(std::shared_ptr<ofBaseSoundPlayer> player) { player_ = std::move(player); }

bool ofSoundPlayer::load(const std::string& fileName, bool stream) {
  return player_ ? player_->load(fileName, stream) : false;
}

bool ofSoundPlayer::loadSoundFromBuffer(const ofBuffer& buffer) {
  return player_ ? player_->loadSoundFromBuffer(buffer) : false;
}

void ofSoundPlayer::unload() {
  if (player_) player_->unload();
}

void ofSoundPlayer::play() {
  if (player_) player_->play();
}

void ofSoundPlayer::stop() {
  if (player_) player_->stop();
}

void ofSoundPlayer::setVolume(float volume) {
  if (player_) player_->setVolume(volume);
}

void ofSoundPlayer::setPan(float pan) {
  if (player_) player_->setPan(pan);
}

void ofSoundPlayer::setSpeed(float speed) {
  if (player_) player_->setSpeed(speed);
}

void ofSoundPlayer::setPaused(bool paused) {
  if (player_) player_->setPaused(paused);
}

void ofSoundPlayer::setLoop(bool loop) {
  if (player_) player_->setLoop(loop);
}

void ofSoundPlayer::setMultiPlay(bool multiPlay) {
  if (player_) player_->setMultiPlay(multiPlay);
}

void ofSoundPlayer::setPosition(float position) {
  if (player_) player_->setPosition(position);
}

void ofSoundPlayer::setPositionMS(int ms) {
  if (player_) player_->setPositionMS(ms);
}

// Without an implementation the getters answer as an empty, stopped sound would: position and
// duration 0, speed and volume 1.
float ofSoundPlayer::getPosition() const { return player_ ? player_->getPosition() : 0.0f; }
int ofSoundPlayer::getPositionMS() const { return player_ ? player_->getPositionMS() : 0; }
bool ofSoundPlayer::isPlaying() const { return player_ ? player_->isPlaying() : false; }
bool ofSoundPlayer::isPaused() const { return player_ ? player_->isPaused() : false; }
float ofSoundPlayer::getSpeed() const { return player_ ? player_->getSpeed() : 1.0f; }
float ofSoundPlayer::getPan() const { return player_ ? player_->getPan() : 0.0f; }
float ofSoundPlayer::getVolume() const { return player_ ? player_->getVolume() : 1.0f; }
bool ofSoundPlayer::isLoaded() const { return player_ ? player_->isLoaded() : false; }
bool ofSoundPlayer::isLooping() const { return player_ ? player_->isLooping() : false; }
bool ofSoundPlayer::isMultiPlay() const { return player_ ? player_->isMultiPlay() : false; }
int ofSoundPlayer::getDurationMS() const { return player_ ? player_->getDurationMS() : 0; }

// These go round player_ to the engine, so they reach the voices of other players too.
void ofSoundStopAll() { ofSoundEngine::instance().stopAll(); }
void ofSoundSetVolume(float volume) { ofSoundEngine::instance().setMasterVolume(volume); }
float ofSoundGetVolume() { return ofSoundEngine::instance().getMasterVolume(); }
void ofSoundShutdown() { ofSoundEngine::instance().shutdown(); }
