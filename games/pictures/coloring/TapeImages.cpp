/*
 * Loads a folder's pictures into cells and runs the strip they lie on. Pointer events move scroll
 * directly or change page; applyPage turns the page into targetScroll, and update eases scroll and
 * the cell scales toward their targets. A tap starts an animation that carries its cell in
 * userData: its updates drive the cell's target scale and its end sends imageClicked. Call setup
 * first, since it makes the font and the cells the rest works on.
 */
#include "games/pictures/coloring/TapeImages.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "games/pictures/coloring/TapeLayout.h"
#include "ofAppRunner.h"
#include "ofLoopClock.h"
#include "ofDirectory.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofImage.h"
#include "ofMath.h"
#include "ofTextConversions.h"
#include "ofxFTGLFont.h"

namespace pictures::coloring {

TapeImages::TapeImages()
    : updateListener_(animations_.updateEvent.newListener(this, &TapeImages::onAnimationUpdate)),
      endListener_(animations_.endEvent.newListener(this, &TapeImages::onAnimationEnd)) {}

// Defined here because the unique_ptr members need the full types of ofImage and ofxFTGLFont,
// which the header only declares.
TapeImages::~TapeImages() = default;

void TapeImages::setup(const std::string& folder, bool stripExtension, const std::string& animationsPath) {
  font_ = std::make_unique<ofxFTGLFont>();
  font_->loadFont("GUI/label.ttf", 16, true, false, false, 0, 72);
  ofDirectory dir(folder);
  if (dir.exists()) dir.listDir();
  std::vector<std::pair<std::string, std::string>> entries;  // absolute path, name
  for (std::size_t i = 0; i < dir.size(); ++i) {
    // Files that are no picture (notes, folders) get no cell and no word.
    if (ofIsPictureFile(dir.getAbsolutePath(i))) entries.emplace_back(dir.getAbsolutePath(i), dir.getName(i));
  }
  // Pairs compare by path first, which fixes the order of the cells and so the page each picture
  // lands on.
  std::sort(entries.begin(), entries.end());
  std::cout << "dir.numFiles() = " << entries.size() << std::endl;
  images_.clear();
  fileNames_.clear();
  cells_.clear();
  for (const auto& [path, name] : entries) {
    auto image = std::make_unique<ofImage>();
    // Skipped before anything is stored, so images_, fileNames_ and cells_ keep the same indexes
    // and a bad file leaves no empty slot.
    if (!image->load(path)) continue;  // a damaged picture: the loader has said why
    image->keepOnlyTexture();          // thumbnails are only drawn
    images_.push_back(std::move(image));
    fileNames_.push_back(utf8ToWide(name));
    addImage(images_.size() - 1, stripExtension);
  }
  scroll = targetScroll = TapeStrip::kWidth;
  pageCount = tapePageCount(static_cast<int>(images_.size()));
  page = 0;
  animations_.load(animationsPath);
  pressX = -1;
}

void TapeImages::addImage(std::size_t index, bool stripExtension) {
  const SlotPlace place = tapeSlot(static_cast<int>(index));
  TapeImageCell cell;
  // The cell borrows the image. The pointer survives the growth of images_, because only the
  // unique_ptr moves, not the image it owns.
  cell.picture = images_[index].get();
  cell.font = font_.get();
  cell.slot = ofRectangle(place.x, place.y, TapeStrip::kCellWidth, TapeStrip::kCellHeight);
  const float w = cell.pictureWidth(), h = cell.pictureHeight();
  cell.x = place.x + (TapeStrip::kCellWidth - w) / 2;
  cell.y = place.y + (TapeStrip::kCellHeight - h) / 2;
  cell.fileName = fileNames_[index];
  std::wstring label = cell.fileName;
  if (stripExtension) {
    // Only the last dot counts: "my.cat.png" becomes "my.cat". The cell's fileName keeps the
    // extension, and that is what a tap reports.
    const std::size_t dot = label.find_last_of(L'.');
    if (dot != std::wstring::npos) label = label.substr(0, dot);
  }
  ofxFTGLFont* font = font_.get();
  // Without a loaded font every text measures 0, and the box below is empty as well.
  auto width = [font](const std::wstring& text) { return font->isLoaded() ? font->stringWidth(text) : 0.0f; };
  cell.label = fitTapeLabel(label, static_cast<int>(w), width);
  const ofRectangle box = font->isLoaded() ? font->getStringBoundingBox(cell.label, 0, 0) : ofRectangle();
  // Centres the shortened label under the picture: 200 wide with an 80 wide label, it starts 60
  // from the picture's left edge.
  cell.labelX = cell.x + w / 2 - box.width / 2;
  cell.labelY = cell.y + h + 15 + box.height;
  cells_.push_back(cell);
}

void TapeImages::update() {
  const float a = tapeEasing(ofGetFrameRate());
  const float b = ofClamp(a, 0, 1);
  animations_.update();
  scroll = ofLerp(scroll, targetScroll, b);
  // Easing alone only comes ever closer to its target; the snap makes the values equal, which
  // moving() needs to report rest.
  if (std::fabs(scroll - targetScroll) < 0.01f) scroll = targetScroll;
  for (TapeImageCell& cell : cells_) {
    cell.scale = ofLerp(cell.scale, cell.targetScale, a);
    if (std::fabs(cell.scale - cell.targetScale) < 0.0005f) cell.scale = cell.targetScale;
  }
}

bool TapeImages::moving() const {
  if (scroll != targetScroll || tapRunning()) return true;
  for (const TapeImageCell& cell : cells_) {
    if (cell.scale != cell.targetScale) return true;
  }
  return false;
}

void TapeImages::draw(float alpha) {
  if (cells_.empty()) return;
  ofPushStyle();
  ofPushMatrix();
  ofEnableAlphaBlending();
  GLint box[4] = {0, 0, 0, 0};
  const bool gl = ofIsGLReady();
  if (gl) {
    // The owner's scissor box is read first, because it is both what the band is cut from and what
    // is put back after drawing.
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const ScissorBox band = tapeScissor(ScissorBox{box[0], box[1], box[2], box[3]});
    glScissor(band.x, band.y, band.width, band.height);
  }
  ofTranslate(scroll + TapeStrip::kX, TapeStrip::kY);
  ofSetColor(255, 255, 255, static_cast<int>(alpha * 255));
  for (const TapeImageCell& cell : cells_) cell.draw();
  if (gl) glScissor(box[0], box[1], box[2], box[3]);
  ofPopMatrix();
  ofDisableAlphaBlending();
  ofPopStyle();
}

bool TapeImages::isOnImage(const TapeImageCell& cell, float x, float y) const {
  ofRectangle r = cell.slot;
  // Slots are stored relative to the strip, so the current scroll is added, not the target: during
  // a slide, hits follow what is on screen.
  r.x += scroll + TapeStrip::kX;
  r.y += TapeStrip::kY;
  return r.inside(x, y);
}

namespace {
bool inStrip(float x, float y) {
  return ofRectangle(TapeStrip::kX, TapeStrip::kY, TapeStrip::kWidth, TapeStrip::kHeight).inside(x, y);
}
}  // namespace

int TapeImages::cellAt(float x, float y) const {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (isOnImage(cells_[i], x, y)) return static_cast<int>(i);
  }
  return -1;
}

