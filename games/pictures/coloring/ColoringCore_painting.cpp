// The colouring game's picture model: the painting list, preparing and
// clearing a picture, the brush and the paints, what a tap in a picture does,
// the easy-mode hint, progress and completion, and the labels and pots of the
// harder modes.
#include <algorithm>

#include "games/pictures/coloring/ColoringCore.h"
#include "games/pictures/coloring/ColoringScore.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofRandom.h"
#include "ofStringUtils.h"
#include "ofTextConversions.h"
#include "ofxXmlSettings.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::coloring {

namespace {

// The word may stand anywhere in the name, as in "cat_background_2". The first such object divides
// a layer into regions before it and further objects after it, so the order of a layer's objects
// carries meaning.
bool isBackground(const ofxInteractiveObject* o) { return ofIsStringInString(o->getName(), "background"); }

// The regions of a picture layer: its objects before the first background.
std::vector<ofxInteractiveObject*> regionsOf(ofxInteractiveLayer* layer) {
  // For a layer holding a, b, cat_background_1, c the result is a and b. A null layer gives an
  // empty list, which lets callers pass pictureLayer() unchecked.
  std::vector<ofxInteractiveObject*> regions;
  if (layer == nullptr) return regions;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    if (isBackground(o)) break;
    regions.push_back(o);
  }
  return regions;
}

}  // namespace

// Maps the text of each "game" tag, widened to match the strip's file names, to the tag's id, by
// which pictures_ finds a picture. If the file can't be loaded the map stays empty and taps on the
// strip do nothing. Of two tags with the same text, the later one wins.
void ColoringCore::readPaintingList() {
  paintingList_.clear();
  ofxXmlSettings xml;
  if (!xml.loadFile(std::string(kFolder) + "painting_list.xml")) return;
  const int n = xml.getNumTags("game");
  for (int i = 0; i < n; ++i) {
    const std::string name = xml.getAttribute("game", "id", std::string(), i);
    const std::string key = xml.getValue("game", std::string(), i);
    paintingList_[utf8ToWide(key)] = name;
  }
}

void ColoringCore::onTapeImageClicked(std::wstring& fileName) {
  // A picture counts only while its strip stands and nothing else has
  // taken the screen away meanwhile ("exit" from the application).
  if (state_ != ColoringState::Choosing || leaving()) return;
  // An unknown file name or picture ends the tap before current_ is touched. After that the
  // picture and its groups are set, and startPicture runs when the curtain has closed.
  auto found = paintingList_.find(fileName);
  if (found == paintingList_.end()) return;
  ColoringPicture* picture = pictures_.find(found->second);
  if (picture == nullptr) return;
  current_ = picture;
  if (mode_ == ColoringMode::Normal || mode_ == ColoringMode::Hard) {
    clearPaintGroups();
    buildPaintGroups();
  }
  player_.play("showMoveChooseToGame", "showMoveChooseToGame");
}

// ---- a picture -------------------------------------------------------------------

void ColoringCore::preparePicture() {
  // Gives a picture its starting colours and counts its regions. The hint fields go first, since
  // hintRegion_ may still point into the previous picture and isUnpainted would go on treating
  // that object as unpainted.
  hintShowing_ = false;
  hintRegion_ = nullptr;
  regionCount_ = 0;
  ofxInteractiveLayer* layer = pictureLayer();
  if (layer == nullptr) return;
  bool passed = false;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    if (isBackground(o)) {
      passed = true;
      o->setTargetColor(o->getPaintingColor());
      continue;
    }
    // Objects named "static" come already coloured. In free mode so do the objects after the first
    // background; in the other modes these stay gray until checkProgress finds the picture
    // complete.
    const bool coloured = ofIsStringInString(o->getName(), "static") || (mode_ == ColoringMode::Free && passed);
    o->setTargetColor(coloured ? o->getPaintingColor() : kUnpainted);
    // Must count the same objects as regionsOf, because checkProgress compares its painted regions
    // with this number. Static ones are included: with 10 regions of which 2 are static, 2
    // normally count as painted before the first tap.
    if (!passed) ++regionCount_;
  }
  // Ties points on the screen to positions in the layer's object list, so reordering the objects
  // of a picture calls for a matching map file.
  indexMap_.load(std::string(kFolder) + "indexesMaps/" + current_->name + ".txt");
}

