#include "launcher/CipherKey.h"

#include <cstdint>

bool CipherKey::fromDecimal(const std::string& exponentText, const std::string& modulusText, CipherKey& key,
                            std::string& error) {
  CipherKey parsed;
  try {
    parsed.exponent = BigInt::fromDecimal(exponentText.c_str());
    parsed.modulus = BigInt::fromDecimal(modulusText.c_str());
  } catch (const char* text) {
    error = text;
    return false;
  }
  if (parsed.exponent <= BigInt::zero()) {
    error = "the request key's exponent must be above 0";
    return false;
  }
  if (parsed.modulus <= BigInt(65535u)) {
    error = "the request key's modulus cannot hold a block (it must be above 65535)";
    return false;
  }
  key = parsed;
  return true;
}

std::string CipherKey::encryptBlocks(const std::string& text, int blockLength) const {
  // A block's value is a 64-bit sum, so a block holds one to eight bytes.
  if (blockLength < 1) blockLength = 1;
  if (blockLength > 8) blockLength = 8;
  const std::string padded = text + " ";
  const size_t length = padded.size();
  const size_t step = static_cast<size_t>(blockLength);
  std::string result;
  for (size_t start = 0; start < length; start += step) {
    std::int64_t sum = 0;
    for (size_t i = 0; i < step && start + i < length; ++i) {
      const auto byte = static_cast<std::int64_t>(static_cast<signed char>(padded[start + i]));
      // The multiplication is done unsigned so that signed bytes at the
      // seventh or eighth position wrap the way the 64-bit sum does.
      sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(sum) +
                                      static_cast<std::uint64_t>(byte) * (std::uint64_t{1} << (8 * i)));
    }
    const BigInt block = BigInt::fromDecimal(std::to_string(static_cast<std::uint64_t>(sum)).c_str());
    result += block.powMod(exponent, modulus).toString();
    result += ' ';
  }
  while (!result.empty() &&
         (result.back() == ' ' || result.back() == '\t' || result.back() == '\n' || result.back() == '\r')) {
    result.pop_back();
  }
  return result;
}
