/*
 * Exercises ofThread's start, stop, join, locking and priority, then the auto-reset event and the
 * millisecond sleep. Small ofThread subclasses signal an event from inside their body, so a test
 * goes on only once the thread is known to be there; some bodies then block on a second event
 * until the test sets it. What a thread observed comes back through atomics. Most waits on a
 * thread are capped at 5000 ms, so a stuck one fails the test instead of hanging it.
 */
#include "ofAutoResetEvent.h"
#include "ofLog.h"
#include "ofThread.h"
#include "ofTimeUtils.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace {

// Runs until released through its gate, counting its runs.
class GatedThread : public ofThread {
 public:
  // Joins here, in the derived class, because the events and the override are gone by the time the
  // base destructor runs. A stop request does not wake gate.wait(), so a started thread needs its
  // gate set before this point.
  ~GatedThread() override { waitForThread(true); }
  ofAutoResetEvent started;
  ofAutoResetEvent gate;
  std::atomic<int> runs{0};

 protected:
  void threadedFunction() override {
    ++runs;
    started.set();
    gate.wait();
  }
};

// Loops until asked to stop.
class LoopingThread : public ofThread {
 public:
  ~LoopingThread() override { waitForThread(true); }
  std::atomic<int> loops{0};
  ofAutoResetEvent started;

 protected:
  void threadedFunction() override {
    started.set();
    while (isThreadRunning()) {
      ++loops;
      sleep(1);
    }
  }
};

class ThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { ofSetLogLevel(OF_LOG_ERROR); }  // expected warnings stay quiet
  void TearDown() override { ofSetLogLevel(OF_LOG_NOTICE); }
};

TEST_F(ThreadTest, ZeroWaitJoinTellsWhetherTheThreadHasEnded) {
  GatedThread t;
  EXPECT_TRUE(t.waitForThread(false, 0));  // never started: nothing to wait for
  t.startThread();
  ASSERT_TRUE(t.started.tryWait(5000));
  EXPECT_TRUE(t.isThreadRunning());
  EXPECT_FALSE(t.waitForThread(false, 0));
  EXPECT_FALSE(t.waitForThread(false, 20));
  EXPECT_TRUE(t.isThreadAlive());
  t.gate.set();
  EXPECT_TRUE(t.waitForThread(false));  // infinite
  EXPECT_TRUE(t.waitForThread(false, 0));
  EXPECT_FALSE(t.isThreadRunning());
  EXPECT_FALSE(t.isThreadAlive());
}

TEST_F(ThreadTest, EndedThreadCanBeStartedAgain) {
  GatedThread t;
  for (int round = 1; round <= 3; ++round) {
    t.startThread(true, false);
    ASSERT_TRUE(t.started.tryWait(5000));
    t.gate.set();
    // Poll with zero waits as a screen polls its search thread each frame.
    int polls = 0;
    while (!t.waitForThread(false, 0)) {
      ofSleepMillis(1);
      // Each pass sleeps 1 ms, so this bound gives the thread about five seconds to end.
      ASSERT_LT(++polls, 5000);
    }
    // The same object is reused, so the count builds up over the rounds: 1, 2, 3.
    EXPECT_EQ(t.runs, round);
  }
}

TEST_F(ThreadTest, StartWhileRunningIsRefused) {
  GatedThread t;
  t.startThread();
  ASSERT_TRUE(t.started.tryWait(5000));
  t.startThread();
  t.gate.set();
  EXPECT_TRUE(t.waitForThread(false));
  EXPECT_EQ(t.runs, 1);
  // The first run's signal was consumed by the wait above, so a signal found here could only come
  // from a second run.
  EXPECT_FALSE(t.started.tryWait(0));
}

TEST_F(ThreadTest, StopThreadEndsALoopingThread) {
  LoopingThread t;
  t.startThread();
  ASSERT_TRUE(t.started.tryWait(5000));
  t.stopThread();
  EXPECT_FALSE(t.isThreadRunning());
  EXPECT_TRUE(t.waitForThread(false, 5000));
  // Taken after the join, so a count that differs 5 ms later would mean the loop outlived it.
  const int loops = t.loops;
  ofSleepMillis(5);
  EXPECT_EQ(t.loops, loops);
  // waitForThread with stop (the default) on a running thread.
  t.startThread();
  ASSERT_TRUE(t.started.tryWait(5000));
  EXPECT_TRUE(t.waitForThread());
}

TEST_F(ThreadTest, DestructorStopsAndJoins) {
  std::atomic<int>* loops;
  {
    auto* t = new LoopingThread();
    loops = &t->loops;
    t->startThread();
    ASSERT_TRUE(t->started.tryWait(5000));
    delete t;  // must not hang or crash
  }
  (void)loops;
}

