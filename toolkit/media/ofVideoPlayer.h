#pragma once
// Movie playback on FFmpeg. Pictures are decoded on a worker thread and
// uploaded to the texture on the main thread, in update() or right away
// when a position is set.
//
//   ofVideoPlayer movie;
//   movie.load("intro.mov");
//   movie.setLoopState(OF_LOOP_NORMAL);
//   movie.play();
//   ... each frame: movie.update(); movie.draw(0, 0);
//
// Time: playback follows the loop clock (ofGetElapsedTimeMillis), scaled by
// the speed. Without looping the movie stops on its last picture and
// getPosition() is then exactly 1. setPosition() decodes the picture at that
// place before it returns, so getPixels() shows it at once.
//
// A movie's sound track plays through the sound engine while the movie
// plays (one of the 32 voices), at the player's volume and speed; pictures
// follow the loop clock and the sound the audio device, so over long movies
// they may drift apart slightly. setPosition() without play() is silent.
// Without a GL context everything but drawing works (pixels, sizes, timing).

#include "ofPixels.h"
#include "ofSoundEngine.h"
#include "ofTexture.h"
#include "ofVideoDecodeThread.h"
#include "ofVideoTypes.h"

#include <cstdint>
#include <mutex>
#include <string>

class ofVideoPlayer {
 public:
  ofVideoPlayer() = default;
  ~ofVideoPlayer();
  ofVideoPlayer(const ofVideoPlayer&) = delete;
  ofVideoPlayer& operator=(const ofVideoPlayer&) = delete;

  // Opens the movie (data-relative path) and shows its first picture.
  bool load(const std::string& name);
  bool loadMovie(const std::string& name) { return load(name); }
  void close();
  bool isLoaded() const { return loaded_; }

  // Takes the picture due now; call once per frame.
  void update();
  void idleMovie() { update(); }

  void play();
  void stop();  // halts where it is; play() continues from there
  void setPaused(bool paused);
  bool isPaused() const { return paused_; }
  bool isPlaying() const { return playing_ && !paused_; }
  bool getIsMovieDone() const { return done_; }
  bool isFrameNew() const { return frameNew_; }

  float getPosition() const;  // 0..1 of the duration
  void setPosition(float position);
  float getDuration() const;  // seconds
  int getCurrentFrame() const;
  int getTotalNumFrames() const;
  void setFrame(int frame);
  void firstFrame() { setPosition(0); }
  void nextFrame();
  void previousFrame();

  void setSpeed(float speed);  // 1 = normal
  float getSpeed() const { return speed_; }
  void setLoopState(ofLoopType state);
  ofLoopType getLoopState() const { return loopState_; }
  // With frame-accurate updates, update() waits for the due picture however
  // long decoding takes (tests, offline sampling). Otherwise it waits at most
  // one picture's duration and then shows the newest picture ready.
  void setFrameAccurate(bool accurate) { frameAccurate_ = accurate; }
  bool isFrameAccurate() const { return frameAccurate_; }
  void setVolume(float volume);
  float getVolume() const { return volume_; }

  float getWidth() const { return float(width_); }
  float getHeight() const { return float(height_); }

  // The current picture as RGB pixels.
  ofPixels& getPixels() { return pixels_; }
  const ofPixels& getPixels() const { return pixels_; }
  ofPixels& getPixelsRef() { return pixels_; }

  void setUseTexture(bool use) { useTexture_ = use; }
  bool isUsingTexture() const { return useTexture_; }
  ofTexture& getTexture() { return texture_; }
  ofTexture& getTextureReference() { return texture_; }
  void draw(float x, float y) const;
  void draw(float x, float y, float w, float h) const;
  void bind() const;
  void unbind() const;

 private:
  double clockTime() const;  // unwrapped movie time now
  bool looping() const { return loopState_ == OF_LOOP_NORMAL; }
  void show(ofVideoFrame& frame);
  void uploadIfStale() const;
  void seekTo(double seconds);
  // The sound track's voice: started with play, fed by the decoding worker.
  void startAudio();
  void stopAudio();
  void receiveAudio(std::vector<ofVideoAudioChunk>& chunks);

  ofVideoDecodeThread decoder_;
  ofPixels pixels_;
  mutable ofTexture texture_;
  bool useTexture_ = true;
  bool frameAccurate_ = false;
  mutable bool textureStale_ = false;  // pixels newer than the texture
  bool loaded_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool done_ = false;
  bool frameNew_ = false;
  bool pendingNew_ = false;  // a picture set between updates
  ofLoopType loopState_ = OF_LOOP_NORMAL;
  float speed_ = 1.0f;
  float volume_ = 1.0f;
  int width_ = 0, height_ = 0;
  double currentTime_ = 0;  // time of the picture shown
  double clockBase_ = 0;    // unwrapped movie time at clockAnchorMs_
  uint64_t clockAnchorMs_ = 0;
  std::mutex audioMutex_;  // the worker feeds the voice while the main thread steers it
  ofSoundVoiceHandle audioVoice_;
  bool audioLive_ = false;
};