void ColoringCore::startPicture() {
  preparePicture();
  setBrushHidden(false);
  for (const char* flash : {"flash_left", "flash_right"}) {
    if (ofxInteractiveObject* o = object(background_, flash)) o->setTargetScale(1, 1, 1, true);
  }
  // "complete_empty" is left out in free mode, where checkProgress never completes a picture.
  if (mode_ != ColoringMode::Free) {
    if (ofxInteractiveObject* o = object(background_, "complete_empty")) o->setTargetScale(1, 1, 1, true);
  }
}

void ColoringCore::clearPicture() {
  // The layer is hidden while current_ still names the picture; further down current_ becomes
  // null.
  if (ofxInteractiveLayer* layer = pictureLayer()) {
    for (ofxInteractiveObject* o : layer->getObjects()) setAlpha(o, 0, true);
  }
  for (const char* name : {"flash_left", "flash_right", "complete_empty"}) {
    if (ofxInteractiveObject* o = object(background_, name)) o->setTargetScale(0, 0, 0, true);
  }
  success_ = 0;
  picturesDone_ = regionCount_ = 0;
  resultsShown_ = ready_ = false;
  current_ = nullptr;
  hintShowing_ = false;
  hintRegion_ = nullptr;
  // Shrinks the pots, returns them to their waiting places and clears potPlaced_, without which
  // the next entrance would find its pairs already placed.
  resetPainters(false);
  // Hiding the brush also forgets the chosen paint, so the next picture starts with none.
  setBrushHidden(true);
}

// With repeat the series starts over: results, score and done marks are cleared. Without it the
// finished picture is marked done and the score runs on. In both cases the old picture is hidden
// before current_ changes.
void ColoringCore::nextPicture(bool repeat) {
  progress_ = 0;
  indexMap_.reset();
  if (ofxInteractiveLayer* layer = pictureLayer()) {
    for (ofxInteractiveObject* o : layer->getObjects()) setAlpha(o, 0, true);
  }
  if (repeat) {
    hideWinLayer();
    resultsShown_ = false;
    pictures_.clearDone();
    success_ = 0;
    picturesDone_ = 0;
    ready_ = false;
    mistakes_ = 0;
    send("show_pause");
  } else {
    // Marked before pickPicture runs, so that the choice below takes the finished picture into
    // account.
    if (current_ != nullptr) current_->done = true;
    // Gives the new picture a full 3000 ms before its first hint.
    hintTimer_ = now();
    player_.play("hide_button", "hide_button", object(buttons_, "btn_next"));
  }
  paintingActive_ = true;
  current_ = pictures_.pickPicture(static_cast<int>(mode_));
  if (current_ == nullptr) return;  // the series has no picture left
  if (mode_ == ColoringMode::Normal || mode_ == ColoringMode::Hard) {
    clearPaintGroups();
    buildPaintGroups();
  }
  if (ofxInteractiveLayer* layer = pictureLayer()) {
    // A touch begun on this layer earlier must not carry over into the new picture.
    for (ofxInteractiveObject* o : layer->getObjects()) o->getGestureArea().clearTouchState();
  }
  preparePicture();
  // Comes after the groups are rebuilt, since in the harder modes a pot is dimmed or lit by
  // whether its group has labels.
  updatePainters();
  setBrushHidden(false);
  // The pots are already in place, so there is no entrance to wait for. checkProgress or the
  // repeat branch had set this to false.
  ready_ = true;
}

// ---- brush and paints ------------------------------------------------------------

