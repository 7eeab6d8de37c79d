#include "scene/ZipSniff.h"

#include <algorithm>
#include <string_view>

namespace scene {

namespace {

const std::string kEndRecordSignature("PK\x05\x06", 4);
constexpr size_t kEndRecordSize = 22;
constexpr size_t kLongestTail = kEndRecordSize + 0xFFFF;

// The tail holds the last bytes of the content, at most kLongestTail of them.
bool tailHasEndRecord(const char* tail, size_t size) {
  if (size < kEndRecordSize) return false;
  // The last place a whole record still fits.
  std::string_view bytes(tail, size);
  return bytes.rfind(kEndRecordSignature, size - kEndRecordSize) != std::string_view::npos;
}

}  // namespace

bool looksLikeZip(const std::string& bytes) {
  size_t tail = std::min(bytes.size(), kLongestTail);
  return tailHasEndRecord(bytes.data() + bytes.size() - tail, tail);
}

bool looksLikeZip(std::istream& in) {
  in.clear();
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  bool found = false;
  if (size >= static_cast<std::streamoff>(kEndRecordSize)) {
    size_t tail = static_cast<size_t>(std::min<std::streamoff>(size, kLongestTail));
    std::string bytes(tail, '\0');
    in.seekg(size - static_cast<std::streamoff>(tail));
    in.read(&bytes[0], static_cast<std::streamsize>(tail));
    found = in && tailHasEndRecord(bytes.data(), tail);
  }
  in.clear();
  in.seekg(0);
  return found;
}

}  // namespace scene
