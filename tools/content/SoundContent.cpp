/*
 * Synthesizes a sine tone and encodes it with libsndfile in the format chosen by the file
 * extension. For OGG the finished file is then read back, each page gets the fixed serial number
 * and a new checksum, and the file is rewritten in place. That step needs the file closed first.
 */
#include "tools/content/SoundContent.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr std::uint32_t kOggSerial = 0x54455301;  // fixed, so runs are byte-identical

// Lengths below 1 ms count as 1 ms, and the product is taken in 64 bits so long tones do not
// overflow. 150 ms gives 22050 * 150 / 1000 = 3307 samples, with a fade of min(826, 220) = 220
// samples, about 10 ms. The amplitude must stay within 0 to 1, since the cast to short does not
// clamp.
std::vector<short> toneSamples(double frequency, int milliseconds, double amplitude) {
  const int count = static_cast<int>(static_cast<long long>(kRate) * std::max(milliseconds, 1) / 1000);
  const int fade = std::min(count / 4, kRate / 100);
  std::vector<short> samples(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    double envelope = 1.0;
    if (fade > 0 && i < fade) envelope = double(i) / fade;
    if (fade > 0 && count - 1 - i < fade) envelope = double(count - 1 - i) / fade;
    samples[static_cast<std::size_t>(i)] =
        static_cast<short>(std::lround(32767.0 * amplitude * envelope * std::sin(2 * M_PI * frequency * i / kRate)));
  }
  return samples;
}

// Ignores case, so "A.OGG" works. It throws before writeToneFile opens anything, so an unknown
// extension creates no file.
int formatFor(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (extension == "flac") return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  if (extension == "ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (extension == "mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  throw std::runtime_error("no sound format for " + path);
}

// The OGG checksum takes the highest bit first, starts at zero and has no final inversion, so the
// common zlib crc32 gives a different value.
std::uint32_t oggCrc(const unsigned char* data, std::size_t size) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= std::uint32_t(data[i]) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  return crc;
}

// Gives every page of the (single) OGG stream the fixed serial number and
// recomputes the page checksums.
void fixOggSerial(const std::string& path) {
  std::vector<unsigned char> bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::size_t at = 0;
  // A page is a 27-byte header, a table of segment lengths and the body. A table of 255 and 10
  // means a body of 265 bytes and a page of 27 + 2 + 265 = 294.
  while (at + 27 <= bytes.size() && std::equal(bytes.begin() + at, bytes.begin() + at + 4, "OggS")) {
    const std::size_t segments = bytes[at + 26];
    if (at + 27 + segments > bytes.size()) break;
    std::size_t body = 0;
    for (std::size_t s = 0; s < segments; ++s) body += bytes[at + 27 + s];
    const std::size_t length = 27 + segments + body;
    if (at + length > bytes.size()) break;
    for (int i = 0; i < 4; ++i) bytes[at + 14 + i] = static_cast<unsigned char>(kOggSerial >> (8 * i));
    // The checksum is defined over the page with its own field zeroed, and it covers the serial
    // number, so both are set before oggCrc runs.
    for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = 0;
    const std::uint32_t crc = oggCrc(bytes.data() + at, length);
    for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = static_cast<unsigned char>(crc >> (8 * i));
    at += length;
  }
  // Throws before the file is reopened for writing, so an unexpected layout leaves libsndfile's
  // output untouched.
  if (at != bytes.size()) throw std::runtime_error("unexpected OGG layout in " + path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writeToneFile(const std::string& path, double frequency, int milliseconds, double amplitude) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = formatFor(path);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
  const std::vector<short> samples = toneSamples(frequency, milliseconds, amplitude);
  const sf_count_t written = sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  // Closes before checking the count, so a short write does not leak the handle.
  const int closed = sf_close(file);
  if (written != static_cast<sf_count_t>(samples.size()) || closed != 0) {
    throw std::runtime_error("cannot write " + path);
  }
  if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) fixOggSerial(path);
}
