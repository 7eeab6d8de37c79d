// The screen changes of the picture puzzles: the main menu coming in (the
// first time and back from the game or the add-image screen), going out, the
// game's start and end, and the win display.

#include "games/pictures/puzzles/CarouselManager.h"
#include "games/pictures/puzzles/PuzzlesCore.h"
#include "ofEvents.h"
#include "ofLog.h"
#include "ofTextConversions.h"
#include "ofxCvColorImage.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace pictures::puzzles {

namespace {
// The index is the level number that piecesPerSide also takes: entry 2, medium, goes with a board
// of 4 pieces a side.
const char* const kSelectors[kLevels] = {"level_selector_very_easy", "level_selector_easy", "level_selector_medium",
                                         "level_selector_hard"};

struct Entrance {
  const char* object;
  const char* show;
  const char* name;
};
// The main menu's buttons, as they come in.
const Entrance kMenuButtons[] = {
    {"sound_on", "showSound", "menu_sound_scale"},
    {"play", "showPlay", "menu_play_scale"},
    {"exit", "showExit", "menu_exit_scale"},
    {"button_left_arrow", "showLeftArrowButton", "menu_left_arrow_button_scale"},
    {"button_right_arrow", "showRightArrowButton", "menu_right_arrow_button_scale"},
    {"button_add_image", "showAddImage", "menu_add_scale"},
};
// Started without an object and not matched by position to kMenuButtons: the add button is fourth
// here and last there.
const char* const kMenuClicks[] = {"soundShowSound", "soundShowPlay", "soundShowExit", "soundShowAddImage",
                                   "showSoundLeftArrowButton", "showSoundRightArrowButton"};
}  // namespace

// A refused move leaves the phase alone and starts nothing. The background, the image tape and the
// background sound are started here and not by showMainMenu.
void PuzzlesCore::showMainMenuFirstTime() {
  if (!moveTo(PuzzlesScreen::Menu)) return;
  phase_ = PuzzlesPhase::MenuComingIn;
  start("menu_show_background_opacity", "showBackgroundMainMenu", object("main_menu", "background"));
  for (const Entrance& e : kMenuButtons) start(e.name, e.show, object("main_menu", e.object));
  start("select_veasy_level_opacity", "selectvEasyLevel", object("main_menu", kSelectors[0]));
  start("show_images_tape", "showImagesTape", nullptr);
  for (const char* click : kMenuClicks) startClick(click);
  startClick("soundShowvEasySelectButton");
  play("background");
}

void PuzzlesCore::showMainMenu() {
  // Taken before moveTo, because the move replaces screen_ and the carousel branch below depends
  // on where the player came from.
  const bool fromAdd = screen_ == PuzzlesScreen::AddImage;
  if (!moveTo(PuzzlesScreen::Menu)) return;
  // Coming back from the game skips this block, so the carousel's area, layout and selection stay
  // as they were.
  if (fromAdd) {
    carousel_.clearSelection();
    carousel_.setRect(ofRectangle(162, 60, 1594, 405));
    carousel_.setTileLayout(155, 70);
    if (lastAddedName_.empty()) {
      carousel_.show(true);
    } else {
      carousel_.selectTile(lastAddedName_);
    }
  }
  carousel_.setTilesVisible(true);
  phase_ = PuzzlesPhase::MenuComingIn;
  for (const Entrance& e : kMenuButtons) start(e.name, e.show, object("main_menu", e.object));
  for (const char* click : kMenuClicks) startClick(click);
  // hideMainMenu made all the selectors transparent; the current level's alone turns opaque again.
  // The range check keeps a level such as -1 from indexing outside kSelectors.
  if (level_ >= 0 && level_ < kLevels) {
    if (ofxInteractiveObject* selector = object("main_menu", kSelectors[level_])) {
      selector->setTargetColor(ofColor(255, 255, 255, 255));
    }
  }
  ofSendMessage("hide_pause");
}

