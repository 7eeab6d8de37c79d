/*
 * Turns a movie file into RGB pictures and sound chunks through FFmpeg, both timed in seconds from
 * the video stream's start. open() sets up the video and then, if it can, the sound. decodeOne()
 * feeds packets to the codec until a picture comes out; sound packets met on the way are decoded
 * into audio_, which takeAudio() empties. seek() goes to a place before the target, decodes
 * forward to the wanted picture and keeps the one after it for nextFrame(). Nothing here locks, so
 * calls must not overlap.
 */
#include "ofVideoDecoder.h"

#include "ofLibav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

ofVideoDecoder::~ofVideoDecoder() { close(); }

void ofVideoDecoder::close() {
  // Each release depends on its own pointer, so close() also works before av_ is loaded and when
  // called twice.
  if (resampler_) av_->swr_free(&resampler_);
  if (audioFrame_) av_->av_frame_free(&audioFrame_);
  if (audioCodec_) av_->avcodec_free_context(&audioCodec_);
  audioStream_ = -1;
  audioTimeBase_ = audioFloor_ = 0;
  audio_.clear();
  // This call takes the pointer by value, unlike its neighbours, so scaler_ has to be cleared by
  // hand.
  if (scaler_) av_->sws_freeContext(scaler_);
  scaler_ = nullptr;
  if (packet_) av_->av_packet_free(&packet_);
  if (decoded_) av_->av_frame_free(&decoded_);
  if (codec_) av_->avcodec_free_context(&codec_);
  if (format_) av_->avformat_close_input(&format_);
  stream_ = -1;
  width_ = height_ = 0;
  duration_ = frameRate_ = timeBase_ = startTime_ = 0;
  totalFrames_ = 0;
  draining_ = ended_ = hasHeld_ = false;
  held_ = ofVideoFrame();
}

std::string ofVideoDecoder::avError(int code) const {
  char text[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_->av_strerror(code, text, sizeof(text));
  return text;
}

bool ofVideoDecoder::open(const std::string& path, std::string& error) {
  close();
  if (av_ == nullptr) av_ = ofLibavFunctions(error);
  if (av_ == nullptr) return false;
  int ret = av_->avformat_open_input(&format_, path.c_str(), nullptr, nullptr);
  if (ret < 0) {
    error = avError(ret);
    format_ = nullptr;
    return false;
  }
  // FFmpeg renders text files as terminal pictures; a text file is not a movie.
  if (format_->iformat && std::strcmp(format_->iformat->name, "tty") == 0) {
    error = "not a movie";
    close();
    return false;
  }
  ret = av_->avformat_find_stream_info(format_, nullptr);
  if (ret < 0) {
    error = avError(ret);
    close();
    return false;
  }
  const AVCodec* decoder = nullptr;
  stream_ = av_->av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (stream_ < 0 || !decoder) {
    error = "no video stream";
    close();
    return false;
  }
  AVStream* st = format_->streams[stream_];
  if (st->disposition & AV_DISPOSITION_ATTACHED_PIC) {  // cover art of a sound file
    error = "no video stream";
    close();
    return false;
  }
  codec_ = av_->avcodec_alloc_context3(decoder);
  if (!codec_ || av_->avcodec_parameters_to_context(codec_, st->codecpar) < 0) {
    error = "cannot set up the decoder";
    close();
    return false;
  }
  codec_->thread_count = 2;
  ret = av_->avcodec_open2(codec_, decoder, nullptr);
  if (ret < 0) {
    error = avError(ret);
    close();
    return false;
  }
  decoded_ = av_->av_frame_alloc();
  packet_ = av_->av_packet_alloc();
  width_ = codec_->width;
  height_ = codec_->height;
  if (width_ <= 0 || height_ <= 0) {
    error = "the video has no size";
    close();
    return false;
  }
  timeBase_ = av_q2d(st->time_base);
  // Subtracted from timestamps so that times begin at 0: with a time base of 1/90000 a start of
  // 9000 is 0.1 s, and a picture stamped 12600 is shown at 0.04 s.
  startTime_ = st->start_time != AV_NOPTS_VALUE ? st->start_time * timeBase_ : 0.0;
  AVRational rate = av_->av_guess_frame_rate(format_, st, nullptr);
  // The fallback of 25 keeps the rate above zero, since frame durations and the seek slack divide
  // by it.
  frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
  if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
    duration_ = st->duration * timeBase_;
  } else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
    duration_ = double(format_->duration) / AV_TIME_BASE;
  }
  // When the file gives no count, 10 s at 25 frames per second makes 250; the next line goes the
  // other way, from count to duration.
  totalFrames_ = st->nb_frames > 0 ? int(st->nb_frames) : int(std::lround(duration_ * frameRate_));
  if (duration_ <= 0 && totalFrames_ > 0) duration_ = totalFrames_ / frameRate_;
  openAudio();  // a movie whose sound cannot be decoded still shows its pictures
  return true;
}

