/*
 * Paints the launcher window from a state and a progress value that its owner sets from outside.
 * setup() has to run first, as it loads the pictures and fonts and resets both values. update()
 * turns the progress into a pixel width and refreshes the skip button; draw() uses that stored
 * width for the bar but the current progress for the percent text.
 */
#include "launcher/LauncherScreen.h"

#include "ofGraphics.h"
#include "ofTextConversions.h"
#include "ofxFTGLFont.h"

namespace {

const char* const kFontPath = "launcher/HelveticaNeueCyr-Light.otf";

const float kTitleSize = 13.5f;
const float kTextSize = 10;

const ofColor kOrange(190, 105, 14);
const ofColor kGrey(61, 60, 60);
const ofColor kBlue(78, 111, 177);
const ofColor kPink(203, 58, 103);

}  // namespace

// Defined here because ofxFTGLFont is a complete type in this file; the header only declares it,
// and unique_ptr needs the full type to delete it.
LauncherScreen::LauncherScreen() = default;
LauncherScreen::~LauncherScreen() = default;

void LauncherScreen::setup() {
  background_.load("launcher/bg1.jpg");
  progressImage_.load("launcher/progressbar_shadow.jpg");
  progress_ = 0;
  progressWidth_ = 0;
  state_ = Checking;
  titleFont_ = std::make_unique<ofxFTGLFont>();
  titleFont_->loadFont(kFontPath, kTitleSize);
  textFont_ = std::make_unique<ofxFTGLFont>();
  textFont_->loadFont(kFontPath, kTextSize);
  skipButton_.setup("launcher/skip.png", "launcher/skip_h.png", kSkipX, kSkipY);
}

void LauncherScreen::update() {
  progressWidth_ = static_cast<int>(progressImage_.getWidth() * progress_);
  skipButton_.update();
}

std::string LauncherScreen::percentText(float progress) {
  return std::to_string(static_cast<int>(progress * 100)) + "%";
}

std::vector<LauncherScreen::TextLine> LauncherScreen::linesFor(State state, float progress) {
  switch (state) {
    case Checking:
      return {{kOrange, true, "ПРОВЕРКА ОБНОВЛЕНИЙ", 0, 193}, {kGrey, false, "пожалуйста подождите...", 70, 220}};
    case Updating:
      return {{kBlue, true, "ОБНОВЛЕНИЕ", -40, 193}, {kPink, true, percentText(progress), 15, 235}};
    case Starting:
      return {{kOrange, true, "ЗАГРУЗКА", 0, 193}, {kGrey, false, "пожалуйста подождите...", 70, 220}};
  }
  return {};
}

void LauncherScreen::draw() {
  ofPushStyle();
  ofEnableAlphaBlending();
  ofSetColor(255, 255, 255, 255);
  background_.draw(0, 0);
  if (state_ != Starting) {
    // The bar slides instead of being cropped: a 600 pixel wide picture at progress 0.25 gives a
    // width of 150 and x = -450, so its right edge stands at 150.
    progressImage_.draw(static_cast<float>(progressWidth_) - progressImage_.getWidth(),
                        kProgressCentreY - progressImage_.getHeight() / 2);
  }
  for (const TextLine& line : linesFor(state_, progress_)) {
    ofxFTGLFont* font = line.titleFont ? titleFont_.get() : textFont_.get();
    if (font == nullptr || !font->isLoaded()) continue;
    const std::wstring text = utf8ToWide(line.text);
    const float w = font->getStringBoundingBox(text, 0, 0).width;
    ofSetColor(line.colour);
    font->drawString(text, kCentreX - w / 2 + line.xOffset, line.y);
  }
  ofSetColor(255, 255, 255, 255);
  if (state_ != Starting) skipButton_.draw();
  ofPopStyle();
}

void LauncherScreen::mouseReleased(int x, int y) {
  // The button is not drawn while Starting, so a release over its place must not count as a press.
  if (state_ != Starting && skipButton_.getRect().inside(static_cast<float>(x), static_cast<float>(y))) {
    skipButton_.press();
  }
}
