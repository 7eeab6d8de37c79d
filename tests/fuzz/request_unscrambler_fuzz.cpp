// The unscrambler of the update server's replies. Any reply text is either
// refused (empty result) or gives one byte per number before the closing
// factor; and every message scrambled with a factor the scrambler can draw
// comes back unchanged.

#include "tests/fuzz/FuzzSupport.h"

#include "launcher/MessageScrambler.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::asText(data, size);
  const ScramblerParameters defaults;

  // The input as a reply: never more bytes out than numbers in.
  const std::string plain = unscrambleMessage(text, defaults);
  FUZZ_CHECK(plain.size() <= static_cast<size_t>(std::count(text.begin(), text.end(), ' ')));

  // The input as a message, scrambled with a factor drawn as the scrambler
  // draws it (three terms below the range, plus the offset, over the
  // divisor), the terms taken from the input's first bytes.
  int terms = 0;
  for (size_t i = 0; i < 3; ++i) {
    const int high = i * 2 < size ? data[i * 2] : 0;
    const int low = i * 2 + 1 < size ? data[i * 2 + 1] : 0;
    terms += (high * 256 + low) % defaults.range;
  }
  const double k = static_cast<double>(terms + defaults.offset) / defaults.divisor;
  FUZZ_CHECK(unscrambleMessage(scrambleMessageWithFactor(text, k, defaults), defaults) == text);
  FUZZ_CHECK(unscrambleMessage(scrambleMessage(text, defaults), defaults) == text);
  return 0;
}