bool ofVideoDecoder::openAudio() {
  const AVCodec* decoder = nullptr;
  int index = av_->av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, stream_, &decoder, 0);
  if (index < 0 || !decoder) return false;
  AVStream* st = format_->streams[index];
  AVCodecContext* ctx = av_->avcodec_alloc_context3(decoder);
  if (!ctx || av_->avcodec_parameters_to_context(ctx, st->codecpar) < 0 || av_->avcodec_open2(ctx, decoder, nullptr) < 0) {
    av_->avcodec_free_context(&ctx);
    return false;
  }
  AVChannelLayout stereo;
  av_->av_channel_layout_default(&stereo, ofVideoAudioChunk::kChannels);
  SwrContext* swr = nullptr;
  if (av_->swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, ofVideoAudioChunk::kSampleRate, &ctx->ch_layout,
                          ctx->sample_fmt, ctx->sample_rate, 0, nullptr) < 0 ||
      av_->swr_init(swr) < 0) {
    av_->swr_free(&swr);
    av_->avcodec_free_context(&ctx);
    return false;
  }
  // The members are set only once the steps above have worked. After a failure audioStream_ stays
  // -1 and decodeOne() passes over sound packets.
  audioCodec_ = ctx;
  resampler_ = swr;
  audioFrame_ = av_->av_frame_alloc();
  audioStream_ = index;
  audioTimeBase_ = av_q2d(st->time_base);
  return true;
}

void ofVideoDecoder::decodeAudio(AVPacket* packet) {
  if (av_->avcodec_send_packet(audioCodec_, packet) < 0) return;
  while (av_->avcodec_receive_frame(audioCodec_, audioFrame_) == 0) {
    ofVideoAudioChunk chunk;
    int64_t pts = audioFrame_->best_effort_timestamp;
    chunk.time =
        pts != AV_NOPTS_VALUE ? pts * audioTimeBase_ - startTime_ : (audio_.empty() ? audioFloor_ : audio_.back().time);
    // An upper bound, counting samples the resampler still holds; the chunk is cut to the real
    // count after converting.
    int capacity = av_->swr_get_out_samples(resampler_, audioFrame_->nb_samples);
    chunk.samples.resize(size_t(std::max(capacity, 0)) * ofVideoAudioChunk::kChannels);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
    int frames = av_->swr_convert(resampler_, out, capacity, const_cast<const uint8_t**>(audioFrame_->extended_data),
                             audioFrame_->nb_samples);
    av_->av_frame_unref(audioFrame_);
    if (frames <= 0) continue;
    chunk.samples.resize(size_t(frames) * ofVideoAudioChunk::kChannels);
    // Drop what lies before a seek's target, to the sample.
    double end = chunk.time + double(frames) / ofVideoAudioChunk::kSampleRate;
    // With a floor of 2.0 s, a chunk ending at 1.98 is dropped whole, while one running from 1.99
    // to 2.03 loses its first 0.01 s and is stamped 2.0.
    if (end <= audioFloor_) continue;
    if (chunk.time < audioFloor_) {
      size_t skip = size_t((audioFloor_ - chunk.time) * ofVideoAudioChunk::kSampleRate);
      chunk.samples.erase(chunk.samples.begin(),
                          chunk.samples.begin() + std::min(chunk.samples.size(), skip * ofVideoAudioChunk::kChannels));
      chunk.time = audioFloor_;
    }
    if (!chunk.samples.empty()) audio_.push_back(std::move(chunk));
  }
}

std::vector<ofVideoAudioChunk> ofVideoDecoder::takeAudio() {
  std::vector<ofVideoAudioChunk> out;
  out.swap(audio_);
  return out;
}

