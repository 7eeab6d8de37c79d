#pragma once
// The picture of the seasons game and the effects that make it live: the
// water over the picture, the flock of birds under the scene's layers, the
// snow with its rubbed-away mask, and what of them moves (so that a season
// at rest draws nothing, and one where only the flock flies draws only the
// flock).
//
// Per frame the picture (W x H, white first) gets the menu layer, or the
// season: the grounds, the flock (halved and turned under the scene's
// layers), the scene, the lying things, the leaves, the walkers, the snow
// and the picked things over everything. Below full opacity the season is
// drawn into a picture of its own and laid over the white. Outside the menu
// and winter (the lake is frozen) the picture is seen through the water; in
// spring the spring game follows, with a white veil as its picture fades.
//
//  - The water is stepped only while it has waves: a disturbance (a finger
//    on the picture, a mouse that moves or is held) stirs it, and once the
//    water finds no height left that could show (ofxWaterSimulation::
//    keepWaves) the surface is put at rest exactly, and the picture is drawn
//    without the water pass (a calm surface shows the picture as it is).
//    Only the lake ripples: the rest of the picture is the same through a
//    rippling water, so a frame where nothing else moves is drawn again
//    only over the lake.
//  - The snow's mask closes by itself: after as many renders as its decay
//    needs to bring a full stroke to black, it is black and stays so.
//  - The leaves rest at home unless a flight runs.
//  - The flock flies all the time under the scene's layers; where they cover
//    it, and in winter where the resting snow covers it, it shows nowhere.

#include <cstdint>
#include <functional>
#include <memory>

#include "ofRectangle.h"

class ofFbo;

namespace effects {
class BoidFlock;
class ofxBlurMask;
class ofxWaterSimulation;
}  // namespace effects

namespace action::seasons {

struct SeasonsCore;
class SeasonGameSpring;

class SeasonsPicture {
 public:
  // The flock's picture is drawn turned by this many degrees at this
  // opacity, its centre at (935, 560) of the native frame.
  static constexpr float kFlockTurn = 40;
  static constexpr int kFlockAlpha = 200;

  // The frame buffers, the water and the snow's mask of a W x H picture.
  SeasonsPicture(SeasonsCore& core, int width, int height);
  ~SeasonsPicture();
  SeasonsPicture(const SeasonsPicture&) = delete;
  SeasonsPicture& operator=(const SeasonsPicture&) = delete;

  // The water, the snow's mask and the two full-frame pictures the seasons
  // draw through (about 45 MB at 1920 x 1080 with the effects' shaders),
  // made once, by the first step of a season (stepWater, followSnow) or its
  // first drawing: the menu draws none of them. Needs the loaded scene (the lake's outline).
  void prepareSeasons();
  bool seasonsPrepared() const { return prepared_; }

  // The flock takes kFlockStepRate steps a second of the loop clock however
  // often the loop updates (at most kMostFlockSteps in one update), so it
  // keeps its pace while the picture is held between two of its pictures
  // and the loop sleeps.
  static constexpr int kFlockStepRate = 90;
  static constexpr int kMostFlockSteps = kFlockStepRate / 3;

  // The flock starts with the loaded scene and flies all the time.
  void startFlock();
  // The steps due since the last update.
  void updateFlock();
  // The lake in opaque white on transparent black: the water moves only there.
  // Nothing before prepareSeasons(), which draws it.
  void drawWaterBorder();

  // The menu's layer, or the season with its water and the spring over it.
  void draw(SeasonGameSpring* spring);

  // ---- the water ----
  // A disturbance of the water (after its impulse or stroke): it is stepped
  // until its waves have died away.
  void stirWater();
  // One step of a rippling water; true when its last waves went this step
  // and the last picture was drawn through them (the picture without the
  // water pass is to be drawn whole once more).
  bool stepWater();
  bool waterRippling() const;
  // Where a rippling water can change the picture, in the native frame: the
  // lake with the reach of the water's grid around it (the whole picture
  // while the lake is not known).
  ofRectangle waterBox() const;

  // ---- the snow ----
  // Once per update in winter: the snow's copy follows the snow as drawn,
  // and the snow at rest is looked under once (`seasonAtRest`: the things
  // can be taken and nothing takes input moves).
  void followSnow(bool seasonAtRest);
  void clearSnow();
  void rubSnow(float x, float y);
  // The snow's alpha over native (x, y): the pixel (x / 10, y / 10) of the
  // copy, clamped into it.
  int snowAlphaAt(float x, float y);
  void setSnowReader(std::function<int(int, int)> reader) { snowReader_ = std::move(reader); }
  bool snowClosing() const;

  // ---- what moves ----
  bool leavesMoving() const;
  // The flock's turned picture's bounds in the native frame.
  ofRectangle flockBox() const;
  // Whether the flock shows through the snow: false only once the snow at
  // rest was found opaque over the whole flock.
  bool flockShows() const;
  // The snow was looked under since it last changed.
  bool snowLookedUnder() const { return flockUnderSnow_ != -1; }

  effects::BoidFlock* flock() const { return flock_.get(); }
  effects::ofxWaterSimulation& water() const { return *water_; }
  effects::ofxBlurMask& snowMask() const { return *blurMask_; }
  ofFbo& snowCopy() const { return *snowCopy_; }
  ofFbo& snowPicture() const { return *snowPicture_; }

 private:
  void drawSeason();
  void drawFlock();
  void drawSnow();
  void drawThroughWater();
  // Clips the water's colour map to a part of the frame (x, y, width,
  // height of its clip box) with the water's reach around it.
  void clipColorMap(const int part[4]);
  void copySnow();
  int readSnowCopy(int x, int y);
  void lookUnderSnow();

  SeasonsCore& core_;
  int width_, height_;
  std::unique_ptr<effects::BoidFlock> flock_;
  std::unique_ptr<effects::ofxWaterSimulation> water_;
  std::unique_ptr<effects::ofxBlurMask> blurMask_;
  std::unique_ptr<ofFbo> seasonPicture_, snowPicture_, snowCopy_, flockPicture_;
  std::function<int(int, int)> snowReader_;
  // The lake's box in the native frame, known once its border is drawn.
  ofRectangle lakeBox_;
  bool lakeKnown_ = false;
  // Renders of the snow's mask since the last stroke (the mask is black again
  // after enough of them); starts closed.
  int maskRenders_ = 1 << 20;
  // The snow picture was drawn again since its copy was made.
  bool snowDrawn_ = false;
  // 1: the resting snow hides the flock; 0: it lets it through; -1: not
  // looked at since the snow last changed.
  int flockUnderSnow_ = -1;
  bool prepared_ = false;
  // The last picture was drawn through the rippling water.
  bool drewThroughWater_ = false;
  // Flock steps due by the loop clock when it last stepped.
  uint64_t flockStepsDue_ = 0;
};

}  // namespace action::seasons
