/*
 * Takes the launcher from its command line to the running window. It finds its own folder, settles
 * which instance may run, resolves data folder and settings, opens the OpenGL window and hands
 * over to the application object. The order matters: a previous instance is ended before its lock
 * is taken, options enter the environment before the environment is read, and the OpenGL version
 * is checked once a context exists.
 */
#include "launcher/LauncherMain.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "launcher/DriverWarning.h"
#include "launcher/HandOver.h"
#include "launcher/LauncherApp.h"
#include "launcher/LauncherFolders.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofGLContext.h"
#include "ofGLHeaders.h"
#include "platform/dialogs.h"
#include "platform/process/ProcessList.h"
#include "platform/process/SingleInstance.h"
#include "platform/touch/MyTouchEngine.h"

namespace {

const char* const kDefaultProgramData = "/var/lib";

// glGetString returns null on failure, for instance without a current context, and a std::string
// must not be built from null.
std::string glString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

bool openGl2Available() { return ofIsGLReady() && openGlVersionAtLeast2(glString(GL_VERSION)); }

}  // namespace

int launcherMain(int argc, char** argv) {
  LauncherStartup startup;
  startup.launcherExePath = getModuleFilePath();
  startup.exeFolder = parentOf(startup.launcherExePath);
  // A failure is merely reported, and the start goes on in the inherited folder.
  if (::chdir(startup.exeFolder.c_str()) != 0) std::perror("chdir");
  const std::string exeName = startup.launcherExePath.substr(startup.launcherExePath.find_last_of('/') + 1);

  startup.arguments = LauncherArguments::parse(argc, argv);
  // Held for the process's life: the lock tells later starts one runs.
  static std::unique_ptr<SingleInstance> instance;
  if (startup.arguments.withoutArguments) {
    // A start by hand gives way to a running launcher and returns 0. A start with arguments skips
    // this test, because it is meant to take over from the old instance.
    instance = std::make_unique<SingleInstance>(exeName);
    if (instance->anotherIsRunning()) return 0;
  } else {
    std::cout << startup.arguments.firstArgument << "\n"
              << "let's kill the old process" << std::endl;
    if (startup.arguments.handOverPid != 0) {
      endPreviousLauncher(startup.arguments.handOverPid, startup.launcherExePath, std::cout);
    }
    instance = std::make_unique<SingleInstance>(exeName);  // the old instance's lock is free now
  }

  // An instance started with raised rights gets these as arguments, its
  // environment having been cleared on the way.
  if (!startup.arguments.programDataBase.empty()) {
    ::setenv("TESMIRA_PROGRAMDATA", startup.arguments.programDataBase.c_str(), 1);
  }
  if (!startup.arguments.settingsPath.empty()) {
    ::setenv("TESMIRA_LAUNCHER_SETTINGS", startup.arguments.settingsPath.c_str(), 1);
  }
  // Read after the calls above, so a --programdata value wins over an inherited variable. An empty
  // variable counts as unset and gives "/var/lib".
  const char* programData = std::getenv("TESMIRA_PROGRAMDATA");
  startup.programDataBase = programData != nullptr && *programData != '\0' ? programData : kDefaultProgramData;
  startup.settingsPath = LauncherSettings::settingsPath(startup.exeFolder);
  // A failed load does not stop the start: the outcome is kept in startup, and the application
  // object logs it and does without the update exchange.
  startup.settingsResult = LauncherSettings::load(startup.settingsPath, startup.settings);

  static ofAppGlutWindow window;
  touchEngine = std::make_shared<MyTouchEngine>();
  window.setTouchBridge(touchEngine);
  ofSetupOpenGL(&window, LauncherScreen::kWidth, LauncherScreen::kHeight, OF_WINDOW);

  // Has to follow ofSetupOpenGL, which creates the context that the version text is read from.
  if (!openGl2Available()) {
    platform::showMessageBox(driverWarningText(startup.settings.supportContact, glString(GL_VERSION),
                                               glString(GL_VENDOR), glString(GL_RENDERER)),
                             kDriverWarningCaption, platform::DialogIcon::Warning);
    // At once: the window system's clean-up at exit would report success.
    ofEndProcess(1);
  }
  // The start-up data is moved away here, so nothing after this line may use it.
  ofRunApp(new LauncherApp(std::move(startup)));
}
