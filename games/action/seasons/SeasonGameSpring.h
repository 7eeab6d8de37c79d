#pragma once
// Spring, a game of its own inside the seasons game, on the seasons scene's
// layer "layer_spring_background": ten flowers lie under snow heaps
// (SpringFlower); a duck swims in the lake, following the first boid of a
// small flock, and quacks when touched; outside the lake a particle trail
// follows the finger. When all ten flowers have grown, "task_complete_sound"
// and "voice3" play and the spring picture fades out.
//
// Its states (SpringState): finished (also before the first update),
// waiting to start (the picture fades in once it has faded out, new flowers
// are placed), playing:
//
//   Finished --Started--> Waiting   (the first update on the loaded scene)
//   Waiting  --VoiceEnded--> Playing
//   Playing  --AllGrown--> Finished  (the closing sounds have ended)
//   every state --Rearm--> Waiting  (the next spring; the space key)
//
// The seasons game feeds it frames and input (native points) while its
// season is spring and reads getState and getBackgroundAlpha to go on.
//
// Files: "SeasonsGame/springGame/anim.xml" ("scaleFlower", "rotateFlower",
// "snowMelting"), "duckBoids.xml" (the duck's flock, area 200 x 200),
// "sunflowertrail.xml" (the trail, root "ofxEmitter").

#include <memory>
#include <vector>

#include "app/effects/InteractiveEffect.h"
#include "games/action/seasons/SpringFlower.h"
#include "ofRectangle.h"
#include "scene/AnimationSeq.h"
#include "scene/StateTable.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace effects {
class BoidFlock;
class ofxParticlesSystem;
struct TouchShape;
}  // namespace effects

namespace action::seasons {

enum class SpringState { Finished = 0, Waiting = 1, Playing = 2 };
enum class SpringEvent { Started, VoiceEnded, AllGrown, Rearm };

const scene::StateTable<SpringState, SpringEvent>& springStates();

class SeasonGameSpring : public InteractiveEffect {
 public:
  static constexpr int kFlowerCount = 10;

  explicit SeasonGameSpring(ofxInteractive& scene);
  ~SeasonGameSpring() override;

  // The fingers down now (shares of the native frame): the trail follows
  // them.
  void followTouches(const std::vector<effects::TouchShape>& touches);
  void update() override;
  void draw() override;
  // The space key starts a spring again (the seasons game passes no keys on).
  void keyPressed(int key) override;
  void mousePressed(int x, int y, int button) override;
  void mouseReleased(int x, int y, int button) override;
  void mouseMoved(int x, int y) override;

  void pressAt(float x, float y);
  SpringState getState() const { return springState_; }
  void rearm() { apply(SpringEvent::Rearm); }
  int getBackgroundAlpha() const;
  void stopBackgroundSound();
  int countGrownFlowers() const;

  std::vector<SpringFlower>& flowers() { return flowers_; }
  effects::ofxParticlesSystem& particles() { return *particles_; }
  effects::BoidFlock& ducks() { return *ducks_; }
  static ofRectangle lakeRect() { return ofRectangle(590, 260, 700, 635); }
  // Strictly inside the lake.
  static bool inLake(float x, float y);
  // The duck's centre in the native frame.
  ofVec2f duckCentre() const;
  // The spring plays at full opacity and nothing but the duck moves: no
  // heap melts, no flower grows or turns, no trail shows, the duck sways not.
  bool onlyDuckSwims() const;
  // Where the spring's own drawing (the flowers, their heaps, the duck and
  // the trail) changed since it was last drawn, in the native frame (none:
  // nowhere); false when that cannot be told, and while the spring does not
  // play at full opacity.
  bool changedParts(std::vector<ofRectangle>& boxes) const;
  // The duck's object in the scene (null without one); it swims all the time.
  ofxInteractiveObject* duck() const { return object("duck"); }

 private:
  void apply(SpringEvent event) { springState_ = springStates().next(springState_, event); }
  void updateState();
  // Each flower at a new random point of its zone, drawn again (a few times
  // at most) while its heap would lie on the heap of a flower placed before
  // it: some zones overlap, and two heaps on one another read as one.
  void placeFlowers();
  void updateDuck();
  void drawDuck();
  ofxInteractiveObject* object(const char* name) const;
  void play(const char* name) const;
  void showDuck();

  std::vector<SpringFlower> flowers_;
  bool taskSoundStarted_ = false, voice3Started_ = false;
  AnimationSeq duckSway_;
  ofxInteractive& scene_;
  std::unique_ptr<effects::BoidFlock> ducks_;
  SpringState springState_ = SpringState::Finished;
  std::unique_ptr<effects::ofxParticlesSystem> particles_;
  bool started_ = false;
};

}  // namespace action::seasons
