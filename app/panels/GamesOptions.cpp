/*
 * Runs a game's options panel as named animations over the buttons of one scene layer. A press
 * starts an animation whose name carries the button's name or kind; onAnimationUpdate reads that
 * name to decide what each value changes, and onAnimationEnd turns a finished click into an event
 * for the owner. Toggles are pairs of images whose names end in 0 and 1, and their target alphas
 * are the source from which the player count and time limit are read. Call setup() first, then
 * update() each frame: input is refused until the scene has loaded and the close button's
 * appearance has ended.
 */
#include "app/panels/GamesOptions.h"

#include "app/panels/SoundButtons.h"
#include "ofStringUtils.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kCategories[] = {
    "btn_category_birds", "btn_category_domestic_animals", "btn_category_wild_animals", "btn_category_house_electro",
    "btn_category_music", "btn_category_hot_animals",      "btn_category_toys",         "btn_category_transport",
    "btn_category_tools"};
const std::string kCategoryPrefix = "btn_category_";
const std::string kShowPrefix = "show_";  // also the length of "hide_"

// The buttons that take the child off the panel, and their clicks.
bool leavesPanel(const ofxInteractiveObject* button) {
  if (button == nullptr) return false;
  const std::string& name = button->getName();
  return name == "btn_close" || name == "btn_run_game" || ofIsStringInString(name, "category");
}
// Matches by target as well as by name, since the scale and opacity clicks of other buttons also
// contain "_clicked_". A category click has one fixed name for every category, so it needs its own
// test.
bool isLeavingClick(const Animation& animation) {
  return leavesPanel(animation.target) &&
         (animation.name == "clickCategoryButton" || ofIsStringInString(animation.name, "_clicked_"));
}

// How far and how fast the buttons wobble around their places.
constexpr float kWanderHalfSize = 14;
constexpr float kWanderSpeed = 0.1f;
constexpr float kHoverScale = 1.1f;

}  // namespace

GamesOptions::GamesOptions()
    : updateListener(player.updateEvent.newListener(this, &GamesOptions::onAnimationUpdate)),
      endListener(player.endEvent.newListener(this, &GamesOptions::onAnimationEnd)) {}

GamesOptions::~GamesOptions() = default;

void GamesOptions::setup(const std::string& panelName) {
  active = false;
  sounds = SoundButtons::instance();
  playerCount = 2;
  timeLimit = 0;
  started = false;
  name = panelName;
  scene.load("GUI/gameOptions/" + name + "/layers.xml");
  buttonsLayer = scene.getLayer("games_menu_buttons");
  player.load("gui/gameOptions/" + name + "/animations.xml");

  // Both lists are emptied even when the layer is missing, so such a panel has no buttons and the
  // loops over them do nothing.
  buttons.clear();
  wander.clear();
  if (buttonsLayer != nullptr) buttons = buttonsLayer->getObjects();
  for (ofxInteractiveObject* b : buttons) {
    wander.push_back(WanderingPoint::around(ofVec2f(b->getPosition().x, b->getPosition().y), kWanderHalfSize, kWanderSpeed));
  }
  backgroundFraction = 1;
  locked = false;
}

bool GamesOptions::update() {
  scene.update();
  if (!scene.isLoaded()) return false;
  // Runs once per setup(), on the first frame with a loaded scene. From here on takesInput() can
  // become true.
  if (!started) {
    started = true;
    scene.setSoundEnabled(soundEnabled);
  }
  player.update();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Category buttons keep their rest place. They still own an entry in wander, so the shared
    // index stays right for the buttons after them.
    if (ofIsStringInString(buttons[i]->getName(), "category")) continue;
    // Placed at whole pixels off its rest place: the picture changes only
    // when a button has moved by a pixel, not every frame by a tenth of one.
    wander[i].update();
    const ofVec2f at = wander[i].shown();
    buttons[i]->setTargetPosition(at.x, at.y, buttons[i]->getPosition().z, true);
  }
  return true;
}

