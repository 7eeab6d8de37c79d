// Library tables opened once (ofOpenOnce): the first call opens, every later
// one answers the same table or the same failure without trying again.

#include "ofSharedLibraries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A table over the maths library, whose file is named by the test.
template <int Kind>
struct CountedTable {
  static inline std::string file;
  static inline int loads = 0;
  static inline int prepared = 0;
  double (*cos)(double) = nullptr;

  static std::vector<std::string> installedLibraries() { return {file}; }
  bool load(const std::vector<std::string>& libraries, std::string& error) {
    ++loads;
    ofSharedLibraries opened;
    return opened.open(libraries, error) && opened.find("cos", cos, error);
  }
};

using MissingTable = CountedTable<0>;
using PresentTable = CountedTable<1>;

TEST(OpenOnce, AMissingLibraryFailsOnceAndEveryCallSaysWhy) {
  MissingTable::file = "libm.so.0-not-installed";
  for (int call = 0; call < 3; ++call) {
    std::string error;
    EXPECT_EQ(ofOpenOnce<MissingTable>(error), nullptr);
    EXPECT_NE(error.find("libm.so.0-not-installed"), std::string::npos) << error;
  }
  EXPECT_EQ(MissingTable::loads, 1);
}

TEST(OpenOnce, TheLoadedTableIsPreparedOnceAndSharedByEveryCall) {
  PresentTable::file = "libm.so.6";
  const auto prepare = [](PresentTable&) { ++PresentTable::prepared; };
  std::string error;
  const PresentTable* first = ofOpenOnce<PresentTable>(error, prepare);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(first->cos(0.0), 1.0);
  EXPECT_EQ(ofOpenOnce<PresentTable>(error, prepare), first);
  EXPECT_EQ(PresentTable::loads, 1);
  EXPECT_EQ(PresentTable::prepared, 1);
}

}  // namespace
