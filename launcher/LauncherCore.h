#pragma once
// The launcher's core, for the launcher program. How the pieces meet:
//
//   LauncherSettings::load(LauncherSettings::settingsPath(exeFolder), settings)
//       invalid -> log the errors and start the main program at once
//   LogFile log; log.init(workFolder + "/logLauncher.log");
//   RenameList::removeMovedAsideFiles(folders, log);          // start-up clean-up
//   RenameList::removeOldLauncherExecutable(exePath, log);
//
//   FtpDownloader downloader;                                  // account, "logFTP.log"
//   UpdateListReader reader({folders, exePath, settings.ftpHosts}, log,
//                           [&](const std::string& h) { downloader.setServer(h); });
//   UpdateExchange exchange({settings.requestUrl(), settings.requestKey, settings.scrambler}, reader, log);
//   exchange.start();
//
//   first check: SavedUpdateList saved(folders.workFile("update.xml"));
//                saved.removeIfTooOld(log);
//                hasInternetConnection(settings.probeAddress) ?
//                  (saved.load(xml, log) ? exchange.readUpdateList(xml)
//                                        : exchange.sendUpdateRequest("tesmira"))
//                  : finish
//   every frame: exchange.takeReplyArrived() -> exchange.lockPlan() for the lists;
//                downloader.update() -> downloadStateEvent;
//   last download done: UpdateInstaller::installDownloadedFiles(plan.installList, needRestart)
//   finishing: ContentCleaner::cleanupContentFolders(plan.folderMap)

#include "launcher/BigInt.h"
#include "launcher/CipherKey.h"
#include "launcher/ClientPath.h"
#include "launcher/ContentCleaner.h"
#include "launcher/Crc32.h"
#include "launcher/FtpDownloader.h"
#include "launcher/InternetProbe.h"
#include "launcher/LauncherFolders.h"
#include "launcher/LauncherSettings.h"
#include "launcher/LogFile.h"
#include "launcher/MessageScrambler.h"
#include "launcher/RenameList.h"
#include "launcher/RequestMessage.h"
#include "launcher/SavedUpdateList.h"
#include "launcher/UpdateExchange.h"
#include "launcher/UpdateInstaller.h"
#include "launcher/UpdateListReader.h"
#include "launcher/UpdatePlan.h"
