// The add-image screen of the picture puzzles: its buttons coming and going,
// the open-file dialog's answer, the crop window, saving into the store and
// deleting from it after a confirmation.

#include "games/pictures/puzzles/CarouselManager.h"
#include "games/pictures/puzzles/PuzzlesCore.h"
#include "app/helpers/fileNameFromPath.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofTextConversions.h"
#include "ofTexture.h"
#include "ofxFTGLFont.h"
#include "scene/ScissorClip.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::puzzles {

namespace {
// What the crop window says when it cannot take a picture.
const wchar_t* const kUnreadableName = L"Имя файла не читается. Переименуйте файл и выберите его снова.";
const wchar_t* const kUnreadable = L"Эту картинку не удалось открыть. Выберите картинку PNG, JPEG или BMP.";
const wchar_t* const kTooLong =
    L"Картинка слишком вытянутая: её длинная сторона может быть не больше восьми коротких.";
const wchar_t* const kNotScaled = L"Эту картинку не удалось подготовить для пазла.";
const wchar_t* const kNotSaved = L"Картинку не удалось сохранить.";

// The words of `text` in lines no wider than `width` in the font (a longer
// word keeps a line of its own).
std::vector<std::wstring> wrapped(ofxFTGLFont& font, const std::wstring& text, float width) {
  // Greedy wrapping: the candidate line is measured whole, so the widths of spaces are counted.
  // For "ab cd" the words end at 2 and 5, and the last step sets the position to 6, past the size,
  // which ends the loop. An empty text gives no lines.
  std::vector<std::wstring> lines;
  std::wstring line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(L' ', at);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring word = text.substr(at, end - at);
    const std::wstring longer = line.empty() ? word : line + L" " + word;
    // An empty line takes its word whatever its width, so a word wider than the limit cannot push
    // an empty line or stall the loop.
    if (!line.empty() && font.stringWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
}  // namespace

// Only starts the entrance animations and their sound timers. The phase is left alone here: taps
// and delete mode come on in takeTapsInAddMode.
void PuzzlesCore::showAddMode() {
  if (ofxInteractiveObject* background = object("add", "background")) {
    background->setTargetColor(ofColor(255, 255, 255, 255));
  }
  start("add_left_arrow_button_scale", "showLeftArrowButton", object("add", "button_left_arrow"));
  start("add_right_arrow_button_scale", "showRightArrowButton", object("add", "button_right_arrow"));
  start("add_button_exit_scale", "showSound", object("add", "button_exit"));
  start("add_button_add_image_scale", "showPlay", object("add", "button_add_image"));
  start("add_button_del_image_scale", "showExit", object("add", "button_del_image"));
  start("add_button_save_image_scale", "showAddImage", object("add", "button_save_image"));
  for (const char* click : {"showSoundLeftArrowButton", "showSoundRightArrowButton", "soundShowSound", "soundShowPlay",
                            "soundShowExit", "soundShowAddImage"}) {
    startClick(click);
  }
}

void PuzzlesCore::takeTapsInAddMode() {
  phase_ = PuzzlesPhase::Ready;
  carousel_.setDeleteMode(true);
}

// Does nothing on another screen, so a second call after the screen has changed starts no second
// set of hide animations. The clicks are dropped before the hide records start, so a button still
// in its click cannot act while it is leaving.
void PuzzlesCore::hideAddMode() {
  if (screen_ != PuzzlesScreen::AddImage) return;
  dropClicks();
  carousel_.setTilesVisible(false);
  carousel_.setDeleteMode(false);
  // The row is scrolled out only when no added picture is remembered. saveImage sets that name,
  // and deleteImage empties it again if the same picture is deleted.
  if (lastAddedName_.empty()) carousel_.scrollOut();
  phase_ = PuzzlesPhase::Transition;
  start("add_left_arrow_hide_scale", "hideLeftArrowButton", object("add", "button_left_arrow"));
  start("add_right_arrow_hide_scale", "hideRightArrowButton", object("add", "button_right_arrow"));
  start("add_exit_button_hide_scale", "hideExit", object("add", "button_exit"));
  start("add_add_image_button_hide_scale", "hideAddImageButton", object("add", "button_add_image"));
  start("add_save_button_hide_scale", "hidePlay", object("add", "button_save_image"));
  start("add_del_button_hide_scale", "hideSound", object("add", "button_del_image"));
  if (ofxInteractiveObject* background = object("add", "background")) {
    background->setTargetColor(ofColor(255, 255, 255, 0));
  }
  // The preview is faded, not freed; updatePreview frees it later and so must keep running after
  // the screen is left. The path goes at once, which makes saveImage return early from here on.
  previewAlphaTarget_ = 0;
  chosenPath_.clear();
  clearRefusal();
}

// Leaves only a flag for the screen to collect through takeDialogRequest. The old path stays until
// takeChosenPath replaces it, so until then a save still works on the previous choice.
void PuzzlesCore::openDialog() {
  previewAlphaTarget_ = 0;
  clearRefusal();
  dialogWanted_ = true;
}

// Reading the flag also clears it, so one request opens one dialog however often this is polled.
bool PuzzlesCore::takeDialogRequest() {
  const bool wanted = dialogWanted_;
  dialogWanted_ = false;
  return wanted;
}

void PuzzlesCore::onFileChosen(std::wstring& path) { answer_.put(path); }

void PuzzlesCore::takeChosenPath() {
  std::optional<std::wstring> path = answer_.take();
  if (!path) return;
  ofRestoreWindow();
  clearRefusal();
  chosenPath_ = *path;
  // Has no target, so it serves as a timer; the picture is not read in this call.
  start("onSelectedAddImageFileName", "showBackgroundMainMenu", nullptr);
}

// Either ends with both the stored pixels and the shown image filled and the fade-in started, or
// with the path emptied and a refusal set. Callers tell the two apart by whether preview_ is
// allocated.
void PuzzlesCore::loadPreview() {
  // A name that was not UTF-8 decodes with replacement characters and would
  // not name the file again.
  if (chosenPath_.find(L'\uFFFD') != std::wstring::npos) {
    ofLogError("Puzzles") << "the chosen file's name cannot be read: " << wideToUtf8(chosenPath_);
    chosenPath_.clear();
    refuse(kUnreadableName);
    return;
  }
  ofImage image;
  image.setUseTexture(false);  // only its pixels are used
  if (!image.load(wideToUtf8(chosenPath_)) || !image.isAllocated()) {
    ofLogError("Puzzles") << "cannot read the picture " << wideToUtf8(chosenPath_);
    forgetPreview();
    refuse(kUnreadable);
    return;
  }
  const int width = static_cast<int>(image.getWidth()), height = static_cast<int>(image.getHeight());
  layout_ = store::layoutPreview(width, height);
  // A zero width is how the layout reports proportions it does not accept, so it must be tested
  // before any resize uses the sizes.
  if (layout_.width == 0) {
    ofLogError("Puzzles") << "the picture " << wideToUtf8(chosenPath_) << " (" << width << " x " << height
                          << ") is too long for a puzzle: its long side may be at most eight times its short side";
    forgetPreview();
    refuse(kTooLong);
    return;
  }
  // Shown at the size it is drawn, within what the GL takes.
  int shownWidth = 0, shownHeight = 0;
  store::shownSize(layout_, ofGetGLMaxTextureSize(), shownWidth, shownHeight);
  // Two copies are kept on purpose: these pixels take the layout's size and are what saveImage
  // crops, while the shown copy is scaled again to fit the graphics limit. A small texture limit
  // therefore does not reduce the saved picture.
  previewPixels_ = image.getPixelsRef();
  ofPixels shown;
  bool scaled = previewPixels_.resize(layout_.width, layout_.height, OF_INTERPOLATE_BICUBIC);
  if (scaled) {
    shown = previewPixels_;
    scaled = shown.resize(shownWidth, shownHeight, OF_INTERPOLATE_BICUBIC);
  }
  if (!scaled) {
    ofLogError("Puzzles") << "the picture " << wideToUtf8(chosenPath_) << " could not be scaled";
    forgetPreview();
    refuse(kNotScaled);
    return;
  }
  preview_.setFromPixels(shown);
  previewPosition_ = layout_.position;
  previewAlphaTarget_ = 255;
}

// Frees everything at once, without a fade, for a choice that failed. Compare dropPreview, which
// lets the picture fade.
void PuzzlesCore::forgetPreview() {
  preview_.clear();
  previewPixels_.clear();
  chosenPath_.clear();
}

// Moves the crop by the pointer's travel between two frames, so the pointer must be in both maps;
// in the frame of the press there is no earlier position and nothing moves.
void PuzzlesCore::updatePreview() {
  if (screen_ == PuzzlesScreen::AddImage && dragTouchId_ != -1) {
    auto now = touches_.find(dragTouchId_), before = previousTouches_.find(dragTouchId_);
    if (now != touches_.end() && before != previousTouches_.end()) {
      previewPosition_ = store::slide(layout_, previewPosition_, now->second - before->second);
    }
  }
  // Each call covers a fifth of the remaining distance: from 0 towards 255 it gives 51, 91.8,
  // 124.4. The speed thus follows the number of calls, not the clock.
  previewAlpha_ += (previewAlphaTarget_ - previewAlpha_) * 0.2f;
  refusalAlpha_ += (refusalAlphaTarget_ - refusalAlpha_) * 0.2f;
  // The easing only approaches zero, hence the thresholds. From 255 the text is dropped after 28
  // calls, at about 0.49, and the preview after 39, at about 0.04. The path and position are kept,
  // and saveImage needs both for a second save.
  if (refusalAlpha_ < 0.5f && refusalAlphaTarget_ == 0) refusal_.clear();
  if (previewAlpha_ < 0.05f && previewAlphaTarget_ == 0 && preview_.isAllocated()) {
    preview_.clear();
    previewPixels_.clear();
  }
}

void PuzzlesCore::saveImage() {
  if (chosenPath_.empty()) return;
  // The preview goes once it has faded: a second save reloads the choice and
  // crops where the picture was left.
  if (!preview_.isAllocated()) {
    // loadPreview puts the position back to the layout's start, so it is set aside and restored
    // after the reload. If the reload fails, the refusal has already been set there.
    const ofVec2f kept = previewPosition_;
    loadPreview();
    if (!preview_.isAllocated()) return;
    previewPosition_ = kept;
  }
  const std::wstring name = tesmira::fileNameFromPath(chosenPath_);
  std::string error;
  // The store is written first, so a tile is added only for a picture that was saved. On failure
  // the path and preview stay, and the save can be tried again.
  if (!store::save(previewPixels_, store::cropOrigin(layout_, previewPosition_), workFolder_, name, &error)) {
    ofLogError("Puzzles") << "the picture was not saved: " << error;
    refuse(kNotSaved);
    return;
  }
  carousel_.addTile(utf8ToWide(store::thumbnailPath(workFolder_, name)));
  // Also undoes the fade-in that a reload above has just started.
  previewAlphaTarget_ = 0;
  play("addImage");
  lastAddedName_ = name;
}

// With the path gone at once, a save during the fade does nothing, although the preview is still
// allocated.
void PuzzlesCore::dropPreview() {
  previewAlphaTarget_ = 0;
  chosenPath_.clear();
}

// The earlier clicks are dropped before the answers' own animations start, so those are not cut
// off with them.
void PuzzlesCore::onDeleteRequested(std::wstring& name) {
  // The question stands over the screen: what was clicked there acts no more.
  dropClicks();
  deleteDialogTarget_ = 1;
  start("menu_play_scale", "showPlay", object("add", "no_del"));
  start("menu_play_scale", "showPlay", object("add", "yes_del"));
  startClick("soundShowPlay");
  // The first name holds while the question is open; a further request does not change what "yes"
  // deletes. closeDeleteDialog empties it for the next question.
  if (pendingDeleteName_.empty()) pendingDeleteName_ = name;
}

void PuzzlesCore::closeDeleteDialog(bool remove) {
  // The other answer, clicked as well, acts no more.
  dropClicks();
  deleteDialogTarget_ = 0;
  start("hide_button_yes_del_scale", "hideButtonDelete", object("add", "yes_del"));
  start("hide_button_no_del_scale", "hideButtonDelete", object("add", "no_del"));
  // The pending name is passed by reference, so it may be cleared only after deleteImage has
  // returned.
  if (remove && !pendingDeleteName_.empty()) deleteImage(pendingDeleteName_);
  pendingDeleteName_.clear();
}

void PuzzlesCore::deleteImage(const std::wstring& name) {
  carousel_.removeTile(name);
  play("delImage");
  store::remove(workFolder_, name);
  // Forgetting the name lets hideAddMode scroll the row out again, as if nothing had been added.
  if (lastAddedName_ == name) lastAddedName_.clear();
}

// ---- drawing -----------------------------------------------------------------

void PuzzlesCore::drawOverScene() {
  // The order here is the stacking: the row lies under the board or the crop window, the win
  // objects over the board, and the delete question over the preview and the refusal.
  carousel_.draw();
  if (screen_ == PuzzlesScreen::Game) {
    board_.draw();
    for (const char* name : {"rays_win", "like_logo"}) {
      if (ofxInteractiveObject* o = object("game", name)) o->draw();
    }
  }
  if (screen_ == PuzzlesScreen::AddImage) {
    drawPreview();
    drawRefusal();
    drawDeleteDialog();
  }
}

void PuzzlesCore::drawPreview() {
  if (!preview_.isAllocated()) return;
  const ofRectangle& box = store::kPreviewBox;
  ofPushStyle();
  // The picture is longer than the box along its sliding side, so drawing is clipped to the box.
  // Each begin needs its end before returning, or later drawing would be clipped too.
  scene::ScissorClip::begin(box);
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, static_cast<int>(previewAlpha_));
  // The side across the slide fills the box and the other has the layout's drawn length. The size
  // comes from the layout, not the texture, so a texture reduced for the graphics limit is
  // stretched back.
  const float w = layout_.panVertical ? store::kBoxSide : layout_.drawn;
  const float h = layout_.panVertical ? layout_.drawn : store::kBoxSide;
  preview_.draw(previewPosition_.x, previewPosition_.y, w, h);
  scene::ScissorClip::end();
  ofPopStyle();
}

// Replaces the words at once but leaves the current alpha, so a new refusal during a fade
// continues from the strength already reached.
void PuzzlesCore::refuse(const std::wstring& text) {
  refusal_ = text;
  refusalAlphaTarget_ = 255;
}

// The refusal in the crop window: white lines on a dark plate, centred.
void PuzzlesCore::drawRefusal() {
  if (refusal_.empty() || refusalAlpha_ < 0.5f || !refusalFont_ || !refusalFont_->isLoaded()) return;
  const ofRectangle& box = store::kPreviewBox;
  // The plate is 20 narrower than the box and the text at most 60 narrower, which leaves at least
  // 20 on each side of a line that fits.
  const std::vector<std::wstring> lines = wrapped(*refusalFont_, refusal_, box.width - 60);
  const float lineHeight = refusalFont_->getLineHeight();
  // For three lines of height 40 the block is 120 high and starts 60 above the centre; the plate
  // adds 30 above and below, reaching 90 each way.
  const float top = box.getCenter().y - lineHeight * static_cast<float>(lines.size()) / 2;
  const int alpha = static_cast<int>(std::min(refusalAlpha_, 255.0f));
  ofPushStyle();
  ofEnableAlphaBlending();
  ofFill();
  // The plate fades with the text but stays more transparent: alpha 255 gives 200, and 128 gives
  // 100 in integer division.
  ofSetColor(30, 30, 40, alpha * 200 / 255);
  ofDrawRectangle(box.x + 10, top - 30, box.width - 20, lineHeight * static_cast<float>(lines.size()) + 60);
  ofSetColor(255, 255, 255, alpha);
  // Each line is centred by its own width. The baseline sits three quarters down its row, at 30
  // for a height of 40.
  for (size_t i = 0; i < lines.size(); ++i) {
    const float w = refusalFont_->stringWidth(lines[i]);
    refusalFont_->drawString(lines[i], box.getCenter().x - w / 2,
                             top + lineHeight * (static_cast<float>(i) + 0.75f));
  }
  ofPopStyle();
}

void PuzzlesCore::drawDeleteDialog() {
  ofxInteractiveObject* background = object("add", "background_del");
  if (background == nullptr) return;
  // The dialog's alpha runs from 0 to 1, unlike the preview's 0 to 255, so it is scaled and
  // clamped before the cast: 0.5 becomes 127.
  const float a = std::min(std::max(deleteDialogAlpha_ * 255.0f, 0.0f), 255.0f);
  background->setColor(ofColor(255, 255, 255, static_cast<int>(a)));
  background->draw();
  // The answers do not take the background's alpha; how they show rests on their own scale
  // animations.
  for (const char* name : {"no_del", "yes_del"}) {
    if (ofxInteractiveObject* o = object("add", name)) o->draw();
  }
  // The object is left fully transparent between these draws, so its colour shows only while this
  // method draws it.
  background->setColor(ofColor(255, 255, 255, 0));
}

}  // namespace pictures::puzzles
