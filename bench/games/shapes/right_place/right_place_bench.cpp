// Right-place game benchmark.
//
//   right_place_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. The start menu and then the first level at rest under the window loop:
//    how many of N loop frames are drawn (the screen draws only what
//    changes, so none).
// 2. A yardstick (an empty frame buffer cleared and drawn onto the window),
//    and the menu and the level drawn anyway.
// 3. The first level while a finger drags an object round over its place
//    (the place leans out and grows): update + draw of the screen into its
//    1920 x 1080 frame buffer and onto the window, timed per frame (waiting
//    for GL to finish each frame), and update alone. The game runs at 90
//    frames per second, so a frame has 11.1 ms.

#include <cmath>

#include "app/input/blobTracker.h"
#include "bench/games/shapes/SortingBench.h"
#include "games/shapes/right_place/RightPlace.h"
#include "scene/ofxInteractive.h"
#include "tools/shapes/RightPlaceContent.h"

using namespace sorting_bench;

int main(int argc, char** argv) {
  const fs::path root = prepare("right-place", &writeRightPlaceContent);
  if (root.empty()) return 0;
  {
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    shapes::right_place::RightPlace game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    ScreenBench<shapes::right_place::RightPlace> bench(game, framesArgument(argc, argv));
    if (!bench.menuAtRest()) return 1;

    ofxInteractive& scene = *game.gameScene();
    const ofVec2f play = centre(scene.getObject("menu", "play"));
    tracker.touchDown(1001, play.x, play.y);
    tracker.touchUp(1001, play.x, play.y);
    if (!bench.runUntil([&] { return game.reportedRest() == "play"; }) || game.game().board().items().empty()) {
      std::printf("no level\n");
      return 1;
    }
    bench.framesDrawnAtRest("level");
    bench.drawnAnyway("level frame");

    // A finger takes the first object to its place and circles over it.
    const shapes::right_place::RightPlaceItem& item = *game.game().board().items()[0];
    const ofVec3f from = item.centre();
    ofxInteractiveObject* place = scene.getObject("places", item.type());
    const ofVec2f over = ofVec2f(place->getBasePosition().x, place->getBasePosition().y) + place->getSize() * 0.5f;
    tracker.touchDown(1002, from.x, from.y);
    game.update();
    for (int i = 1; i <= 20; ++i) {
      const float t = static_cast<float>(i) / 20;
      tracker.touchMoved(1002, from.x + (over.x - from.x) * t, from.y + (over.y - from.y) * t);
      game.update();
    }
    bench.timed(
        [&](int f) {
          const float a = static_cast<float>(f) * 0.05f;
          tracker.touchMoved(1002, over.x + 60 * std::sin(a), over.y + 40 * std::cos(a));
        },
        bench.frames(),
        [&](const Stats& frame, const Stats& update) {
          std::printf(
              "level frame, %zu objects, one dragged over its place: median %.2f ms, 90th %.2f ms, worst %.2f ms "
              "over %d frames (%.0f fps at the median; the target is 90)\n",
              game.game().board().items().size(), frame.median, frame.p90, frame.worst, bench.frames(),
              1000.0 / frame.median);
          std::printf("  of which update: median %.3f ms, 90th %.3f ms\n", update.median, update.p90);
        });
    tracker.touchUp(1002, over.x, over.y);
  }
  fs::remove_all(root);
  return 0;
}
