/*
 * Runs the match as a state machine: each frame update() steps the physics, then lets the parts
 * that belong to the current state act, and they move the state on through apply(). start() must
 * come first, because it supplies the scene that sounds, pictures and players are taken from;
 * until then update() does nothing. The physics body decides where the ball is, and the drawn pose
 * copies it. Touches steer players only during play, while goals, scores and the overlay follow
 * one another through timers, finished sounds and easing values.
 */
#include "games/action/football/FootBallMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofxXmlSettings.h"
#include "scene/SceneSound.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace action::football {

namespace {

const char* const kAnimations = "FootBall\\animations.xml";
const char* const kGoalSounds[] = {"commentor_goal1", "commentor_goal2"};

// The kick-off's bounce windows, in the animation file's own time base.
struct Window {
  int64_t from, to;
};
// Both ends are inclusive and the windows do not overlap, so a moment belongs to at most one
// bounce.
constexpr Window kBounces[] = {{450, 550}, {900, 1100}, {1125, 1375}};

}  // namespace

// The order matters: the settings feed the field and the ball's scale, and the field must have set
// up its world before the strike listener is attached to it.
FootBallMatch::FootBallMatch(float width, float height) : width_(width), height_(height) {
  settings_ = readFootBallSettings("FootBall/settings.xml");
  field_.setup(width, height, settings_);
  ballFallPosition_.loadFromXml(kAnimations, "ballFallPosition");
  ballFallScale_.loadFromXml(kAnimations, "ballFallScale");
  ballFallAlpha_.loadFromXml(kAnimations, "ballFallAlpha");
  cameraShow_.loadFromXml(kAnimations, "cameraShow");
  ball_.position.set(static_cast<float>(static_cast<int>(width) / 2), static_cast<float>(static_cast<int>(height) / 2),
                     70);
  ball_.scale = settings_.modelScale();
  ball_.alpha = 0;
  // Starting from the same spot keeps the first rollTo() from counting the way from (0, 0) as
  // rolling, which on a 1920 wide pitch would be 960 degrees in x.
  ball_.previous.set(ball_.position.x, ball_.position.y);
  const uint64_t now = ofGetElapsedTimeMillis();
  commentatorTimer_ = goalTimer_ = now;
  overlay_.reset(3, 0, 0);
  strikes_ = field_.world().contactStartEvents.newListener(this, &FootBallMatch::reportStrike);
}

ofxInteractiveObject* FootBallMatch::object(const std::string& name) const {
  // Null before start() as well as for a missing object, so callers have one case to check.
  return scene_ != nullptr ? scene_->getObject("background", name) : nullptr;
}

void FootBallMatch::play(const std::string& name) const {
  if (ofxInteractiveObject* o = object(name)) o->play();
}

void FootBallMatch::start(ofxInteractive& scene) {
  // A second call is ignored, so the players are not loaded twice.
  if (scene_ != nullptr) return;
  // Set before anything else, because object(), play() and loadPlayers() all go through it.
  scene_ = &scene;
  field_.setStrikeSounds({object("strike1_sound"), object("strike2_sound"), object("ball_sound")});
  play("background_sound");
  play("startGame_sound");
  apply(FootBallEvent::Loaded);
  cameraShow_.play();
  cameraHeight_ = cameraShow_.getValue();
  loadPlayers();
}

void FootBallMatch::loadPlayers() {
  ofxXmlSettings xml;
  // Without the file the match still runs, only with no players.
  if (!xml.loadFile("FootBall\\players.xml")) return;
  const int count = xml.getNumTags("player");
  for (int i = 0; i < count; ++i) {
    FootBallPlayerEntry entry;
    entry.team = xml.getAttribute("player", "teamID", 0, i);
    entry.goalkeeper = xml.getAttribute("player", "goalkeeper", 0, i) != 0;
    entry.rotate = static_cast<float>(xml.getAttribute("player", "rotate", 0, i));
    entry.home.set(static_cast<float>(xml.getAttribute("player", "pos.x", 0, i)),
                  static_cast<float>(xml.getAttribute("player", "pos.y", 0, i)));
    entry.range.set(static_cast<float>(xml.getAttribute("player", "goal.x", 0, i)),
                   static_cast<float>(xml.getAttribute("player", "goal.y", 0, i)),
                   static_cast<float>(xml.getAttribute("player", "goal.w", 0, i)),
                   static_cast<float>(xml.getAttribute("player", "goal.h", 0, i)));
    // The strike values come from the settings and are the same for every entry, unlike the place
    // and range read above.
    entry.keeperPower = static_cast<float>(settings_.powerStrikeGoalKeeper);
    entry.strikePower = settings_.strikeFactor();
    auto player = std::make_unique<FootBallPlayer>();
    player->setup(entry, *scene_, field_.world());
    players_.push_back(std::move(player));
  }
  for (const auto& player : players_) {
    // Figures begin with alpha 0; the kick-off raises it through setPlayersVisible().
    for (ofxInteractiveObject* figure : player->figures()) figure->setTargetColor(ofColor(255, 255, 255, 0), true);
  }
}

