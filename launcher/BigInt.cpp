/*
 * Does schoolbook arithmetic on decimal digits, one per byte, with the sign kept apart. The signed
 * operators choose between adding and subtracting magnitudes, and powers are built from
 * multiplication and division. Results pass through trim(), because comparison and the zero test
 * rely on there being no leading zero digits and on zero being positive. A moved-from value has no
 * digits and must be assigned before it is used again. Failures are thrown as the constant texts
 * below.
 */
#include "launcher/BigInt.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The creation errors share one wording, so only the code tells which operation ran out of memory.
const char* const kGrowError = "Error BIGINT01: BigInt creation error (out of memory?).";
const char* const kDefaultError = "Error BIGINT02: BigInt creation error (out of memory?).";
const char* const kEmptyText = "Error BIGINT03: Input string empty.";
const char* const kNotDigits = "Error BIGINT04: Input string contains characters other than digits.";
const char* const kTextError = "Error BIGINT05: BigInt creation error (out of memory?).";
const char* const kUnsignedError = "Error BIGINT06: BigInt creation error (out of memory?).";
const char* const kStringError = "Error BIGINT07: BigInt creation error (out of memory?).";
const char* const kCopyError = "Error BIGINT08: BigInt creation error (out of memory?).";
const char* const kAssignError = "Error BIGINT09: BigInt assignment error (out of memory?).";
const char* const kDivideByZero = "Error BIGINT10: Division by zero.";
const char* const kNegativeExponent = "Error BIGINT14: Negative exponent not supported.";

}  // namespace

// Leaves about 60% spare room, rounded down: 1 digit gets 2 bytes, 10 digits get 17.
int BigInt::capacityFor(int length) { return static_cast<int>(length * 1.6 + 1); }

// Sets the length to the full count although the digits are still zero, so a caller that may not
// fill the top digits has to call trim() afterwards. The sign is left as it was.
void BigInt::allocate(int count, const char* error) {
  const int capacity = std::max(capacityFor(count), count);
  try {
    std::unique_ptr<std::uint8_t[]> fresh(new std::uint8_t[capacity]());
    digits_ = std::move(fresh);
  } catch (const std::bad_alloc&) {
    throw error;
  }
  capacity_ = capacity;
  length_ = count;
}

BigInt::BigInt() {
  try {
    digits_.reset(new std::uint8_t[10]());
  } catch (const std::bad_alloc&) {
    throw kDefaultError;
  }
  capacity_ = 10;
  length_ = 1;
  positive_ = true;
}

BigInt::BigInt(const std::string& text) {
  try {
    *this = fromDecimal(text.c_str());
  } catch (const std::bad_alloc&) {
    // Only a raw bad_alloc is translated here; the texts thrown by fromDecimal pass through
    // unchanged.
    throw kStringError;
  }
}

BigInt::BigInt(std::uint32_t value) {
  // Starts at 1 so that the value 0 still gets its single digit; 305 divides down to 30 and 3,
  // which makes 3.
  int count = 1;
  for (std::uint32_t rest = value / 10; rest != 0; rest /= 10) ++count;
  allocate(count, kUnsignedError);
  for (int i = 0; i < count; ++i) {
    digits_[i] = static_cast<std::uint8_t>(value % 10);
    value /= 10;
  }
  positive_ = true;
}

BigInt::BigInt(const BigInt& other) { copyFrom(other, kCopyError); }

BigInt& BigInt::operator=(const BigInt& other) {
  if (this != &other) copyFrom(other, kAssignError);
  return *this;
}

// Empties the source to length 0, which is neither zero nor a usable number, so that its length
// never claims digits it no longer owns.
BigInt::BigInt(BigInt&& other) noexcept
    : digits_(std::move(other.digits_)),
      capacity_(other.capacity_),
      length_(other.length_),
      positive_(other.positive_) {
  other.capacity_ = 0;
  other.length_ = 0;
  other.positive_ = true;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
  if (this != &other) {
    digits_ = std::move(other.digits_);
    capacity_ = other.capacity_;
    length_ = other.length_;
    positive_ = other.positive_;
    other.capacity_ = 0;
    other.length_ = 0;
    other.positive_ = true;
  }
  return *this;
}

void BigInt::copyFrom(const BigInt& other, const char* error) {
  // Reallocates when the array would be nearly full or more than four times too large. With the
  // default capacity of 10, values of 3 to 7 digits reuse the array, 8 digits move to one of 13
  // and 2 digits to one of 4.
  if (other.length_ + 2 >= capacity_ || 4 * other.length_ < capacity_) {
    // Allocate first, so a failure leaves the old digits in place.
    const int capacity = capacityFor(other.length_);
    std::unique_ptr<std::uint8_t[]> fresh;
    try {
      fresh.reset(new std::uint8_t[capacity]());
    } catch (const std::bad_alloc&) {
      throw error;
    }
    digits_ = std::move(fresh);
    capacity_ = capacity;
  }
  std::memcpy(digits_.get(), other.digits_.get(), static_cast<size_t>(other.length_));
  length_ = other.length_;
  positive_ = other.positive_;
}

