// BigInt from decimal text (the request key's exponent and modulus). The
// input holds up to three numbers separated by line breaks. Text that is not
// a number is refused with an error; numbers read back as their normal
// text, and the arithmetic obeys its laws: (a + b) - b = a, a x b / b = a,
// a divided by b gives q x b + r = a with |r| < |b| and r carrying a's sign,
// powMod agrees with repeated multiplication, and numbers that fit in 64 bits
// agree with the machine's own arithmetic.

#include "tests/fuzz/FuzzSupport.h"

#include "launcher/BigInt.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<BigInt> parse(const std::string& text) {
  try {
    return BigInt::fromDecimal(text.c_str());
  } catch (const char*) {
    return std::nullopt;
  }
}

// The text as fromDecimal takes it: not empty, an optional sign, then digits
// only (a sign alone reads as zero, as the reader's own tests fix).
bool isDecimalText(const std::string& text) {
  if (text.empty()) return false;
  for (size_t at = (text[0] == '+' || text[0] == '-') ? 1 : 0; at < text.size(); ++at)
    if (text[at] < '0' || text[at] > '9') return false;
  return true;
}

// The normal text: no leading zeros, no "+", no "-0".
bool isNormalText(const std::string& text) {
  const size_t digits = text[0] == '-' ? 1 : 0;
  if (digits == text.size()) return false;
  if (text[digits] == '0') return text == "0";
  return isDecimalText(text) && text[0] != '+';
}

bool fitsIn62Bits(const BigInt& value) { return value.digitCount() <= 18; }
long long toLong(const BigInt& value) { return std::strtoll(value.toString().c_str(), nullptr, 10); }

void checkDivision(const BigInt& a, const BigInt& b) {
  if (b.isZero()) {
    bool thrown = false;
    try {
      BigInt q, r;
      a.divide(b, q, r);
    } catch (const char*) {
      thrown = true;
    }
    FUZZ_CHECK(thrown);
    return;
  }
  BigInt q, r;
  a.divide(b, q, r);
  FUZZ_CHECK(q * b + r == a);
  FUZZ_CHECK(r.abs() < b.abs());
  FUZZ_CHECK(r.isZero() || r.isPositive() == a.isPositive());
  FUZZ_CHECK(a / b == q && a % b == r);
  FUZZ_CHECK((a * b) / b == a);
  if (fitsIn62Bits(a) && fitsIn62Bits(b)) {
    FUZZ_CHECK(toLong(q) == toLong(a) / toLong(b));
    FUZZ_CHECK(toLong(r) == toLong(a) % toLong(b));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> texts = fuzz_support::splitLines(fuzz_support::asText(data, size));
  // fromDecimal reads a C string: it ends at the first zero byte.
  for (std::string& text : texts) text = text.substr(0, text.find('\0'));
  std::vector<BigInt> numbers;
  for (size_t i = 0; i < texts.size() && i < 3; ++i) {
    const std::optional<BigInt> number = parse(texts[i]);
    FUZZ_CHECK(number.has_value() == isDecimalText(texts[i]));
    if (!number) return 0;
    const std::string normal = number->toString();
    FUZZ_CHECK(isNormalText(normal));
    FUZZ_CHECK(BigInt(normal) == *number);
    FUZZ_CHECK(BigInt(normal).toString() == normal);
    numbers.push_back(*number);
  }
  if (numbers.size() < 2) return 0;
  const BigInt& a = numbers[0];
  const BigInt& b = numbers[1];
  FUZZ_CHECK((a + b) - b == a);
  FUZZ_CHECK(a - b == -(b - a));
  FUZZ_CHECK(a * b == b * a);
  FUZZ_CHECK(a.compare(b) == -b.compare(a));
  if (fitsIn62Bits(a) && fitsIn62Bits(b)) {
    FUZZ_CHECK(toLong(a + b) == toLong(a) + toLong(b));
    FUZZ_CHECK(toLong(a - b) == toLong(a) - toLong(b));
    FUZZ_CHECK((a < b) == (toLong(a) < toLong(b)));
  }
  checkDivision(a, b);
  checkDivision(b, a);

  // powMod with a small exponent against repeated multiplication.
  if (numbers.size() == 3 && !numbers[2].isZero()) {
    const BigInt& modulus = numbers[2];
    const BigInt base = a.abs();
    const int exponent = static_cast<int>(toLong(b.abs() % BigInt(16u)));
    BigInt expected = BigInt::one();
    for (int i = 0; i < exponent; ++i) expected = (expected * base) % modulus;
    if (exponent == 0) expected = BigInt::one();
    FUZZ_CHECK(base.powMod(BigInt(static_cast<std::uint32_t>(exponent)), modulus) == expected);
  }
  return 0;
}