uint64_t GamesOptions::millisUntilShownMoves() const {
  uint64_t soonest = UINT64_MAX;
  if (!scene.isLoaded()) return soonest;
  for (size_t i = 0; i < buttons.size() && i < wander.size(); ++i) {
    // Leaves out buttons that update() does not move and those drawn fully transparent, whose
    // movement would change nothing on the screen.
    if (ofIsStringInString(buttons[i]->getName(), "category") || buttons[i]->getColor().a <= 0) continue;
    soonest = std::min(soonest, wander[i].millisUntilShownMoves());
  }
  return soonest;
}

void GamesOptions::draw() {
  if (scene.isLoaded()) scene.draw();
}

ofxInteractiveObject* GamesOptions::button(const std::string& buttonName) const {
  return scene::getObject(buttonsLayer, buttonName);
}

ofxInteractiveObject* GamesOptions::optionalButton(const std::string& buttonName) const {
  return scene::findObject(buttonsLayer, buttonName);
}

void GamesOptions::hideAtOnce(const char* buttonName) {
  if (ofxInteractiveObject* b = button(buttonName)) b->jumpAlpha(0);
}

void GamesOptions::showCategories() {
  hideAtOnce("btn_repeat_sound");
  // The plays share one name, so onAnimationUpdate can tell which button to scale only from the
  // target passed here.
  for (const char* category : kCategories) player.play("show_category", "show_category", button(category));
}

void GamesOptions::showInitial() {
  if (name == "WarmUp") {
    for (const char* step : {"show_btn_one_player_0", "show_btn_two_player_1", "show_btn_time_inf_1",
                             "show_btn_time_60_0", "show_btn_time_30_0", "show_btn_run_game", "showBackground"}) {
      player.play(step, step);
    }
    // These are the images that contradict the defaults: "one player" selected, "two players"
    // unselected, and likewise for the times. The visible ones match playerCount 2 and timeLimit 0
    // from setup().
    for (const char* hidden :
         {"btn_one_player_1", "btn_two_player_0", "btn_time_inf_0", "btn_time_60_1", "btn_time_30_1"}) {
      hideAtOnce(hidden);
    }
  }
  player.play("show_btn_close", "show_btn_close");
  if (name == "GuessSound") showCategories();
}

void GamesOptions::show() {
  locked = false;
  // The first argument is the name the callbacks see, the second the sequence played. Keeping
  // "show_btn_close" as the name lets the same end handler make the panel active after either way
  // of appearing.
  player.play("show_btn_close", "show_btn_close2");
  // Must come before the hideAtOnce calls below: it makes both images of each toggle opaque, and
  // those calls then take away the wrong one of each pair.
  for (ofxInteractiveObject* b : buttons) b->jumpAlpha(255);
  if (name == "WarmUp") {
    player.play("showBackground", "showBackground");
    player.play("show_btn_run_game", "show_btn_run_game2");
    bool two = playerCount == 2;
    hideAtOnce(two ? "btn_one_player_1" : "btn_one_player_0");
    hideAtOnce(two ? "btn_two_player_0" : "btn_two_player_1");
    struct TimeOption {
      int seconds;
      const char* off;
      const char* on;
    };
    const TimeOption options[] = {{60, "btn_time_60_0", "btn_time_60_1"},
                                  {30, "btn_time_30_0", "btn_time_30_1"},
                                  {0, "btn_time_inf_0", "btn_time_inf_1"}};
    // With a limit of 30 this hides btn_time_30_0, btn_time_60_1 and btn_time_inf_1, leaving 30
    // selected and the other two unselected.
    for (const TimeOption& option : options) hideAtOnce(option.seconds == timeLimit ? option.off : option.on);
  }
  if (name == "GuessSound") showCategories();
}

void GamesOptions::hide() {
  // Names are gathered first so that nothing is stopped while the player's list is being walked.
  std::vector<std::string> clicks;
  for (const Animation& animation : player.getAnimations()) {
    if (isLeavingClick(animation)) clicks.push_back(animation.name);
  }
  for (const std::string& click : clicks) player.stop(click);
  player.play("hideGamesOptions", "hideGamesOptions");
  active = false;
}

bool GamesOptions::leavingClickUnderWay() const {
  const std::vector<Animation>& animations = player.getAnimations();
  return std::any_of(animations.begin(), animations.end(), isLeavingClick);
}

