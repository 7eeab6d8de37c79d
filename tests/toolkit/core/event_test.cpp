/*
 * Exercises the event system from subscription to delivery, including listeners that change or
 * destroy the event while it is notifying. Listeners are mostly object and member pairs that write
 * to a log or counter, which the test then compares with the expected calls and their order. A
 * notification works on a snapshot of the subscriptions, yet a removal made midway still takes
 * effect. The tests at the end use the process-wide core events, so their local listeners must be
 * unsubscribed before they go out of scope.
 */
#include "ofEvent.h"
#include "ofEvents.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records every call in one shared log, tagged with the recorder's name.
struct Recorder {
  // Keeps a bare pointer to the log, so the log must outlive the recorder. Several recorders can
  // share one log, which makes the order between listeners visible.
  explicit Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void onInt(int& v) { log->push_back(name + ":" + std::to_string(v)); }
  void onString(std::string& s) { log->push_back(name + ":" + s); }
  void onVoid() { log->push_back(name); }
  std::string name;
  std::vector<std::string>* log;
};

TEST(EventTest, ListenersRunInSubscriptionOrderAndDuplicatesKeepOnePlace) {
  std::vector<std::string> log;
  Recorder a("a", &log), b("b", &log), c("c", &log);
  ofEvent<int> ev;
  ofAddListener(ev, &a, &Recorder::onInt);
  ofAddListener(ev, &b, &Recorder::onInt);
  ofAddListener(ev, &c, &Recorder::onInt);
  ofAddListener(ev, &a, &Recorder::onInt);  // again: still one call, still first
  EXPECT_EQ(ev.size(), 3u);
  int v = 7;
  ofNotifyEvent(ev, v);
  EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7", "c:7"}));

  log.clear();
  ofRemoveListener(ev, &b, &Recorder::onInt);
  ofRemoveListener(ev, &b, &Recorder::onInt);  // removing twice is harmless
  ofNotifyEvent(ev, v);
  EXPECT_EQ(log, (std::vector<std::string>{"a:7", "c:7"}));
}

TEST(EventTest, DifferentMembersOfOneObjectAreDifferentListeners) {
  struct Two {
    int first = 0, second = 0;
    void f(int&) { ++first; }
    void g(int&) { ++second; }
  } two;
  ofEvent<int> ev;
  ofAddListener(ev, &two, &Two::f);
  ofAddListener(ev, &two, &Two::g);
  // The listeners take int&, which a literal cannot bind to, so the notify call has to supply an
  // object for them.
  ofNotifyEvent(ev, 1);
  EXPECT_EQ(two.first, 1);
  EXPECT_EQ(two.second, 1);
}

struct Mutator {
  const std::string* seenAddress = nullptr;
  std::string seenValue;
  // Keeps the address for comparison only; the test checks it against its own variable.
  void append(std::string& s) {
    seenAddress = &s;
    s += "+changed";
  }
  void observe(std::string& s) { seenValue = s; }
};

TEST(EventTest, ArgumentIsPassedByReferenceAndChangesAreVisible) {
  Mutator first, second;
  ofEvent<std::string> ev;
  // append has to be subscribed before observe, because the second listener proves that it sees
  // what the first one changed.
  ofAddListener(ev, &first, &Mutator::append);
  ofAddListener(ev, &second, &Mutator::observe);
  std::string word = "start";
  ofNotifyEvent(ev, word);
  EXPECT_EQ(first.seenAddress, &word);  // the notifier's own object, not a copy
  EXPECT_EQ(second.seenValue, "start+changed");
  EXPECT_EQ(word, "start+changed");
}

TEST(EventTest, TypeWithoutCopyConstructorTravelsByReference) {
  struct Bot {
    Bot() = default;
    // With copying deleted, a copy of the argument anywhere on the way to the listener would fail
    // to compile, so building this test is already part of the check.
    Bot(const Bot&) = delete;
    int id = 42;
  };
  struct Owner {
    const Bot* found = nullptr;
    void onBot(Bot& b) { found = &b; }
  } owner;
  ofEvent<Bot> ev;
  ofAddListener(ev, &owner, &Owner::onBot);
  Bot bot;
  ofNotifyEvent(ev, bot);
  EXPECT_EQ(owner.found, &bot);
}

