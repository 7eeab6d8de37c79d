#include "ofLibav.h"

#include "ofSharedLibraries.h"

std::vector<std::string> ofLibav::installedLibraries() {
  // Each after the libraries it needs.
  return {"libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
          "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR),
          "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
          "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
          "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR)};
}

bool ofLibav::load(const std::vector<std::string>& libraries, std::string& error) {
  ofSharedLibraries opened;
  if (!opened.open(libraries, error)) return false;
#define OF_LIBAV_FUNCTION(name) \
  if (!opened.find(#name, name, error)) return false;
  OF_LIBAV_FUNCTION(av_strerror)
  OF_LIBAV_FUNCTION(av_frame_alloc)
  OF_LIBAV_FUNCTION(av_frame_free)
  OF_LIBAV_FUNCTION(av_frame_unref)
  OF_LIBAV_FUNCTION(av_channel_layout_default)
  OF_LIBAV_FUNCTION(avcodec_alloc_context3)
  OF_LIBAV_FUNCTION(avcodec_free_context)
  OF_LIBAV_FUNCTION(avcodec_parameters_to_context)
  OF_LIBAV_FUNCTION(avcodec_open2)
  OF_LIBAV_FUNCTION(avcodec_send_packet)
  OF_LIBAV_FUNCTION(avcodec_receive_frame)
  OF_LIBAV_FUNCTION(avcodec_flush_buffers)
  OF_LIBAV_FUNCTION(av_packet_alloc)
  OF_LIBAV_FUNCTION(av_packet_free)
  OF_LIBAV_FUNCTION(av_packet_unref)
  OF_LIBAV_FUNCTION(avformat_open_input)
  OF_LIBAV_FUNCTION(avformat_find_stream_info)
  OF_LIBAV_FUNCTION(avformat_close_input)
  OF_LIBAV_FUNCTION(av_find_best_stream)
  OF_LIBAV_FUNCTION(av_guess_frame_rate)
  OF_LIBAV_FUNCTION(av_read_frame)
  OF_LIBAV_FUNCTION(av_seek_frame)
  OF_LIBAV_FUNCTION(sws_getCachedContext)
  OF_LIBAV_FUNCTION(sws_scale)
  OF_LIBAV_FUNCTION(sws_freeContext)
  OF_LIBAV_FUNCTION(swr_alloc_set_opts2)
  OF_LIBAV_FUNCTION(swr_init)
  OF_LIBAV_FUNCTION(swr_free)
  OF_LIBAV_FUNCTION(swr_get_out_samples)
  OF_LIBAV_FUNCTION(swr_convert)
#undef OF_LIBAV_FUNCTION
  return true;
}

const ofLibav* ofLibavFunctions(std::string& error) { return ofOpenOnce<ofLibav>(error); }