// Changes only the figures' target colour; the players' bodies and their grabs are left as they
// are.
void FootBallMatch::setPlayersVisible(bool visible) {
  for (const auto& player : players_) {
    for (ofxInteractiveObject* figure : player->figures()) {
      figure->setTargetColor(ofColor(255, 255, 255, visible ? 255 : 0));
    }
  }
}

// ---- the frame ------------------------------------------------------------------

void FootBallMatch::update() {
  if (scene_ == nullptr) return;
  // Steps first so that everything below reads this frame's positions. reportStrike() runs inside
  // this call and compares with the striker kept from earlier frames.
  field_.step();
  updateLight();
  updateCameraShow();
  updateKickOff();
  // After the kick-off, which may just have put the body back on the centre spot, so the pose
  // never shows the place before that.
  ball_.rollTo(field_.ball().getPosition());
  for (const auto& player : players_) player->update();
  if (state_ == FootBallState::Play) {
    updateCommentator();
    field_.pushOutOfCorners();
  }
  updateGoal();
  // The figures' frames and the big score's easing step here, once a frame,
  // whether or not the frame is drawn: the score display ends by itself.
  const uint64_t now = ofGetElapsedTimeMillis();
  for (const auto& player : players_) player->advanceFigure(now);
  overlay_.step(frameFactor_);
  // Forgotten outside play, so the same player's first strike after a goal is reported again.
  if (state_ != FootBallState::Play) lastStriker_ = nullptr;
}

// Contacts without the ball are ignored and do not end a strike. One with a wall or post sets the
// last striker to null, so during play the series player A, A, wall, A prints two lines.
void FootBallMatch::reportStrike(ofxBox2dContactArgs& contact) {
  const ofxBox2dBaseShape* ball = &field_.ball();
  const ofxBox2dBaseShape* a = contact.shapeA();
  const ofxBox2dBaseShape* b = contact.shapeB();
  if (a != ball && b != ball) return;
  const ofxBox2dBaseShape* other = a == ball ? b : a;
  const FootBallPlayer* striker = nullptr;
  for (const auto& player : players_) {
    if (player->active() && &player->body() == other) striker = player.get();
  }
  if (striker == lastStriker_) return;
  lastStriker_ = striker;
  if (striker == nullptr) return;
  std::printf("FootBall: ball struck\n");
  std::fflush(stdout);
}

void FootBallMatch::updateLight() {
  // 1 at 60 frames per second, 2 at 30. The overlay's easing later in the same frame uses this
  // value too.
  frameFactor_ = 60.0f / ofGetFrameRate();
  // Covers 2% of the remaining way per frame at 60 fps: from x = 850 toward 1650 the first step is
  // 16, and later ones shrink.
  lightPos_.x += (lightGoal_.x - lightPos_.x) * 0.02f * frameFactor_;
  lightPos_.z += (lightGoal_.z - lightPos_.z) * 0.02f * frameFactor_;
  lightPos_.y = 540;
}

// The flight goes on to the kick-off once "cameraShow" has ended and the
// start sound is past its half, or has ended, or cannot play.
void FootBallMatch::updateCameraShow() {
  if (state_ != FootBallState::CameraFlight) return;
  cameraShow_.update();
  cameraHeight_ = cameraShow_.getValue();
  // Checked after update(), so the frame in which the sequence ends can already move on.
  if (cameraShow_.isPlaying) return;
  if (scene::soundPast(object("startGame_sound"), 0.5f)) apply(FootBallEvent::Flown);
}

