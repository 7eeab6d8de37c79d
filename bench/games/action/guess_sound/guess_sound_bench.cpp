// Guess-the-sound benchmark.
//
//   guess_sound_bench [--frames N]
//
// With an X display (a GL context of its own):
// 1. Loading a category of ten 1920 x 1080 pictures (the step that runs when
//    the child picks it), timed.
// 2. A turn waiting for the child under the window loop: how many of N loop
//    frames are drawn.
// 3. A turn's frame while the mouse sweeps the particles away, with the
//    sample's particle count and four times as many: update + draw of the
//    screen into its 1920 x 1080 frame buffer and onto the window, timed per
//    frame (waiting for GL to finish each frame). The game runs at 90 frames
//    per second, so a frame has 11.1 ms.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchArguments.h"
#include "bench/support/FrameSamples.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/LoopRest.h"
#include "bench/support/SceneGameBench.h"
#include "effects/flee/ofxFleeParticles.h"
#include "games/action/guess_sound/GuessSoundGame.h"
#include "ofLog.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractiveObject.h"
#include "tools/action/GuessSoundContent.h"
#include "tools/app_shell/AppShellContent.h"
#include "tools/content/ContentBuild.h"
#include "tools/content/Placeholder.h"

namespace {

using bench::Clock;
using bench::millisSince;

// The turn's pictures load in real time: a wait may take long.
bool runUntil(action::guess_sound::GuessSoundGame& game, const std::function<bool()>& done, int limit = 60000) {
  return bench::runUntil(game, done, limit);
}

void choose(action::guess_sound::GuessSoundGame& game, const std::string& category) {
  std::string text = "runGameCatergory" + category;
  ofNotifyEvent(game.core().options().event, text);
}

void setParticleCount(int count) {
  ofxXmlSettings xml;
  const std::string path = "games_data/GuessSound/settings_particles.xml";
  xml.loadFile(path);
  xml.setValue("ofxFleeParticles:particles:count", count);
  xml.saveFile(path);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::benchArguments(argc, argv, 300).frames;
  ofSetLogLevel(OF_LOG_WARNING);
  if (!bench::offscreenContext("guess-the-sound")) return 0;
  bench::BenchContent content([](ContentBuild& build) {
    writeAppShellContent(build, {});  // the options panel and its sounds
    writeGuessSoundContent(build);
  });
  if (!content.ready()) return 1;
  // The music category with ten full-frame pictures (its spoken name is
  // in the scene; the pictures' own sounds are not, and are skipped).
  std::filesystem::remove_all(content.data() / "games_data/GuessSound/categories/music");
  const ContentFolder folder(content.data().string());
  for (int i = 0; i < 10; ++i) {
    const Rgba fill{static_cast<uint8_t>(20 * i), 120, static_cast<uint8_t>(250 - 20 * i), 255};
    writePlaceholderImage(
        folder.prepare("games_data/GuessSound/categories/music/picture" + std::to_string(i) + ".png"), 1920, 1080,
        "picture " + std::to_string(i), fill, PlaceholderShape::Rectangle);
  }

  {
    action::guess_sound::GuessSoundGame game;
    game.windowResized(1920, 1080);
    if (!runUntil(game, [&] { return game.reportedRest() == "panel"; })) {
      std::printf("the panel never came to rest\n");
      return 1;
    }

    // 1. Loading the category of ten pictures.
    const Clock::time_point loadStart = Clock::now();
    choose(game, "music");
    std::printf("choosing a category of %zu 1920 x 1080 pictures (loading them and the particles): %.1f ms\n",
                game.core().pictures().size(), millisSince(loadStart));
    if (!runUntil(game, [&] { return game.reportedRest() == "turn"; }, 3000)) {
      std::printf("the turn never came to rest: %s, repeat %.2f, sound %d, moving %d %d\n",
                  action::guess_sound::guessSoundStageName(game.core().stage()),
                  game.core().repeatButton() ? game.core().repeatButton()->getTargetScale().x : -1.0f,
                  game.core().isSoundPlaying(), game.core().controlsMoving(), game.core().particlesMoving());
      return 1;
    }

    // 2. The turn at rest under the loop.
    {
      bench::ScreenApp<action::guess_sound::GuessSoundGame> app(game);
      std::printf("turn at rest: %llu of %d loop frames drawn (the repeat button wobbles in place)\n",
                  bench::loopFramesDrawn(app, frames), frames);
    }

    // 3. The sweep, with the sample's particles and four times as many.
    for (const int factor : {1, 4}) {
      if (factor > 1) {
        game.handlesExit();
        runUntil(game, [&] { return game.reportedRest() == "panel"; });
        setParticleCount(60 * factor);
        choose(game, "music");
        if (!runUntil(game, [&] { return game.reportedRest() == "turn"; })) return 1;
      }
      const unsigned count = game.core().particles().particleCount;
      bench::FrameSamples samples;
      game.mousePressed(0, 60, 0);
      for (int f = 0; f < frames; ++f) {
        // Row by row over the frame, 40 pixels a frame.
        const int step = f * 40;
        game.mouseDragged(step % 1920, 60 + (step / 1920) * 160 % 1080, 0);
        bench::timeFrame(game, samples);
      }
      game.mouseReleased(0, 0, 0);
      const std::string what =
          "turn frame while the mouse sweeps, " + std::to_string(count) + " particles over ten pictures";
      bench::reportFrames(what.c_str(), samples);
    }
  }
  return 0;
}
