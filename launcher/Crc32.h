#pragma once
// The standard CRC-32 (as in zlib, PNG and Ethernet): reflected polynomial
// 0x04C11DB7, register started at all ones, result complemented. Update lists
// carry it for every file, and downloads are checked against it. Computed by
// zlib, which uses the fastest method the processor offers.

#include <cstddef>
#include <cstdint>
#include <string>

// The 256-entry lookup table for the reflected polynomial (zlib's own).
const std::uint32_t* buildCrc32Table();

// CRC-32 of a whole buffer (0 for an empty one).
std::uint32_t updateCrc32(const void* bytes, std::size_t length);

// Continues a running CRC-32: pass 0 to start, feed the pieces in order, and
// the result equals updateCrc32 over all pieces joined.
std::uint32_t continueCrc32(std::uint32_t crc, const void* bytes, std::size_t length);

// CRC-32 of a whole file (UTF-8 path); 0 when the file cannot be opened or
// read to its end. An empty file gives 0 as well, so a listed checksum of 0
// always matches a missing or empty file.
std::uint32_t computeFileCrc32(const std::string& path);
