#pragma once
// Synchronous events with member-function listeners.
//
//   ofEvent<std::string> menuEvent;
//   ofAddListener(menuEvent, this, &Screen::onMenu);   // void onMenu(std::string&)
//   ofNotifyEvent(menuEvent, word);                     // or (menuEvent, word, sender)
//   ofRemoveListener(menuEvent, this, &Screen::onMenu);
//
//   ofEvent<void> closed;                               // void onClosed()
//   ofNotifyEvent(closed);
//
// Semantics:
//  - Listeners are called in the order they subscribed, on the notifying
//    thread, before ofNotifyEvent returns.
//  - The argument is passed by reference, never copied: a listener may change
//    it and later listeners and the notifier see the change.
//  - A listener is an (object, member function) pair. Subscribing an equal
//    pair again keeps the one subscription (and its place). Pointers to
//    virtual member functions dispatch virtually.
//  - A listener may take (T&), (const T&), or (const void* sender, T&), and may
//    return void or bool; returning true stops the notification there.
//    ofEvent<void> listeners take () or (const void* sender).
//  - Each event has its own mutex. It is held only while the list of
//    listeners is changed or copied; listeners run after it is released. So a
//    listener may subscribe or unsubscribe anything, itself included, and
//    notify other events (or this one) without deadlock. A listener added
//    during a notification is first called by the next one; a listener removed
//    during a notification is not called for the rest of it.
//  - Events may be notified from any thread.
//  - Copying an event does not copy its listeners (the copy starts empty);
//    moving an event moves them.
//
// Free functions and lambdas: ofAddListener(ev, &function) / ofRemoveListener,
// or `ofEventListener l = ev.newListener(lambda);`, which unsubscribes when l
// is destroyed or reset.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace ofEventDetail {

template <class M>
struct MemberClass;
template <class R, class C>
struct MemberClass<R C::*> {
  using type = C;
};

template <class...>
constexpr bool kAlwaysFalse = false;

// Calls the listener with (sender, args...) when it accepts that, else with
// (args...). `bound` is the object for a member function, or nothing.
// Returns true when the listener asked to stop the notification.
template <class F, class... Bound, class... Args>
bool invokeListener(F& f, std::tuple<Bound...> bound, const void* sender, Args&... args) {
  if constexpr (std::is_invocable_v<F&, Bound..., const void*, Args&...>) {
    using R = std::invoke_result_t<F&, Bound..., const void*, Args&...>;
    if constexpr (std::is_same_v<R, bool>) {
      return std::apply([&](Bound... b) { return std::invoke(f, b..., sender, args...); }, bound);
    } else {
      std::apply([&](Bound... b) { std::invoke(f, b..., sender, args...); }, bound);
      return false;
    }
  } else if constexpr (std::is_invocable_v<F&, Bound..., Args&...>) {
    using R = std::invoke_result_t<F&, Bound..., Args&...>;
    if constexpr (std::is_same_v<R, bool>) {
      return std::apply([&](Bound... b) { return std::invoke(f, b..., args...); }, bound);
    } else {
      std::apply([&](Bound... b) { std::invoke(f, b..., args...); }, bound);
      return false;
    }
  } else {
    static_assert(kAlwaysFalse<F>, "listener must take (Arg&), (const Arg&) or (const void* sender, Arg&)");
    return false;
  }
}

// One subscription. `removed` is set when it is unsubscribed so that a
// notification already under way skips it.
template <class... Args>
class Listener {
 public:
  virtual ~Listener() = default;
  virtual bool call(const void* sender, Args&... args) = 0;
  // Same subscriber: equal object and member (or equal free function).
  virtual bool sameAs(const Listener& other) const = 0;
  std::atomic<bool> removed{false};
};

template <class C, class Method, class... Args>
class MemberListener final : public Listener<Args...> {
 public:
  MemberListener(C* object, Method method) : object_(object), method_(method) {}
  bool call(const void* sender, Args&... args) override {
    return invokeListener(method_, std::tuple<C*>(object_), sender, args...);
  }
  bool sameAs(const Listener<Args...>& other) const override {
    auto* o = dynamic_cast<const MemberListener*>(&other);
    return o && o->object_ == object_ && o->method_ == method_;
  }

 private:
  C* object_;
  Method method_;
};

