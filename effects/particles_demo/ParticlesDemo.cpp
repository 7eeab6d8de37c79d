#include "effects/particles_demo/ParticlesDemo.h"

#include <filesystem>
#include <iostream>

#include "effects/SettingsNumbers.h"
#include "ofAppRunner.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "ofGraphics.h"
#include "ofInputState.h"
#include "ofLog.h"
#include "ofLoopClock.h"
#include "ofPixels.h"
#include "ofRenderTarget.h"
#include "platform/dialogs.h"
#include "platform/fileDialogs.h"
#include "platform/folders/UserFolders.h"
#include "scene/SceneContentPath.h"

namespace effects {

namespace {

// The box that drawing is clipped to now (the part of a window frame drawn
// in parts), in drawing coordinates; false when nothing clips.
bool drawingClip(ofRectangle& box) {
  if (!ofIsGLReady() || !glIsEnabled(GL_SCISSOR_TEST)) return false;
  GLint scissor[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_SCISSOR_BOX, scissor);
  // The window's rows count from the bottom, a frame buffer's from the top.
  const ofRenderTarget& target = ofGetCurrentRenderTarget();
  const int top = target.isFbo ? scissor[1] : target.height - scissor[1] - scissor[3];
  box.set(static_cast<float>(scissor[0]), static_cast<float>(top), static_cast<float>(scissor[2]),
          static_cast<float>(scissor[3]));
  return true;
}

}  // namespace

void ParticlesDemo::loadSettings(std::string path) {
  windowWidth = ofGetWindowWidth();
  windowHeight = ofGetWindowHeight();
  drawMode = false;
  buttons.clear();
  ownImages.clear();
  wholeFrameDue = true;

  if (settings.loadFile(path) && settings.pushTag("particlesDemo")) {
    buttonImage.load("particles/button.png");
    buttonActiveImage.load("particles/button_active.png");
    drawModeImage.load("particles/button_drawmode.png");
    clearImage.load("particles/button_clear.png");
    photoImage.load("particles/button_photo.png");
    drawMode = settingInt(settings, "draw_mode", 0) != 0;

    const int count = settings.getNumTags("button");
    for (int i = 0; i < count; ++i) {
      const float x =
          static_cast<float>(settingAttribute(settings, "button", "posX", 0.0, -kMagnitude, kMagnitude, i)) / 100.0f;
      const float y =
          static_cast<float>(settingAttribute(settings, "button", "posY", 0.0, -kMagnitude, kMagnitude, i)) / 100.0f;
      const std::string effect = settings.getAttribute("button", "effect", std::string(), i);
      const std::string type = settings.getAttribute("button", "type", std::string(), i);
      DemoButton button;
      if (type.empty()) {
        button.initEffect(x, y, ownImage(i, "image", &buttonImage), ownImage(i, "image_active", &buttonActiveImage),
                          &colorAnimation, effect);
      } else {
        ofImage* image = type == "drawmode" ? &drawModeImage
                         : type == "clear"  ? &clearImage
                         : type == "photo"  ? &photoImage
                                            : nullptr;
        if (image != nullptr) {
          button.initControl(x, y, image, &colorAnimation, type);
          // The button shows whether draw mode is on, from the start.
          if (type == "drawmode") button.setActive(drawMode, 0);
        } else {
          ofLogWarning("ParticlesDemo") << "button " << i << " of \"" << path << "\" has the unknown type \"" << type
                                        << "\"; it is not shown";
        }
      }
      buttons.push_back(button);
    }
    settings.popTag();

    colorAnimation.loadFromXml("particles/animations.xml", "colorButtonAnimation");
    colorAnimation.x.play();
    colorAnimation.y.play();
    colorAnimation.z.play();

    if (DemoButton* first = startButton()) {
      loadPreset(first->name);
      first->setActive(true, 0);
    } else {
      ofLogWarning("ParticlesDemo") << "\"" << path << "\" does not start with an effect button; no preset is shown";
    }
  } else {
    ofLogWarning("ParticlesDemo") << "no panel in \"" << path << "\"; no buttons and no preset";
  }

  canvas.allocate(kCanvasWidth, kCanvasHeight, GL_RGB);
  liveLayer.allocate(kCanvasWidth, kCanvasHeight, GL_RGBA);
  for (ofFbo* buffer : {&canvas, &liveLayer}) {
    buffer->begin();
    ofClear(0, 0, 0, 0);
    buffer->end();
  }
}

ofImage* ParticlesDemo::ownImage(int index, const std::string& attribute, ofImage* shared) {
  const std::string path = settings.getAttribute("button", attribute, std::string(), index);
  if (path.empty()) return shared;
  if (isSceneContentPath(path)) {
    ofImage& image = ownImages.emplace_back();
    if (image.load(path)) return &image;
    ownImages.pop_back();
  }
  ofLogWarning("ParticlesDemo") << "button " << index << ": the picture \"" << path
                                << "\" cannot be read; it shows the shared one";
  return shared;
}

DemoButton* ParticlesDemo::startButton() {
  if (buttons.empty() || !buttons.front().isEffect()) return nullptr;
  if (!drawMode || !blockedInDrawMode(buttons.front().name)) return &buttons.front();
  // The first preset is hidden in draw mode: the first one shown there.
  for (DemoButton& button : buttons) {
    if (button.isEffect() && !blockedInDrawMode(button.name)) return &button;
  }
  return nullptr;
}

void ParticlesDemo::loadPreset(const std::string& name) {
  preset = name;
  wholeFrameDue = true;
  ofxParticlesSystem::loadSettings(kPresetFolder + name);
}

int ParticlesDemo::buttonAt(int x, int y) const {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].hitTest(x, y)) return static_cast<int>(i);
  }
  return -1;
}

