#pragma once
// Turns touches into blobs: one record per touch that is down, with blob
// added, moved and removed events for the effects attached to it.
//
// Positions come in window pixels and are normalised by the screen size (the
// display, not the window), so a blob's centroid times the screen size gives
// the pixel again.

#include "app/input/TrackedBlob.h"
#include "ofEvent.h"

#include <vector>

class blobTracker {
 public:
  virtual ~blobTracker() = default;

  ofEvent<ofxCvBlob> blobAddedEvent;
  ofEvent<ofxCvBlob> blobMovedEvent;
  ofEvent<ofxCvBlob> blobRemovedEvent;

  std::vector<TrackedBlob>& getBlobs() { return blobs; }

  // A touch went down: a new record at the end, then the added event.
  void touchDown(int id, float x, float y);
  // A touch moved: the moved event for the last record with that id (which
  // still holds its previous blob during the event), then the record takes
  // the new blob. Unknown ids raise nothing.
  void touchMoved(int id, float x, float y);
  // A touch went up: the removed event (the record is still listed during
  // it), then the record goes. Unknown ids raise nothing.
  void touchUp(int id, float x, float y);
  // Forgets every touch without raising anything: their later moves and
  // lifts name ids the tracker no longer knows.
  void forgetAll() { blobs.clear(); }

  // The blob of a touch at window pixel (x, y) on a screen of the given size.
  static ofxCvBlob makeBlob(int id, float x, float y, float screenWidth, float screenHeight);

  // The screen size used to normalise positions; the display's size unless set.
  void setScreenSize(float width, float height);

 private:
  TrackedBlob* lastRecord(int id);
  ofxCvBlob blobAt(int id, float x, float y) const;

  std::vector<TrackedBlob> blobs;
  int counter = 0;
  float screenWidth_ = 0, screenHeight_ = 0;
};
