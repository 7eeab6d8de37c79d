#pragma once
// A signed integer of any size, held as decimal digits (least significant
// first). The update request cipher needs exactly this: numbers read from
// decimal text, raised to a power modulo a modulus, and written back as text.
//
// Errors are thrown as plain C strings ("Error BIGINTnn: ..."), so callers
// catch `const char*`.

#include <cstdint>
#include <memory>
#include <string>

class BigInt {
 public:
  BigInt();                                  // 0
  explicit BigInt(const std::string& text);  // same rules as fromDecimal
  explicit BigInt(std::uint32_t value);
  BigInt(const BigInt& other);
  BigInt& operator=(const BigInt& other);
  BigInt(BigInt&& other) noexcept;
  BigInt& operator=(BigInt&& other) noexcept;
  ~BigInt() = default;

  // An optional leading "+" or "-", then decimal digits only. Leading zeros are
  // dropped and "-0" is positive zero.
  static BigInt fromDecimal(const char* text);

  std::string toString() const;

  bool isZero() const { return length_ == 1 && digits_[0] == 0; }
  bool isPositive() const { return positive_; }
  int digitCount() const { return length_; }
  int capacity() const { return capacity_; }

  // -1, 0 or 1 as this value is below, equal to or above the other.
  int compare(const BigInt& other) const;

  BigInt operator+(const BigInt& other) const;
  BigInt operator-(const BigInt& other) const;
  BigInt operator*(const BigInt& other) const;
  BigInt operator-() const;
  BigInt abs() const;

  // Truncating division (the quotient rounds toward zero, the remainder takes
  // the dividend's sign), as C++ integers divide. Division by zero throws.
  void divide(const BigInt& divisor, BigInt& quotient, BigInt& remainder) const;
  BigInt operator/(const BigInt& divisor) const;
  BigInt operator%(const BigInt& divisor) const;

  // this^exponent mod modulus by binary exponentiation; the base is used as
  // it stands, not reduced first. An exponent of 0 gives 1 whatever the modulus.
  BigInt powMod(const BigInt& exponent, const BigInt& modulus) const;
  void powModInPlace(const BigInt& exponent, const BigInt& modulus);

  bool operator==(const BigInt& other) const { return compare(other) == 0; }
  bool operator!=(const BigInt& other) const { return compare(other) != 0; }
  bool operator<(const BigInt& other) const { return compare(other) < 0; }
  bool operator<=(const BigInt& other) const { return compare(other) <= 0; }
  bool operator>(const BigInt& other) const { return compare(other) > 0; }
  bool operator>=(const BigInt& other) const { return compare(other) >= 0; }

  static const BigInt& zero();
  static const BigInt& one();

 private:
  // Magnitude helpers working on digit strings, least significant first.
  static int compareMagnitude(const BigInt& a, const BigInt& b);
  static BigInt addMagnitudes(const BigInt& a, const BigInt& b);
  static BigInt subtractMagnitudes(const BigInt& larger, const BigInt& smaller);  // |larger| >= |smaller|

  // Storage for `count` digits, all zero; throws `error` when memory runs out.
  void allocate(int count, const char* error);
  // Copies another value's digits, growing or shrinking the array by the
  // capacity rule.
  void copyFrom(const BigInt& other, const char* error);
  void trim();  // drops leading zero digits; zero becomes positive
  static int capacityFor(int length);

  std::unique_ptr<std::uint8_t[]> digits_;
  int capacity_ = 0;
  int length_ = 0;
  bool positive_ = true;
};
