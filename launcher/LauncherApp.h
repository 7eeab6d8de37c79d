#pragma once
// The launcher's application object: its window shows the launcher screen,
// and every frame runs the update workflow until the main program is
// started and has a window.
//
// Set-up, in this order: the working folder, the log ("logLauncher.log"),
// the window centred on the screen, the screen, the update exchange and
// downloader from the settings, the removal of what the last installation
// moved aside, the borderless window titled "Game Launcher", 30 frames per
// second.

#include <memory>
#include <string>

#include "launcher/LauncherArguments.h"
#include "launcher/LauncherScreen.h"
#include "launcher/LauncherSettings.h"
#include "launcher/LogFile.h"
#include "ofBaseApp.h"

class ContentCleaner;
class FtpDownloadService;
class FtpDownloader;
class LauncherSystem;
class SavedUpdateList;
class UpdateExchange;
class UpdateInstaller;
class UpdateListReader;
class UpdateWorkflow;

// What the entry point found out before the window opened.
struct LauncherStartup {
  std::string launcherExePath;
  std::string exeFolder;
  LauncherArguments arguments;
  std::string settingsPath;
  LauncherSettings settings;
  LauncherSettings::LoadResult settingsResult;
  std::string programDataBase;  // what TESMIRA_PROGRAMDATA names, or its default
};

class LauncherApp : public ofBaseApp {
 public:
  static constexpr int kFrameRate = 30;

  explicit LauncherApp(LauncherStartup startup);
  ~LauncherApp() override;

  void setup() override;
  void update() override;
  void draw() override;
  void exit() override;
  void windowResized(int w, int h) override;
  void mouseReleased(int x, int y, int button) override;

 private:
  void logSettingsProblems();
  void buildUpdateParts(const std::string& workFolder);

  LauncherStartup startup_;
  LogFile log_;
  LauncherScreen screen_;
  std::unique_ptr<UpdateListReader> reader_;
  std::unique_ptr<UpdateExchange> exchange_;
  std::unique_ptr<FtpDownloader> downloader_;
  std::unique_ptr<FtpDownloadService> downloads_;
  std::unique_ptr<UpdateInstaller> installer_;
  std::unique_ptr<ContentCleaner> cleaner_;
  std::unique_ptr<SavedUpdateList> savedList_;
  std::unique_ptr<LauncherSystem> system_;
  std::unique_ptr<UpdateWorkflow> workflow_;
};