void FootBallMatch::updateKickOff() {
  if (state_ != FootBallState::KickOff) return;
  ofxBox2dCircle& body = field_.ball();
  // Repeated every frame of the fall, so no contact can carry the ball off the centre spot before
  // play.
  body.setPosition(width_ / 2, height_ / 2);
  body.setVelocity(0, 0);
  // Not playing at this point means the fall has yet to begin, so this block runs once per
  // kick-off; the same test further down means it has just ended.
  if (!ballFallPosition_.isPlaying) {
    ballFallPosition_.play();
    ballFallScale_.play();
    ballFallAlpha_.play();
    play("whistle_sound");
    setPlayersVisible(true);
    for (const char* banner : {"team_blue", "team_red"}) {
      if (ofxInteractiveObject* o = object(banner)) o->setTargetColor(ofColor(255, 255, 255, 255));
    }
  }
  ballFallPosition_.update();
  ballFallScale_.update();
  ballFallAlpha_.update();
  ball_.position.z = ballFallPosition_.getValue();
  // Real time multiplied by the playback speed gives the time the windows are written in: 250 ms
  // at speed 2 is t = 500, inside the first window.
  const int64_t t = static_cast<int64_t>(static_cast<double>(ballFallPosition_.getElapsedMillis()) *
                                         static_cast<double>(ballFallPosition_.getSpeed()));
  for (const Window& w : kBounces) {
    // A window can span several frames; waiting for the sound to finish keeps it from being
    // restarted in each of them.
    if (t >= w.from && t <= w.to && scene::soundFinished(object("ball_sound"))) play("ball_sound");
  }
  // The sequence's value is a factor on the model's normal size, not a size of its own.
  ball_.scale = ballFallScale_.getValue() * settings_.modelScale();
  ball_.alpha = ballFallAlpha_.getValue();
  if (!ballFallPosition_.isPlaying) {
    lightGoal_.x = 850;
    lightGoal_.z = 700;
    apply(FootBallEvent::Landed);
    // Prepares the text for the next goal: transparent and three times its size, so that counting
    // a goal only has to set the targets to opaque and size 1.
    if (ofxInteractiveObject* win = object("goal_win")) {
      win->setTargetPosition(460, 306, 0, true);
      win->setTargetColor(ofColor(255, 255, 255, 0), true);
      win->setTargetScale(3, 3, 1, true);
    }
    overlay_.reset(3, 0, 0);
  }
}

// Three stages, one per state. In play a ball that stays in a goal long enough is counted; then
// the commentator's call must finish; then the big score comes in and slides away before
// ScoreShown is raised.
void FootBallMatch::updateGoal() {
  const uint64_t now = ofGetElapsedTimeMillis();
  ofxInteractiveObject* win = object("goal_win");
  if (state_ == FootBallState::Play) {
    const int side = field_.ballInGoal();
    if (side != 0) {
      ofxBox2dCircle& body = field_.ball();
      // Applied every frame inside the goal, so the ball is nearly stopped at once: a speed of 10
      // becomes 3, then 0.9.
      body.setVelocity(body.getVelocity() * 0.3f);
      // Starts the timer on the frame the ball enters. With timeBallInGoal at 500, entering at
      // 2000 ms counts on the first frame after 2500 ms, provided the ball is still inside;
      // leaving the goal and coming back starts the wait again.
      if (previousGoalSide_ == 0) goalTimer_ = now;
      if (now > goalTimer_ + static_cast<uint64_t>(settings_.timeBallInGoal)) {
        // The point goes to the side opposite the goal: a ball in the left goal raises the right
        // score. The light heads for the goal that was hit.
        if (side == 1) {
          ++scoreRight_;
          lightGoal_.set(200, lightGoal_.y, 1050);
        } else {
          ++scoreLeft_;
          lightGoal_.set(1650, lightGoal_.y, 1050);
        }
        // The scores stay within two digits: the goal after 99 gives 0.
        if (scoreLeft_ > 99) scoreLeft_ = 0;
        if (scoreRight_ > 99) scoreRight_ = 0;
        apply(FootBallEvent::GoalCounted);
        goalSound_ = static_cast<int>(ofRandom(0, 2));
        // Keeps the index inside the two sounds should the draw return its upper limit.
        if (goalSound_ > 1) goalSound_ = 1;
        if (settings_.clearStatePlayers) setPlayersVisible(false);
        play(kGoalSounds[goalSound_]);
        play("fans_sound");
        if (win != nullptr) {
          win->setTargetColor(ofColor(255, 255, 255, 255));
          win->setTargetScale(1, 1, 1);
        }
      }
    }
    previousGoalSide_ = side;
  } else if (state_ == FootBallState::Goal) {
    // goalSound_ still holds the call drawn when the goal was counted, so the wait is for the
    // sound that was started.
    if (scene::soundFinished(object(kGoalSounds[goalSound_]))) {
      if (win != nullptr) win->setTargetPosition(460, -500, 0);
      apply(FootBallEvent::GoalCalled);
      play("score_sound");
    }
  } else if (state_ == FootBallState::Score) {
    // Without the "goal_win" text the big score shows at once.
    if (win == nullptr || win->getPosition().y < -100) {
      overlay_.targetScale = 1;
      overlay_.targetAlpha = 255;
    }
    // The score shrinks from scale 3 toward 1 and starts to slide out just before reaching it. The
    // display ends at -800, short of the -1000 target, so it need not wait for the slow end of the
    // easing.
    if (overlay_.scale < 1.003f) overlay_.targetOffset = -1000;
    if (overlay_.offset < -800) {
      if (settings_.clearStatePlayers) resetPlayers();
      apply(FootBallEvent::ScoreShown);
    }
  }
}

