#include "app/effects/InteractiveEffect.h"

InteractiveEffect::~InteractiveEffect() {
  unsubscribe(tracker);
  unsubscribe(secondTracker);
}

void InteractiveEffect::subscribe(blobTracker* t) {
  if (!t) return;
  // Adding an equal listener again replaces it, so a second attachment of
  // the same tracker does not double the calls.
  ofAddListener(t->blobAddedEvent, this, &InteractiveEffect::blobAdded);
  ofAddListener(t->blobRemovedEvent, this, &InteractiveEffect::blobRemoved);
  ofAddListener(t->blobMovedEvent, this, &InteractiveEffect::blobMoved);
}

void InteractiveEffect::unsubscribe(blobTracker* t) {
  if (!t) return;
  ofRemoveListener(t->blobAddedEvent, this, &InteractiveEffect::blobAdded);
  ofRemoveListener(t->blobRemovedEvent, this, &InteractiveEffect::blobRemoved);
  ofRemoveListener(t->blobMovedEvent, this, &InteractiveEffect::blobMoved);
}

void InteractiveEffect::setTracker(blobTracker* t) {
  tracker = t;
  subscribe(t);
}

void InteractiveEffect::setSecondTracker(blobTracker* t) {
  secondTracker = t;
  subscribe(t);
}