template <class Function, class... Args>
class FunctionListener final : public Listener<Args...> {
 public:
  explicit FunctionListener(Function function) : function_(function) {}
  bool call(const void* sender, Args&... args) override {
    return invokeListener(function_, std::tuple<>(), sender, args...);
  }
  bool sameAs(const Listener<Args...>& other) const override {
    auto* o = dynamic_cast<const FunctionListener*>(&other);
    return o && o->function_ == function_;
  }

 private:
  Function function_;
};

// A lambda or other callable: equal only to itself.
template <class Callable, class... Args>
class CallableListener final : public Listener<Args...> {
 public:
  explicit CallableListener(Callable callable) : callable_(std::move(callable)) {}
  bool call(const void* sender, Args&... args) override {
    return invokeListener(callable_, std::tuple<>(), sender, args...);
  }
  bool sameAs(const Listener<Args...>& other) const override { return &other == this; }

 private:
  Callable callable_;
};

// The listener list of one event, shared with ofEventListener tokens so that a
// token may outlive its event.
template <class... Args>
class EventState {
 public:
  using ListenerPtr = std::shared_ptr<Listener<Args...>>;

  // Adds unless an equal subscription exists; returns the one kept.
  ListenerPtr add(ListenerPtr listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& l : listeners_)
      if (l->sameAs(*listener)) return l;
    listeners_.push_back(listener);
    return listener;
  }

  void remove(const Listener<Args...>& probe) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if ((*it)->sameAs(probe)) {
        (*it)->removed = true;
        listeners_.erase(it);
        return;
      }
    }
  }

  void removeExact(const Listener<Args...>* listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->get() == listener) {
        (*it)->removed = true;
        listeners_.erase(it);
        return;
      }
    }
  }

  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
  }

  std::size_t size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listeners_.size();
  }

  void notify(const void* sender, Args&... args) {
    std::vector<ListenerPtr> snapshot;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (listeners_.empty()) return;
      snapshot = listeners_;
    }
    for (const auto& l : snapshot) {
      if (l->removed) continue;
      if (l->call(sender, args...)) break;
    }
  }

 private:
  mutable std::mutex mutex_;
  std::vector<ListenerPtr> listeners_;
};

}  // namespace ofEventDetail

// Keeps a listener subscribed for as long as it lives (see ofEvent::newListener).
class ofEventListener {
 public:
  ofEventListener() = default;
  explicit ofEventListener(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  ofEventListener(ofEventListener&& o) noexcept : unsubscribe_(std::move(o.unsubscribe_)) { o.unsubscribe_ = nullptr; }
  ofEventListener& operator=(ofEventListener&& o) noexcept {
    if (this != &o) {
      unsubscribe();
      unsubscribe_ = std::move(o.unsubscribe_);
      o.unsubscribe_ = nullptr;
    }
    return *this;
  }
  ofEventListener(const ofEventListener&) = delete;
  ofEventListener& operator=(const ofEventListener&) = delete;
  ~ofEventListener() { unsubscribe(); }

  void unsubscribe() {
    if (unsubscribe_) {
      auto f = std::move(unsubscribe_);
      unsubscribe_ = nullptr;
      f();
    }
  }

 private:
  std::function<void()> unsubscribe_;
};

// Shared body of ofEvent<T> and ofEvent<void>.
template <class... Args>
class ofBaseEvent {
 public:
  ofBaseEvent() : state_(std::make_shared<State>()) {}
  ofBaseEvent(const ofBaseEvent&) : state_(std::make_shared<State>()) {}
  ofBaseEvent& operator=(const ofBaseEvent&) { return *this; }
  ofBaseEvent(ofBaseEvent&& o) noexcept : state_(std::move(o.state_)) { o.state_ = std::make_shared<State>(); }
  ofBaseEvent& operator=(ofBaseEvent&& o) noexcept {
    if (this != &o) {
      state_ = std::move(o.state_);
      o.state_ = std::make_shared<State>();
    }
    return *this;
  }

  template <class Object, class Method>
  void add(Object* object, Method method) {
    using C = typename ofEventDetail::MemberClass<Method>::type;
    C* target = object;  // compare subscribers by the class the member belongs to
    state_->add(std::make_shared<ofEventDetail::MemberListener<C, Method, Args...>>(target, method));
  }
  template <class Object, class Method>
  void remove(Object* object, Method method) {
    using C = typename ofEventDetail::MemberClass<Method>::type;
    C* target = object;
    state_->remove(ofEventDetail::MemberListener<C, Method, Args...>(target, method));
  }
  template <class R, class... P>
  void add(R (*function)(P...)) {
    state_->add(std::make_shared<ofEventDetail::FunctionListener<R (*)(P...), Args...>>(function));
  }
  template <class R, class... P>
  void remove(R (*function)(P...)) {
    state_->remove(ofEventDetail::FunctionListener<R (*)(P...), Args...>(function));
  }

