#pragma once
// Steps a screen (or a session) that is loading until it is ready: the one
// open-and-wait of the headless tests. Its scenes are read by loader threads
// in real time while the stepped clock stands or steps as the caller's step
// has it, so a little real time passes after each step that leaves it not
// ready. The bound is of the wall clock, against a hang only: on a loaded
// machine any fixed number of frames can end before the scenes are in.
//
//   // one frame in 30 drawn while loading
//   stepUntilReady([&] { return game->isReady(); }, [&](int i) { frame(i % 30 == 0); });
//   ASSERT_TRUE(game->isReady());

#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

inline bool stepUntilReady(const std::function<bool()>& ready, const std::function<void(int step)>& step,
                           std::chrono::microseconds pause = std::chrono::microseconds(300)) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  for (int i = 0; !ready() && std::chrono::steady_clock::now() < deadline; ++i) {
    step(i);
    if (!ready()) std::this_thread::sleep_for(pause);
  }
  return ready();
}

}  // namespace test_support
