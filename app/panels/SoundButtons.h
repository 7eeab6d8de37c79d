#pragma once
// The button sounds every panel shares: the scene "GUI/sounds/sound_layers.xml"
// with its layer "layer_sound_buttons", loaded once per process on first use.

#include "scene/ofxInteractive.h"

#include <string>

class ofxInteractiveLayer;

class SoundButtons {
 public:
  // The one instance; the first call loads the scene and waits until it has
  // loaded (a scene whose file is bad counts as loaded at once). It is
  // destroyed at process exit.
  static SoundButtons* instance();

  // Plays the sound object of that name; nothing when there is none.
  void play(const std::string& name);
  // Plays one of the sounds whose names contain the text, chosen uniformly
  // at random; nothing when none does.
  void playRandom(const std::string& text);

  ofxInteractive scene;
  ofxInteractiveLayer* layer = nullptr;

 private:
  SoundButtons() = default;
  void load();
};