void ofVideoDecoder::convert(ofVideoFrame& frame) {
  frame.width = width_;
  frame.height = height_;
  frame.rgb.resize(size_t(width_) * height_ * 3);
  // Reuses the scaler while the decoded size and format stay the same and replaces it when they
  // change, so pictures keep coming out as width_ by height_.
  scaler_ = av_->sws_getCachedContext(scaler_, decoded_->width, decoded_->height, AVPixelFormat(decoded_->format), width_,
                                 height_, AV_PIX_FMT_RGB24, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  // Without a scaler the picture is black, but it still counts as decoded and keeps its time.
  if (!scaler_) {
    std::fill(frame.rgb.begin(), frame.rgb.end(), 0);
    return;
  }
  uint8_t* dst[4] = {frame.rgb.data(), nullptr, nullptr, nullptr};
  int dstStride[4] = {width_ * 3, 0, 0, 0};
  av_->sws_scale(scaler_, decoded_->data, decoded_->linesize, 0, decoded_->height, dst, dstStride);
}

bool ofVideoDecoder::decodeOne(ofVideoFrame& frame) {
  if (!codec_) return false;
  for (;;) {
    // The codec is asked first and the file read only when it wants input, because a packet may
    // yield no picture or several.
    int ret = av_->avcodec_receive_frame(codec_, decoded_);
    if (ret == 0) {
      int64_t pts = decoded_->best_effort_timestamp;
      // The time the caller left in frame matters when a picture has no timestamp: at 25 frames
      // per second, 0.96 becomes 1.00.
      double previous = frame.time;
      frame.time = pts != AV_NOPTS_VALUE ? pts * timeBase_ - startTime_ : previous + 1.0 / frameRate_;
      frame.duration = 1.0 / frameRate_;
      convert(frame);
      av_->av_frame_unref(decoded_);
      return true;
    }
    if (ret == AVERROR_EOF) {
      ended_ = true;
      return false;
    }
    if (ret != AVERROR(EAGAIN) || draining_) return false;
    ret = av_->av_read_frame(format_, packet_);
    if (ret < 0) {  // end of file: let the decoder give up what it holds
      av_->avcodec_send_packet(codec_, nullptr);
      draining_ = true;
      continue;
    }
    if (packet_->stream_index == stream_)
      av_->avcodec_send_packet(codec_, packet_);
    else if (packet_->stream_index == audioStream_ && audioCodec_)
      decodeAudio(packet_);
    av_->av_packet_unref(packet_);
  }
}

bool ofVideoDecoder::nextFrame(ofVideoFrame& frame) {
  // seek() had to decode this picture to learn that it lies past the target; handing it out first
  // keeps it from being skipped.
  if (hasHeld_) {
    frame = std::move(held_);
    held_ = ofVideoFrame();
    hasHeld_ = false;
    return true;
  }
  return decodeOne(frame);
}

bool ofVideoDecoder::seek(double seconds, ofVideoFrame& frame) {
  if (!codec_) return false;
  if (seconds < 0) seconds = 0;
  // Seconds become ticks of the stream's time base: 2 s with a start of 0.5 s and a time base of
  // 1/1000 gives 2500.
  int64_t target = int64_t(std::floor((seconds + startTime_) / timeBase_));
  if (av_->av_seek_frame(format_, stream_, target, AVSEEK_FLAG_BACKWARD) < 0) {
    // Some files only seek to their start: begin there and decode forward.
    av_->av_seek_frame(format_, stream_, int64_t(startTime_ / timeBase_), AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
  }
  // The codec still holds pictures from the old place, which would otherwise come out first.
  av_->avcodec_flush_buffers(codec_);
  if (audioCodec_) {
    av_->avcodec_flush_buffers(audioCodec_);
    av_->swr_init(resampler_);  // forget samples held from before
    audio_.clear();
    // Decoding restarts before the target, so decodeAudio() uses this to cut off the sound in
    // between.
    audioFloor_ = seconds;
  }
  draining_ = ended_ = false;
  hasHeld_ = false;
  held_ = ofVideoFrame();

  // Frame times carry rounding; a quarter frame of slack keeps a seek to a
  // frame's exact start on that frame.
  const double slack = 0.25 / frameRate_;
  ofVideoFrame best, next;
  bool haveBest = false;
  while (decodeOne(next)) {
    // Seeking to 1.00 at 25 frames per second, the picture at 0.96 is best until 1.00 replaces it;
    // 1.04 is beyond 1.01 and is held. Past the end, the last picture remains best.
    if (next.time <= seconds + slack) {
      std::swap(best, next);  // no copy of the picture
      // The swap left an older time in next, and decodeOne() counts on from it when a timestamp is
      // missing.
      next.time = best.time;
      haveBest = true;
      continue;
    }
    if (!haveBest) {  // the target lies before the first picture: show the first
      best = std::move(next);
      haveBest = true;
      break;
    }
    held_ = std::move(next);
    hasHeld_ = true;
    break;
  }
  if (!haveBest) return false;
  frame = std::move(best);
  return true;
}
