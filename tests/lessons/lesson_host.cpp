// lesson-host DATA_FOLDER chess|checkers
//
// Runs one lesson chooser in a window, as the chess and checkers screens
// will: loads "Chess/game.xml" or "Checkers/game.xml" from the data folder,
// shows the chooser with its back button and maps window points into the
// scene's fitted frame. A card with a shipped lesson starts it, every other
// card a stub lesson. The chooser's console lines go to standard output; the
// host ends with exit code 0 when the chooser raises "select_back_start_menu".

#include "StubLesson.h"
#include "lessons/menu/LearnMenu.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofDataPath.h"
#include "ofGraphics.h"
#include "ofLoopClock.h"
#include "platform/touch/MyTouchEngine.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveLayer.h"
#include "scene/ofxInteractiveObject.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

template <class Chooser, class Stub>
class LessonHost : public ofBaseApp {
 public:
  explicit LessonHost(std::string scenePath) : path(std::move(scenePath)) {}

  void setup() override {
    ofSetWindowTitle("lesson-host");
    ofSetWindowPosition(0, 0);
    ofSetWindowShape(ofGetScreenWidth(), ofGetScreenHeight());
    ofSetFrameRate(90);
    scene.load(path);
  }

  void update() override {
    scene.resize(ofGetWidth(), ofGetHeight());
    scene.update();
    if (!scene.isLoaded()) return;
    if (!started) start();
    chooser.update();
  }

  void draw() override {
    ofBackground(30, 40, 60);
    if (!started) return;
    ofRectangle frame = scene.getViewport();
    ofPushMatrix();
    ofTranslate(frame.x, frame.y);
    ofScale(frame.width / scene.getNativeWidth(), frame.height / scene.getNativeHeight());
    chooser.draw();
    ofPopMatrix();
  }

  void mousePressed(int x, int y, int button) override {
    ofVec2f p = toScene(x, y);
    if (started) chooser.mousePressed(static_cast<int>(p.x), static_cast<int>(p.y), button);
  }
  void mouseDragged(int x, int y, int button) override {
    ofVec2f p = toScene(x, y);
    if (started) chooser.mouseDragged(static_cast<int>(p.x), static_cast<int>(p.y), button);
  }
  void mouseReleased(int x, int y, int button) override {
    ofVec2f p = toScene(x, y);
    if (started) chooser.mouseReleased(static_cast<int>(p.x), static_cast<int>(p.y), button);
  }
  void keyPressed(int key) override { forwardKey(chooser, key); }

 private:
  static void forwardKey(lessons::LearnMenu& menu, int key) { menu.keyPressed(key); }
  static void forwardKey(lessons::LearnMenuCheckers&, int) {}

  // Window pixels into the scene's fitted frame, x like y.
  ofVec2f toScene(int x, int y) const { return scene.mapToFrame(x, y); }

  void start() {
    started = true;
    if (ofxInteractiveLayer* cards = scene.getLayer("learn_tasks")) {
      // Cards without a shipped lesson start a stub lesson.
      for (ofxInteractiveObject* card : cards->getObjects()) {
        if (!chooser.cards.has(card->getName()))
          chooser.cards.add(card->getName(), [] { return std::make_unique<Stub>(); });
      }
    }
    chooser.setup(&scene);
    ofAddListener(chooser.menuEvent, this, &LessonHost::onMenuEvent);
    chooser.showBackButton();
    std::cout << "lesson-host: chooser shown" << std::endl;
  }

  void onMenuEvent(std::string& text) {
    std::cout << "menuEvent " << text << std::endl;
    if (text == "select_back_start_menu") {
      std::cout.flush();
      ofExit(0);
    }
  }

  std::string path;
  ofxInteractive scene;
  Chooser chooser;
  bool started = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[2]) != "chess" && std::string(argv[2]) != "checkers")) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER chess|checkers\n", argv[0]);
    return 2;
  }
  ofSetDataPathRoot(std::string(argv[1]) + "/");
  static ofAppGlutWindow window;
  touchEngine = std::make_shared<MyTouchEngine>();
  window.setTouchBridge(touchEngine);
  ofSetupOpenGL(&window, 960, 540, OF_WINDOW);
  if (std::string(argv[2]) == "chess") {
    ofRunApp(new LessonHost<lessons::LearnMenu, lesson_test::ChessStub>("Chess/game.xml"));
  } else {
    ofRunApp(new LessonHost<lessons::LearnMenuCheckers, lesson_test::CheckersStub>("Checkers/game.xml"));
  }
  return 0;
}