void ParticlesDemo::update() {
  overButton = hitsButton(ofGetMouseX(), ofGetMouseY());
  ofxParticlesSystem::update();
  colorAnimation.x.update();
  colorAnimation.y.update();
  colorAnimation.z.update();
  const float dt = 60.0f / ofGetFrameRate();
  for (DemoButton& button : buttons) button.update(windowWidth, windowHeight, dt);
  reportRest();
}

std::string ParticlesDemo::restingState() const {
  if (wholeFrameDue || stroking || !getBlobEntries().empty()) return "";
  return drawMode ? "drawing" : "presets";
}

void ParticlesDemo::reportRest() {
  const std::string state = restingState();
  if (!state.empty() && state != reportedRest_) ofLogNotice("ParticlesDemo") << state << " at rest";
  reportedRest_ = state;
}

void ParticlesDemo::draw() {
  // The stroke being drawn paints into the canvas as it goes, so the whole
  // stroke stays, not only the particles alive when it ends.
  if (drawMode && stroking) stampStroke();
  wholeFrameDue = false;
  ofEnableAlphaBlending();
  if (drawMode) {
    liveLayerShown = !drawsNothing();
    if (liveLayerShown) {
      liveLayer.begin();
      ofClear(0, 0, 0, 0);
      ofxParticlesSystem::draw();
      liveLayer.end();
    } else {
      // An empty live layer would leave the canvas as it is.
      noteDrawn();
    }
    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, 255);
    // In a part of the window only the canvas under it: the software
    // renderer pays for every pixel a quad covers, clipped or not.
    ofRectangle part;
    if (drawingClip(part)) {
      part = part.getIntersection(ofRectangle(0, 0, kCanvasWidth, kCanvasHeight));
      if (part.width > 0 && part.height > 0) {
        canvas.getTexture().drawSubsection(part.x, part.y, part.width, part.height, part.x, part.y);
      }
    } else {
      canvas.draw(0, 0);
    }
    ofSetColor(255);
    if (liveLayerShown) {
      ofEnableAlphaBlending();
      liveLayer.draw(0, 0);
    }
  } else {
    liveLayerShown = false;
    ofxParticlesSystem::draw();
  }
  for (DemoButton& button : buttons) {
    if (shows(button)) button.draw();
  }
}

bool ParticlesDemo::needsDraw() {
  if (wholeFrameDue || liveLayerShown || ofxParticlesSystem::needsDraw()) return true;
  for (const DemoButton& button : buttons) {
    if (shows(button) && button.lookChanged()) return true;
  }
  return false;
}

uint64_t ParticlesDemo::idleWaitMillis() {
  // The frame just drawn brought it to rest: the next update says so.
  if (restingState() != reportedRest_) return 0;
  // A fading or lit button changes from one update to the next.
  for (const DemoButton& button : buttons) {
    if (shows(button) && button.changesByItself()) return 0;
  }
  return ofxParticlesSystem::idleWaitMillis();
}

bool ParticlesDemo::changedAreas(std::vector<ofRectangle>& areas) {
  areas.clear();
  if (wholeFrameDue) return false;
  if (drawMode) {
    // The live layer and the stroke's stamps cover the whole canvas.
    if (stroking || liveLayerShown || !drawsNothing()) return false;
  } else if (!ofxParticlesSystem::changedAreas(areas)) {
    return false;
  }
  for (const DemoButton& button : buttons) {
    if (shows(button) && button.lookChanged()) areas.push_back(button.bounds());
  }
  return true;
}

void ParticlesDemo::keyPressed(int key) { std::cout << "key = " << key << std::endl; }

