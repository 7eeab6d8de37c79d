/*
 * Checks what the launcher reads before and around an update: its settings file, host and port
 * texts, the connection probe and the saved update list. The settings tests write a small
 * launcher.xml with loadText and look at the values, errors and warnings that load returns. Files
 * get explicit modes because permissions decide about warnings and trust. The probe test uses a
 * real local socket, and the saved list test passes in the current time, so no test has to wait.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "LauncherTestTree.h"
#include "tests/support/TempFolder.h"
#include "launcher/HostAndPort.h"
#include "launcher/InternetProbe.h"
#include "launcher/LauncherSettings.h"
#include "launcher/SavedUpdateList.h"
#include "ofxXmlSettings.h"

namespace {

// Both key elements are required, so this fragment is added to each body that is not meant to fail
// for lack of a key.
const char* const kKey =
    "<requestKeyExponent>3</requestKeyExponent><requestKeyModulus>50000270228920243</requestKeyModulus>";

LauncherSettings::LoadResult loadText(TempFolder& folder, const std::string& body, LauncherSettings& settings,
                                      mode_t mode = 0600) {
  const std::string path = folder.write("launcher.xml", "<launcher>" + body + "</launcher>");
  // The mode is set after writing, so the umask has no part in it. The default 0600 gives no
  // warning about readable passwords.
  chmod(path.c_str(), mode);
  return LauncherSettings::load(path, settings);
}

bool mentions(const std::vector<std::string>& texts, const std::string& word) {
  for (const auto& t : texts) {
    if (t.find(word) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

TEST(LauncherSettingsTest, DefaultsAroundTheRequiredValues) {
  TempFolder folder;
  LauncherSettings s;
  const auto result = loadText(folder, std::string("<webHost>updates.example.com:8080</webHost>") + kKey, s);
  // The first error is printed on failure; the emptiness check keeps the message itself from
  // reading past an empty list.
  ASSERT_TRUE(result.valid) << (result.errors.empty() ? "" : result.errors[0]);
  EXPECT_EQ(s.requestUrl(), "http://updates.example.com:8080/client/index");
  EXPECT_EQ(s.ftp.user, "quarngames");
  EXPECT_EQ(s.ftp.port, 21);
  // With no FTP hosts given, the web host is used without its port, while the probe address below
  // keeps the port.
  EXPECT_EQ(s.ftpHosts, std::vector<std::string>{"updates.example.com"});
  EXPECT_EQ(s.probeAddress, "updates.example.com:8080");
  EXPECT_EQ(s.gameExeName, "Tesmira");
  EXPECT_EQ(s.scrambler.range, 1000);
  EXPECT_EQ(s.scrambler.offset, 1000);
  EXPECT_EQ(s.scrambler.divisor, 100);
  EXPECT_EQ(s.scrambler.multiplier, 1000);
  EXPECT_EQ(s.requestKey.modulus.toString(), "50000270228920243");
}

TEST(LauncherSettingsTest, EveryValueCanBeSet) {
  TempFolder folder;
  // The line end after the password must not become part of it, as the comparison with
  // ftp.password shows.
  const std::string passwordFile = folder.write("ftp-password", "abc123xyz9\n");
  chmod(passwordFile.c_str(), 0600);
  LauncherSettings s;
  const auto result = loadText(
      folder,
      std::string("<webHost>127.0.0.1:5000</webHost><ftpUser>tester</ftpUser><ftpPasswordFile>") + passwordFile +
          "</ftpPasswordFile><ftpHosts><host>a.example</host><host>b.example</host></ftpHosts>" + kKey +
          "<probeAddress>[::1]:443</probeAddress><supportContact>+7 000 000</supportContact><ftpPort>2121</ftpPort>"
          "<scramblerRange>10</scramblerRange><scramblerOffset>5</scramblerOffset><scramblerDivisor>2</"
          "scramblerDivisor>"
          "<scramblerMultiplier>7</scramblerMultiplier><gameExeName>Game</gameExeName>",
      s);
  ASSERT_TRUE(result.valid);
  // The password file is 0600, so even with a password in use there is nothing to warn about.
  EXPECT_TRUE(result.warnings.empty());
  EXPECT_EQ(s.ftp.user, "tester");
  EXPECT_EQ(s.ftp.password, "abc123xyz9");
  EXPECT_EQ(s.ftp.port, 2121);
  EXPECT_EQ(s.ftpHosts, (std::vector<std::string>{"a.example", "b.example"}));
  EXPECT_EQ(s.probeAddress, "[::1]:443");
  EXPECT_EQ(s.supportContact, "+7 000 000");
  EXPECT_EQ(s.scrambler.range, 10);
  EXPECT_EQ(s.scrambler.offset, 5);
  EXPECT_EQ(s.scrambler.divisor, 2);
  EXPECT_EQ(s.scrambler.multiplier, 7);
  EXPECT_EQ(s.gameExeName, "Game");
}

TEST(LauncherSettingsTest, InvalidSettingsAreReportedWithoutThePassword) {
  struct Case {
    std::string body;
    const char* mentioning;
  };
  // This start is valid except for the missing key, so each case built on it fails for the one
  // thing it adds or lacks. The password is there to show that no error or warning repeats it.
  const std::string web = "<webHost>updates.example.com</webHost><ftpPassword>topsecret77</ftpPassword>";
  const Case cases[] = {
      {std::string("<ftpPassword>topsecret77</ftpPassword>") + kKey, "webHost"},
      {std::string("<webHost>http://x/</webHost>") + kKey, "webHost"},
      {web, "request key"},
      {web + "<requestKeyExponent>3</requestKeyExponent><requestKeyModulus>65535</requestKeyModulus>", "modulus"},
      {web + "<requestKeyExponent>0</requestKeyExponent><requestKeyModulus>50000270228920243</requestKeyModulus>",
       "exponent"},
      {web + kKey + "<ftpPort>0</ftpPort>", "ftpPort"},
      {web + kKey + "<scramblerDivisor>0</scramblerDivisor>", "scramblerDivisor"},
      {web + kKey + "<scramblerRange>-4</scramblerRange>", "scramblerRange"},
      {web + kKey + "<gameExeName>../x</gameExeName>", "gameExeName"},
      {web + kKey + "<ftpPasswordFile>/nonexistent/pw</ftpPasswordFile>", "password file"},
  };
  for (const Case& c : cases) {
    // A new folder and new settings for each case keep one case's values out of the next.
    TempFolder folder;
    LauncherSettings s;
    const auto result = loadText(folder, c.body, s);
    EXPECT_FALSE(result.valid) << c.body;
    EXPECT_TRUE(mentions(result.errors, c.mentioning)) << c.body;
    EXPECT_FALSE(mentions(result.errors, "topsecret77"));
    EXPECT_FALSE(mentions(result.warnings, "topsecret77"));
  }
  LauncherSettings s;
  // A missing file and a file with another root element both make the result invalid.
  EXPECT_FALSE(LauncherSettings::load("/nonexistent/launcher.xml", s).valid);
  TempFolder folder;
  EXPECT_FALSE(LauncherSettings::load(folder.write("launcher.xml", "<other/>"), s).valid);
}

TEST(LauncherSettingsTest, WarnsWhenThePasswordIsReadableByOthers) {
  TempFolder folder;
  LauncherSettings s;
  auto result = loadText(folder, std::string("<webHost>h</webHost><ftpPassword>pw</ftpPassword>") + kKey, s, 0644);
  // A password that others can read is only a warning: the settings still load.
  EXPECT_TRUE(result.valid);
  EXPECT_TRUE(mentions(result.warnings, "readable by others"));
  // Reading by the group is accepted; only the permission for others counts.
  result = loadText(folder, std::string("<webHost>h</webHost><ftpPassword>pw</ftpPassword>") + kKey, s, 0640);
  EXPECT_TRUE(result.warnings.empty());
  const std::string passwordFile = folder.write("pw", "pw");
  chmod(passwordFile.c_str(), 0604);
  // The settings file is readable by others here, but the password is in the other file, so the
  // warning has to name that one.
  result = loadText(folder,
                    std::string("<webHost>h</webHost><ftpPasswordFile>") + passwordFile + "</ftpPasswordFile>" + kKey,
                    s, 0644);
  EXPECT_TRUE(mentions(result.warnings, passwordFile));
}

TEST(LauncherSettingsTest, TheEnvironmentNamesAnotherFile) {
  // The variable may be set in the shell that runs the tests, so it is cleared first, and again at
  // the end for the tests that follow.
  unsetenv("TESMIRA_LAUNCHER_SETTINGS");
  EXPECT_EQ(LauncherSettings::settingsPath("/opt/t"), "/opt/t/launcher.xml");
  setenv("TESMIRA_LAUNCHER_SETTINGS", "/etc/tesmira/launcher.xml", 1);
  EXPECT_EQ(LauncherSettings::settingsPath("/opt/t"), "/etc/tesmira/launcher.xml");
  unsetenv("TESMIRA_LAUNCHER_SETTINGS");
}

TEST(HostAndPortTest, Forms) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
  };
  // A missing port becomes the 80 passed to parse, but a colon with nothing after it is an error.
  // Ports run from 1 to 65535, so 0 and 65536 fail. An IPv6 address needs its brackets, since its
  // own colons could not be told from the one before a port; the brackets are not part of the
  // host.
  const Case cases[] = {
      {"example.com", true, "example.com", 80},
      {"example.com:8080", true, "example.com", 8080},
      {"[::1]:443", true, "::1", 443},
      {"[::1]", true, "::1", 80},
      {"", false, "", 0},
      {":80", false, "", 0},
      {"h:0", false, "", 0},
      {"h:65536", false, "", 0},
      {"h:", false, "", 0},
      {"::1", false, "", 0},
      {"h/x", false, "", 0},
      {"a b", false, "", 0},
      {"user@h", false, "", 0},
  };
  for (const Case& c : cases) {
    HostAndPort r;
    EXPECT_EQ(HostAndPort::parse(c.text, 80, r), c.ok) << c.text;
    // For refused texts the host and port in the table are only fillers, so they are not compared.
    if (c.ok) {
      EXPECT_EQ(r.host, c.host);
      EXPECT_EQ(r.port, c.port);
    }
  }
}

TEST(InternetProbeTest, ListeningAndClosedPorts) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 here, which asks the system for a free one; getsockname then tells which
  // it was. A fixed number could already be taken on the machine.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);
  // No accept call is needed: the system completes connections to a listening socket by itself.
  EXPECT_TRUE(hasInternetConnection("127.0.0.1:" + std::to_string(port), 1000));
  close(listener);
  // With the listener closed the same port refuses the connection, so only the listening state
  // differs between the two checks.
  EXPECT_FALSE(hasInternetConnection("127.0.0.1:" + std::to_string(port), 1000));
  EXPECT_FALSE(hasInternetConnection("not a host", 1000));
}

TEST(SavedUpdateListTest, AgeAndTrust) {
  LauncherTestTree tree;
  const std::string path = tree.write("work/update.xml", "<UPDATE_DATA_LIST/>");
  chmod(path.c_str(), 0644);
  SavedUpdateList saved(path);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The file's time in microseconds, the unit of the time passed to removeIfTooOld: 10 s and
  // 500000000 ns become 10500000.
  const std::int64_t modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000 + info.st_mtim.tv_nsec / 1000;

  // One microsecond below the limit the file stays; further down, an age of exactly the limit
  // removes it.
  saved.removeIfTooOld(tree.log, modified + SavedUpdateList::kMaxAgeMicros - 1);
  EXPECT_TRUE(saved.exists()) << "younger than five minutes";
  EXPECT_TRUE(saved.isTrusted());
  ofxXmlSettings xml;
  EXPECT_TRUE(saved.load(xml, tree.log));

  // Whoever can write the list can choose what gets installed, so write permission for the group
  // is enough to refuse it, and load refuses it too. Changing the mode leaves the modification
  // time alone, so the time taken above stays valid.
  chmod(path.c_str(), 0664);
  EXPECT_FALSE(saved.isTrusted()) << "writable by the group";
  EXPECT_FALSE(saved.load(xml, tree.log));
  chmod(path.c_str(), 0644);

  // The time passed in is one microsecond before the file's own, an age of -1. Such a file is
  // removed as well; otherwise a date far ahead would keep it in use long past the limit.
  saved.removeIfTooOld(tree.log, modified - 1);
  EXPECT_FALSE(saved.exists()) << "dated in the future";
  EXPECT_TRUE(tree.logged("Update xml is too old, will remove it"));

  tree.write("work/update.xml", "<UPDATE_DATA_LIST/>");
  // The file was removed and written anew, so its time has to be read again.
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  const std::int64_t again = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000 + info.st_mtim.tv_nsec / 1000;
  saved.removeIfTooOld(tree.log, again + SavedUpdateList::kMaxAgeMicros);
  EXPECT_FALSE(saved.exists()) << "exactly five minutes old";

  const std::string elsewhere = tree.write("work/elsewhere.xml", "<UPDATE_DATA_LIST/>");
  // The removal just above freed the path, which symlink needs because it does not replace an
  // existing file.
  ASSERT_EQ(symlink(elsewhere.c_str(), path.c_str()), 0);
  EXPECT_FALSE(saved.isTrusted()) << "a link is not our file";
}
