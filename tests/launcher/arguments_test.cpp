// The launcher's command line, the restart's argument vector, and the texts
// of the consent question and the driver warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "launcher/DriverWarning.h"
#include "launcher/ElevatedRestart.h"
#include "launcher/LauncherArguments.h"
#include "launcher/UpdateConsent.h"

// An empty vector stands for a start without the program name, which parse does not expect in its
// input. The hand-over process id is then 0, the value that means no process to take over from.
TEST(LauncherArgumentsTest, WithoutArgumentsTheLauncherWasStartedByHand) {
  const LauncherArguments none = LauncherArguments::parse(std::vector<std::string>{});
  EXPECT_TRUE(none.withoutArguments);
  EXPECT_EQ(none.handOverPid, 0u);
}

// A round trip: what buildRestartCommand writes, parse must read back unchanged. 43981 is 0xABCD,
// so it travels as the eight-digit hexadecimal text "0000ABCD" and returns as the same number. A
// change to the format on one side has to be made on the other too.
TEST(LauncherArgumentsTest, TheRestartsArgumentsAreReadBack) {
  TempFolder folder;
  const std::string settings = folder.write("launcher.xml", "<launcher/>");
  const RestartCommand command =
      buildRestartCommand({"/opt/tesmira/launcher/launcher", 43981, false, folder.path(), settings});
  // The request is not elevated yet, so the first argument is the launcher's own path, meant for
  // pkexec. It is skipped here, because the restarted launcher gets only what follows it.
  const LauncherArguments read =
      LauncherArguments::parse(std::vector<std::string>(command.arguments.begin() + 1, command.arguments.end()));
  EXPECT_FALSE(read.withoutArguments);
  EXPECT_EQ(read.firstArgument, "0000ABCD");
  EXPECT_EQ(read.handOverPid, 43981u);
  EXPECT_EQ(read.programDataBase, folder.path());
  EXPECT_EQ(read.settingsPath, settings);
  EXPECT_TRUE(read.notes.empty());
}

// A refused value leaves its field empty and adds a note, while parsing goes on. The folder and
// the file are real, so the rows with "/../", a trailing slash or "/./" show that the spelling of
// a path is checked as well as its existence.
TEST(LauncherArgumentsTest, OptionValuesMustBeExistingNormalAbsolutePaths) {
  TempFolder folder;
  const std::string settings = folder.write("launcher.xml", "<launcher/>");
  struct Case {
    std::vector<std::string> arguments;
    bool programDataTaken;
    bool settingsTaken;
  };
  const Case cases[] = {
      {{"1", "--programdata", folder.path(), "--settings", settings}, true, true},
      {{"1", "--programdata", folder.path() + "/../x"}, false, false},
      {{"1", "--programdata", folder.path() + "/"}, false, false},
      {{"1", "--programdata", "relative/folder"}, false, false},
      {{"1", "--programdata", settings}, false, false},  // a file, not a folder
      {{"1", "--programdata", folder.path() + "/missing"}, false, false},
      {{"1", "--settings", folder.path()}, false, false},  // a folder, not a file
      {{"1", "--settings", folder.path() + "/./launcher.xml"}, false, false},
      {{"1", "--settings", settings + "\n"}, false, false},
      {{"1", "--settings"}, false, false},
      {{"--settings", settings}, false, true},  // options without a hand-over
  };
  for (const Case& c : cases) {
    const LauncherArguments read = LauncherArguments::parse(c.arguments);
    EXPECT_EQ(!read.programDataBase.empty(), c.programDataTaken) << c.arguments.back();
    EXPECT_EQ(!read.settingsPath.empty(), c.settingsTaken) << c.arguments.back();
    // Notes are expected exactly where no option was taken. This holds because no row mixes an
    // accepted option with a refused one; such a row would need a column of its own.
    EXPECT_EQ(read.notes.empty(), c.programDataTaken || c.settingsTaken) << c.arguments.back();
  }
}

TEST(LauncherArgumentsTest, NormalAbsolutePaths) {
  for (const char* good : {"/var/lib", "/a", "/opt/tesmira/launcher.xml", "/with space/x"}) {
    EXPECT_TRUE(isNormalAbsolutePath(good)) << good;
  }
  // The root "/" is refused although it is absolute. Backslashes and control characters, here the
  // tab and 0x7F, are refused anywhere in the path.
  for (const char* bad :
       {"", "/", "var/lib", "/var//lib", "/var/lib/", "/var/./lib", "/var/../etc", "/a\\b", "/a\tb", "/a\x7f"}) {
    EXPECT_FALSE(isNormalAbsolutePath(bad)) << bad;
  }
}

