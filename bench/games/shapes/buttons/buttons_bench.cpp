// Buttons game benchmark.
//
//   buttons_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. The start menu and then the free table at rest under the window loop:
//    how many of N loop frames are drawn (the screen draws only what
//    changes, so none).
// 2. A yardstick (an empty frame buffer cleared and drawn onto the window),
//    and the menu and the free table drawn anyway.
// 3. The free table (four plates, rugs and 60 tokens) while a finger drags a
//    plate with its 15 tokens round in a circle: update + draw of the screen
//    into its 1920 x 1080 frame buffer and onto the window, timed per frame
//    (waiting for GL to finish each frame), and update alone. The game runs
//    at 90 frames per second, so a frame has 11.1 ms.

#include <cmath>

#include "app/input/blobTracker.h"
#include "bench/games/shapes/SortingBench.h"
#include "games/shapes/buttons/Buttons.h"
#include "scene/ofxInteractive.h"
#include "tools/shapes/ButtonsContent.h"

using namespace sorting_bench;
using shapes::buttons::ButtonsMenu;

int main(int argc, char** argv) {
  const fs::path root = prepare("buttons", &writeButtonsContent);
  if (root.empty()) return 0;
  {
    blobTracker tracker;  // outlives the game, which unsubscribes from it
    tracker.setScreenSize(1920, 1080);
    shapes::buttons::Buttons game;
    game.windowResized(1920, 1080);
    game.setTracker(&tracker);
    ScreenBench<shapes::buttons::Buttons> bench(game, framesArgument(argc, argv));
    if (!bench.menuAtRest()) return 1;

    // The game-type knob to "free", then play.
    ofxInteractive& scene = *game.gameScene();
    const ofVec2f knob = centre(scene.getObject("menu", "game_type"));
    const ofVec2f free = ButtonsMenu::gameTypeStops()[3] + (knob - ButtonsMenu::gameTypeStops()[0]);
    tracker.touchDown(1000, knob.x, knob.y);
    for (float y = knob.y; y <= free.y; y += 10) {
      tracker.touchMoved(1000, knob.x, y);
      game.update();
    }
    tracker.touchUp(1000, knob.x, free.y);
    bench.runUntil([&] { return game.reportedRest() == "menu"; });
    const ofVec2f play = centre(scene.getObject("menu", "play"));
    tracker.touchDown(1001, play.x, play.y);
    tracker.touchUp(1001, play.x, play.y);
    if (!bench.runUntil([&] { return game.reportedRest() == "play"; }) || game.game().tokens().size() != 60) {
      std::printf("no free table\n");
      return 1;
    }
    bench.framesDrawnAtRest("free table");
    bench.drawnAnyway("free table frame");

    // A finger on the first plate's rim, clear of its tokens, drags it round.
    const shapes::buttons::ButtonsPlate& plate = *game.game().plates()[0];
    const ofVec2f rim(plate.position.x + 145, plate.position.y);
    tracker.touchDown(1002, rim.x, rim.y);
    game.update();
    bench.timed(
        [&](int f) {
          const float a = static_cast<float>(f) * 0.05f;
          tracker.touchMoved(1002, rim.x + 80 * std::sin(a), rim.y + 80 * (1 - std::cos(a)));
        },
        bench.frames(),
        [&](const Stats& frame, const Stats& update) {
          std::printf(
              "free table frame, 4 plates and rugs, 60 tokens, a plate with 15 dragged: median %.2f ms, 90th %.2f "
              "ms, worst %.2f ms over %d frames (%.0f fps at the median; the target is 90)\n",
              frame.median, frame.p90, frame.worst, bench.frames(), 1000.0 / frame.median);
          std::printf("  of which update: median %.3f ms, 90th %.3f ms\n", update.median, update.p90);
        });
    tracker.touchUp(1002, rim.x, rim.y);
  }
  fs::remove_all(root);
  return 0;
}