void TapeImages::mousePressed(int x, int y, int pointer) {
  if (held_ && pointer != holder_) return;  // another finger holds the strip
  const ofVec2f at(static_cast<float>(x), static_cast<float>(y));
  // A press outside the strip still records its pointer and position but holds nothing.
  held_ = inStrip(at.x, at.y);
  pressX = held_ ? x : -1;
  holder_ = pointer;
  travel_.clear();
  if (held_) travel_.press(at);
  pressedCell_ = held_ ? cellAt(at.x, at.y) : -1;
  lastPointerX_ = at.x;
}

// The content follows the finger by its movement since the previous pointer
// event, in layout pixels (the same units it is drawn in).
void TapeImages::mouseDragged(int x, int y, int pointer) {
  if (held_ && pointer != holder_) return;
  const ofVec2f at(static_cast<float>(x), static_cast<float>(y));
  if (!held_) {
    // A drag that enters the strip moves it from there on, but taps nothing.
    if (inStrip(at.x, at.y)) {
      // The swipe is measured from the point of entry, not from where the finger first went down.
      pressX = x;
      held_ = true;
      holder_ = pointer;
      travel_.clear();
      pressedCell_ = -1;
    }
  } else {
    scroll += at.x - lastPointerX_;
    // The target moves along with the content; otherwise update would pull the strip back toward
    // its page under the finger.
    targetScroll = scroll;
    travel_.move(at);
  }
  lastPointerX_ = at.x;
}

