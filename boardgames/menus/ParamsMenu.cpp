/*
 * Lets the players set up a game: names, colour, level or board mode, and time. show() sorts the
 * layer's objects into three rows by name, and the animations slide each row in by an offset. The
 * choices are kept mostly in the objects themselves: the option with target alpha 255 is the
 * chosen one, and the getters read it back. Taps start click pulses, onAnimationEnd applies the
 * choice, and "back" or "play" stores a word that is raised once the third row has slid out.
 * Touches and keys count only in SHOWN.
 */
#include "boardgames/menus/ParamsMenu.h"

#include <locale.h>
#include <wctype.h>

#include <cmath>

#include "ofGraphics.h"
#include "ofKeyCodes.h"
#include "ofMath.h"
#include "ofStringUtils.h"
#include "ofxFTGLFont.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

namespace boardgames {

namespace {

// A UTF-8 character-type locale of its own, whatever the process uses.
locale_t utf8Locale() {
  // Looked up once and kept for the life of the program. The first name the system knows wins; if
  // it knows none, the null result is kept and acceptsCharacter falls back to ASCII.
  static locale_t found = [] {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "ru_RU.UTF-8"}) {
      if (locale_t l = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0))) return l;
    }
    return static_cast<locale_t>(0);
  }();
  return found;
}

// The toolkit passes these keys in the same int as characters, so they have to be refused by code
// before a character class is asked.
bool toolkitSpecialKey(int key) {
  return (key >= OF_KEY_F1 && key <= OF_KEY_F12) || (key >= OF_KEY_LEFT && key <= OF_KEY_INSERT) ||
         key == OF_KEY_SHIFT || key == OF_KEY_CONTROL || key == OF_KEY_ALT;
}

}  // namespace

NameBox::NameBox() : font(std::make_unique<ofxFTGLFont>()) {}
NameBox::~NameBox() = default;

void NameBox::setup(const std::string& fontFile, const ofRectangle& area, const std::wstring& initial) {
  text = initial;
  maxLength = 29;
  font->loadFont(fontFile, 1, false, false, false, 0, 72);
  font->setSize(36);
  cursorAlpha = 0;
  cursorTarget = 1;
  focused = false;
  rect = area;
}

// Takes letters, digits and the space: 'A' and '7' pass, '-' does not. Values outside Unicode and
// the surrogate range are refused before the cast to wint_t.
bool NameBox::acceptsCharacter(int key) {
  if (key == ' ') return true;
  if (key <= 0 || key > 0x10FFFF || toolkitSpecialKey(key) || (key >= 0xD800 && key <= 0xDFFF)) return false;
  locale_t l = utf8Locale();
  const wint_t c = static_cast<wint_t>(key);
  // Without a UTF-8 locale only ASCII letters and digits get in.
  if (l == static_cast<locale_t>(0)) return key < 128 && (iswalpha(c) || iswdigit(c));
  return iswalpha_l(c, l) || iswdigit_l(c, l);
}

void NameBox::keyPressed(int key) {
  if (!focused) return;
  // Comes before the length test, so a full name can still be shortened. On an empty name it does
  // nothing.
  if (key == OF_KEY_BACKSPACE) {
    if (!text.empty()) text.pop_back();
    return;
  }
  if (static_cast<int>(text.size()) >= maxLength) return;
  if (acceptsCharacter(key)) text.push_back(static_cast<wchar_t>(key));
}

// Moves the cursor's alpha 5% of the remaining way on each call. Such an approach never quite
// arrives, so it turns round at 0.9 and 0.1 and not at 1 and 0. From 0 it passes 0.9 on the 45th
// call, and the speed of the blink therefore follows the update rate.
void NameBox::blink() {
  cursorAlpha = ofLerp(cursorAlpha, cursorTarget, 0.05f);
  if (cursorAlpha > 0.9f) cursorTarget = 0;
  if (cursorAlpha < 0.1f) cursorTarget = 1;
}

