/*
 * Runs the decoder on a worker thread and hands its pictures to the caller through a short queue.
 * Once open() has started the worker, decoder_ is used there without the lock, while mutex_ guards
 * the flags, the queue and the seek slots both sides touch. Requests and results share the
 * condition variable wake_, so waits test their conditions again and signals go to all.
 */
#include "ofVideoDecodeThread.h"

#include <algorithm>
#include <chrono>

ofVideoDecodeThread::~ofVideoDecodeThread() { close(); }

bool ofVideoDecodeThread::open(const std::string& path, std::string& error) {
  close();
  if (!decoder_.open(path, error)) return false;
  // Copied before the worker starts, so the getters need not touch the decoder while it is in use.
  width_ = decoder_.getWidth();
  height_ = decoder_.getHeight();
  duration_ = decoder_.getDuration();
  frameRate_ = decoder_.getFrameRate();
  totalFrames_ = decoder_.getTotalFrames();
  hasAudio_ = decoder_.hasAudio();
  quit_ = false;
  looping_ = prefetch_ = ended_ = false;
  seekPending_ = seekDone_ = false;
  lap_ = 0;
  queue_.clear();
  running_ = true;
  thread_ = std::thread(&ofVideoDecodeThread::run, this);
  return true;
}

void ofVideoDecodeThread::close() {
  if (running_) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the lock so the worker cannot miss it between testing its condition and going to
      // sleep.
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
    running_ = false;
  }
  // Comes after the join, because the worker uses the decoder without holding the lock.
  decoder_.close();
  queue_.clear();
  width_ = height_ = totalFrames_ = 0;
  duration_ = frameRate_ = 0;
  hasAudio_ = false;
}

void ofVideoDecodeThread::deliverAudio(uint64_t generation) {
  // Taken even if then dropped, so the decoder's list does not grow when there is no sink.
  std::vector<ofVideoAudioChunk> audio = decoder_.takeAudio();
  if (audio.empty() || !audioSink_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (generation != seekGeneration_) return;  // overtaken by a seek
  }
  audioSink_(audio);
}

bool ofVideoDecodeThread::seek(double seconds, int lap, ofVideoFrame& frame) {
  if (!running_) return false;
  std::unique_lock<std::mutex> lock(mutex_);
  seekPending_ = true;
  // Lets deliverAudio() recognise and drop sound from decoding that was under way when the seek
  // came.
  ++seekGeneration_;
  seekDone_ = false;
  seekTarget_ = seconds;
  seekLap_ = lap;
  queue_.clear();
  wake_.notify_all();
  wake_.wait(lock, [&] { return seekDone_ || quit_; });
  if (!seekDone_) return false;
  seekDone_ = false;
  if (!seekOk_) return false;
  frame = std::move(seekResult_);
  return true;
}

void ofVideoDecodeThread::setLooping(bool looping) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    looping_ = looping;
  }
  wake_.notify_all();
}

void ofVideoDecodeThread::setPrefetch(bool prefetch) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    prefetch_ = prefetch;
  }
  wake_.notify_all();
}

bool ofVideoDecodeThread::takeUpTo(double lapTime, ofVideoFrame& frame, double maxWaitSeconds) {
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::microseconds(int64_t(std::max(0.0, maxWaitSeconds) * 1e6));
  // Same rounding slack as the decoder's seek: a picture due exactly now counts.
  const double slack = frameRate_ > 0 ? 0.25 / frameRate_ : 0.0;
  bool taken = false;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    bool popped = false;
    // At 25 frames per second the slack is 0.01 s: for lapTime 2.00 a picture due at 2.005 is
    // taken, and one due at 2.04 stays queued and ends the wait.
    while (!queue_.empty() && queue_.front().lapTime(duration_) <= lapTime + slack) {
      frame = std::move(queue_.front());
      queue_.pop_front();
      taken = popped = true;
    }
    if (popped) wake_.notify_all();  // room to decode further ahead
    // A queued picture still to come means the newest due one is in hand.
    if (!queue_.empty() || (ended_ && !looping_) || quit_ || !prefetch_) break;
    // With prefetch off nothing would refill the queue, so the loop has left before this point
    // rather than wait forever.
    if (maxWaitSeconds < 0) {
      wake_.wait(lock);
    } else if (wake_.wait_until(lock, deadline) == std::cv_status::timeout) {
      break;
    }
  }
  return taken;
}

bool ofVideoDecodeThread::reachedEnd() {
  std::lock_guard<std::mutex> lock(mutex_);
  // A pending seek counts as not ended, since ended_ stays set until the worker picks the request
  // up.
  return ended_ && !looping_ && queue_.empty() && !seekPending_;
}

void ofVideoDecodeThread::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A seek is served even with prefetch off; decoding ahead pauses at 4 queued pictures, or at
    // the end of a movie that does not loop.
    wake_.wait(
        lock, [&] { return quit_ || seekPending_ || (prefetch_ && !(ended_ && !looping_) && queue_.size() < kAhead); });
    if (quit_) break;

    if (seekPending_) {
      seekPending_ = false;
      const double target = seekTarget_;
      lap_ = seekLap_;
      queue_.clear();
      ended_ = false;
      const uint64_t generation = seekGeneration_;
      lock.unlock();
      ofVideoFrame frame;
      bool ok = decoder_.seek(target, frame);
      deliverAudio(generation);
      lock.lock();
      frame.lap = lap_;
      seekResult_ = std::move(frame);
      seekOk_ = ok;
      seekDone_ = true;
      wake_.notify_all();
      continue;
    }

    const bool looping = looping_;
    const uint64_t generation = seekGeneration_;
    lock.unlock();
    ofVideoFrame frame;
    bool ok = decoder_.nextFrame(frame);
    bool wrapped = false;
    if (!ok && looping) {
      ok = decoder_.seek(0, frame);
      wrapped = ok;
    }
    deliverAudio(generation);
    lock.lock();
    if (seekPending_) continue;  // a seek overtook this picture
    if (!ok) {
      // Puts the worker of a non-looping movie to rest until a seek or setLooping(true) wakes it.
      ended_ = true;
      wake_.notify_all();
      continue;
    }
    if (wrapped) ++lap_;
    ended_ = false;
    frame.lap = lap_;
    queue_.push_back(std::move(frame));
    wake_.notify_all();
  }
}