void TapeImages::mouseReleased(int x, int y, int pointer) {
  if (!held_ || pointer != holder_) return;
  const ofVec2f at(static_cast<float>(x), static_cast<float>(y));
  held_ = false;
  lastPointerX_ = at.x;
  // Decided before travel_ is cleared. The lift must be over the pressed cell at the current
  // scroll, so a picture that slid away is not chosen.
  const bool tap = travel_.isTap(at) && pressedCell_ >= 0 && cellAt(at.x, at.y) == pressedCell_;
  travel_.clear();
  // While a tap's animation plays, a release neither turns the page nor starts a second tap.
  if (tapRunning()) return;
  const TapeTurn turn = tapeTurn(x - pressX);
  if (turn == TapeTurn::Previous) --page;
  if (turn == TapeTurn::Next) ++page;
  // Runs without a turn too, so a strip dragged a short way slides back to its page. On the first
  // or last page the clamp undoes a step too far.
  applyPage();
  if (!tap) return;
  std::vector<Animation>& running = animations_.getAnimations();
  const std::size_t before = running.size();
  animations_.play(kClickInstance, kClickTemplate, nullptr);
  // The size check makes sure that an animation was really added before the last one is given the
  // cell. The pointer leads into cells_, so the cells must not be refilled while it plays.
  if (running.size() > before) running.back().userData = &cells_[static_cast<std::size_t>(pressedCell_)];
}

void TapeImages::letGo() {
  travel_.clear();
  // Without a hold there is nothing to settle, and pageChanged is not sent.
  if (!held_) return;
  held_ = false;
  pressX = -1;
  applyPage();
}

void TapeImages::cancelTap() {
  std::vector<Animation>& running = animations_.getAnimations();
  for (auto it = running.begin(); it != running.end();) {
    if (it->name != kClickInstance) {
      ++it;
      continue;
    }
    // The size is put back by hand because the erased animation will no longer drive it. Erasing
    // the entry directly also keeps onAnimationEnd from reporting the picture.
    if (it->userData != nullptr) static_cast<TapeImageCell*>(it->userData)->targetScale = 1;
    it = running.erase(it);
  }
}

void TapeImages::mouseMoved(int x, int y) {
  lastPointerX_ = static_cast<float>(x);
  // The animation owns the target scale during a tap; hover would overwrite it.
  if (tapRunning()) return;
  for (TapeImageCell& cell : cells_) {
    cell.targetScale = isOnImage(cell, static_cast<float>(x), static_cast<float>(y)) ? 0.9f : 1.0f;
  }
}

void TapeImages::applyPage() {
  page = clampTapePage(page, pageCount);
  targetScroll = tapePageScroll(page);
  // Listeners get a copy by reference, so one that changes its argument does not change page.
  int reported = page;
  ofNotifyEvent(pageChanged, reported);
}

void TapeImages::onAnimationUpdate(Animation& animation) {
  if (animation.name != kClickInstance || animation.userData == nullptr) return;
  // Sets the target only; the drawn scale follows through the easing in update.
  static_cast<TapeImageCell*>(animation.userData)->targetScale = animation.seq.getValue();
}

void TapeImages::onAnimationEnd(Animation& animation) {
  // Other animations of the player arrive here too, as does a click that was given no cell;
  // neither reports a picture.
  if (animation.name != kClickInstance || animation.userData == nullptr) return;
  std::wstring name = static_cast<TapeImageCell*>(animation.userData)->fileName;
  ofNotifyEvent(imageClicked, name);
}

}  // namespace pictures::coloring