void NameBox::draw(float alpha) {
  const int a = static_cast<int>(ofClamp(alpha, 0, 255));
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, a);
  ofDrawRectangle(rect);
  ofSetColor(0, 0, 0, a);
  // The casts put the text on whole pixels. For the box at (77, 272) with height 52 the baseline
  // starts at (95, 310).
  const float baseX = static_cast<float>(static_cast<int>(rect.x + 18));
  const float baseY = static_cast<float>(static_cast<int>(rect.y + rect.height - 14));
  if (font->isLoaded()) font->drawString(text, baseX, baseY);
  if (focused && font->isLoaded()) {
    const float w = font->getStringBoundingBox(text, 0, 0).width;
    // Multiplied by the box's alpha, so the cursor fades in and out with its box.
    ofSetColor(0, 0, 0, static_cast<int>(ofClamp(cursorAlpha * alpha, 0, 255)));
    font->drawString(std::wstring(L"|"), static_cast<int>(rect.x + 18 + w) - 2.0f, baseY - 2);
  }
  ofSetColor(255);
  ofDisableAlphaBlending();
}

ParamsMenu::ParamsMenu() : keyboard(std::make_unique<OnboardKeyboard>()) {}

void ParamsMenu::setTouchKeyboard(std::unique_ptr<TouchKeyboard> replacement) {
  // A null replacement is ignored, which keeps `keyboard` non-null for the calls that use it
  // unchecked.
  if (replacement) keyboard = std::move(replacement);
}

void ParamsMenu::setup(ofxInteractive* menuScene) {
  setupCore(menuScene, "params_menu", "Chess/params_menu_animations.xml");
  gameOnTime = false;
  onePlayer = true;
  player1Black = false;
  backgroundAlpha = 0;
  nameBoxAlpha = 0;
  fixedObjects.clear();
  for (const char* name : {"back", "back_text", "play", "play_text"}) {
    if (ofxInteractiveObject* o = object(name)) fixedObjects.push_back(o);
  }
  // One design width to the side, in alternating directions, keeps the rows off screen until their
  // animations set the offsets.
  line1X = -1920;
  line2X = 1920;
  line3X = -1920;
  keyboardOpen = false;
  nameBox1.setup("Chess/content/font.ttf", ofRectangle(77, 272, 648, 52), L"\u0418\u0433\u0440\u043e\u043a 1");
  nameBox2.setup("Chess/content/font.ttf", ofRectangle(1203, 272, 648, 52), L"\u0418\u0433\u0440\u043e\u043a 2");
}

// Takes no Open step: the state changes only when "show_params_line3" ends, and until then touches
// and keys are ignored. The rows are rebuilt on each call, since the mode decides which objects
// belong to them.
void ParamsMenu::show(bool one) {
  onePlayer = one;
  play("show_background_lines", "showBackgroundLines");
  play("back_show_scale", "showBackButton");
  line1Objects.clear();
  line2Objects.clear();
  line3Objects.clear();
  const std::vector<std::string> names1{"white", "player1", one ? "robot" : "player2"};
  const std::vector<std::string> names2 =
      one ? std::vector<std::string>{"level_"} : std::vector<std::string>{"mode_", "turn", "blackout"};
  const std::vector<std::string> names3{"time"};
  // Matches any part of the name, so an option brings its "_text" caption into the same row.
  auto joins = [](const std::string& name, const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
      if (ofIsStringInString(name, part)) return true;
    }
    return false;
  };
  for (ofxInteractiveObject* o : objects()) {
    const std::string name = o->getName();
    if (joins(name, names1)) line1Objects.push_back(o);
    if (joins(name, names2)) line2Objects.push_back(o);
    if (joins(name, names3)) line3Objects.push_back(o);
  }
  play("show_params_line1", "showParamsLine1");
  play("show_params_line2", "showParamsLine2");
  play("show_params_line3", "showParamsLine3");
  play("play_show_scale", "showPlayButton");
  // One animation serves both name boxes, as they share nameBoxAlpha.
  play("show_edit_box1", "showEditBox1");
}

void ParamsMenu::hide() {
  // Outside SHOWN nothing starts, so a second call during the hide does not restart the
  // animations.
  if (!take(MenuStep::Close)) return;
  play("hide_background_lines", "hideBackgroundLines");
  play("back_hide_scale", "hideBackButton");
  play("hide_params_line1", "hideParamsLine1");
  play("hide_params_line2", "hideParamsLine2");
  play("hide_params_line3", "hideParamsLine3");
  play("play_hide_scale", "hidePlayButton");
  play("hide_edit_box1", "hideEditBox1");
}

