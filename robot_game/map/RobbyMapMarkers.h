#pragma once
// What happens on the board, shown over it: the stop sign where a running
// robot bumps into an obstacle, a rotating checkpoint badge and the finish
// badge where an idle robot arrives, the stars (twinkling and fading when
// collected), and the blinking overlays behind them, each with its sound.
//
// The screen feeds it every robot's cell events (onCellEvent: x, y in native
// pixels, z the cell type), calls update() every frame of the game and draw()
// after the map. Its pictures are the objects of layer "map_event_animation"
// and its sounds those of layer "sounds"; its sequences come from
// "Robby/animations.xml". A missing object is logged once by the scene and
// its part is skipped.

#include <map>
#include <string>
#include <vector>

#include "ofEvent.h"
#include "ofVec3f.h"
#include "scene/Animation.h"
#include "scene/AnimationPlayer.h"
#include "scene/AnimationSeq.h"

class ofxInteractive;
class ofxInteractiveObject;

namespace robot_game {

class RobbyMap;

class RobbyMapMarkers {
 public:
  // One badge on the board.
  struct Icon {
    float x = 0, y = 0;  // native pixels
    float kind = 0;      // the event's cell type
    float scale = 0;
  };

  RobbyMapMarkers();
  RobbyMapMarkers(const RobbyMapMarkers&) = delete;
  RobbyMapMarkers& operator=(const RobbyMapMarkers&) = delete;

  void setup(ofxInteractive* scene);
  // The map whose stars and board the markers show (null: nothing drawn).
  void setMap(RobbyMap* newMap) { map = newMap; }
  void onCellEvent(ofVec3f& event);
  // Advances the icons, their turning rays and the map's stars.
  void update();
  // Draws them as the last update left them.
  void draw();
  // No icon shown, no overlay fading and no star twinkling or fading.
  bool isAtRest() const;
  bool isAnimationPlaying(const std::string& name, bool contains) const;

  const std::map<std::string, Icon>& getShownIcons() const { return shownIcons; }
  // The turn of the checkpoint badges' rays and of the finish badge's, in degrees.
  float getCheckpointRaysAngle() const { return checkpointAngle; }
  float getFinishRaysAngle() const { return finishAngle; }
  // The running animations: each update applies the name rules and sizes
  // the icon a "show_icon_" record names; a stopped record's icon goes.
  AnimationPlayer& player() { return player_; }
  const AnimationPlayer& player() const { return player_; }
  // Key of a board point: the same point always gives the same key.
  static std::string keyFor(float x, float y);

 private:
  void playSound(const std::string& name);
  void stepRecord(Animation& record);
  void endRecord(const Animation& record) { shownIcons.erase(record.name); }
  void advanceStars();
  void drawCentred(ofxInteractiveObject* object, float x, float y, float sx, float sy, float rotation);

  ofxInteractive* scene = nullptr;
  RobbyMap* map = nullptr;
  AnimationSeq blinkSeq, finishBackgroundSeq, stopIconSeq, checkpointIconSeq, finishIconSeq;
  ofxInteractiveObject* stopBackground = nullptr;
  ofxInteractiveObject* finishBackground = nullptr;
  ofxInteractiveObject* finishRays = nullptr;
  ofxInteractiveObject* finishLike = nullptr;
  ofxInteractiveObject* stopIcon = nullptr;
  ofxInteractiveObject* checkpointRays = nullptr;
  ofxInteractiveObject* checkpointLike = nullptr;
  ofxInteractiveObject* star = nullptr;
  float checkpointAngle = 0;
  float finishAngle = 0;
  std::map<std::string, Icon> shownIcons;
  AnimationPlayer player_;
  // After the player: the subscriptions end before it goes.
  ofEventListener stepListener_, endListener_;
};

}  // namespace robot_game
