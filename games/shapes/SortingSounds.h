#pragma once
// The sound objects of a sorting game's scene layer ("sounds"), played by
// name. A name the layer lacks is logged once by the scene and counts as a
// sound that has already finished, so whoever waits for it goes on. Every
// play is counted by name, so a test can hear what the game played.

#include <map>
#include <string>

class ofxInteractive;
class ofxInteractiveObject;

namespace shapes {

class SortingSounds {
 public:
  // The scene whose layer holds the sounds; null plays nothing.
  void attach(ofxInteractive* scene, std::string layer = "sounds");

  void play(const std::string& name);
  // Whether the sound has played to its end (or never started); true for a
  // sound the layer lacks.
  bool finished(const std::string& name) const;
  // How often the game played the sound since attach.
  int played(const std::string& name) const;
  ofxInteractiveObject* object(const std::string& name) const;

 private:
  ofxInteractive* scene_ = nullptr;
  std::string layer_;
  std::map<std::string, int> plays_;
};

}  // namespace shapes