TEST(EventTest, TemporaryAndConstArguments) {
  std::vector<std::string> log;
  Recorder r("r", &log);
  ofEvent<std::string> ev;
  ofAddListener(ev, &r, &Recorder::onString);
  ofNotifyEvent(ev, "literal");
  const std::string constant = "const";
  // onString takes a non-const reference, which cannot bind to a const string directly, so the
  // call must accept the constant and still deliver its value.
  ofNotifyEvent(ev, constant);
  EXPECT_EQ(log, (std::vector<std::string>{"r:literal", "r:const"}));
}

// Listeners that change the subscription list while a notification runs.
struct Reentrant {
  // A test sets just the pointers that its chosen methods dereference: plain needs log, addLate
  // needs ev, log and late, and removeVictim needs ev, log and victim.
  ofEvent<int>* ev = nullptr;
  std::vector<std::string>* log = nullptr;
  Recorder* late = nullptr;     // subscribed by addLate
  Reentrant* victim = nullptr;  // unsubscribed by removeVictim
  int calls = 0;

  void addLate(int&) {
    log->push_back("addLate");
    ofAddListener(*ev, late, &Recorder::onInt);
  }
  void removeVictim(int&) {
    log->push_back("removeVictim");
    // Removes the pair of victim and plain, so the victim must have been subscribed with that same
    // method.
    ofRemoveListener(*ev, victim, &Reentrant::plain);
  }
  void removeSelf(int&) {
    ++calls;
    log->push_back("removeSelf");
    ofRemoveListener(*ev, this, &Reentrant::removeSelf);
  }
  void plain(int&) {
    ++calls;
    log->push_back("plain");
  }
  // Notifies the same event from inside its own listener and stops at depth 2, so a start at 0
  // gives three calls. The separate variable next leaves the caller's depth unchanged.
  void renotify(int& depth) {
    log->push_back("renotify" + std::to_string(depth));
    if (depth < 2) {
      int next = depth + 1;
      ofNotifyEvent(*ev, next);
    }
  }
};

TEST(EventTest, ListenerAddedDuringNotificationIsFirstCalledNextTime) {
  std::vector<std::string> log;
  ofEvent<int> ev;
  Recorder late("late", &log);
  Reentrant adder;
  adder.ev = &ev;
  adder.log = &log;
  adder.late = &late;
  ofAddListener(ev, &adder, &Reentrant::addLate);
  ofNotifyEvent(ev, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"addLate"}));
  log.clear();
  // addLate subscribes late once more here, but the pair is already present, so late still logs a
  // single entry.
  ofNotifyEvent(ev, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"addLate", "late:2"}));
}

TEST(EventTest, ListenerRemovedDuringNotificationIsSkippedForTheRest) {
  std::vector<std::string> log;
  ofEvent<int> ev;
  Reentrant remover, victim;
  remover.ev = &ev;
  remover.log = &log;
  remover.victim = &victim;
  victim.log = &log;
  ofAddListener(ev, &remover, &Reentrant::removeVictim);
  ofAddListener(ev, &victim, &Reentrant::plain);
  // The remover was subscribed first, so the victim is still waiting for its turn when it is
  // removed. Removals therefore act at once, while additions wait for the next notification.
  ofNotifyEvent(ev, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"removeVictim"}));
  EXPECT_EQ(victim.calls, 0);
  EXPECT_EQ(ev.size(), 1u);
}

TEST(EventTest, ListenerMayUnsubscribeItselfWithoutDeadlock) {
  std::vector<std::string> log;
  ofEvent<int> ev;
  Reentrant self, after;
  self.ev = &ev;
  self.log = &log;
  after.log = &log;
  ofAddListener(ev, &self, &Reentrant::removeSelf);
  ofAddListener(ev, &after, &Reentrant::plain);
  // The removal happens while the list is being walked, and the listener after the removed one
  // must not be skipped: this call logs removeSelf and plain, the next one just plain.
  ofNotifyEvent(ev, 1);
  ofNotifyEvent(ev, 2);
  EXPECT_EQ(self.calls, 1);
  EXPECT_EQ(after.calls, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"removeSelf", "plain", "plain"}));
}

