// The main program: one window with the main menu, running one game or
// effect at a time.

#include "GameTable.h"
#include "StartupOptions.h"
#include "app/KorvaniApp.h"
#include "app/menu/KorvaniMenuZR.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofFilePath.h"
#include "platform/process/HeapTop.h"
#include "platform/process/ProcessList.h"
#include "platform/process/SingleInstance.h"
#include "platform/touch/MyTouchEngine.h"
#include "platform/x11/DisplayControl.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  // What the GL driver frees each frame stays for the next one.
  keepFrameBlocksInHeap();
  // Content paths and the engines' files are found beside the executable.
  std::string exeDir = ofFilePath::getCurrentExeDir();
  if (!exeDir.empty() && chdir(exeDir.c_str()) != 0) std::perror("chdir");
  ofSetCharacterTypeLocale("rus");

  static ofAppGlutWindow window;
  touchEngine = std::make_shared<MyTouchEngine>();
  window.setTouchBridge(touchEngine);

  std::string exe = getModuleFilePath();
  std::string exeName = exe.substr(exe.find_last_of('/') + 1);
  static SingleInstance instance(exeName);
  if (instance.anotherIsRunning()) return 0;

  std::vector<std::string> args(argv, argv + argc);
  StartupOptions options = parseStartupOptions(args);
  if (options.printDesktop) {
    int w = 0, h = 0;
    getDesktopSize(w, h);
    std::printf("swidth: %d\nsheight: %d\n", w, h);
    if (w > 1920 && h > 1080) changeDisplayMode(1920, 1080);
  } else if (options.sizeGiven) {
    changeDisplayMode(options.width, options.height);
  }
  std::fflush(stdout);

  ofSetupOpenGL(&window, 660, 555, OF_WINDOW);
  static EffectFactory factory;
  tesmira::registerGames(factory);
  KorvaniApp* app = new KorvaniApp(factory);  // lives until the process ends
  app->makeMenu = [] { return std::unique_ptr<MainMenu>(new KorvaniMenuZR()); };
  ofRunApp(app);
  return 0;
}