// A press or drag is over a button by its own position: a touch screen's
// pointer jumps to the finger and presses in the same frame, before any
// update has seen it there.
void ParticlesDemo::mousePressed(int x, int y, int button) {
  pressedAt[button] = ofVec2f(static_cast<float>(x), static_cast<float>(y));
  overButton = hitsButton(x, y);
  if (overButton) return;
  ofxParticlesSystem::mousePressed(x, y, button);
  stroking = true;
}

void ParticlesDemo::mouseDragged(int x, int y, int button) {
  if (pressedAt.count(button) == 0) return;
  overButton = hitsButton(x, y);
  if (!overButton) ofxParticlesSystem::mouseDragged(x, y, button);
}

// A button acts for a tap made on it: the press and the release on the
// same button. A stroke lifted on a button presses nothing there.
void ParticlesDemo::mouseReleased(int x, int y, int button) {
  const auto pressed = pressedAt.find(button);
  if (pressed == pressedAt.end()) return;
  const ofVec2f from = pressed->second;
  pressedAt.erase(pressed);
  ofxParticlesSystem::mouseReleased(x, y, button);
  const bool strokeEnded = stroking;
  stroking = false;
  if (buttonAt(static_cast<int>(from.x), static_cast<int>(from.y)) == buttonAt(x, y)) pressButton(x, y);
  if (drawMode && strokeEnded) stampStroke();
}

void ParticlesDemo::stampStroke() {
  wholeFrameDue = true;
  canvas.begin();
  ofEnableAlphaBlending();
  ofxParticlesSystem::draw();
  canvas.end();
}

bool ParticlesDemo::blockedInDrawMode(const std::string& name) {
  return name == "light.xml" || name == "campfire 01c.xml";
}

std::string ParticlesDemo::photoPath(const std::string& chosen) {
  const std::size_t dot = chosen.rfind('.');
  if (dot != std::string::npos && chosen.compare(dot + 1, std::string::npos, "jpg") == 0) return chosen;
  return chosen + ".jpg";
}

void ParticlesDemo::clearCanvas() {
  wholeFrameDue = true;
  canvas.begin();
  ofSetColor(0, 0, 0, 255);
  ofDrawRectangle(0, 0, kCanvasWidth, kCanvasHeight);
  ofSetColor(255);
  canvas.end();
}

void ParticlesDemo::pressButton(int x, int y) {
  const int index = buttonAt(x, y);
  if (index < 0) return;
  DemoButton* hit = &buttons[static_cast<std::size_t>(index)];
  wholeFrameDue = true;

  if (hit->isEffect()) {
    if (drawMode && blockedInDrawMode(hit->name)) return;
    loadPreset(hit->name);
    hit->setActive(true, 0);
    for (DemoButton& other : buttons) {
      if (&other != hit && other.isEffect()) other.setActive(false, 0);
    }
    return;
  }

  if (hit->name == "drawmode") {
    drawMode = !drawMode;
    for (DemoButton& button : buttons) {
      if (!button.isEffect() && button.name == "drawmode") button.setActive(drawMode, 0);
    }
    if (drawMode) {
      for (DemoButton& button : buttons) {
        if (button.active && button.isEffect() && blockedInDrawMode(button.name)) {
          button.setActive(false, 0);
          if (DemoButton* first = startButton()) {
            loadPreset(first->name);
            first->setActive(true, 0);
          }
          break;
        }
      }
    } else {
      clearCanvas();
    }
  }
  if (hit->name == "clear") {
    clearCanvas();
    particles.clear();
    hit->setActive(true, 200);
  }
  if (hit->name == "photo" && drawMode) takePhoto(*hit);
}

void ParticlesDemo::takePhoto(DemoButton& button) {
  ofIconifyWindow();
  platform::FileDialogRequest request;
  request.title = "Сохранить рисунок";
  request.filters = {{"JPEG", {"*.jpg"}}};
  request.startPath = platform::picturesFolder();
  const std::optional<std::string> chosen = platform::showSaveDialog(request);
  ofRestoreWindow();
  if (!chosen) return;

  const std::string path = photoPath(*chosen);
  // The dialog asked about the name it returned; a name that only exists
  // with ".jpg" appended is asked about here.
  std::error_code error;
  if (path != *chosen && std::filesystem::exists(path, error) &&
      !platform::askYesNo("Файл «" + path + "» уже существует. Заменить его?", "Внимание")) {
    return;
  }

  ofPixels pixels;
  canvas.readToPixels(pixels);
  if (pixels.getNumChannels() != 3) pixels.setNumChannels(3);
  button.setActive(true, 200);
  if (!ofSaveImage(pixels, path, OF_IMAGE_QUALITY_BEST)) {
    ofLogError("ParticlesDemo") << "the photo could not be saved to \"" << path << "\"";
  }
}

}  // namespace effects