TEST(EventTest, NotificationInsideNotificationOfTheSameEvent) {
  std::vector<std::string> log;
  ofEvent<int> ev;
  Reentrant r;
  r.ev = &ev;
  r.log = &log;
  ofAddListener(ev, &r, &Reentrant::renotify);
  // The inner notifications start while the outer one is still running its listener, so a
  // non-recursive lock held during listener calls would hang here.
  ofNotifyEvent(ev, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"renotify0", "renotify1", "renotify2"}));
}

TEST(EventTest, ListenerMayDestroyTheObjectOwningTheEvent) {
  struct Owner {
    ofEvent<int> ev;
  };
  struct Killer {
    // Points at the test's unique_ptr rather than at the Owner, so the second kill resets an
    // already empty pointer, which does nothing.
    std::unique_ptr<Owner>* owner;
    int calls = 0;
    void kill(int&) {
      ++calls;
      owner->reset();
    }
  };
  auto owner = std::make_unique<Owner>();
  Killer first{&owner}, second{&owner};
  ofAddListener(owner->ev, &first, &Killer::kill);
  ofAddListener(owner->ev, &second, &Killer::kill);
  // Names the event for the notify call alone. The first listener destroys the Owner, after which
  // raw dangles and must not be used.
  Owner* raw = owner.get();
  ofNotifyEvent(raw->ev, 1);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);  // the snapshot outlives the event
}

struct Base {
  virtual ~Base() = default;
  virtual void onEvent(int& v) { v = 1; }
};
struct Derived : Base {
  void onEvent(int& v) override { v = 2; }
};

TEST(EventTest, VirtualMemberDispatchesVirtually) {
  Derived d;
  Base* asBase = &d;
  ofEvent<int> ev;
  // A call through a pointer to a virtual member picks the override of the actual object, so v
  // ends as 2 although the subscription names Base.
  ofAddListener(ev, asBase, &Base::onEvent);
  int v = 0;
  ofNotifyEvent(ev, v);
  EXPECT_EQ(v, 2);
  // Removing through the derived pointer finds the same subscription.
  ofRemoveListener(ev, &d, &Base::onEvent);
  EXPECT_TRUE(ev.empty());
}

TEST(EventTest, SenderListenersAndStopping) {
  struct WithSender {
    // A non-null start value that is never dereferenced. It keeps a listener that did not run
    // apart from one that received a null sender.
    const void* sender = reinterpret_cast<const void*>(1);
    int value = 0;
    void on(const void* s, int& v) {
      sender = s;
      value = v;
    }
  } ws;
  struct Stopper {
    int calls = 0;
    bool on(int&) {
      ++calls;
      return true;  // consumed
    }
  } stopper;
  struct ConstListener {
    mutable int calls = 0;
    void on(const int&) const { ++calls; }
  } constListener;
  ofEvent<int> ev;
  ofAddListener(ev, &ws, &WithSender::on);
  ofAddListener(ev, &constListener, &ConstListener::on);
  ofAddListener(ev, &stopper, &Stopper::on);
  // In its first place ws runs before stopper, whose true return marks the event as consumed.
  // Moved to the end, it could miss the event.
  ofAddListener(ev, &ws, &WithSender::on);  // duplicate
  int sender = 0;
  int v = 5;
  ofNotifyEvent(ev, v, &sender);
  EXPECT_EQ(ws.sender, &sender);
  EXPECT_EQ(ws.value, 5);
  EXPECT_EQ(constListener.calls, 1);
  EXPECT_EQ(stopper.calls, 1);
  // Without a sender argument the listener receives null, which replaces the address left by the
  // first notification.
  ofNotifyEvent(ev, v);
  EXPECT_EQ(ws.sender, nullptr);
}

