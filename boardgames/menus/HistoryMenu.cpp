/*
 * Shows the played moves as a scrolling two-column list inside a sliding panel. HistoryMenu maps
 * pointer positions into panel and then list coordinates and hands them to press(), drag() and
 * tap(); a tap on a move selects it and raises moveSelected with its index. Even indices are
 * left-column moves and odd ones right-column moves, a numbering that setMoves(), tap() and draw()
 * share. Drawing clips the rows with the GL scissor, and the "save" line's word is raised once the
 * panel's lines have hidden.
 */
#include "boardgames/menus/HistoryMenu.h"

#include <iostream>

#include "ofGraphics.h"
#include "ofGLHeaders.h"
#include "ofMath.h"
#include "ofRenderTarget.h"
#include "ofxFTGLFont.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace boardgames {

namespace {
// The list and the column icons fade with the panel, 220 counting as full.
int fadedAlpha(float backgroundAlpha) { return static_cast<int>(ofMap(backgroundAlpha, 0, 220, 0, 255, true)); }
}  // namespace

HistoryList::HistoryList() : font(std::make_unique<ofxFTGLFont>()) {}

HistoryList::~HistoryList() = default;

void HistoryList::setup(const ofRectangle& area) {
  // A font that was handed in or already loaded is kept, so setup can run again for a new area
  // without loading twice.
  if (!fontGiven && !font->isLoaded())
    font->loadFont("Chess/content/HelveticaNeueCyr-Roman.otf", 18, true, false, false, 0, 72);
  rect = area;
  scroll = targetScroll = contentHeight = 0;
  dragged = false;
}

void HistoryList::setFont(std::unique_ptr<ofxFTGLFont> replacement) {
  // A null replacement is ignored, which keeps the font pointer valid for the measuring and
  // drawing code that uses it unchecked.
  if (!replacement) return;
  font = std::move(replacement);
  fontGiven = true;
}

ofRectangle HistoryList::boxOf(const std::wstring& text) const {
  return fontGiven || font->isLoaded() ? font->getStringBoundingBox(text, 0, 0) : ofRectangle();
}

// Text is drawn from its baseline, so the first row is moved down by its own height to keep its
// top inside the area.
float HistoryList::firstRowHeight() const { return leftMoves.empty() ? 0 : boxOf(leftMoves.front()).height; }

void HistoryList::clear() {
  leftMoves.clear();
  rightMoves.clear();
  contentHeight = 0;
}

void HistoryList::setMoves(const std::vector<std::wstring>& left, const std::vector<std::wstring>& right) {
  clear();
  leftMoves = left;
  rightMoves = right;
  for (const std::wstring& move : leftMoves) contentHeight += boxOf(move).height + 45;
  // A list taller than the area scrolls to its end to show the latest move: 20 rows of height 15
  // need 20 * 60 = 1200, so in an area of 645 the target is -555.
  if (rect.height < contentHeight) targetScroll = -(contentHeight - rect.height);
  const int n = static_cast<int>(leftMoves.size());
  // Selects the latest move: 3 left and 3 right moves give 5, 3 left and 2 right give 4, and an
  // empty list gives -1.
  selectedIndex = n == 0 ? -1 : (rightMoves.size() == leftMoves.size() ? 2 * n - 1 : 2 * n - 2);
}

void HistoryList::press(float x, float y) {
  lastX = static_cast<float>(static_cast<int>(x));
  lastY = y;
  down_.set(x, y);
  dragged = false;
}

void HistoryList::drag(float x, float y) {
  deltaX = x - lastX;
  deltaY = y - lastY;
  lastX = x;
  lastY = y;
  // Once set, this stays until the next press, so a stroke that returns to its starting point
  // still does not count as a tap.
  if (down_.distance(ofVec2f(x, y)) > kTapSlop) dragged = true;
  // The last position is updated above even when the pointer is outside the area, so coming back
  // in causes no jump. The target stays between the end of the list and 0, for example -555 to 0
  // for 1200 in 645.
  if (rect.inside(x, y) && rect.height < contentHeight) {
    targetScroll = ofClamp(targetScroll + deltaY, -(contentHeight - rect.height), 0);
  }
}