void GamesOptions::mousePressed(int x, int y) {
  if (!takesInput()) return;
  float px = static_cast<float>(x), py = static_cast<float>(y);
  for (ofxInteractiveObject* b : buttons) {
    if (b->getType() != RESOURCE_OPACITY_BUTTON || !b->hitTestInLayer(buttonsLayer, px, py)) continue;
    // The images of a toggle pair can lie on top of each other. The target alpha is tested, not
    // the drawn one, so an image already fading out takes no press.
    if (b->getTargetColor().a == 0) continue;
    // takesInput() was read once at the top, so setting locked below does not end this loop. This
    // test is what keeps a second leaving button under the same point from acting.
    if (leavesPanel(b) && leavingClickUnderWay()) continue;
    const std::string buttonName = b->getName();
    bool unselected = ofIsStringInString(buttonName, "_0");
    bool selected = ofIsStringInString(buttonName, "_1");
    if (!unselected && !selected) {
      if (ofIsStringInString(buttonName, "category")) {
        player.play("clickCategoryButton", "clickCategoryButton", b);
        locked = true;
        sounds->play("button_click");
      } else if (ofIsStringInString(buttonName, "slide")) {
        player.play(buttonName + "_clicked_scale", "buttonSlideClick", b);
        sounds->play("button_click");
      } else {
        player.play(buttonName + "_clicked_scale", "buttonPlayBangScale", b);
        player.play(buttonName + "_clicked_opacity", "buttonPlayBangOpacity", b);
        sounds->playRandom("bang");
      }
    } else if (unselected) {
      pressToggle(*b);
    }
    // The selected image of a toggle changes nothing.
  }
}

// An unselected toggle image was pressed: the group's selected image gives
// way to its unselected twin, and this one to its selected twin.
void GamesOptions::pressToggle(ofxInteractiveObject& pressed) {
  sounds->playRandom("bang");
  const char* group = ofIsStringInString(pressed.getName(), "player") ? "player" : "time";
  // Looks for the group's selected image before the pressed one is turned on; afterwards two
  // images ending in "_1" would be lit. Pressing btn_time_30_0 while no limit is set first swaps
  // btn_time_inf_1 for btn_time_inf_0.
  for (ofxInteractiveObject* b : buttons) {
    const std::string other = b->getName();
    if (ofIsStringInString(other, group) && ofIsStringInString(other, "_1") && b->getTargetColor().a != 0) {
      turnToggle(*b, false);
      break;
    }
  }
  turnToggle(pressed, true);
  // Reads target alphas, which are final as soon as the toggles are turned, so the choices are
  // right while the images still fade. In the example above btn_time_30_1 now aims at 255 and
  // timeLimit becomes 30.
  playerCount = shownAtFull("btn_two_player_1") ? 2 : 1;
  timeLimit = shownAtFull("btn_time_30_1") ? 30 : shownAtFull("btn_time_60_1") ? 60 : 0;
}

// The image fades out and its twin (the same name ending in "1" when turned
// on, "0" when turned off) takes its place and fades in.
void GamesOptions::turnToggle(ofxInteractiveObject& image, bool on) {
  image.setTargetColor(scene::withAlpha(image.getTargetColor(), 0));
  std::string twinName = image.getName();
  if (twinName.empty()) return;
  // Only the last character changes, so btn_time_30_0 becomes btn_time_30_1. Toggle names must
  // therefore end in that single digit.
  twinName.back() = on ? '1' : '0';
  ofxInteractiveObject* twin = button(twinName);
  if (twin == nullptr) return;
  twin->setTargetPosition(image.getPosition(), true);
  twin->setTargetColor(scene::withAlpha(twin->getTargetColor(), 255));
}

bool GamesOptions::shownAtFull(const char* buttonName) const {
  ofxInteractiveObject* b = optionalButton(buttonName);
  return b != nullptr && b->getTargetColor().a == 255;
}

void GamesOptions::mouseMoved(int x, int y) {
  if (!takesInput()) return;
  float px = static_cast<float>(x), py = static_cast<float>(y);
  for (ofxInteractiveObject* b : buttons) {
    bool hovered = b->getType() == RESOURCE_OPACITY_BUTTON && b->hitTestInLayer(buttonsLayer, px, py);
    float s = hovered ? kHoverScale : 1.0f;
    // Set for every button, so that one the pointer has left goes back to 1. Only the target is
    // given, which lets the scale ease.
    b->setTargetScale(s, s, s);
  }
}

