/*
 * Sends generated frames through an encoder into a muxer and reports the outcome as a bool.
 * colourOf() ties the writer to the tests: write() paints picture i with it, and a test calls it
 * again to tell which picture it sees. The order inside write() matters: streams first, then the
 * header, the pictures, the optional sound and the trailer. The ok flag carries a failure past the
 * picture and sound loops to the clean-up.
 */
#pragma once
// Test helper: encodes a short movie of flat-coloured pictures with
// libavformat/libavcodec (MPEG-4 part 2 in a QuickTime container), so video
// tests can check which picture the player shows; optionally with a sound
// track holding one steady tone (16-bit PCM, mono, 44100 Hz).

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <vector>

namespace clip {

using Rgb = std::array<int, 3>;

// A distinct colour for every picture index.
inline Rgb colourOf(int i) { return {(i * 37) % 256, 255 - (i * 53) % 256, (i * 91 + 40) % 256}; }

inline bool write(const std::string& path, int width, int height, int fps, int frames, double toneHz = 0) {
  AVFormatContext* oc = nullptr;
  if (avformat_alloc_output_context2(&oc, nullptr, nullptr, path.c_str()) < 0 || !oc) return false;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  AVStream* st = avformat_new_stream(oc, nullptr);
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->width = width;
  c->height = height;
  c->time_base = AVRational{1, fps};
  c->framerate = AVRational{fps, 1};
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->gop_size = 4;  // several key pictures, so seeks must decode forward
  c->max_b_frames = 0;
  c->flags |= AV_CODEC_FLAG_QSCALE;
  c->global_quality = FF_QP2LAMBDA * 2;
  // Such containers keep the codec's setup data in the file header instead of in the packets; the
  // flag must be set before avcodec_open2().
  if (oc->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  bool ok = avcodec_open2(c, codec, nullptr) >= 0;
  ok = ok && avcodec_parameters_from_context(st->codecpar, c) >= 0;
  // Only a wish: avformat_write_header() may choose another time base, which is why packets are
  // rescaled before they are written.
  st->time_base = c->time_base;
  AVCodecContext* ac = nullptr;
  AVStream* ast = nullptr;
  if (ok && toneHz > 0) {
    const AVCodec* pcm = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    ast = avformat_new_stream(oc, nullptr);
    ac = avcodec_alloc_context3(pcm);
    ac->sample_fmt = AV_SAMPLE_FMT_S16;
    ac->sample_rate = 44100;
    av_channel_layout_default(&ac->ch_layout, 1);
    ac->time_base = AVRational{1, 44100};
    ok = avcodec_open2(ac, pcm, nullptr) >= 0 && avcodec_parameters_from_context(ast->codecpar, ac) >= 0;
    ast->time_base = ac->time_base;
  }
  ok = ok && avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
  ok = ok && avformat_write_header(oc, nullptr) >= 0;
  AVFrame* frame = av_frame_alloc();
  frame->format = c->pix_fmt;
  frame->width = width;
  frame->height = height;
  ok = ok && av_frame_get_buffer(frame, 0) >= 0;
  AVPacket* pkt = av_packet_alloc();
  // Writes out the packets the encoder has ready and stops when it wants more input or has ended.
  // av_interleaved_write_frame() takes over the packet's data and leaves pkt blank, so one packet
  // serves both streams.
  auto drain = [&]() {
    while (avcodec_receive_packet(c, pkt) == 0) {
      if (pkt->duration == 0) pkt->duration = 1;  // one picture long, so the last one counts
      av_packet_rescale_ts(pkt, c->time_base, st->time_base);
      pkt->stream_index = st->index;
      av_interleaved_write_frame(oc, pkt);
    }
  };
  for (int i = 0; ok && i < frames; ++i) {
    // The encoder may still hold the previous picture's buffer; this gives the frame its own copy
    // before it is painted over.
    av_frame_make_writable(frame);
    Rgb rgb = colourOf(i);
    // BT.601 limited range, as the decoder's converter expects by default.
    double r = rgb[0], g = rgb[1], b = rgb[2];
    // Adding 0.5 before the cut to int rounds. Picture 0 is (0, 255, 40), which gives y = 148, u =
    // 71, v = 31.
    int y = int(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255 + 0.5);
    int u = int(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255 + 0.5);
    int v = int(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255 + 0.5);
    // Rows are linesize apart, which may be more than the width because of padding.
    for (int row = 0; row < height; ++row) std::fill_n(frame->data[0] + row * frame->linesize[0], width, y);
    for (int row = 0; row < height / 2; ++row) {
      std::fill_n(frame->data[1] + row * frame->linesize[1], width / 2, u);
      std::fill_n(frame->data[2] + row * frame->linesize[2], width / 2, v);
    }
    frame->pts = i;
    ok = avcodec_send_frame(c, frame) >= 0;
    drain();
  }
  // A null frame tells the encoder that no more pictures come, so the next drain() gets what it
  // still held back.
  avcodec_send_frame(c, nullptr);
  drain();
  if (ok && ac) {
    // Multiplying first keeps whole numbers: 4 pictures at 10 per second make 17640 samples, sent
    // as 17 blocks of 1024 and one of 232.
    const int total = 44100 * frames / fps;
    AVFrame* af = av_frame_alloc();
    af->format = AV_SAMPLE_FMT_S16;
    af->sample_rate = 44100;
    av_channel_layout_default(&af->ch_layout, 1);
    for (int start = 0; ok && start < total; start += 1024) {
      af->nb_samples = std::min(1024, total - start);
      av_frame_get_buffer(af, 0);
      int16_t* samples = reinterpret_cast<int16_t*>(af->data[0]);
      for (int i = 0; i < af->nb_samples; ++i) {
        // The phase counts from the start of the track, not of the block, so the tone runs on
        // without clicks between blocks.
        samples[i] = int16_t(16000 * std::sin(2 * M_PI * toneHz * (start + i) / 44100.0));
      }
      af->pts = start;
      ok = avcodec_send_frame(ac, af) >= 0;
      while (avcodec_receive_packet(ac, pkt) == 0) {
        av_packet_rescale_ts(pkt, ac->time_base, ast->time_base);
        pkt->stream_index = ast->index;
        av_interleaved_write_frame(oc, pkt);
      }
      // Unref drops the buffer and resets the fields too, so format, rate and layout must be set
      // again before the next av_frame_get_buffer().
      av_frame_unref(af);
      af->format = AV_SAMPLE_FMT_S16;
      af->sample_rate = 44100;
      av_channel_layout_default(&af->ch_layout, 1);
    }
    av_frame_free(&af);
    avcodec_free_context(&ac);
  }
  if (ok) ok = av_write_trailer(oc) >= 0;
  av_packet_free(&pkt);
  av_frame_free(&frame);
  avcodec_free_context(&c);
  // avformat_free_context() does not close the output file, so it is closed first, after the
  // trailer has been written.
  if (oc->pb) avio_closep(&oc->pb);
  avformat_free_context(oc);
  return ok;
}

}  // namespace clip