void ParamsMenu::update() {
  MenuCore::update();
  nameBox1.blink();
  // The second box is blinked, drawn and given keys only with two players.
  if (!onePlayer) nameBox2.blink();
}

// Moves the row by a transform only; the objects' own positions stay as they are.
void ParamsMenu::drawLine(const std::vector<ofxInteractiveObject*>& line, float offset) {
  ofPushMatrix();
  ofTranslate(offset, 0);
  for (ofxInteractiveObject* o : line) {
    ofEnableAlphaBlending();
    o->draw();
  }
  ofPopMatrix();
}

void ParamsMenu::draw() {
  ofEnableAlphaBlending();
  ofSetColor(123, 123, 123, static_cast<int>(ofClamp(backgroundAlpha, 0, 255)));
  ofDrawLine(77, 387, 1845, 387);
  ofDrawLine(77, 675, 1845, 675);
  nameBox1.draw(nameBoxAlpha);
  if (!onePlayer) nameBox2.draw(nameBoxAlpha);
  drawLine(line1Objects, line1X);
  drawLine(line2Objects, line2X);
  drawLine(line3Objects, line3X);
  ofSetColor(255);
  for (ofxInteractiveObject* o : fixedObjects) {
    ofEnableAlphaBlending();
    o->draw();
  }
  ofDisableAlphaBlending();
}

void ParamsMenu::mouseReleased(int x, int y, int downX, int downY) {
  if (state != MENU_SHOWN) return;
  clickButtonsAt(
      x, y, downX, downY, [](ofxInteractiveObject& o) { return o.getColor().a > 99; },
      [this](ofxInteractiveObject& o) {
        const std::string name = o.getName();
        playSound(name == "play" ? "click_play" : name == "back" ? "menu_back" : "click");
      });
  releaseSwitch();
  auto tapped = [x, y, downX, downY](const NameBox& box) { return box.rect.inside(x, y) && box.rect.inside(downX, downY); };
  // Focus is set again on every touch-up, so a tap outside a box takes it away.
  nameBox1.focused = tapped(nameBox1);
  if (!onePlayer) nameBox2.focused = tapped(nameBox2);
  // The keyboard may have closed without this menu asking; unless the flag follows, the next tap
  // in a box would not open it again.
  if (!keyboard->isOpen()) keyboardOpen = false;
  const bool inBox = tapped(nameBox1) || (!onePlayer && tapped(nameBox2));
  if (inBox) {
    if (!keyboardOpen) openTouchKeyboard(true);
  } else if (keyboardOpen) {
    keyboardOpen = false;
    keyboard->close();
  }
}

// Drags the colour switch. The first event that hits the knob only records the point; later ones
// move the knob by the difference, so from 300 to 320 it goes 20 to the right, held between the
// two stops.
void ParamsMenu::mouseDragged(int x, int y) {
  if (state != MENU_SHOWN) return;
  ofxInteractiveObject* knob = optionalObject("white");
  if (knob == nullptr) return;
  auto last = switchDrag.find(0);
  if (last == switchDrag.end()) {
    if (knob->hitTestInLayer(layer, x, y)) switchDrag[0] = ofVec2f(x, y);
    return;
  }
  ofVec3f p = knob->getPosition();
  const float nx = ofClamp(p.x + (x - last->second.x), kFirstStopX, kLastStopX);
  knob->setPosition(nx, p.y, p.z);
  // The target moves along, otherwise the knob would ease back towards its old one. The hit
  // rectangle is set as well to keep it under the finger.
  knob->setTargetPosition(nx, p.y, p.z, false);
  knob->setHitRect(ofRectangle(nx, p.y, knob->getSize().x, knob->getSize().y));
  // Recorded even when the knob was held at a stop, so it follows at once when the finger turns
  // back.
  last->second = ofVec2f(x, y);
}

