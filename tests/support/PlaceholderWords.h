#pragma once
// Which words a sample picture carries. The sample content's pictures are
// placeholders (tools/content/Placeholder.h): a shape in a fill with words
// on it. A picture carries `words` when the placeholder drawn again with
// those words, at its size and in its fill (read at the top middle, below the
// border and above the words), is the same picture byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ofImage.h"
#include "ofPixels.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Placeholder.h"

namespace test_support {

inline ::testing::AssertionResult carriesWords(const std::string& picture, const std::string& words,
                                               PlaceholderShape shape = PlaceholderShape::Rounded) {
  ofPixels shown;
  if (!ofLoadImage(shown, picture)) return ::testing::AssertionFailure() << "cannot read " << picture;
  const ofColor fill = shown.getColor(shown.getWidth() / 2, 12);
  TempFolder drawn;
  const std::string file = drawn.file("words.png");
  writePlaceholderImage(file, shown.getWidth(), shown.getHeight(), words, Rgba{fill.r, fill.g, fill.b, fill.a}, shape);
  ofPixels again;
  if (!ofLoadImage(again, file)) return ::testing::AssertionFailure() << "cannot read the placeholder drawn again";
  const std::vector<unsigned char> a(shown.getData(), shown.getData() + shown.size());
  const std::vector<unsigned char> b(again.getData(), again.getData() + again.size());
  if (a == b) return ::testing::AssertionSuccess() << picture << " carries \"" << words << "\"";
  return ::testing::AssertionFailure() << picture << " does not carry \"" << words << "\"";
}

}  // namespace test_support
