#include "ofSoundClip.h"

#include <sndfile.h>

#include <cstring>

namespace {

// Memory source for libsndfile's virtual I/O.
struct MemorySource {
  const unsigned char* data;
  sf_count_t size;
  sf_count_t pos;
};

sf_count_t memLength(void* user) { return static_cast<MemorySource*>(user)->size; }

sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
  auto* m = static_cast<MemorySource*>(user);
  sf_count_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->size : 0;
  sf_count_t next = base + offset;
  if (next < 0 || next > m->size) return -1;
  m->pos = next;
  return m->pos;
}

sf_count_t memRead(void* ptr, sf_count_t count, void* user) {
  auto* m = static_cast<MemorySource*>(user);
  sf_count_t left = m->size - m->pos;
  if (count > left) count = left;
  if (count <= 0) return 0;
  std::memcpy(ptr, m->data + m->pos, size_t(count));
  m->pos += count;
  return count;
}

sf_count_t memWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memTell(void* user) { return static_cast<MemorySource*>(user)->pos; }

bool readAll(SNDFILE* file, const SF_INFO& info, ofSoundClip& clip, std::string& error) {
  clip = ofSoundClip();
  if (info.channels <= 0 || info.samplerate <= 0) {
    error = "no audio channels";
    return false;
  }
  const int inChannels = info.channels;
  const int outChannels = inChannels == 1 ? 1 : 2;
  // Scale float data so that clipped input saturates instead of wrapping.
  sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  std::vector<short> block(size_t(4096) * inChannels);
  if (info.frames > 0 && info.frames < (sf_count_t(1) << 31)) {
    clip.samples.reserve(size_t(info.frames) * outChannels);
  }
  for (;;) {
    sf_count_t got = sf_readf_short(file, block.data(), 4096);
    if (got <= 0) break;
    for (sf_count_t f = 0; f < got; ++f) {
      const short* frame = &block[size_t(f) * inChannels];
      clip.samples.push_back(frame[0]);
      // Surround files keep their front pair; the games only use mono and stereo.
      if (outChannels == 2) clip.samples.push_back(frame[1]);
    }
  }
  clip.channels = outChannels;
  clip.sampleRate = info.samplerate;
  clip.frames = int64_t(clip.samples.size() / outChannels);
  if (clip.frames == 0) {
    error = "no audio frames";
    clip = ofSoundClip();
    return false;
  }
  return true;
}

}  // namespace

bool ofDecodeSoundFile(const std::string& path, ofSoundClip& clip, std::string& error) {
  SF_INFO info;
  std::memset(&info, 0, sizeof(info));
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    error = sf_strerror(nullptr);
    clip = ofSoundClip();
    return false;
  }
  bool ok = readAll(file, info, clip, error);
  sf_close(file);
  return ok;
}

bool ofDecodeSoundMemory(const void* data, size_t size, ofSoundClip& clip, std::string& error) {
  clip = ofSoundClip();
  if (!data || size == 0) {
    error = "empty buffer";
    return false;
  }
  MemorySource source{static_cast<const unsigned char*>(data), sf_count_t(size), 0};
  SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
  SF_INFO info;
  std::memset(&info, 0, sizeof(info));
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &source);
  if (!file) {
    error = sf_strerror(nullptr);
    return false;
  }
  bool ok = readAll(file, info, clip, error);
  sf_close(file);
  return ok;
}
