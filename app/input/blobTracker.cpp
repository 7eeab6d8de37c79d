/*
 * Keeps a list of the touches that are down and reports each change to listeners as a blob.
 * touchDown stores the record before its event, while touchMoved and touchUp change the list only
 * after theirs, so listeners can still read the earlier state. Listeners receive local copies and
 * may alter the list themselves, so records are looked up again after an event.
 */
#include "app/input/blobTracker.h"

#include "ofAppRunner.h"

ofxCvBlob blobTracker::makeBlob(int id, float x, float y, float screenWidth, float screenHeight) {
  // Normalised in double precision, kept as float.
  float cx = screenWidth > 0 ? float(double(x) / screenWidth) : 0.f;
  float cy = screenHeight > 0 ? float(double(y) / screenHeight) : 0.f;
  ofxCvBlob blob;
  blob.id = id;
  blob.boundingRect.set(cx * 640 - 6.4f, cy * 480 - 4.8f, 12.8f, 12.8f);
  blob.centroid.set(cx, cy, 0);
  blob.pts = {ofPoint(cx - 0.01f, cy, 0), ofPoint(cx, cy - 0.01f, 0), ofPoint(cx + 0.01f, cy, 0),
              ofPoint(cx, cy + 0.01f, 0)};
  blob.nPts = 4;
  return blob;
}

void blobTracker::setScreenSize(float width, float height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

ofxCvBlob blobTracker::blobAt(int id, float x, float y) const {
  float w = screenWidth_ > 0 ? screenWidth_ : float(ofGetScreenWidth());
  float h = screenHeight_ > 0 ? screenHeight_ : float(ofGetScreenHeight());
  return makeBlob(id, x, y, w, h);
}

// Searches from the newest record, so when an id occurs twice the later one answers. The pointer
// holds only until the list changes.
TrackedBlob* blobTracker::lastRecord(int id) {
  for (auto it = blobs.rbegin(); it != blobs.rend(); ++it) {
    if (it->id == id) return &*it;
  }
  return nullptr;
}

void blobTracker::touchDown(int id, float x, float y) {
  TrackedBlob record;
  record.id = id;
  record.blob = blobAt(id, x, y);
  blobs.push_back(record);
  ofxCvBlob blob = record.blob;
  ofNotifyEvent(blobAddedEvent, blob);
}

void blobTracker::touchMoved(int id, float x, float y) {
  if (blobs.empty() || !lastRecord(id)) return;
  ofxCvBlob blob = blobAt(id, x, y);
  // In normalised units: a move from x 960 to 1152 on a screen 1920 wide gives 0.1.
  blob.displacement = blob.centroid - lastRecord(id)->blob.centroid;
  ofxCvBlob notified = blob;
  ofNotifyEvent(blobMovedEvent, notified);
  // A listener may have changed the list; store into whatever record is last now.
  if (TrackedBlob* record = lastRecord(id)) record->blob = blob;
}

void blobTracker::touchUp(int id, float x, float y) {
  if (blobs.empty() || !lastRecord(id)) return;
  ofxCvBlob blob = blobAt(id, x, y);
  ofNotifyEvent(blobRemovedEvent, blob);
  for (auto it = blobs.rbegin(); it != blobs.rend(); ++it) {
    if (it->id == id) {
      // base() of a reverse iterator is one element further on, so next(it).base() names the
      // matched record itself.
      blobs.erase(std::next(it).base());
      break;
    }
  }
}
