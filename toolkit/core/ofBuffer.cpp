/*
 * Holds bytes in a vector that ends with one extra zero. The constructors first build the empty
 * state and then call set(), and each change puts the zero back, which is why size() can subtract
 * one without a check. The file functions resolve their path through ofToDataPath and open in
 * binary mode.
 */
#include "ofBuffer.h"

#include "ofDataPath.h"

#include <fstream>
#include <iterator>

ofBuffer::ofBuffer() : bytes_(1, '\0') {}

ofBuffer::ofBuffer(const char* data, std::size_t size) : ofBuffer() { set(data, size); }

ofBuffer::ofBuffer(const std::string& text) : ofBuffer() { set(text); }

ofBuffer::ofBuffer(std::istream& stream) : ofBuffer() { set(stream); }

void ofBuffer::set(const char* data, std::size_t size) {
  // A null pointer counts as no bytes, whatever size says.
  if (data == nullptr) size = 0;
  bytes_.assign(data, data + size);
  bytes_.push_back('\0');
}

void ofBuffer::set(const std::string& text) { set(text.data(), text.size()); }

bool ofBuffer::set(std::istream& stream) {
  clear();
  if (!stream) return false;
  // Reading into a local vector keeps the buffer empty, as clear() left it, if the read throws.
  std::vector<char> read;
  try {
    read.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // A read error (a folder opened as a file: its read fails with EISDIR,
    // which the file buffer throws): nothing read.
    return false;
  }
  bytes_ = std::move(read);
  bytes_.push_back('\0');
  return true;
}

void ofBuffer::append(const char* data, std::size_t size) {
  if (data == nullptr || size == 0) return;
  // The old zero must go first, or it would end up between the old and new bytes.
  bytes_.pop_back();
  bytes_.insert(bytes_.end(), data, data + size);
  bytes_.push_back('\0');
}

void ofBuffer::append(const std::string& text) { append(text.data(), text.size()); }

void ofBuffer::allocate(std::size_t size) { bytes_.assign(size + 1, '\0'); }

void ofBuffer::clear() { bytes_.assign(1, '\0'); }

char* ofBuffer::getData() { return bytes_.data(); }

const char* ofBuffer::getData() const { return bytes_.data(); }

std::size_t ofBuffer::size() const { return bytes_.size() - 1; }

std::string ofBuffer::getText() const { return std::string(bytes_.data(), size()); }

ofBuffer ofBufferFromFile(const std::string& path, bool /*binary*/) {
  std::ifstream in(ofToDataPath(path), std::ios::binary);
  ofBuffer buffer;
  if (in) buffer.set(in);
  return buffer;
}

bool ofBufferToFile(const std::string& path, const ofBuffer& buffer, bool /*binary*/) {
  std::ofstream out(ofToDataPath(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(buffer.getData(), static_cast<std::streamsize>(buffer.size()));
  // Closing flushes, so a late write error shows up in fail().
  out.close();
  return !out.fail();
}
