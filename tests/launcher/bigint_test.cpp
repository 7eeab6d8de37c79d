/*
 * Checks BigInt's decimal text, capacity, arithmetic and modular powers, first on values worked
 * out by hand and then against Python. BigInt reports errors by throwing C strings, so the tests
 * catch const char* and compare the text. For the random comparison a Python child process prints
 * operands and results, one case to a line, and the test repeats each calculation from the printed
 * operands.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/BigInt.h"

namespace {

// Returns an empty string when nothing is thrown, so a bad text that is accepted shows up as a
// mismatch with the expected message.
std::string thrownText(const std::string& text) {
  try {
    BigInt::fromDecimal(text.c_str());
  } catch (const char* error) {
    return error;
  }
  return "";
}

// Collects the command's whole standard output. If the pipe cannot be opened the result is empty,
// which the caller notices by counting the lines it checked.
std::string runCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

}  // namespace

// Leading zeros and a plus sign are dropped, a sign without digits reads as 0, and zero is
// positive even when written "-0".
TEST(BigIntText, ReadsAndWritesDecimalText) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"000123", "123"}, {"-0", "0"},         {"000", "0"},  {"+", "0"},
      {"-", "0"},        {"-000450", "-450"}, {"+77", "77"}, {"98765432109876543210", "98765432109876543210"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BigInt::fromDecimal(c.text).toString(), c.written) << c.text;
  }
  EXPECT_TRUE(BigInt::fromDecimal("-0").isPositive());
  // 4294967295 is the largest 32-bit unsigned value; the text and the integer constructor must
  // agree on it.
  EXPECT_EQ(BigInt(std::string("4294967295")).toString(), "4294967295");
  EXPECT_EQ(BigInt(4294967295u).toString(), "4294967295");
  EXPECT_EQ(BigInt().toString(), "0");
}

TEST(BigIntText, RejectsBadTextWithItsErrorCode) {
  EXPECT_EQ(thrownText(""), "Error BIGINT03: Input string empty.");
  for (const char* bad : {"12a", " 12", "1 2", "--1", "+-1", "0x10", "1.5"}) {
    EXPECT_EQ(thrownText(bad), "Error BIGINT04: Input string contains characters other than digits.") << bad;
  }
}

TEST(BigIntCapacity, FollowsTheGrowthRule) {
  EXPECT_EQ(BigInt().capacity(), 10);
  // The room follows the number of digits: 17 * 1.6 + 1 = 28.2, cut to 28. The 30 digits below
  // give 49 in the same way, and the single digit of 7 gives 2.6, cut to 2.
  EXPECT_EQ(BigInt::fromDecimal("12345678901234567").capacity(), static_cast<int>(17 * 1.6 + 1));
  BigInt target = BigInt::fromDecimal("123456789012345678901234567890");  // capacity 49
  target = BigInt(7u);                                                    // 4 x 1 < 49: shrinks
  EXPECT_EQ(target.capacity(), 2);
  EXPECT_EQ(target.toString(), "7");
}

TEST(BigIntArithmetic, SmallCasesAndSigns) {
  const BigInt a = BigInt::fromDecimal("-25");
  const BigInt b = BigInt::fromDecimal("7");
  EXPECT_EQ((a * b).toString(), "-175");
  EXPECT_EQ((BigInt::zero() * a).toString(), "0");
  EXPECT_TRUE((BigInt::zero() * a).isPositive());
  EXPECT_EQ((b - b).toString(), "0");
  EXPECT_TRUE((b - b).isPositive());
  EXPECT_EQ((b - a).toString(), "32");
  EXPECT_EQ((a / b).toString(), "-3");  // toward zero
  // The remainder takes the sign of the dividend, so that quotient * divisor + remainder restores
  // it: -3 * 7 - 4 = -25.
  EXPECT_EQ((a % b).toString(), "-4");
  EXPECT_EQ(a.abs().toString(), "25");
  EXPECT_EQ((-b).toString(), "-7");
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
}

TEST(BigIntPowMod, KnownValues) {
  // 3^5 = 243 = 34 * 7 + 5. An exponent of 0 gives 1 for every modulus tried here, 1 included.
  EXPECT_EQ(BigInt(3u).powMod(BigInt(5u), BigInt(7u)).toString(), "5");
  EXPECT_EQ(BigInt(123u).powMod(BigInt::zero(), BigInt(7u)).toString(), "1");
  EXPECT_EQ(BigInt(123u).powMod(BigInt::zero(), BigInt(1u)).toString(), "1");
  BigInt inPlace(4u);
  inPlace.powModInPlace(BigInt(13u), BigInt(497u));
  EXPECT_EQ(inPlace.toString(), "445");
  try {
    BigInt(3u).powMod(BigInt::fromDecimal("-1"), BigInt(7u));
    FAIL() << "negative exponent accepted";
  } catch (const char* error) {
    EXPECT_STREQ(error, "Error BIGINT14: Negative exponent not supported.");
  }
  // A modulus of 0 is an error, not an endless division.
  EXPECT_THROW(BigInt(3u).powMod(BigInt(2u), BigInt::zero()), const char*);
  EXPECT_THROW(BigInt(3u) / BigInt::zero(), const char*);
}

TEST(BigIntPowMod, BlocksBelowASeventeenDigitModulusStayBelowIt) {
  const BigInt modulus = BigInt::fromDecimal("99999999999999997");
  for (std::uint32_t block : {0u, 1u, 8795u, 65535u}) {
    const BigInt cipher = BigInt(block).powMod(BigInt(7u), modulus);
    EXPECT_LT(cipher, modulus);
    EXPECT_LE(cipher.digitCount(), 17);
  }
}

// Python's integers are the oracle: random operands of up to 120 digits, with
// both signs for the ring operations and truncating division for quotients.
TEST(BigIntArithmetic, AgreesWithPythonIntegersOnRandomOperands) {
  // Python's // rounds down, so -25 // 7 is -4; the script divides absolute values and sets the
  // sign afterwards to get the truncated -3. The fixed seed repeats the same cases on each run.
  // The script reaches the shell between single quotes and therefore must not contain one.
  const std::string script = R"PY(
import random
random.seed(20240611)
def big(n): return random.randrange(10**(n-1) if n > 1 else 0, 10**n)
for i in range(400):
    a = big(random.randint(1, 120)) * random.choice([1, -1])
    b = big(random.randint(1, 60)) * random.choice([1, -1])
    if b == 0: b = 3
    q = abs(a) // abs(b)
    if (a < 0) != (b < 0): q = -q
    r = a - q * b
    e = big(random.randint(1, 4))
    m = big(random.randint(2, 40)) + 2
    base = abs(a)
    print(a, b, a * b, a - b, a + b, q, r, base, e, m, pow(base, e, m))
)PY";
  const std::string output = runCommand("/usr/bin/python3 -c '" + script + "'");
  std::istringstream lines(output);
  std::string line;
  int checked = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::vector<std::string> f;
    std::string word;
    while (fields >> word) f.push_back(word);
    // The script prints eleven values per case. The assertion stops the test before a short line
    // is indexed past its end.
    ASSERT_EQ(f.size(), 11u) << line;
    const BigInt a(f[0]), b(f[1]);
    EXPECT_EQ((a * b).toString(), f[2]) << line;
    EXPECT_EQ((a - b).toString(), f[3]) << line;
    EXPECT_EQ((a + b).toString(), f[4]) << line;
    BigInt q, r;
    a.divide(b, q, r);
    EXPECT_EQ(q.toString(), f[5]) << line;
    EXPECT_EQ(r.toString(), f[6]) << line;
    EXPECT_EQ(BigInt(f[7]).powMod(BigInt(f[8]), BigInt(f[9])).toString(), f[10]) << line;
    ++checked;
  }
  // Without this count, a Python that failed to start would give no lines and the test would pass
  // having compared nothing.
  EXPECT_EQ(checked, 400);
}