void ColoringCore::setBrushHidden(bool hide) {
  // Repeated calls with the same value change nothing, which keeps a chosen paint and running
  // fades intact.
  if (brushHidden_ == hide) return;
  brushHidden_ = hide;
  // Without a cursor layer the flag and the paint name are still kept up to date, as painting
  // depends on them and not on the drawn brush.
  if (cursor_ == nullptr) {
    if (hide) paintName_.clear();
    return;
  }
  if (hide) {
    for (ofxInteractiveObject* o : cursor_->getObjects()) setAlpha(o, 0, true);
    paintName_.clear();
    return;
  }
  for (ofxInteractiveObject* o : cursor_->getObjects()) {
    const std::string name = o->getName();
    if (name == "cursor_body") {
      setAlpha(o, 255, false);
      continue;
    }
    if (name == "paint_sound") continue;
    setAlpha(o, 0, true);
    // The paint's name starts at the eighth character: "cursor_red" would give "red". The length
    // test keeps substr within the string and stops a bare seven-character prefix from matching an
    // empty paintName_.
    if (name.size() > 7 && name.substr(7) == paintName_) setAlpha(o, 255, false);
  }
}

void ColoringCore::setPaint(int n) {
  if (brushHidden_) return;
  // Stored even when there is no cursor layer, because paintRegion takes its colour from this
  // name.
  paintName_ = paintName(n);
  playSound("get_color");
  if (cursor_ == nullptr) return;
  const std::vector<ofxInteractiveObject*>& objects = cursor_->getObjects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->getName() == "cursor_body") continue;
    // The paint number doubles as the object's position in the cursor layer, so that layer's order
    // must agree with paintName. The others fade out as the chosen one fades in.
    setAlpha(objects[i], static_cast<int>(i) == n ? 255 : 0, false);
  }
}

void ColoringCore::selectPaint(ofxInteractiveObject* pot) {
  // 0 means the pot stands for no paint, and the current paint is kept.
  const int n = paintOfPot(pot->getName());
  if (n != 0) setPaint(n);
}

void ColoringCore::moveBrush(float x, float y) {
  if (scene_ == nullptr || !paintingActive_) return;
  if (cursor_ != nullptr) {
    // Position and target are set together so that the brush sits at the pointer without easing
    // after it. For a pointer at 400, 300 the layer goes to 370, 280, while brushPoint_ keeps 400,
    // 300 for the hit tests on the pots.
    cursor_->setPosition(x - 30, y - 20, 0);
    cursor_->setTargetPosition(x - 30, y - 20, 0);
  }
  brushPoint_.set(x, y);
}

// ---- regions -------------------------------------------------------------------------

bool ColoringCore::isUnpainted(const ofxInteractiveObject* region) const {
  // A flashing region already has its real paint as target colour, so it is recognised by
  // hintRegion_ instead. Reading the target and not the shown colour makes a region count as
  // painted from the tap on, while its colour is still easing in.
  return region == hintRegion_ || sameRgb(region->getTargetColor(), kUnpainted);
}

// Easy mode paints in the layer's order. With a painted and b and c still gray, b is accepted and
// c refused. showHint searches in the same order, so the region it flashes is the one a tap may
// paint.
bool ColoringCore::isNextRegion(const ofxInteractiveObject* region) const {
  if (mode_ != ColoringMode::Easy) return true;
  ofxInteractiveLayer* layer = pictureLayer();
  if (layer == nullptr) return true;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    if (isUnpainted(o)) return o == region;
  }
  return true;
}

ofxInteractiveObject* ColoringCore::regionAt(int x, int y) const {
  ofxInteractiveLayer* layer = pictureLayer();
  if (layer == nullptr) return nullptr;
  // The map gets the object count as its limit, and a negative result means no region at this
  // point.
  const int index = indexMap_.regionAt(x, y, static_cast<int>(layer->getObjects().size()));
  return index < 0 ? nullptr : layer->getObjects()[static_cast<std::size_t>(index)];
}

