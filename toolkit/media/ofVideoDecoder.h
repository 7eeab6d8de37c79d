#pragma once
// Reads the pictures of a movie file with FFmpeg (libavformat, libavcodec,
// libswscale), opened with the first movie (ofLibav.h). Not thread-safe: one
// thread uses one decoder.

#include "ofVideoFrame.h"

#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct SwrContext;
struct ofLibav;

class ofVideoDecoder {
 public:
  ofVideoDecoder() = default;
  ~ofVideoDecoder();
  ofVideoDecoder(const ofVideoDecoder&) = delete;
  ofVideoDecoder& operator=(const ofVideoDecoder&) = delete;

  // False (with the reason) when the file has no decodable video stream.
  bool open(const std::string& path, std::string& error);
  void close();
  bool isOpen() const { return codec_ != nullptr; }

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  double getDuration() const { return duration_; }    // seconds
  double getFrameRate() const { return frameRate_; }  // frames per second
  int getTotalFrames() const { return totalFrames_; }
  bool hasAudio() const { return audioCodec_ != nullptr; }
  // Sound decoded while reading pictures (nextFrame, seek), in order; after a
  // seek it starts at the seek's time.
  std::vector<ofVideoAudioChunk> takeAudio();

  // The next picture in display order; false at the end of the movie.
  bool nextFrame(ofVideoFrame& frame);
  // Goes to the picture on screen at `seconds` (the last one starting at or
  // before it) and returns it; the next nextFrame() continues after it.
  bool seek(double seconds, ofVideoFrame& frame);

 private:
  std::string avError(int code) const;
  bool decodeOne(ofVideoFrame& frame);  // ignores any frame kept by seek
  void convert(ofVideoFrame& frame);
  bool openAudio();
  void decodeAudio(AVPacket* packet);

  const ofLibav* av_ = nullptr;  // set by the first open
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* decoded_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int stream_ = -1;
  int width_ = 0, height_ = 0;
  double duration_ = 0, frameRate_ = 0;
  double timeBase_ = 0, startTime_ = 0;
  int totalFrames_ = 0;
  AVCodecContext* audioCodec_ = nullptr;
  AVFrame* audioFrame_ = nullptr;
  SwrContext* resampler_ = nullptr;
  int audioStream_ = -1;
  double audioTimeBase_ = 0;
  double audioFloor_ = 0;  // sound before this time (a seek's target) is dropped
  std::vector<ofVideoAudioChunk> audio_;
  bool draining_ = false;
  bool ended_ = false;
  ofVideoFrame held_;  // read past during a seek, returned next
  bool hasHeld_ = false;
};