// Checks all the characters before building anything, then stores them in reverse order: "-120"
// becomes the digits 0, 2, 1 with a negative sign.
BigInt BigInt::fromDecimal(const char* text) {
  if (text == nullptr || *text == '\0') throw kEmptyText;
  bool positive = true;
  const char* p = text;
  if (*p == '+' || *p == '-') {
    positive = (*p == '+');
    ++p;
  }
  while (*p == '0') ++p;
  const size_t count = std::strlen(p);
  for (size_t i = 0; i < count; ++i) {
    if (p[i] < '0' || p[i] > '9') throw kNotDigits;
  }
  BigInt result;
  if (count == 0) return result;  // all zeros: positive 0
  result.allocate(static_cast<int>(count), kTextError);
  for (size_t i = 0; i < count; ++i) {
    result.digits_[i] = static_cast<std::uint8_t>(p[count - 1 - i] - '0');
  }
  result.positive_ = positive;
  return result;
}

std::string BigInt::toString() const {
  std::string text;
  text.reserve(static_cast<size_t>(length_) + 1);
  if (!positive_) text += '-';
  for (int i = length_ - 1; i >= 0; --i) text += static_cast<char>('0' + digits_[i]);
  return text;
}

// Stops at one digit so that zero keeps its form of length 1. Call it after setting the sign,
// since it is also what turns a negative zero positive.
void BigInt::trim() {
  while (length_ > 1 && digits_[length_ - 1] == 0) --length_;
  if (length_ == 1 && digits_[0] == 0) positive_ = true;
}

// Ignores the signs. Comparing lengths first is valid only because both operands are trimmed;
// otherwise 007 would rank above 12.
int BigInt::compareMagnitude(const BigInt& a, const BigInt& b) {
  if (a.length_ != b.length_) return a.length_ < b.length_ ? -1 : 1;
  for (int i = a.length_ - 1; i >= 0; --i) {
    if (a.digits_[i] != b.digits_[i]) return a.digits_[i] < b.digits_[i] ? -1 : 1;
  }
  return 0;
}

int BigInt::compare(const BigInt& other) const {
  if (positive_ != other.positive_) return positive_ ? 1 : -1;
  const int magnitude = compareMagnitude(*this, other);
  // Between two negatives the larger magnitude is the smaller number: for -5 and -3 the magnitudes
  // give 1, so the result is -1.
  return positive_ ? magnitude : -magnitude;
}

BigInt BigInt::addMagnitudes(const BigInt& a, const BigInt& b) {
  // One extra place takes the last carry: 95 + 7 gives 2, then 0, then the carried 1. When no
  // carry arrives there, trim() drops it.
  const int count = std::max(a.length_, b.length_) + 1;
  BigInt sum;
  sum.allocate(count, kGrowError);
  int carry = 0;
  for (int i = 0; i < count; ++i) {
    int digit = carry;
    if (i < a.length_) digit += a.digits_[i];
    if (i < b.length_) digit += b.digits_[i];
    sum.digits_[i] = static_cast<std::uint8_t>(digit % 10);
    carry = digit / 10;
  }
  sum.trim();
  return sum;
}

// Needs the first magnitude to be at least the second, because a borrow left after the top digit
// is lost. For 100 - 1 the digits come out as 9, 9, 0 and trim() leaves 99.
BigInt BigInt::subtractMagnitudes(const BigInt& larger, const BigInt& smaller) {
  BigInt difference;
  difference.allocate(larger.length_, kGrowError);
  int borrow = 0;
  for (int i = 0; i < larger.length_; ++i) {
    int digit = larger.digits_[i] - borrow - (i < smaller.length_ ? smaller.digits_[i] : 0);
    borrow = digit < 0 ? 1 : 0;
    if (digit < 0) digit += 10;
    difference.digits_[i] = static_cast<std::uint8_t>(digit);
  }
  difference.trim();
  return difference;
}

BigInt BigInt::operator+(const BigInt& other) const {
  if (positive_ == other.positive_) {
    BigInt sum = addMagnitudes(*this, other);
    sum.positive_ = positive_;
    // The sign is set after the helper has trimmed, so a second trim keeps zero positive.
    sum.trim();
    return sum;
  }
  // Opposite signs: the larger magnitude decides the sign.
  if (compareMagnitude(*this, other) >= 0) {
    BigInt difference = subtractMagnitudes(*this, other);
    difference.positive_ = positive_;
    difference.trim();
    return difference;
  }
  BigInt difference = subtractMagnitudes(other, *this);
  difference.positive_ = other.positive_;
  difference.trim();
  return difference;
}

BigInt BigInt::operator-() const {
  BigInt negated(*this);
  negated.positive_ = !positive_;
  // Negating zero would otherwise give a negative zero, which compare() would rank below zero.
  negated.trim();
  return negated;
}

BigInt BigInt::operator-(const BigInt& other) const { return *this + (-other); }

BigInt BigInt::abs() const {
  BigInt magnitude(*this);
  magnitude.positive_ = true;
  return magnitude;
}

