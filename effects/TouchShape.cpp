/*
 * Copies each tracked blob's id, centroid and outline points into a shape of its own, so the
 * shapes no longer depend on the tracker's list once made.
 */
#include "effects/TouchShape.h"

#include <utility>

#include "app/input/blobTracker.h"

namespace effects {

std::vector<TouchShape> TouchShape::fromTracker(blobTracker& tracker) {
  std::vector<TouchShape> shapes;
  for (const TrackedBlob& tracked : tracker.getBlobs()) {
    TouchShape shape;
    shape.id = tracked.id;
    shape.centre.set(tracked.blob.centroid.x, tracked.blob.centroid.y);
    for (const ofPoint& p : tracked.blob.pts) shape.outline.emplace_back(p.x, p.y);
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

}  // namespace effects