// Ends a drag by sending the knob to the nearer stop, where the second stop means that player 1
// has black. Without a drag it returns early, so an ordinary tap leaves the colour alone. The drag
// record is erased before the knob is looked up, so the next drag starts afresh in either case.
void ParamsMenu::releaseSwitch() {
  auto last = switchDrag.find(0);
  if (last == switchDrag.end()) return;
  switchDrag.erase(last);
  ofxInteractiveObject* knob = optionalObject("white");
  if (knob == nullptr) return;
  const ofVec3f p = knob->getPosition();
  const ofVec2f centre(p.x + knob->getSize().x / 2, p.y + knob->getSize().y / 2);
  const ofVec2f stops[] = {{kFirstStopX, kStopY}, {kLastStopX, kStopY}};
  float best = 1000000;
  int chosen = 0;
  for (int i = 0; i < 2; ++i) {
    const float d = centre.distance(stops[i]);
    // The strict comparison gives a tie to the first stop.
    if (d < best) {
      best = d;
      chosen = i;
    }
  }
  knob->setTargetPosition(stops[chosen].x, stops[chosen].y, 0, false);
  player1Black = chosen == 1;
}

void ParamsMenu::keyPressed(int key) {
  if (state != MENU_SHOWN) return;
  nameBox1.keyPressed(key);
  if (!onePlayer) nameBox2.keyPressed(key);
}

// Reads the target colour and not the current one, so the answer is right while the option is
// still fading. A missing object counts as not lit.
bool ParamsMenu::targetLit(const std::string& name) const {
  ofxInteractiveObject* o = scene::findObject(layer, name);
  return o != nullptr && o->getTargetColor().a == 255;
}

bool ParamsMenu::isVerticalMode() const { return targetLit("mode_vertical"); }
bool ParamsMenu::isBoardRotationMode() const { return targetLit("turn"); }

int ParamsMenu::getTimeMode() const {
  if (targetLit("time_classic")) return 1;
  if (targetLit("time_fast")) return 2;
  if (targetLit("time_blitz")) return 3;
  // No option lit means a game without a clock.
  return 0;
}

// Falls back to 1, the medium level, when nothing else is lit; a lit grandmaster also reads as 1
// unless the caller asks for it.
int ParamsMenu::getLevel(bool includeGrandmaster) const {
  if (targetLit("level_easy")) return 0;
  if (targetLit("level_hard")) return 2;
  if (includeGrandmaster && targetLit("level_grandmaster")) return 3;
  return 1;
}

void ParamsMenu::light(const std::string& name, float alpha, bool jump) { setAlpha(optionalObject(name), alpha, jump); }

// Walks the whole layer and not the rows, so the setters work before show() has filled them.
void ParamsMenu::dimContaining(const std::string& part) {
  for (ofxInteractiveObject* o : objects()) {
    if (ofIsStringInString(o->getName(), part)) setAlpha(o, 100);
  }
}

void ParamsMenu::setMode(bool vertical) {
  dimContaining("mode_");
  // The heading's name contains "mode_" as well and has just been dimmed, so it is lit again after
  // the dimming; setTimeMode and setLevel keep the same order for theirs.
  light("mode_text", 255);
  const std::string chosen = vertical ? "mode_vertical" : "mode_horizontal";
  light(chosen, 255);
  light(chosen + "_text", 255);
}

void ParamsMenu::setTimeMode(int mode) {
  dimContaining("time_");
  light("time", 255, true);
  light("time_text", 255, true);
  const char* names[] = {"time_classic", "time_fast", "time_blitz"};
  // A mode outside 1 to 3 lights no option, and getTimeMode then returns 0.
  if (mode >= 1 && mode <= 3) {
    light(names[mode - 1], 255);
    light(std::string(names[mode - 1]) + "_text", 255);
  }
}

void ParamsMenu::setLevel(int level) {
  dimContaining("level_");
  light("level_text", 255);
  const char* names[] = {"level_easy", "level_medium", "level_hard", "level_grandmaster"};
  if (level >= 0 && level <= 3) {
    light(names[level], 255);
    light(std::string(names[level]) + "_text", 255);
  }
}

// The two options exclude each other: lighting one dims the other to 100, which leaves it
// tappable.
void ParamsMenu::setRotationAndBlackout(bool turn) {
  light("turn", turn ? 255 : 100);
  light("turn_text", turn ? 255 : 100);
  light("blackout", turn ? 100 : 255);
  light("blackout_text", turn ? 100 : 255);
}