void HistoryList::tap(float x, float y) {
  if (dragged || !rect.inside(x, y)) return;
  const float h0 = firstRowHeight();
  for (size_t i = 0; i < leftMoves.size(); ++i) {
    const ofRectangle b = boxOf(leftMoves[i]);
    // Must match the baseline computed in draw(), or taps would hit the wrong row. With height 15,
    // row 2 has its baseline at 2 * 60 + 15 = 135, and its cell reaches from 105 to 150 before
    // scrolling.
    const float rowTop = (b.height + 45) * static_cast<float>(i) + h0;
    ofRectangle cell(rect.x + b.x, rect.y + rowTop + scroll - b.height - 15, rect.width * 0.5f, b.height + 30);
    int index = -1;
    if (cell.inside(x, y)) {
      index = static_cast<int>(2 * i);
    } else if (i < rightMoves.size()) {
      cell.x += rect.width * 0.5f;
      if (cell.inside(x, y)) index = static_cast<int>(2 * i + 1);
    }
    if (index >= 0) {
      selectedIndex = index;
      ofNotifyEvent(moveSelected, index);
      return;
    }
  }
}

ofRectangle HistoryList::designClip(int xOffset, bool turned) const {
  // The rows show in the band whose lower edge lies (rect y + 8) x 2 design
  // pixels above the bottom of the frame: rows 139 to 784 for (63, 140, 520, 645).
  ofRectangle clip(xOffset + rect.x, 1080 - (rect.y + 8) * 2 - rect.height, rect.width, rect.height);
  if (turned) {
    // Mirrors the band about the frame's centre: x 63 with width 520 becomes 1337, and y 139 with
    // height 645 becomes 296.
    clip.x = 1920 - clip.x - clip.width;
    clip.y = 1080 - clip.y - clip.height;
  }
  return clip;
}

void HistoryList::draw(int xOffset, float alpha, bool turned) {
  const int a = fadedAlpha(alpha);
  ofSetColor(255, 255, 255, a);
  GLint box[4] = {0, 0, 0, 0};
  // The current scissor box serves both as the measure of the screen's viewport and as the state
  // to put back at the end.
  glGetIntegerv(GL_SCISSOR_BOX, box);
  const GLboolean wasOn = glIsEnabled(GL_SCISSOR_TEST);
  // The design clip mapped through the box (the screen's fitted viewport);
  // window rows count from the bottom, frame-buffer rows from the top.
  const float sx = box[2] / 1920.0f, sy = box[3] / 1080.0f;
  const ofRectangle d = designClip(xOffset, turned);
  // For the band at y 139 with height 645 this is 139 in a frame buffer and 1080 - 139 - 645 = 296
  // in a window.
  const float rowFromBottom = ofIsRenderingToFbo() ? d.y : 1080 - d.y - d.height;
  glEnable(GL_SCISSOR_TEST);
  // The scissor works in real pixels and ignores the matrix, so offset and scale are applied by
  // hand; in a box 1280 wide, a width of 520 becomes 346.
  glScissor(static_cast<GLint>(box[0] + d.x * sx), static_cast<GLint>(box[1] + rowFromBottom * sy),
            static_cast<GLsizei>(d.width * sx), static_cast<GLsizei>(d.height * sy));
  ofPushMatrix();
  ofTranslate(rect.x + xOffset, rect.y + scroll, 0);
  const float h0 = firstRowHeight();
  for (size_t i = 0; i < leftMoves.size(); ++i) {
    const float y = (boxOf(leftMoves[i]).height + 45) * static_cast<float>(i) + h0;
    if (selectedIndex == static_cast<int>(2 * i)) ofSetColor(235, 241, 81, a);
    if (fontGiven || font->isLoaded()) font->drawString(leftMoves[i], 0, y);
    // Back to white, so that a highlighted left move does not colour the right move of the same
    // row.
    ofSetColor(255, 255, 255, a);
    if (selectedIndex == static_cast<int>(2 * i + 1)) ofSetColor(235, 241, 81, a);
    if (i < rightMoves.size() && (fontGiven || font->isLoaded()))
      font->drawString(rightMoves[i], rect.width * 0.65f, y);
    ofSetColor(255, 255, 255, a);
  }
  ofPopMatrix();
  // Later drawing relies on the caller's clip, so both the box and the enabled state are restored.
  glScissor(box[0], box[1], box[2], box[3]);
  if (!wasOn) glDisable(GL_SCISSOR_TEST);
}