void ColoringCore::pressPainting(int x, int y) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // A button acts once: while its click plays (a second finger, the mouse
  // twice) it takes no other press.
  const bool clicking = player_.isPlaying("buttonClick");
  ofxInteractiveObject* next = object(buttons_, "btn_next");
  // A target scale of 0 marks a button as put away, even if it is still visible while shrinking.
  if (!clicking && next != nullptr && next->getTargetScale().x > 0 && next->hitTest(fx, fy) && progress_ > 0) {
    player_.play("buttonClick", "buttonClick", next);
  }
  ofxInteractiveObject* progressButton = object(buttons_, "btn_progress");
  if (!clicking && progressButton != nullptr && progressButton->getTargetScale().x > 0 &&
      progressButton->hitTest(fx, fy)) {
    player_.play("buttonClick", "buttonClick", progressButton);
  }
  // With painting over, a press can reach just the two result buttons, and those only after they
  // have finished growing. The return below keeps it from the pots and regions in any case.
  if (!paintingActive_ && !player_.isPlaying("showEndGameComponent") && !clicking) {
    ofxInteractiveObject* repeat = object(win_, "btn_repeat");
    ofxInteractiveObject* mainPage = object(win_, "btn_mainpage");
    if (repeat != nullptr && repeat->hitTest(fx, fy)) player_.play("buttonClick", "buttonClick", repeat);
    if (mainPage != nullptr && mainPage->hitTest(fx, fy)) {
      player_.play("buttonClick", "buttonClick", mainPage);
      // Started together with the click; the move to the menu happens when this curtain ends.
      player_.play("showMoveFromGame", "showMoveFromGame");
    }
    return;
  }
  // Blocks painting while the wrong sign is up, during the entrance and after a picture is
  // complete.
  if (wrongShowing_ || !ready_) return;
  if (painters_ != nullptr) {
    for (ofxInteractiveObject* pot : painters_->getObjects()) {
      if (!paintName_.empty() && ofIsStringInString(pot->getName(), paintName_)) continue;
      // updatePainters dims unused pots to an opacity of 150, so asking for exactly 255 keeps them
      // from being picked, as well as pots still fading back in.
      if (pot->getType() != RESOURCE_OPACITY_BUTTON || pot->getColor().a != 255) continue;
      if (pot->hitTest(brushPoint_.x, brushPoint_.y)) selectPaint(pot);
    }
  }
  // Runs after the pots, so a press that changed the paint uses the new one here.
  if (ofxInteractiveObject* region = regionAt(x, y)) paintRegion(region);
}

void ColoringCore::paintRegion(ofxInteractiveObject* region) {
  const ofColor paint = paintColour(paintName_);
  const bool unpainted = isUnpainted(region);
  // While a region flashes its target is the right paint. Comparing with that would make the right
  // tap look like repainting the same colour, so it is taken as gray.
  const ofColor shown = unpainted ? kUnpainted : region->getTargetColor();
  // These taps are ignored without counting as mistakes: a paint equal to the region's present
  // colour, no paint (opacity 0), and a region already painted outside free mode.
  if (sameRgb(shown, paint) || paint.a == 0 || (!unpainted && mode_ != ColoringMode::Free)) return;
  if (mode_ == ColoringMode::Free) {
    // Free mode takes any paint, also over an earlier one, and keeps no score.
    region->setTargetColor(paint);
    playSound("painting");
    checkProgress();
    return;
  }
  // In easy mode the right paint on a region out of turn fails here too and is handled as a
  // mistake.
  if (sameRgb(region->getPaintingColor(), paint) && isNextRegion(region)) {
    region->setTargetColor(region->getPaintingColor());
    if (region == hintRegion_) hintRegion_ = nullptr;  // painted now, flash or not
    if (mode_ == ColoringMode::Easy) {
      hintShowing_ = false;
      // Shortens the wait for the next hint to about half a second: a tap at 10000 sets 7500, and
      // updateHint fires once more than 3000 have passed, just after 10500.
      hintTimer_ = now() - 2500;
      ofLogNotice() << "easyRepeatColorTimer: " << hintTimer_;
    }
    // The share depends on the mistakes made since the last right tap, so it is added before the
    // count is cleared.
    success_ += tapShare(mistakes_, regionCount_);
    mistakes_ = 0;
    playSound("painting");
    for (PaintGroup& g : paintGroups_) {
      if (!sameRgb(g.pot->getPaintingColor(), region->getPaintingColor())) continue;
      auto it = std::find(g.regions.begin(), g.regions.end(), region);
      if (it != g.regions.end()) {
        // Labels and regions of a group run in parallel, so the region's position finds its label.
        // Opacity 0 hides it for good, whatever scale it gets later.
        g.labels[static_cast<std::size_t>(it - g.regions.begin())]->setTargetColor(ofColor(255, 255, 255, 0), true);
      }
    }
    ofLogNotice("ColoringGame") << "painted " << region->getName();
    checkProgress();
    return;
  }
  // The labels give way to the sign, and the end of "hideWrong" brings them back.
  if (mode_ == ColoringMode::Normal || mode_ == ColoringMode::Hard) setLabelsScale(0, false);
  player_.play("showWrong", "showWrong", object(win_, "wrong"));
  player_.play("showWrongBackground", "showWrongBackground", object(win_, "win_background"));
  playSound("wrong");
  // Refuses further presses on the picture until "hideWrong" ends, so one sign can't start over
  // another.
  wrongShowing_ = true;
  checkProgress();
}