void ParamsMenu::openTouchKeyboard(bool open) {
  keyboardOpen = open;
  if (open) {
    keyboard->open();
  } else {
    keyboard->close();
  }
}

void ParamsMenu::onAnimationUpdate(Animation& animation) {
  const std::string& name = animation.name;
  const float v = animation.seq.getValue();
  // Matching a part of the name lets the show and the hide instance drive the same field.
  if (ofIsStringInString(name, "background_lines")) backgroundAlpha = v;
  if (ofIsStringInString(name, "params_line1")) line1X = v;
  if (ofIsStringInString(name, "params_line2")) line2X = v;
  if (ofIsStringInString(name, "params_line3")) line3X = v;
  if (ofIsStringInString(name, "edit_box1")) nameBoxAlpha = v;
  applyCommonUpdate(animation);
}

// Makes the tapped option the only lit one of its group. All of the group is dimmed first, heading
// included, and then the heading, the target and its caption are lit, so the order matters.
void ParamsMenu::selectOption(ofxInteractiveObject* target, const std::string& group) {
  if (target == nullptr) return;
  for (ofxInteractiveObject* o : line2Objects) {
    if (ofIsStringInString(o->getName(), group + "_")) setAlpha(o, 100);
  }
  if (group == "mode") {
    // A change of board mode also resets the clock: the flag is cleared and the time row dimmed.
    gameOnTime = false;
    for (ofxInteractiveObject* o : line3Objects) setAlpha(o, 100);
    const std::string t = target->getName();
    if (t == "mode_horizontal" || t == "mode_vertical") {
      const bool horizontal = t == "mode_horizontal";
      for (ofxInteractiveObject* o : line2Objects) {
        const std::string n = o->getName();
        // Alpha 0 in the vertical mode hides "turn" and "blackout" and, through the test in
        // mouseReleased, makes them untappable. In the horizontal mode both get 100 and "turn" is
        // then raised to 255 as the default.
        if (ofIsStringInString(n, "turn") || ofIsStringInString(n, "blackout")) setAlpha(o, horizontal ? 100 : 0);
      }
      if (horizontal) {
        for (ofxInteractiveObject* o : line2Objects) {
          if (ofIsStringInString(o->getName(), "turn")) setAlpha(o, 255);
        }
      }
    }
  }
  light(group + "_text", 255);
  setAlpha(target, 255);
  light(target->getName() + "_text", 255);
}

void ParamsMenu::onAnimationEnd(Animation& animation) {
  const std::string& name = animation.name;
  if (name == "show_params_line3") take(MenuStep::LinesShown);
  if (name == "back_click") {
    // Stored before hide(), which takes the Close step and ends the other pulses, so a second
    // button tapped at the same time cannot replace the word.
    actionWord = "select_back_player_menu";
    hide();
  }
  if (name == "play_click") {
    actionWord = "select_play_game";
    hide();
  }
  const std::string group = onePlayer ? "level" : "mode";
  if (ofIsStringInString(name, group)) selectOption(animation.target, group);
  // The step is tried before the word is raised, so the owner hears it only after a hide that
  // began in SHOWN, with the state already HIDDEN.
  if (name == "hide_params_line3" && take(MenuStep::Closed)) raiseWord();
  if (name == "time_click") {
    gameOnTime = !gameOnTime;
    // Switching the clock on lights "time_classic" as the default, so getTimeMode returns 1;
    // switching it off dims the whole row and it returns 0.
    if (gameOnTime) {
      setAlpha(animation.target, 255);
      light("time_text", 255);
      light("time_classic", 255);
      light("time_classic_text", 255);
    } else {
      for (ofxInteractiveObject* o : line3Objects) setAlpha(o, 100);
    }
  } else if (gameOnTime && ofIsStringInString(name, "time") && animation.target != nullptr) {
    for (ofxInteractiveObject* o : line3Objects) setAlpha(o, 100);
    setAlpha(animation.target, 255);
    light(animation.target->getName() + "_text", 255);
    light("time", 255);
    light("time_text", 255);
  }
  if (name == "turn_click") setRotationAndBlackout(true);
  if (name == "blackout_click") setRotationAndBlackout(false);
}

}  // namespace boardgames