void HistoryMenu::setup(ofxInteractive* menuScene) {
  setupPanel(menuScene, "history_menu", "Chess/history_menu_animations.xml", "hideShowHistoryMenu");
  // The list has to be assigned again after setup; until then the other methods skip it.
  list = nullptr;
}

void HistoryMenu::update() {
  MenuCore::update();
  if (list != nullptr) list->ease();
}

void HistoryMenu::draw() {
  beginTurn();
  drawPanel();
  // The icons and the moves fade with the panel's black; at alpha 0 they
  // would change no pixel.
  if (fadedAlpha(backgroundAlpha) > 0) {
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, fadedAlpha(backgroundAlpha));
    const float x0 = panelX();
    if (scene != nullptr) {
      if (ofxInteractiveObject* w = scene->getObject("small_board", "wpp")) w->drawAt(static_cast<int>(x0 + 150), 70);
      if (ofxInteractiveObject* b = scene->getObject("small_board", "bpp")) b->drawAt(static_cast<int>(x0 + 430), 70);
    }
    // The turn made by beginTurn() does not move a scissor rectangle, so the list is told
    // separately when the panel is turned.
    if (list != nullptr) list->draw(static_cast<int>(x0), backgroundAlpha, left && rotated);
  }
  ofSetColor(255);
  ofDisableAlphaBlending();
  endTurn();
}

void HistoryMenu::mousePressed(int x, int y) {
  if (state != MENU_SHOWN || list == nullptr) return;
  float px = static_cast<float>(x), py = static_cast<float>(y);
  toPanel(px, py);
  list->press(px - listOffset(), py);
}

void HistoryMenu::mouseDragged(int x, int y) {
  if (state != MENU_SHOWN || list == nullptr) return;
  float px = static_cast<float>(x), py = static_cast<float>(y);
  toPanel(px, py);
  list->drag(px - listOffset(), py);
}

void HistoryMenu::mouseReleased(int x, int y, int downX, int downY) {
  float px = static_cast<float>(x), py = static_cast<float>(y);
  float dx = static_cast<float>(downX), dy = static_cast<float>(downY);
  toPanel(px, py);
  toPanel(dx, dy);
  // Read before tapPanel, which may change the state, so the list is judged by the state in which
  // the touch-up arrived.
  const bool shown = state == MENU_SHOWN;
  tapPanel(px, py, dx, dy);
  // The pointer must have gone down inside the list as well; tap() itself checks the touch-up
  // point and refuses a drag.
  if (shown && list != nullptr && list->rect.inside(dx - listOffset(), dy)) list->tap(px - listOffset(), py);
}

void HistoryMenu::onAnimationUpdate(Animation& animation) { onPanelUpdate(animation); }

void HistoryMenu::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "menu_click") open();
  if (name == "back_click") close();
  if (name == "save_click") {
    close();
    // The word waits here until the second line's hide animation ends, so it goes out after the
    // menu button is shown again.
    actionWord = "save_history";
  }
  if (name == "show_game_menu_line2") {
    take(MenuStep::LinesShown);
    std::cout << "complete animation show!" << std::endl;
  }
  if (name == "hide_game_menu_line2") {
    take(MenuStep::LinesHidden);
    showMenuButton();
    if (!actionWord.empty()) raiseWord();
  }
}

}  // namespace boardgames
