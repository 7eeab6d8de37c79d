#pragma once
// The public key that enciphers the update request block by block. The update
// server holds the matching private exponent.

#include <string>

#include "launcher/BigInt.h"

struct CipherKey {
  BigInt exponent;
  BigInt modulus;

  // A key from decimal digit strings. Returns false, leaving `key` untouched
  // and `error` set, when either text is not a decimal number, the exponent is
  // not positive, or the modulus cannot hold a two-byte block (65,535 or less).
  static bool fromDecimal(const std::string& exponentText, const std::string& modulusText, CipherKey& key,
                          std::string& error);

  // Appends one space to the text, cuts it into blocks of `blockLength` bytes
  // (a shorter last block counts) and writes, for each block, its value raised
  // to the exponent modulo the modulus, each number followed by a space;
  // trailing white space is removed. A block's value is the sum of
  // byte x 256^position over its bytes, the bytes taken as signed 8-bit values
  // and the sum as a 64-bit integer written as unsigned.
  std::string encryptBlocks(const std::string& text, int blockLength) const;
};