TEST(EventTest, VoidEvents) {
  std::vector<std::string> log;
  Recorder a("a", &log);
  struct WithSender {
    const void* sender = nullptr;
    void on(const void* s) { sender = s; }
  } ws;
  ofEvent<void> ev;
  ofAddListener(ev, &a, &Recorder::onVoid);
  ofAddListener(ev, &ws, &WithSender::on);
  ofAddListener(ev, &a, &Recorder::onVoid);
  ofNotifyEvent(ev);
  // The log's address serves merely as a recognisable sender. Two notifications so far give two
  // entries, although a was subscribed twice.
  ofNotifyEvent(ev, &log);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
  EXPECT_EQ(ws.sender, &log);
  ofRemoveListener(ev, &a, &Recorder::onVoid);
  ofNotifyEvent(ev);
  EXPECT_EQ(log.size(), 2u);
}

// A free function has no object to count in, hence the global. The test zeroes it first so that
// repeated runs in one process start alike.
int gFreeCalls = 0;
void freeListener(int& v) { gFreeCalls += v; }

TEST(EventTest, FreeFunctionsAndLambdaTokens) {
  ofEvent<int> ev;
  gFreeCalls = 0;
  ofAddListener(ev, &freeListener);
  ofAddListener(ev, &freeListener);
  int lambdaCalls = 0;
  {
    // The token owns the subscription and ends it when the block closes. The lambda refers to
    // lambdaCalls, which is declared outside the block and so outlives it.
    ofEventListener token = ev.newListener([&](int& v) { lambdaCalls += v; });
    ofNotifyEvent(ev, 3);
    EXPECT_EQ(gFreeCalls, 3);
    EXPECT_EQ(lambdaCalls, 3);
  }
  ofNotifyEvent(ev, 1);
  EXPECT_EQ(lambdaCalls, 3);  // token gone, listener gone
  ofRemoveListener(ev, &freeListener);
  ofNotifyEvent(ev, 1);
  // 3 from the first notification plus 1 from the second; the one after the removal adds nothing.
  EXPECT_EQ(gFreeCalls, 4);

  // A token may outlive its event.
  auto shortLived = std::make_unique<ofEvent<int>>();
  ofEventListener token = shortLived->newListener([](int&) {});
  shortLived.reset();
  token.unsubscribe();
  // So may a member pair's token, and it lets go of nothing when it goes.
  struct Counter {
    void on(int&) {}
  } counter;
  auto alsoShortLived = std::make_unique<ofEvent<int>>();
  {
    // The event is destroyed inside this block, before the token, so the token's destructor runs
    // with no event left to unsubscribe from.
    ofEventListener memberToken = alsoShortLived->newListener(&counter, &Counter::on);
    EXPECT_EQ(alsoShortLived->size(), 1u);
    alsoShortLived.reset();
  }
}

TEST(EventTest, CopyStartsEmptyAndMoveCarriesListeners) {
  std::vector<std::string> log;
  Recorder a("a", &log);
  ofEvent<int> ev;
  ofAddListener(ev, &a, &Recorder::onInt);
  // The copy takes no subscriptions and leaves those of ev in place, which is why the move below
  // still has one to carry.
  ofEvent<int> copy(ev);
  EXPECT_TRUE(copy.empty());
  ofEvent<int> moved(std::move(ev));
  EXPECT_EQ(moved.size(), 1u);
  ofNotifyEvent(moved, 9);
  EXPECT_EQ(log, (std::vector<std::string>{"a:9"}));
}

TEST(EventTest, NotificationFromAnotherThreadRunsOnThatThread) {
  struct ThreadProbe {
    std::thread::id id;
    void on(std::string&) { id = std::this_thread::get_id(); }
  } probe;
  ofEvent<std::string> ev;
  ofAddListener(ev, &probe, &ThreadProbe::on);
  // Written by the worker and read after join, which orders the two accesses, so no atomic is
  // needed.
  std::thread::id workerId;
  std::thread worker([&] {
    workerId = std::this_thread::get_id();
    ofNotifyEvent(ev, "from worker");
  });
  worker.join();
  EXPECT_EQ(probe.id, workerId);
}

