#pragma once
// The sound objects of the goodies game's layer "sounds", played by name.
// A sound the content lacks is logged once by the scene and skipped. Every
// start is counted by name (whether or not the content has the sound), so a
// test can tell which sounds a step played without an audio device.

#include <map>
#include <string>

class ofxInteractive;

namespace action::goodies {

class GoodiesSounds {
 public:
  GoodiesSounds() = default;
  explicit GoodiesSounds(ofxInteractive* scene) : scene_(scene) {}
  void attach(ofxInteractive* scene) { scene_ = scene; }

  void play(const std::string& name);
  // Plays it unless it is playing already.
  void playIfIdle(const std::string& name);
  bool isPlaying(const std::string& name) const;
  void setVolumeFactor(const std::string& name, float factor);

  // How often the sound was started since the game began (without a
  // scene, how often it was asked to start).
  int playCount(const std::string& name) const;

 private:
  ofxInteractive* scene_ = nullptr;
  std::map<std::string, int> plays_;
};

}  // namespace action::goodies
