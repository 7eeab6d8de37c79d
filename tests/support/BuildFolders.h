#pragma once
// The source tree and the build folder of this build, for test programs:
// TESMIRA_SOURCE_DIR and TESMIRA_BINARY_DIR name them (as C strings).
// ctest also passes both in the environment of the same names; these are
// what a test program falls back on when it is run by hand.
//
// The folders are written into one small unit made per build
// (cmake/Tesmira.cmake), never into a test's own compiled text: a test
// program then compiles to the same text in every checkout, and a fresh
// clone takes it from the shared compiler cache instead of compiling it.

namespace test_support {
extern const char kSourceFolderOfBuild[];
extern const char kBuildFolderOfBuild[];
}  // namespace test_support

#define TESMIRA_SOURCE_DIR (::test_support::kSourceFolderOfBuild)
#define TESMIRA_BINARY_DIR (::test_support::kBuildFolderOfBuild)
