#pragma once
// The worker that decodes a movie's pictures off the main thread.
//
// While playback runs it keeps a few pictures decoded ahead; the main thread
// takes the ones whose time has come (takeUpTo). A seek is answered
// synchronously: the caller waits until the worker has decoded the picture
// on screen at that time. A looping movie wraps by itself; each picture
// carries its lap so the main thread's clock can run on without wrapping.

#include "ofVideoDecoder.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class ofVideoDecodeThread {
 public:
  ofVideoDecodeThread() = default;
  ~ofVideoDecodeThread();
  ofVideoDecodeThread(const ofVideoDecodeThread&) = delete;
  ofVideoDecodeThread& operator=(const ofVideoDecodeThread&) = delete;

  // Receives the movie's sound as the worker decodes it, on the worker
  // thread. Set it before open(). Sound decoded for a place that a later seek
  // has left is not passed on.
  using AudioSink = std::function<void(std::vector<ofVideoAudioChunk>&)>;
  void setAudioSink(AudioSink sink) { audioSink_ = std::move(sink); }
  bool hasAudio() const { return hasAudio_; }

  // Opens the movie (on the calling thread) and starts the worker.
  bool open(const std::string& path, std::string& error);
  // Stops the worker and closes the movie.
  void close();
  bool isOpen() const { return running_; }

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  double getDuration() const { return duration_; }
  double getFrameRate() const { return frameRate_; }
  int getTotalFrames() const { return totalFrames_; }

  // Waits for the picture shown at `seconds`; later pictures follow from there
  // with the given lap.
  bool seek(double seconds, int lap, ofVideoFrame& frame);
  void setLooping(bool looping);
  // Decode ahead (while playing) or rest.
  void setPrefetch(bool prefetch);

  // Moves out the newest decoded picture due at `lapTime` (and drops older
  // ones). When the worker has not yet reached `lapTime`, waits up to
  // maxWaitSeconds for it (forever when negative). False when none is due.
  bool takeUpTo(double lapTime, ofVideoFrame& frame, double maxWaitSeconds = 0);
  // A non-looping movie has been decoded to its end and every picture taken.
  bool reachedEnd();

 private:
  void run();
  void deliverAudio(uint64_t generation);

  static constexpr size_t kAhead = 4;

  ofVideoDecoder decoder_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool running_ = false;
  bool quit_ = false;
  bool looping_ = false;
  bool prefetch_ = false;
  bool ended_ = false;  // the decoder ran out of pictures
  int lap_ = 0;
  std::deque<ofVideoFrame> queue_;

  bool seekPending_ = false;
  bool seekDone_ = false;
  bool seekOk_ = false;
  double seekTarget_ = 0;
  int seekLap_ = 0;
  ofVideoFrame seekResult_;

  AudioSink audioSink_;
  bool hasAudio_ = false;
  uint64_t seekGeneration_ = 0;  // bumped by every seek request

  int width_ = 0, height_ = 0, totalFrames_ = 0;
  double duration_ = 0, frameRate_ = 0;
};