TEST(EventTest, ConcurrentSubscribersAndNotifiersStayConsistent) {
  struct Counter {
    // Several notifier threads can run this listener at the same moment, so a plain int would be a
    // data race.
    std::atomic<int> calls{0};
    void on(int&) { ++calls; }
  };
  ofEvent<int> ev;
  Counter stable;
  ofAddListener(ev, &stable, &Counter::on);
  // Built at its full size because atomics can be neither copied nor moved. The vector never
  // grows, so the addresses given to the event stay valid.
  std::vector<Counter> churn(8);
  std::atomic<bool> stop{false};
  std::thread churner([&] {
    // stop is tested between full rounds, so the thread always finishes its removals and leaves
    // none of the eight subscribed.
    while (!stop) {
      for (auto& c : churn) ofAddListener(ev, &c, &Counter::on);
      for (auto& c : churn) ofRemoveListener(ev, &c, &Counter::on);
    }
  });
  std::vector<std::thread> notifiers;
  for (int t = 0; t < 4; ++t) {
    notifiers.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) ofNotifyEvent(ev, i);
    });
  }
  // The notifiers finish before the churner is told to stop, so the list can keep changing during
  // the notifications.
  for (auto& t : notifiers) t.join();
  stop = true;
  churner.join();
  // Four threads times 2000 notifications. The calls on churn depend on timing and are not
  // checked.
  EXPECT_EQ(stable.calls.load(), 8000);
  EXPECT_EQ(ev.size(), 1u);
}

TEST(CoreEventsTest, SendMessageIsDeliveredBeforeItReturns) {
  struct App {
    std::vector<std::string> messages;
    void gotMessage(ofMessage& msg) { messages.push_back(msg.message); }
  } app;
  ofRegisterGetMessages(&app);
  ofSendMessage("show_pause");
  EXPECT_EQ(app.messages, (std::vector<std::string>{"show_pause"}));
  ofSendMessage(std::string("exit"));
  EXPECT_EQ(app.messages.back(), "exit");
  // The message event outlives this test, so leaving app registered would keep a pointer to a dead
  // local.
  ofUnregisterGetMessages(&app);
  ofSendMessage("hide_pause");
  EXPECT_EQ(app.messages.size(), 2u);
}

TEST(CoreEventsTest, CoreEventArgumentsCarryTheirFields) {
  struct Input {
    float touchX = 0, touchY = 0;
    // These start values differ from the expected ones, so an event that never arrives shows up as
    // a failure.
    int touchId = -1, button = -1, key = 0;
    void touchDown(ofTouchEventArgs& t) {
      touchX = t.x;
      touchY = t.y;
      touchId = t.id;
    }
    void mousePressed(ofMouseEventArgs& m) { button = m.button; }
    void keyPressed(ofKeyEventArgs& k) { key = k.key; }
  } input;
  ofAddListener(ofEvents().touchDown, &input, &Input::touchDown);
  ofAddListener(ofEvents().mousePressed, &input, &Input::mousePressed);
  ofAddListener(ofEvents().keyPressed, &input, &Input::keyPressed);
  ofTouchEventArgs touch(ofTouchEventArgs::down, 12.5f, 30.25f, 777);
  ofNotifyEvent(ofEvents().touchDown, touch);
  ofMouseEventArgs mouse(ofMouseEventArgs::Pressed, 1, 2, OF_MOUSE_BUTTON_RIGHT);
  ofNotifyEvent(ofEvents().mousePressed, mouse);
  ofKeyEventArgs key(ofKeyEventArgs::Pressed, OF_KEY_ESC);
  ofNotifyEvent(ofEvents().keyPressed, key);
  // ofEvents() is shared by the whole process, so input has to be detached before it goes out of
  // scope.
  ofRemoveListener(ofEvents().touchDown, &input, &Input::touchDown);
  ofRemoveListener(ofEvents().mousePressed, &input, &Input::mousePressed);
  ofRemoveListener(ofEvents().keyPressed, &input, &Input::keyPressed);
  EXPECT_EQ(input.touchX, 12.5f);
  EXPECT_EQ(input.touchY, 30.25f);
  EXPECT_EQ(input.touchId, 777);
  // Literal numbers here and below, not the constants' names, so a changed constant value makes
  // the test fail.
  EXPECT_EQ(input.button, 2);
  EXPECT_EQ(input.key, 27);
  EXPECT_EQ(OF_KEY_LEFT, 356);
  EXPECT_EQ(OF_KEY_PAGE_DOWN, 361);
}

}  // namespace
