#pragma once
// The check every table of library functions opened on first use passes
// (ofOpenOnce): the installed libraries give every function, `present` among
// them, and the shared table opens; with the last library swapped for
// `missingFile` the failure names that file; a library without the
// functions (the maths library) names the first one looked up,
// `firstMissing`.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_support {

template <class Table, class Function>
void expectTableOpensOrSaysWhatIsMissing(Function Table::*present, const Table* (*shared)(std::string&),
                                         const std::string& missingFile, const std::string& firstMissing) {
  std::string error;
  Table installed;
  EXPECT_TRUE(installed.load(Table::installedLibraries(), error)) << error;
  EXPECT_NE(installed.*present, nullptr);
  EXPECT_NE(shared(error), nullptr) << error;

  Table missing;
  std::vector<std::string> libraries = Table::installedLibraries();
  libraries.back() = missingFile;
  EXPECT_FALSE(missing.load(libraries, error));
  EXPECT_NE(error.find(missingFile), std::string::npos) << error;

  EXPECT_FALSE(missing.load({"libm.so.6"}, error));
  EXPECT_EQ(error, firstMissing);
}

}  // namespace test_support