// ---- hint and progress -----------------------------------------------------------------

void ColoringCore::updateHint(int64_t t) {
  if (!ready_ || mode_ != ColoringMode::Easy || progress_ == 1) return;
  if (t - hintTimer_ <= 3000) return;
  // Restarted now and again when the flash has faded, so the next hint is timed from the later of
  // the two.
  hintTimer_ = t;
  ofLogNotice() << "time show: " << t;
  showHint();
}

void ColoringCore::showHint() {
  for (ofxInteractiveObject* region : regionsOf(pictureLayer())) {
    if (!isUnpainted(region)) continue;
    // This makes the region's target equal to its finished colour. Until the flash is over,
    // hintRegion_ is what tells it from a painted one.
    region->setTargetColor(ofColor(region->getPaintingColor(), 255));
    player_.play("showPaintingElement", "showPaintingElement", region);
    hintRegion_ = region;
    hintShowing_ = true;
    return;
  }
}

void ColoringCore::checkProgress() {
  // No count is taken during a flash. A right tap in easy mode lowers the flag before calling, so
  // its own progress is counted.
  if (hintShowing_) return;
  ofxInteractiveLayer* layer = pictureLayer();
  if (layer == nullptr) return;
  int painted = 0;
  for (ofxInteractiveObject* region : regionsOf(layer)) painted += isUnpainted(region) ? 0 : 1;
  progress_ = progressOf(painted, regionCount_);
  // Free mode updates progress_ but goes no further, so the picture stays open for repainting.
  if (progress_ < 1 || mode_ == ColoringMode::Free) return;
  picturesDone_ += 1;
  // Stops taps and hints on the finished picture; nextPicture sets it again.
  ready_ = false;
  if (ofxInteractiveObject* second = scene::findObject(layer, current_->name + "_background_2")) {
    setAlpha(second, 0, false);
  }
  // The remainder is 0 to 3, so the names run from nice_1 to nice_4; a draw of 7 gives 3 and then
  // nice_4.
  const std::string sound = "nice_" + std::to_string(ofRand15() % 4 + 1);
  playSound(sound);
  pendingSound_ = sound;
  bool passed = false;
  for (ofxInteractiveObject* o : layer->getObjects()) {
    if (isBackground(o)) {
      passed = true;
      continue;
    }
    // Objects after the first background were left gray by preparePicture and now ease to their
    // own colours.
    if (passed) o->setTargetColor(o->getPaintingColor());
  }
}

// ---- labels and pots -------------------------------------------------------------------