// Expects the move to be made already: screen_ must name the screen being entered, as it decides
// whether the carousel scrolls out (AddImage) and whether show_pause is sent (Game). With screen_
// still at Menu neither would happen.
void PuzzlesCore::hideMainMenu() {
  dropClicks();
  phase_ = PuzzlesPhase::Transition;
  carousel_.setTilesVisible(false);
  if (screen_ == PuzzlesScreen::AddImage) {
    carousel_.scrollOut();
    carousel_.clearSelection();
  }
  for (const char* selector : kSelectors) {
    if (ofxInteractiveObject* o = object("main_menu", selector)) o->setTargetColor(ofColor(255, 255, 255, 0));
  }
  start("menu_left_arrow_hide_scale", "hideLeftArrowButton", object("main_menu", "button_left_arrow"));
  start("menu_right_arrow_hide_scale", "hideRightArrowButton", object("main_menu", "button_right_arrow"));
  start("menu_add_button_hide_scale", "hideAddImageButton", object("main_menu", "button_add_image"));
  start("menu_play_button_hide_scale", "hidePlay", object("main_menu", "play"));
  start("menu_exit_button_hide_scale", "hideExit", object("main_menu", "exit"));
  start("menu_sound_on_button_hide_scale", "hideSound", object("main_menu", "sound_on"));
  if (!soundEnabled_) start("menu_sound_off_button_hide_scale", "hideSound", object("main_menu", "sound_off"));
  if (screen_ == PuzzlesScreen::Game) ofSendMessage("show_pause");
}

void PuzzlesCore::leaveGame() {
  if (screen_ != PuzzlesScreen::Game) return;
  dropClicks();
  board_.hide();
  board_.stop();
  start("hide_button_hint_scale", "hideHintButton", object("game", "button_hint"));
  ofxInteractiveObject* exit = object("game", "button_exit_puzzle");
  // Exactly 1 means fully grown: at 0.6 the button counts as not shown, no shrink is started and
  // the menu follows at once. The answer is kept because the shrink works on the same object
  // before the last check.
  const bool exitShown = exit != nullptr && exit->getScale().x == 1;
  if (exitShown) start("hide_button_game_exit_scale", "hideExitGamePuzzleButton", exit);
  if (ofxInteractiveObject* background = object("game", "background")) {
    background->setTargetColor(ofColor(255, 255, 255, 0));
  }
  // Before the exit button has appeared there is nothing to wait for.
  if (!exitShown) showMainMenu();
}

// An unreadable picture or a level without a board returns false before picture_, hint_ and board_
// are touched. Success sets the board up but does not change the screen.
bool PuzzlesCore::startGame() {
  const std::wstring name = carousel_.selectedFileName;
  const std::string path = store::picturePath(workFolder_, name);
  ofImage loaded;
  // Only the pixels are wanted here. The flag must be set before load, which would otherwise also
  // upload a texture.
  loaded.setUseTexture(false);
  if (!loaded.load(path) || !loaded.isAllocated()) {
    ofLogError("Puzzles") << "cannot read the picture " << path;
    return false;
  }
  const int sides = piecesPerSide(level_);
  if (sides == 0) {
    ofLogWarning("Puzzles") << "no board for level " << level_;
    return false;
  }
  // A stored picture of another size (copied in by hand) is scaled to the
  // board, so the pieces cut it whole.
  if (loaded.getWidth() != kBoardSide || loaded.getHeight() != kBoardSide) {
    ofPixels pixels = loaded.getPixelsRef();
    // Both sides are set without regard to proportion, so an 800 by 600 picture is stretched into
    // a square.
    pixels.resize(kBoardSide, kBoardSide, OF_INTERPOLATE_BICUBIC);
    loaded.setFromPixels(pixels);
  }
  picture_.setFromPixels(loaded.getPixelsRef());
  ofxCvColorImage colour;
  colour.setFromPixels(picture_.getPixelsRef());
  hint_ = colour;
  const int width = scene_ != nullptr ? scene_->getNativeWidth() : 1920;
  const int height = scene_ != nullptr ? scene_->getNativeHeight() : 1080;
  // Half the leftover space on each axis centres the board. Level 2 gives sides = 4, so 4 by 4
  // makes 16 pieces. The pictures go in by address and are filled first.
  board_.setup(&picture_, &hint_, (width - kBoardSide) / 2, (height - kBoardSide) / 2, sides, sides, kBoardSide,
               kBoardSide, width, height);
  return true;
}

void PuzzlesCore::onPuzzleCompleted() {
  play("win");
  start("win_rays_scale", "showLogo", object("game", "rays_win"));
  start("win_like_logo_scale", "showLogo", object("game", "like_logo"));
}

void PuzzlesCore::onPieceAttached() { play("attach"); }

}  // namespace pictures::puzzles