  // Subscribes any callable; it stays subscribed while the returned token lives.
  template <class Callable>
  [[nodiscard]] ofEventListener newListener(Callable callable) {
    auto listener =
        std::make_shared<ofEventDetail::CallableListener<std::decay_t<Callable>, Args...>>(std::move(callable));
    state_->add(listener);
    std::weak_ptr<State> weakState = state_;
    const ofEventDetail::Listener<Args...>* raw = listener.get();
    return ofEventListener([weakState, raw] {
      if (auto s = weakState.lock()) s->removeExact(raw);
    });
  }
  // Subscribes an (object, member) pair; the token unsubscribes it.
  template <class Object, class Method>
  [[nodiscard]] ofEventListener newListener(Object* object, Method method) {
    add(object, method);
    std::weak_ptr<State> weakState = state_;
    using C = typename ofEventDetail::MemberClass<Method>::type;
    C* target = object;
    return ofEventListener([weakState, target, method] {
      if (auto s = weakState.lock()) s->remove(ofEventDetail::MemberListener<C, Method, Args...>(target, method));
    });
  }

  std::size_t size() const { return state_->size(); }
  bool empty() const { return size() == 0; }
  void clear() { state_->clear(); }

 protected:
  using State = ofEventDetail::EventState<Args...>;
  void notifyAll(const void* sender, Args&... args) {
    // Keep the state alive even if a listener destroys the event.
    std::shared_ptr<State> state = state_;
    state->notify(sender, args...);
  }

 private:
  std::shared_ptr<State> state_;
};

template <class T>
class ofEvent : public ofBaseEvent<T> {
 public:
  using value_type = T;
  void notify(const void* sender, T& arg) { this->notifyAll(sender, arg); }
  void notify(T& arg) { this->notifyAll(nullptr, arg); }
};

template <>
class ofEvent<void> : public ofBaseEvent<> {
 public:
  void notify(const void* sender = nullptr) { this->notifyAll(sender); }
};

// ---------------------------------------------------------------------------
// Free functions in the usual style.

template <class EventType, class Object, class Method>
void ofAddListener(EventType& event, Object* object, Method method) {
  event.add(object, method);
}

template <class EventType, class Object, class Method>
void ofRemoveListener(EventType& event, Object* object, Method method) {
  event.remove(object, method);
}

template <class EventType, class R, class... P>
void ofAddListener(EventType& event, R (*function)(P...)) {
  event.add(function);
}

template <class EventType, class R, class... P>
void ofRemoveListener(EventType& event, R (*function)(P...)) {
  event.remove(function);
}

template <class T>
using ofEventArgType = typename ofEvent<T>::value_type;

// By reference: listeners see (and may change) the caller's object.
template <class T>
void ofNotifyEvent(ofEvent<T>& event, ofEventArgType<T>& arg) {
  event.notify(nullptr, arg);
}
template <class T>
void ofNotifyEvent(ofEvent<T>& event, ofEventArgType<T>& arg, const void* sender) {
  event.notify(sender, arg);
}
// A temporary (e.g. a string literal for ofEvent<std::string>) is passed as a
// reference to that temporary.
template <class T>
void ofNotifyEvent(ofEvent<T>& event, ofEventArgType<T>&& arg) {
  event.notify(nullptr, arg);
}
template <class T>
void ofNotifyEvent(ofEvent<T>& event, ofEventArgType<T>&& arg, const void* sender) {
  event.notify(sender, arg);
}
// A const object: listeners get a copy, since they take a non-const reference.
template <class T>
void ofNotifyEvent(ofEvent<T>& event, const ofEventArgType<T>& arg) {
  T copy(arg);
  event.notify(nullptr, copy);
}
template <class T>
void ofNotifyEvent(ofEvent<T>& event, const ofEventArgType<T>& arg, const void* sender) {
  T copy(arg);
  event.notify(sender, copy);
}

inline void ofNotifyEvent(ofEvent<void>& event) { event.notify(nullptr); }
inline void ofNotifyEvent(ofEvent<void>& event, const void* sender) { event.notify(sender); }
