// Touches turned into blobs, and effects attached to the tracker.

#include "app/effects/InteractiveEffect.h"
#include "app/input/blobTracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An effect that logs each call with a copy of the blob, so later changes in the tracker do not
// alter what was seen. The letters a, m and r stand for added, moved and removed.
struct Recorder : InteractiveEffect {
  std::vector<std::pair<char, ofxCvBlob>> seen;
  blobTracker* watched = nullptr;
  size_t listedDuringRemove = 0;
  void blobAdded(ofxCvBlob& b) override { seen.push_back({'a', b}); }
  void blobMoved(ofxCvBlob& b) override { seen.push_back({'m', b}); }
  void blobRemoved(ofxCvBlob& b) override {
    seen.push_back({'r', b});
    // Asks the tracker for its list while the remove event is still running, which shows whether
    // the record is still there at that moment.
    if (watched) listedDuringRemove = watched->getBlobs().size();
  }
};

// With this size a touch at (960, 540) lies exactly in the middle, at (0.5, 0.5).
blobTracker screen1080() {
  blobTracker t;
  t.setScreenSize(1920, 1080);
  return t;
}

}  // namespace

TEST(BlobTracker, TouchBecomesANormalisedBlobWithAFourPointContour) {
  ofxCvBlob b = blobTracker::makeBlob(5, 960, 540, 1920, 1080);
  EXPECT_EQ(b.id, 5);
  EXPECT_FLOAT_EQ(b.centroid.x, 0.5f);
  EXPECT_FLOAT_EQ(b.centroid.y, 0.5f);
  EXPECT_FLOAT_EQ(b.centroid.z, 0.f);
  // Unlike the centroid, the bounding rectangle is not in the range from 0 to 1.
  EXPECT_FLOAT_EQ(b.boundingRect.x, 313.6f);
  EXPECT_FLOAT_EQ(b.boundingRect.y, 235.2f);
  EXPECT_FLOAT_EQ(b.boundingRect.width, 12.8f);
  EXPECT_FLOAT_EQ(b.boundingRect.height, 12.8f);
  ASSERT_EQ(b.nPts, 4);
  ASSERT_EQ(b.pts.size(), 4u);
  // The contour runs left, top, right, bottom, each point 0.01 away from the centre.
  const float expected[4][2] = {{0.49f, 0.5f}, {0.5f, 0.49f}, {0.51f, 0.5f}, {0.5f, 0.51f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(b.pts[i].x, expected[i][0]);
    EXPECT_FLOAT_EQ(b.pts[i].y, expected[i][1]);
  }
  EXPECT_EQ(b.area, 0);
  EXPECT_FALSE(b.hole);
}

// Checks two views of one move: the event carries the new blob, while the tracker's own list still
// shows the old one until the event is over.
TEST(BlobTracker, MoveReportsDisplacementAndRecordKeepsOldBlobDuringEvent) {
  blobTracker t = screen1080();
  Recorder effect;
  effect.setTracker(&t);
  t.touchDown(1, 960, 540);
  // Starts at a value that the touches used here cannot produce, so a listener that is not called
  // makes the test fail.
  float centroidDuringMove = -1;
  struct Peek {
    blobTracker* t;
    float* out;
    void onMove(ofxCvBlob&) { *out = t->getBlobs()[0].blob.centroid.x; }
  } peek{&t, &centroidDuringMove};
  ofAddListener(t.blobMovedEvent, &peek, &Peek::onMove);
  t.touchMoved(1, 1152, 540);
  // The listener points to a local object, so it is removed before that object goes out of scope.
  ofRemoveListener(t.blobMovedEvent, &peek, &Peek::onMove);

  ASSERT_EQ(effect.seen.size(), 2u);
  EXPECT_EQ(effect.seen[1].first, 'm');
  // 1152 / 1920 = 0.6, so the displacement from 0.5 is 0.1. That is a difference of two rounded
  // floats, hence the small tolerance in the next check.
  EXPECT_FLOAT_EQ(effect.seen[1].second.centroid.x, 0.6f);
  EXPECT_NEAR(effect.seen[1].second.displacement.x, 0.1f, 1e-6);
  EXPECT_FLOAT_EQ(effect.seen[1].second.displacement.y, 0.f);
  EXPECT_FLOAT_EQ(centroidDuringMove, 0.5f);
  EXPECT_FLOAT_EQ(t.getBlobs()[0].blob.centroid.x, 0.6f);
}

TEST(BlobTracker, UnknownIdsRaiseNothingAndDuplicatesAddressTheLaterRecord) {
  blobTracker t = screen1080();
  Recorder effect;
  effect.setTracker(&t);
  // No touch with id 9 went down, so neither the move nor the lift may reach the effect.
  t.touchMoved(9, 10, 10);
  t.touchUp(9, 10, 10);
  EXPECT_TRUE(effect.seen.empty());

  t.touchDown(1, 100, 100);
  t.touchDown(1, 200, 200);  // repeated down without a lift
  t.touchMoved(1, 300, 300);
  // Two records now share id 1. The move goes to the later one, at 300, and the first stays at
  // 100.
  EXPECT_FLOAT_EQ(t.getBlobs()[0].blob.centroid.x, 100.f / 1920);
  EXPECT_FLOAT_EQ(t.getBlobs()[1].blob.centroid.x, 300.f / 1920);
  t.touchUp(1, 300, 300);
  // The lift removes the later record too, leaving the one at 100.
  ASSERT_EQ(t.getBlobs().size(), 1u);
  EXPECT_FLOAT_EQ(t.getBlobs()[0].blob.centroid.x, 100.f / 1920);
}

// A lifted touch stays in the list while its remove event runs and is gone afterwards, so an
// effect sees two records during the event and one remains.
TEST(BlobTracker, LiftedTouchIsListedDuringRemoveAndLaterRecordsMoveUp) {
  blobTracker t = screen1080();
  Recorder effect;
  effect.watched = &t;
  effect.setTracker(&t);
  t.touchDown(1, 100, 100);
  t.touchDown(2, 500, 500);
  t.touchUp(1, 120, 100);
  EXPECT_EQ(effect.listedDuringRemove, 2u);
  ASSERT_EQ(t.getBlobs().size(), 1u);
  // The record of touch 2 has moved up to index 0, so an index into the list does not hold across
  // a lift.
  EXPECT_EQ(t.getBlobs()[0].id, 2);
  EXPECT_EQ(effect.seen.back().first, 'r');
  // The lift came 20 pixels to the right of the touch-down, yet the remove event reports no
  // displacement.
  EXPECT_FLOAT_EQ(effect.seen.back().second.displacement.x, 0.f);
}

TEST(InteractiveEffect, AttachmentsDeliverOnceAndEndWithTheEffect) {
  blobTracker t = screen1080();
  // Held by pointer so that the effect can be destroyed while its tracker lives on.
  auto first = std::make_unique<Recorder>();
  first->setTracker(&t);
  first->setTracker(&t);  // twice: still one call per event
  Recorder second;
  second.setSecondTracker(&t);  // second tracker only, like the paint effect
  Recorder unattached;
  t.touchDown(3, 10, 10);
  EXPECT_EQ(first->seen.size(), 1u);
  EXPECT_EQ(second.seen.size(), 1u);
  EXPECT_TRUE(unattached.seen.empty());
  first.reset();
  t.touchMoved(3, 20, 20);  // must not reach the deleted effect
  // One call for the touch-down and one for the move: the other effect's end leaves this
  // attachment working.
  EXPECT_EQ(second.seen.size(), 2u);
}

// Attaching replaces the tracker of the same kind; a tracker attached both
// ways delivers once; a tracker that goes first leaves the effect nothing to
// detach from (the sanitizer build catches a detach from a dead tracker).
struct AttachStep {
  // First and Second choose which of the effect's two tracker slots is set; DropTracker destroys
  // the tracker itself while the effect is still alive.
  enum Kind { First, Second, DropTracker } kind;
  int tracker;  // 0 or 1; -1 for none
};

struct AttachCase {
  const char* name;
  std::vector<AttachStep> steps;
  int expected[2];  // calls per touch-down on tracker 0 and 1 (-1: dropped)
};

// Runs each row with new trackers and a new effect, applies the steps, then counts the calls that
// one touch-down on each remaining tracker causes.
TEST(InteractiveEffect, AttachingReplacesTheEarlierTrackerAndSurvivesOneThatGoesFirst) {
  using S = AttachStep;
  // Take the row "both ways, first moved on": tracker 0 fills both slots, then the first slot
  // changes to tracker 1. Tracker 0 still delivers through the second slot and tracker 1 through
  // the first, so the row expects 1 and 1.
  const AttachCase cases[] = {
      {"first replaced", {{S::First, 0}, {S::First, 1}}, {0, 1}},
      {"second replaced", {{S::Second, 0}, {S::Second, 1}}, {0, 1}},
      {"first detached", {{S::First, 0}, {S::First, -1}}, {0, 0}},
      {"one tracker both ways", {{S::First, 0}, {S::Second, 0}}, {1, 0}},
      {"both ways, first let go", {{S::First, 0}, {S::Second, 0}, {S::First, -1}}, {1, 0}},
      {"both ways, second let go", {{S::First, 0}, {S::Second, 0}, {S::Second, -1}}, {1, 0}},
      {"both ways, first moved on", {{S::First, 0}, {S::Second, 0}, {S::First, 1}}, {1, 1}},
      {"second moves to the first's", {{S::First, 0}, {S::Second, 1}, {S::Second, 0}}, {1, 0}},
      {"first moves to the second's", {{S::First, 0}, {S::Second, 1}, {S::First, 1}}, {0, 1}},
      {"each its own", {{S::First, 0}, {S::Second, 1}}, {1, 1}},
      {"first goes first", {{S::First, 0}, {S::Second, 1}, {S::DropTracker, 0}}, {-1, 1}},
      {"shared goes first", {{S::First, 0}, {S::Second, 0}, {S::DropTracker, 0}}, {-1, 0}},
      {"dropped, then replaced", {{S::First, 0}, {S::DropTracker, 0}, {S::First, 1}}, {-1, 1}},
  };
  for (const AttachCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<blobTracker> trackers[2] = {std::make_unique<blobTracker>(), std::make_unique<blobTracker>()};
    for (auto& t : trackers) t->setScreenSize(1920, 1080);
    auto effect = std::make_unique<Recorder>();
    for (const AttachStep& step : c.steps) {
      // A tracker number of -1 becomes a null pointer, which detaches that slot.
      blobTracker* t = step.tracker < 0 ? nullptr : trackers[step.tracker].get();
      if (step.kind == S::First) effect->setTracker(t);
      if (step.kind == S::Second) effect->setSecondTracker(t);
      if (step.kind == S::DropTracker) trackers[step.tracker].reset();
    }
    for (int i = 0; i < 2; ++i) {
      if (!trackers[i]) {
        // Makes sure that a row marks a tracker with -1 when its steps drop it.
        EXPECT_EQ(c.expected[i], -1) << "tracker " << i;
        continue;
      }
      // Forgets earlier calls, including the lift from the previous round, so that only this
      // touch-down is counted.
      effect->seen.clear();
      trackers[i]->touchDown(7, 100, 100);
      EXPECT_EQ(static_cast<int>(effect->seen.size()), c.expected[i]) << "tracker " << i;
      trackers[i]->touchUp(7, 100, 100);
    }
    effect.reset();  // detaches from what is left; nothing of a dropped tracker is touched
    for (auto& t : trackers) {
      if (t) t->touchDown(8, 10, 10);  // reaches no deleted effect
    }
  }
}

// A bare effect must be usable without overriding anything: no exit handling, no shortcut, no
// tracker and an empty name until one is set.
TEST(InteractiveEffect, DefaultsDoNothingAndLetExitClose) {
  InteractiveEffect plain;
  EXPECT_FALSE(plain.handlesExit());
  EXPECT_EQ(plain.keyboardShortcut, 0);
  EXPECT_EQ(plain.tracker, nullptr);
  EXPECT_TRUE(plain.getName().empty());
  plain.setName("fish");
  EXPECT_EQ(plain.getName(), "fish");
}
