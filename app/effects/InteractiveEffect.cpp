#include "app/effects/InteractiveEffect.h"

// Keeps each attachment whose tracker is still wanted and lets the others go.
// A tracker wanted both ways is subscribed once: the event keeps one
// subscription per (effect, member) pair, and two handles on it would end it
// together.
void InteractiveEffect::reattach() {
  auto subscribe = [this](Attachment& a, blobTracker* t) {
    a = Attachment();
    a.tracker = t;
    if (!t) return;
    a.added = t->blobAddedEvent.newListener(this, &InteractiveEffect::blobAdded);
    a.removed = t->blobRemovedEvent.newListener(this, &InteractiveEffect::blobRemoved);
    a.moved = t->blobMovedEvent.newListener(this, &InteractiveEffect::blobMoved);
  };
  blobTracker* wantedSecond = attachedSecond_ == attachedFirst_ ? nullptr : attachedSecond_;
  // The second attachment takes over the first's subscriptions when the
  // tracker moves from one call to the other.
  if (first_.tracker != attachedFirst_ && first_.tracker && first_.tracker == wantedSecond) {
    std::swap(first_, second_);
  }
  if (second_.tracker != wantedSecond) second_ = Attachment();
  if (first_.tracker != attachedFirst_) subscribe(first_, attachedFirst_);
  if (second_.tracker != wantedSecond) subscribe(second_, wantedSecond);
}

void InteractiveEffect::setTracker(blobTracker* t) {
  tracker = t;
  attachedFirst_ = t;
  reattach();
}

void InteractiveEffect::setSecondTracker(blobTracker* t) {
  secondTracker = t;
  attachedSecond_ = t;
  reattach();
}
