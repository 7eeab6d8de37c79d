#pragma once
// The launcher's settings: "launcher.xml" beside the launcher executable, or
// the file named by the environment variable TESMIRA_LAUNCHER_SETTINGS.
//
//   <launcher>
//     <webHost>updates.example.com</webHost>        requests go to http://<webHost>/client/index
//     <ftpUser>quarngames</ftpUser>
//     <ftpPasswordFile>/etc/tesmira/ftp-password</ftpPasswordFile>   (or <ftpPassword>)
//     <ftpHosts><host>files.example.com</host></ftpHosts>            (default: the web host)
//     <requestKeyExponent>3</requestKeyExponent>
//     <requestKeyModulus>50000270228920243</requestKeyModulus>
//     <probeAddress>example.com:80</probeAddress>   (default: the web host)
//     <supportContact>support@example.com</supportContact>
//     <ftpPort>21</ftpPort>
//     <scramblerRange>1000</scramblerRange> <scramblerOffset>1000</scramblerOffset>
//     <scramblerDivisor>100</scramblerDivisor> <scramblerMultiplier>1000</scramblerMultiplier>
//     <gameExeName>Tesmira</gameExeName>
//   </launcher>
//
// The web host and the request key have no default: without them the
// settings are invalid, and the launcher starts the main program at once.
// Error and warning texts never contain the password.

#include <string>
#include <vector>

#include "launcher/CipherKey.h"
#include "launcher/FtpAccount.h"
#include "launcher/MessageScrambler.h"

struct LauncherSettings {
  std::string webHost;
  FtpAccount ftp;
  std::vector<std::string> ftpHosts;
  CipherKey requestKey;
  std::string probeAddress;
  std::string supportContact;
  ScramblerParameters scrambler;
  std::string gameExeName = "Tesmira";

  std::string requestUrl() const { return "http://" + webHost + "/client/index"; }

  struct LoadResult {
    bool valid = false;
    std::vector<std::string> errors;    // why the settings cannot be used
    std::vector<std::string> warnings;  // usable, but worth a log line
  };

  // The settings file: $TESMIRA_LAUNCHER_SETTINGS, else "<exeFolder>/launcher.xml".
  static std::string settingsPath(const std::string& exeFolder);

  // Reads the file into `settings` (defaults for what it does not hold).
  static LoadResult load(const std::string& path, LauncherSettings& settings);
};
