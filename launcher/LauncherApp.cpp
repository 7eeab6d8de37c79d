/*
 * Builds the launcher's parts from the start-up data and passes the window's events on to them.
 * Set-up opens the log first, so that later steps can report to it, then creates the parts from
 * the bottom up, with the workflow last because it refers to the others. After that, update()
 * drives the workflow, while draw() and mouse releases go straight to the screen. Tear-down runs
 * the other way, starting with the workflow.
 */
#include "launcher/LauncherApp.h"

#include "launcher/ContentCleaner.h"
#include "launcher/DownloadService.h"
#include "launcher/FtpDownloader.h"
#include "launcher/LauncherFolders.h"
#include "launcher/LinuxLauncherSystem.h"
#include "launcher/RenameList.h"
#include "launcher/SavedUpdateList.h"
#include "launcher/UpdateExchange.h"
#include "launcher/UpdateInstaller.h"
#include "launcher/UpdateListReader.h"
#include "launcher/UpdateWorkflow.h"
#include "ofAppRunner.h"
#include "ofLoopClock.h"
#include "platform/folders/WorkFolder.h"
#include "platform/x11/DisplayControl.h"

LauncherApp::LauncherApp(LauncherStartup startup) : startup_(std::move(startup)) {}

LauncherApp::~LauncherApp() {
  // The workflow and the download service hold references into the rest.
  workflow_.reset();
  // Released before downloader_, which it was given by reference.
  downloads_.reset();
  // Members are destroyed in reverse order of declaration, which puts downloader_ before
  // exchange_. The reader used by the exchange calls the downloader through a raw pointer, so the
  // exchange is stopped here, while both still exist.
  if (exchange_) exchange_->stop();
}

void LauncherApp::setup() {
  createWorkFolder();  // shows its error and ends the program when it cannot
  const std::string workFolder = getWorkFolderPath();
  // The name is appended without a separator, so the folder path has to end in "/" for the log to
  // land inside it.
  log_.init(workFolder + "logLauncher.log");

  // Half the screen minus half the window: on a 1920 pixel wide screen, an 800 pixel window starts
  // at 960 - 400 = 560.
  ofSetWindowPosition(ofGetScreenWidth() / 2 - ofGetWidth() / 2, ofGetScreenHeight() / 2 - ofGetHeight() / 2);
  screen_.setup();
  logSettingsProblems();
  buildUpdateParts(workFolder);

  const LauncherFolders folders = LauncherFolders::make(startup_.exeFolder, workFolder);
  RenameList::removeMovedAsideFiles(folders, log_);
  RenameList::removeOldLauncherExecutable(startup_.launcherExePath, log_);

  if (ofAppGlutWindow* window = ofGetWindowPtr()) {
    if (window->isSetup()) makeBorderless(window->getX11Display(), window->getX11Window());
  }
  ofSetWindowTitle("Game Launcher");
  ofSetFrameRate(kFrameRate);
}

void LauncherApp::logSettingsProblems() {
  for (const std::string& error : startup_.settingsResult.errors) {
    log_.addLogMessage("Launcher settings unusable: " + error);
  }
  for (const std::string& warning : startup_.settingsResult.warnings) {
    log_.addLogMessage("Launcher settings: " + warning);
  }
  for (const std::string& note : startup_.arguments.notes) log_.addLogMessage("Command line: " + note);
}

void LauncherApp::buildUpdateParts(const std::string& workFolder) {
  const LauncherSettings& settings = startup_.settings;
  const LauncherFolders folders = LauncherFolders::make(startup_.exeFolder, workFolder);

  downloader_ = std::make_unique<FtpDownloader>();
  downloader_->setAccount(settings.ftp);
  downloader_->setLogFilePath(folders.workFile("logFTP.log"));
  downloads_ = std::make_unique<FtpDownloadService>(*downloader_);

  // With unusable settings neither reader nor exchange is created, so exchange_ stays null. Code
  // that uses it has to allow for that, as the destructor does.
  if (startup_.settingsResult.valid) {
    // The callback captures the plain pointer, not the member, so downloader_ must not be replaced
    // while the reader lives. Through it the reader's choice of host reaches the downloader.
    FtpDownloader* downloader = downloader_.get();
    reader_ = std::make_unique<UpdateListReader>(
        UpdateListContext{folders, startup_.launcherExePath, settings.ftpHosts}, log_,
        [downloader](const std::string& host) { downloader->setServer(host); });
    UpdateExchangeSettings exchangeSettings;
    exchangeSettings.requestUrl = settings.requestUrl();
    exchangeSettings.requestKey = settings.requestKey;
    exchangeSettings.scrambler = settings.scrambler;
    exchange_ = std::make_unique<UpdateExchange>(exchangeSettings, *reader_, log_);
    exchange_->start();
  }

  installer_ =
      std::make_unique<UpdateInstaller>(InstallContext{folders, startup_.launcherExePath, settings.gameExeName}, log_);
  cleaner_ = std::make_unique<ContentCleaner>(folders, log_);
  savedList_ = std::make_unique<SavedUpdateList>(folders.workFile("update.xml"));

  LinuxLauncherSystemConfig systemConfig;
  systemConfig.launcherExePath = startup_.launcherExePath;
  systemConfig.exeFolder = startup_.exeFolder;
  systemConfig.gameExeName = settings.gameExeName;
  systemConfig.probeAddress = settings.probeAddress;
  systemConfig.startedWithoutArguments = startup_.arguments.withoutArguments;
  systemConfig.programDataBase = startup_.programDataBase;
  systemConfig.settingsPath = startup_.settingsPath;
  system_ = std::make_unique<LinuxLauncherSystem>(systemConfig, log_);

  // Built last, since it takes references to the parts above; replacing one of them later would
  // leave the workflow with a dangling reference. The exchange goes in as a pointer because it may
  // be null.
  workflow_ = std::make_unique<UpdateWorkflow>(
      UpdateWorkflowParts{log_, screen_, *system_, *downloads_, *installer_, *cleaner_, *savedList_, exchange_.get()});
}

void LauncherApp::update() {
  if (workflow_) workflow_->update();
}

void LauncherApp::draw() { screen_.draw(); }

void LauncherApp::exit() { log_.addLogMessage("Launcher exit"); }

void LauncherApp::windowResized(int w, int h) {
  // The window keeps its size, whatever was asked for.
  if (w != LauncherScreen::kWidth || h != LauncherScreen::kHeight) {
    // Asked for just when the size differs, so the resize event that this call causes ends the
    // exchange instead of repeating it.
    ofSetWindowShape(LauncherScreen::kWidth, LauncherScreen::kHeight);
  }
}

void LauncherApp::mouseReleased(int x, int y, int /*button*/) { screen_.mouseReleased(x, y); }