void GamesOptions::onAnimationUpdate(Animation& animation) {
  const std::string& instance = animation.name;
  float v = animation.seq.getValue();
  ofxInteractiveObject* target = animation.target;
  if (instance == "showBackground") {
    if (ofxInteractiveObject* text = scene.getObject("games_menu_background", "background_text_obj")) {
      text->jumpAlpha(v);
    }
    // This sequence runs on the alpha scale and is divided by 255; the values of hideGamesOptions
    // are taken as a fraction directly.
    backgroundFraction = v / 255;
  }
  if (ofIsStringInString(instance, "show_btn") || ofIsStringInString(instance, "hide_btn")) {
    // "show_btn_close" gives "btn_close". An animation name must be the prefix plus the exact
    // button name to reach its button.
    std::string buttonName = instance.substr(kShowPrefix.size());
    if (ofxInteractiveObject* b = button(buttonName)) b->jumpScale(v);
    if (ofIsStringInString(instance, "show_btn")) {
      if (ofxInteractiveObject* text = optionalButton(buttonName + "_text")) text->jumpScale(v);
    }
  }
  if (ofIsStringInString(instance, "show_category") && target != nullptr) target->jumpScale(v);
  if (instance == "hideGamesOptions") {
    backgroundFraction = v;
    for (ofxInteractiveObject* b : buttons) {
      if (b->getName() == "btn_repeat_sound") continue;
      // Scales the alpha the button has now, so images already at 0 stay hidden. The factors build
      // up over the updates: 0.9 and then 0.8 take 255 to 229 and then 183.
      b->jumpAlpha(static_cast<float>(static_cast<int>(b->getColor().a * v)));
    }
    if (name == "WarmUp") {
      // Otherwise a background still appearing would raise the text's alpha and the fraction again
      // during the hiding.
      player.stop("showBackground");
      if (ofxInteractiveObject* text = scene.getObject("games_menu_background", "background_text_obj")) {
        text->jumpAlpha(0);
      }
    }
  }
  if (ofIsStringInString(instance, "_clicked_scale") && target != nullptr) {
    // The value is added to the current scale on each update, so the sequence holds increments:
    // 0.1 and then -0.1 take 1 to 1.1 and back. The category click below sets the scale outright.
    target->jumpScale(target->getScale().x + v);
    if (ofxInteractiveObject* text = optionalButton(target->getName() + "_text"))
      text->jumpScale(text->getScale().x + v);
  }
  if (instance == "clickCategoryButton" && target != nullptr) target->jumpScale(v);
  if (ofIsStringInString(instance, "_clicked_opacity") && target != nullptr) {
    target->jumpAlpha(v);
    if (ofxInteractiveObject* text = optionalButton(target->getName() + "_text")) text->jumpAlpha(v);
  }
}

void GamesOptions::onAnimationEnd(Animation& animation) {
  const std::string& instance = animation.name;
  ofxInteractiveObject* target = animation.target;
  if (ofIsStringInString(instance, "show_btn_close")) active = true;
  if (ofIsStringInString(instance, "_clicked_scale") && target != nullptr && target->getName() == "btn_run_game") {
    // Hiding comes before the event, so a listener finds the panel inactive, and one that calls
    // show() is not undone by a later hide(). It also stops the run button's opacity click if that
    // is still going.
    hide();
    std::string text = "runGame";
    ofNotifyEvent(event, text);
  }
  if (instance == "clickCategoryButton" && target != nullptr && ofIsStringInString(target->getName(), "category")) {
    const std::string button = target->getName();
    // "btn_category_birds" is sent as "runGameCatergorybirds". The panel is not hidden here and
    // stays locked until show() or setup().
    std::string category = button.size() > kCategoryPrefix.size() ? button.substr(kCategoryPrefix.size()) : "";
    std::string text = "runGameCatergory" + category;
    ofNotifyEvent(event, text);
  }
}
