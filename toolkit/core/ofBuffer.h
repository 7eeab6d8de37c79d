#pragma once
// A block of bytes: a whole file read into memory, a zip entry, an encoded
// image or sound handed to a decoder.
//
// The bytes are kept with one extra zero after them (not counted by size()),
// so getData() of a text buffer can be read as a C string.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

class ofBuffer {
 public:
  ofBuffer();
  ofBuffer(const char* data, std::size_t size);
  explicit ofBuffer(const std::string& text);
  // Reads the stream to its end.
  explicit ofBuffer(std::istream& stream);

  void set(const char* data, std::size_t size);
  void set(const std::string& text);
  bool set(std::istream& stream);
  void append(const char* data, std::size_t size);
  void append(const std::string& text);
  // `size` bytes, all zero.
  void allocate(std::size_t size);
  void clear();

  char* getData();
  const char* getData() const;
  // Older names for getData.
  char* getBinaryBuffer() { return getData(); }
  const char* getBinaryBuffer() const { return getData(); }

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  std::string getText() const;
  operator std::string() const { return getText(); }

 private:
  std::vector<char> bytes_;  // always ends with the extra zero
};

// The whole file (data-relative path through ofToDataPath, case fallback
// included). An unreadable file gives an empty buffer. Reads are always
// byte-exact; `binary` is kept for callers written for text-mode systems.
ofBuffer ofBufferFromFile(const std::string& path, bool binary = false);
// Writes the buffer to the file (data-relative), replacing it. False on failure.
bool ofBufferToFile(const std::string& path, const ofBuffer& buffer, bool binary = false);
