#pragma once
// A video resource of the image-or-video family: one video player.

#include "scene/ofxIaV2_Loader.h"

class ofxIaV2_Video : public ofxIaV2_Loader {
 public:
  ofxIaV2_Video() = default;
  ~ofxIaV2_Video() override;

  // Takes the player and the loop flag; a looping video starts playing.
  void setupVideo(ofVideoPlayer* player, bool loop) override;
  void draw(float x, float y, float w, float h) override;
  // Lets the player advance; a looping video that is done goes back to its
  // first frame.
  void update() override;
  void play() override;
  void togglePause() override;
  void stop() override;
  float getWidth() override;
  float getHeight() override;
  void setPosition(float fraction) override;
  void firstFrame() override;
  void release() override;
  void bind() override;
  void unbind() override;
  // Loads the path as a video into this object (neither plays nor sets loop).
  bool loadFile(const std::string& path);

  ofVideoPlayer* getPlayer() const { return player; }

 private:
  ofVideoPlayer* player = nullptr;  // owned; freed by release()
};