BigInt BigInt::operator*(const BigInt& other) const {
  // A product never needs more places than both lengths together: 99 x 99 = 9801 fills all four,
  // so no carry is left after the last column.
  const int count = length_ + other.length_;
  // Column sums first, carries afterwards: a column holds at most
  // 81 x min(length) plus carry, far below the int range for any real operand.
  std::vector<std::uint64_t> columns(static_cast<size_t>(count), 0);
  for (int i = 0; i < length_; ++i) {
    if (digits_[i] == 0) continue;
    for (int j = 0; j < other.length_; ++j) {
      columns[static_cast<size_t>(i + j)] += static_cast<std::uint64_t>(digits_[i]) * other.digits_[j];
    }
  }
  BigInt product;
  product.allocate(count, kGrowError);
  std::uint64_t carry = 0;
  for (int k = 0; k < count; ++k) {
    // For 12 x 34 the columns are 8, 10, 3, 0; carrying turns them into 8, 0, 4, 0, which trims to
    // 408.
    const std::uint64_t value = columns[static_cast<size_t>(k)] + carry;
    product.digits_[k] = static_cast<std::uint8_t>(value % 10);
    carry = value / 10;
  }
  product.positive_ = (positive_ == other.positive_);
  product.trim();
  return product;
}

// Both outputs are written only once the operands are no longer needed, so either one may be an
// operand itself. For 157 / 12 the running remainder goes 1, 15, 37, giving the digits 0, 1, 3 and
// a remainder of 1.
void BigInt::divide(const BigInt& divisor, BigInt& quotient, BigInt& remainder) const {
  if (divisor.isZero()) throw kDivideByZero;
  const BigInt magnitude = divisor.abs();
  // A dividend smaller than the divisor is its own remainder, sign included.
  if (compareMagnitude(*this, magnitude) < 0) {
    remainder = *this;
    quotient = zero();
    return;
  }
  // Long division from the most significant digit: bring down one digit at a
  // time and find the quotient digit (0..9) by subtracting the divisor while
  // the running remainder holds it.
  BigInt result;
  result.allocate(length_, kGrowError);
  BigInt running;
  for (int i = length_ - 1; i >= 0; --i) {
    // running = running * 10 + digit
    BigInt shifted;
    shifted.allocate(running.length_ + 1, kGrowError);
    shifted.digits_[0] = digits_[i];
    std::memcpy(shifted.digits_.get() + 1, running.digits_.get(), static_cast<size_t>(running.length_));
    // Removes the zero left on top when the running remainder was 0, so that the length comparison
    // below stays valid.
    shifted.trim();
    running = std::move(shifted);
    std::uint8_t digit = 0;
    // Runs at most nine times: the remainder was below the divisor before the shift, so now it is
    // below ten times the divisor.
    while (compareMagnitude(running, magnitude) >= 0) {
      running = subtractMagnitudes(running, magnitude);
      ++digit;
    }
    result.digits_[i] = digit;
  }
  // The signs are applied last, as the loop works on magnitudes: -7 / 2 gives -3 with remainder
  // -1.
  result.positive_ = (positive_ == divisor.positive_);
  result.trim();
  running.positive_ = positive_;
  running.trim();
  quotient = std::move(result);
  remainder = std::move(running);
}

BigInt BigInt::operator/(const BigInt& divisor) const {
  BigInt quotient, remainder;
  divide(divisor, quotient, remainder);
  return quotient;
}

BigInt BigInt::operator%(const BigInt& divisor) const {
  BigInt quotient, remainder;
  divide(divisor, quotient, remainder);
  return remainder;
}

// Splits the exponent into bits by repeated halving, then goes from the highest bit down, squaring
// each time and multiplying by the base where the bit is set. For 3^5 mod 7 the bits 1, 0, 1 take
// the result through 3, 2 and 5.
void BigInt::powModInPlace(const BigInt& exponent, const BigInt& modulus) {
  if (!exponent.positive_) throw kNegativeExponent;
  // Binary digits of the exponent, least significant first.
  std::vector<bool> bits;
  const BigInt two(2u);
  BigInt rest(exponent);
  while (!rest.isZero()) {
    BigInt quotient, remainder;
    rest.divide(two, quotient, remainder);
    bits.push_back(!remainder.isZero());
    rest = std::move(quotient);
  }
  // Kept apart from this object, which is still needed as the base until the last bit is done.
  BigInt result = one();
  for (auto bit = bits.rbegin(); bit != bits.rend(); ++bit) {
    // Reducing after each product keeps the numbers near the modulus in length instead of letting
    // them grow with the exponent.
    result = (result * result) % modulus;
    if (*bit) result = (result * *this) % modulus;
  }
  *this = std::move(result);
}

BigInt BigInt::powMod(const BigInt& exponent, const BigInt& modulus) const {
  BigInt copy(*this);
  copy.powModInPlace(exponent, modulus);
  return copy;
}

// One shared constant, created on first use; callers get a reference and copy it if they need to
// change it.
const BigInt& BigInt::zero() {
  static const BigInt value;
  return value;
}

const BigInt& BigInt::one() {
  static const BigInt value(1u);
  return value;
}