// With pkexec the launcher's path is the first argument; without it the path becomes the program
// and the remaining arguments stay the same. The process id 0x1F2E3D is padded with zeros to eight
// digits, "001F2E3D".
TEST(ElevatedRestartTest, GoesThroughPkexecUnlessTheRightsAreThere) {
  RestartRequest request{"/opt/tesmira/launcher/launcher", 0x1F2E3D, false, "/var/lib",
                         "/opt/tesmira/launcher/launcher.xml"};
  const RestartCommand raised = buildRestartCommand(request);
  EXPECT_EQ(raised.program, "/usr/bin/pkexec");
  EXPECT_EQ(raised.arguments,
            (std::vector<std::string>{"/opt/tesmira/launcher/launcher", "001F2E3D", "--programdata", "/var/lib",
                                      "--settings", "/opt/tesmira/launcher/launcher.xml"}));
  request.alreadyElevated = true;
  const RestartCommand direct = buildRestartCommand(request);
  EXPECT_EQ(direct.program, "/opt/tesmira/launcher/launcher");
  EXPECT_EQ(direct.arguments, (std::vector<std::string>{"001F2E3D", "--programdata", "/var/lib", "--settings",
                                                        "/opt/tesmira/launcher/launcher.xml"}));
}

// A megabyte is 1048576 bytes and the result is rounded to the nearest hundredth: 13000000 /
// 1048576 = 12.398 gives "12.40". 5242 bytes lie just below 0.005 and 5243 just above, which fixes
// the rounding point. 3221225472 does not fit a signed 32-bit integer, so the count must stay 64
// bits wide.
TEST(UpdateConsentTest, TheSizeIsInMegabytesWithTwoDecimals) {
  struct Case {
    std::int64_t bytes;
    const char* text;
  };
  for (const Case c : {Case{13000000, "12.40"}, Case{0, "0.00"}, Case{1048576, "1.00"}, Case{5242, "0.00"},
                       Case{5243, "0.01"}, Case{3221225472LL, "3072.00"}}) {
    EXPECT_EQ(formatDownloadMegabytes(c.bytes), c.text) << c.bytes;
  }
  EXPECT_EQ(updateConsentText(13000000),
            "Доступно обновление программы. Будет загружено 12.40 МБ данных. Вы хотите продолжить?");
}

// The whole text is compared, tabs and line breaks included. The version string goes in unaltered,
// with its own parentheses, followed by the other two driver strings.
TEST(DriverWarningTest, NamesTheProblemTheHelpAndTheDriver) {
  EXPECT_EQ(driverWarningText("help@example.com", "1.4 (2.1 Mesa 22.3.6)", "Mesa", "llvmpipe"),
            "При запуске программы произошла ошибка.\t\t\t"
            "Вероятно, на Вашем устройстве не установлена актуальная версия драйвера видеокарты. "
            "Пожалуйста, установите или обновите драйвер видеокарты.\t\t\t\n"
            "Если нужна помощь, обратитесь в нашу поддержку:\nhelp@example.com\n\n"
            "Установленный драйвер: OpenGL 1.4 (2.1 Mesa 22.3.6) Mesa llvmpipe");
}

// The major number must be read as a whole: judged by its first digit, "10.0.1" would count as 1.
// The string has to begin with that number and a dot must follow, so "2", " 3.0" and "OpenGL ES
// 3.2" are refused.
TEST(DriverWarningTest, OpenGlTwoOrLaterIsReadFromTheVersionString) {
  for (const char* good : {"2.0", "2.1 Mesa 22.3.6", "4.5 (Compatibility Profile) Mesa 22.3.6", "10.0.1"}) {
    EXPECT_TRUE(openGlVersionAtLeast2(good)) << good;
  }
  for (const char* bad : {"1.4 Mesa 22.3.6", "1.1", "", "2", "OpenGL ES 3.2", " 3.0", "x.y"}) {
    EXPECT_FALSE(openGlVersionAtLeast2(bad)) << bad;
  }
}