void ColoringCore::buildPaintGroups() {
  // Builds one group per pot, in pot order, and gives a label to each region of that pot's colour.
  // Groups own their labels but merely point to pots, badges and regions, which belong to the
  // layers.
  clearPaintGroups();
  if (painters_ == nullptr) return;
  const std::vector<ofxInteractiveObject*>& pots = painters_->getObjects();
  const bool symbols = mode_ == ColoringMode::Normal;
  for (std::size_t i = 0; i < pots.size(); ++i) {
    PaintGroup group;
    group.pot = pots[i];
    // numbers_ holds the number badges first and the symbols from position 12: pot 3 gets object 3
    // in hard mode and object 15 in normal mode. A position past the end leaves the badge null,
    // which later users check for.
    const std::size_t badge = symbols ? i + 12 : i;
    if (numbers_ != nullptr && badge < numbers_->getObjects().size()) group.badge = numbers_->getObjects()[badge];
    paintGroups_.push_back(std::move(group));
  }
  for (ofxInteractiveObject* region : regionsOf(pictureLayer())) {
    for (std::size_t k = 0; k < paintGroups_.size(); ++k) {
      PaintGroup& group = paintGroups_[k];
      if (!sameRgb(region->getPaintingColor(), group.pot->getPaintingColor())) continue;
      // Region and label are added in the same pass, which keeps both lists equally long;
      // paintRegion and setLabelsScale rely on equal positions.
      group.regions.push_back(region);
      // File names count from 1, so the first pot's labels come from 1.xml.
      const std::string file =
          std::string(kFolder) + (symbols ? "objects/symbols/" : "objects/numbers/") + std::to_string(k + 1) + ".xml";
      auto label = std::make_unique<ofxInteractiveObject>(file);
      label->loadResource();
      label->createResource();
      label->setTargetPosition(region->getPaintingNumberPos() - ofVec3f(20, 20, 0), true);
      group.labels.push_back(std::move(label));
    }
  }
}

// Destroys the labels as well, since the groups hold them through unique_ptr.
void ColoringCore::clearPaintGroups() { paintGroups_.clear(); }

void ColoringCore::setLabelsScale(float s, bool unpaintedOnly) {
  for (PaintGroup& g : paintGroups_) {
    for (std::size_t i = 0; i < g.labels.size(); ++i) {
      // Used when labels return after a mistake, so that those of painted regions are not enlarged
      // again.
      if (unpaintedOnly && !isUnpainted(g.regions[i])) continue;
      g.labels[i]->setTargetScale(s, s, s, true);
    }
  }
}

void ColoringCore::updatePainters() {
  // In free mode any paint may be used, so no pot is dimmed.
  if (mode_ == ColoringMode::Free || painters_ == nullptr) return;
  if (mode_ == ColoringMode::Easy) {
    const std::vector<ofxInteractiveObject*> regions = regionsOf(pictureLayer());
    for (ofxInteractiveObject* pot : painters_->getObjects()) {
      const bool used = std::any_of(regions.begin(), regions.end(), [&](const ofxInteractiveObject* r) {
        return sameRgb(r->getPaintingColor(), pot->getPaintingColor());
      });
      // An opacity of 255 stands for a usable pot. Checking it first avoids setting a colour the
      // pot already has.
      const int shown = pot->getColor().a;
      if (used && shown != 255) pot->setTargetColor(ofColor(255, 255, 255, 255));
      if (!used && shown == 255) pot->setTargetColor(ofColor(125, 125, 125, 150));
    }
    return;
  }
  for (PaintGroup& g : paintGroups_) {
    const int shown = g.pot->getColor().a;
    // No labels means that no region of this picture has the pot's colour. The pot and its badge
    // are dimmed, and pressPainting then passes the pot over.
    if (g.labels.empty() && shown == 255) {
      g.pot->setTargetColor(ofColor(100, 100, 100, 150));
      if (g.badge != nullptr) g.badge->setTargetColor(ofColor(255, 255, 255, 150), true);
    } else if (!g.labels.empty() && shown != 255) {
      g.pot->setTargetColor(ofColor(255, 255, 255, 255));
      if (g.badge != nullptr) g.badge->setTargetColor(ofColor(255, 255, 255, 255));
    }
    // Brings the labels to their working size, after the entrance for a first picture and directly
    // for the ones that follow.
    for (auto& label : g.labels) label->setTargetScale(0.6f, 0.6f, 0.6f, true);
  }
}

}  // namespace pictures::coloring
