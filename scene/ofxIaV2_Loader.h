#pragma once
// An image or a video loaded from one path without knowing which it is, drawn,
// played and measured through one interface.
//
// Loading through a loader replaces it: load() puts an ofxIaV2_Image (a
// texture) or an ofxIaV2_Video (a video player) where the caller's pointer
// (the holder) pointed, deleting what was there, which is normally the
// loader itself. The base loader itself draws and plays nothing.

#include <string>

class ofTexture;
class ofVideoPlayer;

class ofxIaV2_Loader {
 public:
  ofxIaV2_Loader() = default;
  virtual ~ofxIaV2_Loader() = default;
  ofxIaV2_Loader(const ofxIaV2_Loader&) = delete;
  ofxIaV2_Loader& operator=(const ofxIaV2_Loader&) = delete;

  // Tries the path as an image when it begins like one (ofIsPictureFile),
  // then (unless imagesOnly) as a video. On
  // success the holder points to the new image or video object and the
  // object it pointed to before is deleted (when that is this loader, the
  // loader must not be used afterwards). `extra` is not read.
  virtual bool load(const std::string& path, ofxIaV2_Loader*& holder, bool imagesOnly, bool extra);
  virtual void setupVideo(ofVideoPlayer* player, bool loop);
  virtual void setupImage(ofTexture* texture);
  virtual void draw(float x, float y, float w, float h);
  virtual void update();
  virtual void play();
  virtual void togglePause();
  virtual void stop();
  virtual float getWidth();
  virtual float getHeight();
  virtual void setPosition(float fraction);
  virtual void firstFrame();
  // Frees the texture or the player (the destructor does not).
  virtual void release();
  virtual void bind();
  virtual void unbind();

  // A texture of the image file (RGBA with alpha, RGB without, luminance for
  // grey pictures), or null when the file is not a loadable image.
  static ofTexture* loadTexture(const std::string& path);
  // A player at its first frame, speed 1, or null when the file does not load.
  static ofVideoPlayer* loadVideo(const std::string& path);

  const std::string& getType() const { return type; }

  // Whether a video created by this loader loops. Loaders start with false.
  bool loop = false;

 protected:
  std::string type = "LOADER";
};