class SelfJoiningThread : public ofThread {
 public:
  ~SelfJoiningThread() override { waitForThread(true); }
  // These start at values the thread would not store, so a body that never ran cannot pass: the
  // results are 0 or 1, and -100 lies outside the nice range of -20 to 19.
  std::atomic<int> result{-1};
  std::atomic<int> priorityResult{-1};
  std::atomic<int> policy{-1};
  std::atomic<int> nice{-100};

 protected:
  void threadedFunction() override {
    result = waitForThread(false, 0) ? 1 : 0;  // would deadlock if it joined itself
    priorityResult = setThreadPriorityLowest() ? 1 : 0;
    sched_param param{};
    int p = -1;
    pthread_getschedparam(pthread_self(), &p, &param);
    policy = p;
    errno = 0;
    // Linux keeps a nice value per thread, so passing the thread id reads this thread's value and
    // not the main thread's.
    nice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
  }
};

TEST_F(ThreadTest, ThreadCanLowerItsOwnPriorityAndCannotJoinItself) {
  SelfJoiningThread t;
  EXPECT_FALSE(t.setThreadPriorityLowest());  // only from the thread itself
  t.startThread();
  EXPECT_TRUE(t.waitForThread(false, 5000));
  EXPECT_EQ(t.result, 0);
  EXPECT_EQ(t.priorityResult, 1);
  // Normal scheduling below the caller, never the idle class nor so weak
  // that a renderer's threads starve it.
  EXPECT_EQ(t.policy, SCHED_OTHER);
  EXPECT_EQ(t.nice, kLowestThreadNice);
  EXPECT_GT(t.nice, 0);
  EXPECT_LT(t.nice, 19);
  // The caller's own priority is untouched.
  int p = -1;
  sched_param param{};
  pthread_getschedparam(pthread_self(), &p, &param);
  EXPECT_NE(p, SCHED_IDLE);
}

class ThrowingThread : public ofThread {
 public:
  ~ThrowingThread() override { waitForThread(true); }

 protected:
  void threadedFunction() override { throw std::runtime_error("boom"); }
};

// An exception leaving a thread's entry function calls std::terminate, so reaching the join at all
// shows that it was caught around threadedFunction().
TEST_F(ThreadTest, ExceptionEndsTheThreadWithoutEndingTheProcess) {
  ThrowingThread t;
  t.startThread();
  EXPECT_TRUE(t.waitForThread(false, 5000));
  EXPECT_FALSE(t.isThreadRunning());
}

class LockingThread : public ofThread {
 public:
  ~LockingThread() override { waitForThread(true); }
  ofAutoResetEvent holding, release;

 protected:
  void threadedFunction() override {
    lock();
    // Signalled with the mutex already held, so the test's attempts are certain to meet a taken
    // lock.
    holding.set();
    release.wait();
    unlock();
  }
};

TEST_F(ThreadTest, NonBlockingLockOnlyTries) {
  LockingThread t;
  // With false, lock() only tries. A blocking lock() below would never return, since release is
  // set after it.
  t.startThread(false);
  ASSERT_TRUE(t.holding.tryWait(5000));
  EXPECT_FALSE(t.lock());  // held by the thread; does not wait
  EXPECT_FALSE(t.tryLock());
  t.release.set();
  EXPECT_TRUE(t.waitForThread(false));
  EXPECT_TRUE(t.lock());
  t.unlock();
}

TEST(AutoResetEventTest, SetLetsOneWaitThrough) {
  ofAutoResetEvent ev;
  EXPECT_FALSE(ev.tryWait(0));
  EXPECT_FALSE(ev.tryWait(1));
  ev.set();
  ev.set();  // counts once
  EXPECT_TRUE(ev.tryWait(0));
  EXPECT_FALSE(ev.tryWait(0));
  ev.set();
  ev.reset();
  EXPECT_FALSE(ev.tryWait(0));
  ev.set();
  ev.wait();  // returns at once
  EXPECT_FALSE(ev.tryWait(0));
}

TEST(AutoResetEventTest, WakesAWaiterOnAnotherThread) {
  ofAutoResetEvent ev, done;
  std::thread waiter([&] {
    ev.wait();
    done.set();
  });
  EXPECT_FALSE(done.tryWait(10));
  // It does not matter whether the waiter has reached wait() yet: the event stays set until a wait
  // consumes it.
  ev.set();
  EXPECT_TRUE(done.tryWait(5000));
  waiter.join();
}

TEST(SleepTest, SleepMillisAcceptsZeroAndNegative) {
  ofSleepMillis(0);
  ofSleepMillis(-5);
  const uint64_t before = ofGetSystemTimeMillis();
  ofSleepMillis(2);
  EXPECT_GE(ofGetSystemTimeMillis() - before, 2u);
}

}  // namespace
