// Ending the process at once: the registered end handlers run first, once,
// latest first, and the exit code is the one asked for.

#include "ofProcessEnd.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(ProcessEnd, EndHandlersRunOnceLatestFirstBeforeTheProcessEnds) {
  EXPECT_EXIT(
      {
        ofAddProcessEndHandler([] { std::fprintf(stderr, "first;"); });
        ofAddProcessEndHandler([] { std::fprintf(stderr, "second;"); });
        ofEndProcess(7);
      },
      ::testing::ExitedWithCode(7), "^second;first;$");
  // A handler that ends the process itself: the code it asks for, and the
  // handlers are not run a second time.
  EXPECT_EXIT(
      {
        ofAddProcessEndHandler([] { std::fprintf(stderr, "outer;"); });
        ofAddProcessEndHandler([] {
          std::fprintf(stderr, "inner;");
          ofEndProcess(5);
        });
        ofEndProcess(7);
      },
      ::testing::ExitedWithCode(5), "^inner;$");
}