// Shouts need both the interval to be over and the ball to be fast. A slow ball does not restart
// the timer, so once the interval has passed the next fast moment triggers a shout.
void FootBallMatch::updateCommentator() {
  const uint64_t now = ofGetElapsedTimeMillis();
  if (now <= commentatorTimer_ + static_cast<uint64_t>(commentatorInterval_)) return;
  if (field_.ball().getVelocity().length() <= static_cast<float>(settings_.thresholdSpeedForScreamCommentor)) return;
  commentatorTimer_ = now;
  // Drawn before the layer is looked up, so an empty or missing layer also waits a full interval
  // before the next try.
  commentatorInterval_ = static_cast<int>(ofRandom(static_cast<float>(settings_.timeScreamCommentatorMin),
                                                   static_cast<float>(settings_.timeScreamCommentatorMax)));
  ofxInteractiveLayer* layer = scene_->getLayer("randomSoundsCommentor");
  if (layer == nullptr || layer->getObjects().empty()) return;
  const auto& shouts = layer->getObjects();
  std::size_t index = static_cast<std::size_t>(ofRandom(0, static_cast<float>(shouts.size())));
  // Guards against a draw equal to the upper limit, which would be one past the last shout.
  if (index >= shouts.size()) index = shouts.size() - 1;
  shouts[index]->play();
  ++shouts_;
}

bool FootBallMatch::anythingMoves() const {
  if (field_.ball().isBody() && field_.ball().getVelocity().length() > 0.001f) return true;
  for (const auto& player : players_) {
    // A held player counts even while it stands still.
    if (player->active() && (player->moving() || player->held())) return true;
  }
  return false;
}

// ---- fingers ----------------------------------------------------------------------
// Grabbing the nearest player, dragging it, letting go, and the mouse as
// touch id 1.

FootBallPlayer* FootBallMatch::holder(int id) const {
  for (const auto& player : players_) {
    if (player->active() && player->touchId() == id) return player.get();
  }
  return nullptr;
}

// Only the nearest player is tried: when it is held or out of reach, the
// finger moves nobody.
void FootBallMatch::touchAdded(int id, ofVec2f point) {
  if (state_ != FootBallState::Play) return;
  for (const FootBallTouch& t : touches_) {
    // A repeated id keeps its first entry, so each finger appears once in the list.
    if (t.id == id) return;
  }
  // Recorded even if no player is grabbed, whereas a finger put down outside play is not, and its
  // later moves are ignored.
  touches_.push_back({id, point});
  if (holder(id) != nullptr) return;
  FootBallPlayer* nearest = nullptr;
  // Larger than any distance on the pitch, so the first active player always replaces it.
  float best = 1000000;
  for (const auto& player : players_) {
    if (!player->active()) continue;
    const float d = player->position().distance(point);
    if (d < best) {
      best = d;
      nearest = player.get();
    }
  }
  if (nearest != nullptr) nearest->grab(id, point, ofGetElapsedTimeMillis());
}

void FootBallMatch::touchMoved(int id, ofVec2f point) {
  if (state_ != FootBallState::Play) return;
  auto it = std::find_if(touches_.rbegin(), touches_.rend(), [id](const FootBallTouch& t) { return t.id == id; });
  if (it == touches_.rend()) return;
  it->point = point;
  const uint64_t now = ofGetElapsedTimeMillis();
  for (const auto& player : players_) player->moveTouch(id, point, now);
}

// Outside play the finger still lets go of its player and is forgotten.
void FootBallMatch::touchRemoved(int id) {
  auto it = std::find_if(touches_.rbegin(), touches_.rend(), [id](const FootBallTouch& t) { return t.id == id; });
  if (it == touches_.rend()) return;
  for (const auto& player : players_) player->release(id);
  // A reverse iterator's base() points one element further on. For the entry at index 1, it.base()
  // is index 2, and stepping once first gives index 1, the one to erase.
  touches_.erase(std::next(it).base());
}

void FootBallMatch::mousePressed(ofVec2f point) {
  if (state_ != FootBallState::Play) {
    resetPlayers();
    return;
  }
  touchAdded(kMouseId, point);
}

void FootBallMatch::mouseDragged(ofVec2f point) {
  if (state_ != FootBallState::Play) {
    resetPlayers();
    return;
  }
  touchMoved(kMouseId, point);
}

void FootBallMatch::mouseReleased() {
  if (state_ != FootBallState::Play) {
    // resetPlayers() also drops the mouse's own touch, so a button released outside play leaves no
    // entry behind.
    resetPlayers();
    return;
  }
  touchRemoved(kMouseId);
}

void FootBallMatch::resetPlayers() {
  // Fingers still on the screen are forgotten too: their moves do nothing until they are added
  // again.
  touches_.clear();
  for (const auto& player : players_) player->reset();
}

}  // namespace action::football
