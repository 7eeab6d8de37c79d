// The launcher program end to end, under the X display the tests run on
// (Xvfb): build/bin/launcher copied into a temporary installation beside a
// stub main program, a loopback update server that deciphers the request
// and answers a scrambled list, and a loopback FTP server (pyftpdlib).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PeerProcess.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/TempFolder.h"
#include "platform/x11/ProcessWindow.h"
#include "tools/launcher/LauncherContent.h"

// Last: Xlib defines macros (None, Bool) that clash with the test framework.
#include <X11/Xlib.h>

// POSIX leaves this declaration to the program; startLauncher copies the environment from it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The launcher and the stub game as this build made them.
const std::string kLauncherProgram = std::string(TESMIRA_BINARY_DIR) + "/" + LAUNCHER_PROGRAM_IN_BUILD;
const std::string kStubGame = std::string(TESMIRA_BINARY_DIR) + "/" + STUB_GAME_IN_BUILD;

// These two belong with the public exponent 3 that writeSettings puts into the settings. The stub
// server gets the private exponent and the modulus, the launcher gets 3 and the modulus, so the
// three numbers have to change together or the server can no longer read the request.
const char* const kModulus = "50000270228920243";
const char* const kPrivateExponent = "33333513187803627";
// The same pair goes to the FTP server and into the launcher's settings. The first test also
// searches the logs for the password, so it must be a string that would not turn up there by
// chance.
const char* const kFtpUser = "tester";
const char* const kFtpPassword = "x7k2m9p4q1";

// Uses zlib, not the launcher's own checksum code, so a mistake in that code shows up as a
// mismatch and is not repeated in the list.
std::uint32_t crcOf(const std::string& bytes) {
  return static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// The checksum is written in decimal. Nothing is escaped for XML, so paths passed in must not
// contain quotes, ampersands or angle brackets.
std::string fileElement(const std::string& serverPath, const std::string& clientPath, const std::string& bytes) {
  return "<file serverPath=\"" + serverPath + "\" clientPath=\"" + clientPath + "\" crc=\"" +
         std::to_string(crcOf(bytes)) + "\" size=\"" + std::to_string(bytes.size()) + "\"/>";
}

// The default host matches the one host that writeSettings allows; passing another is how a test
// builds a list the launcher must refuse.
std::string listOf(const std::vector<std::string>& files, const std::string& host = "ftp://127.0.0.1/") {
  std::string xml = "<UPDATE_DATA_LIST><SERVER host=\"" + host + "\"/><CURRENT_FILES>";
  for (const std::string& f : files) xml += f;
  return xml + "</CURRENT_FILES></UPDATE_DATA_LIST>";
}

// A newline at the end of the text adds no empty last line, and empty text gives no lines, so a
// log that is still empty counts as zero entries.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// rfind with position 0 can match only at the very start of the line, which makes it a prefix
// test. The prefix may be as short as "RETR" to count downloads of whatever file.
int countLinesStartingWith(const std::string& text, const std::string& start) {
  int n = 0;
  for (const std::string& line : linesOf(text)) n += line.rfind(start, 0) == 0 ? 1 : 0;
  return n;
}

// lstat does not follow links, so a symbolic link whose target is gone still counts as existing.
bool exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The launcher's log as a list of messages.
std::vector<std::string> logMessages(const std::string& path) {
  std::vector<std::string> found;
  const std::string text = readWholeFile(path);
  size_t at = 0;
  // An entry looks like "_[[text]]" followed by two CR LF pairs. For "_[[ab]]" at position 0 the
  // end is found at 5, and the message is 5 - 0 - 3 = 2 characters from position 3. An entry whose
  // end has not been written yet stops the loop, which matters when the log is read while a
  // launcher is running.
  while ((at = text.find("_[[", at)) != std::string::npos) {
    const size_t end = text.find("]]\r\n\r\n", at);
    if (end == std::string::npos) break;
    found.push_back(text.substr(at + 3, end - at - 3));
    at = end;
  }
  return found;
}

// Processes whose executable is `exePath` (also once an update replaced it).
std::vector<pid_t> processesOf(const std::string& exePath) {
  std::vector<pid_t> pids;
  for (const auto& item : fs::directory_iterator("/proc")) {
    const std::string name = item.path().filename().string();
    // Process folders in /proc have purely numeric names; the rest of its entries are skipped, so
    // the later stol gets digits.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    char target[4096];
    // readlink writes no terminating zero, so the string is built from the returned length. It
    // fails for processes that have just ended or that may not be inspected, and those are passed
    // over.
    const ssize_t n = readlink(("/proc/" + name + "/exe").c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    std::string exe(target, static_cast<size_t>(n));
    const std::string deleted = " (deleted)";
    // Linux adds this suffix to the link once the executable has been unlinked. Cutting it off
    // keeps a launcher findable after an update has put a new file in its place. The size test
    // comes first so that the offset of the comparison cannot wrap below zero.
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0) {
      exe.resize(exe.size() - deleted.size());
    }
    if (exe == exePath) pids.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return pids;
}

// Sends a left click at window coordinates, as the window system would.
bool clickWindow(XWindowId window, int x, int y) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  // A click needs both events. The state field describes the buttons held just before the event,
  // so it is empty for the press and shows button 1 for the release.
  for (int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.display = display;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(display);
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
    XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
  }
  // Waits until the X server has handled the events before the connection goes. A true result
  // means that they were sent, not that the window has reacted.
  XSync(display, False);
  XCloseDisplay(display);
  return true;
}

// Where a top-level window lies on the screen, its size and title.
struct WindowLook {
  int x = 0, y = 0, width = 0, height = 0;
  std::string title;
};

// Reads the values over a connection of its own, on each call afresh, so it can be polled. Without
// a display the result keeps zero sizes and an empty title.
WindowLook lookAt(XWindowId window) {
  WindowLook look;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return look;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes)) {
    Window child;
    // The x and y among the attributes are relative to the parent, which may be a window manager's
    // frame. Translating the window's own corner (0, 0) to the root window gives the position on
    // the screen.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &look.x, &look.y, &child);
    look.width = attributes.width;
    look.height = attributes.height;
  }
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name != nullptr) {
    look.title = name;
    // The title was allocated by Xlib and has to be released with XFree; look.title already holds
    // its own copy.
    XFree(name);
  }
  XCloseDisplay(display);
  return look;
}

// Asks the window system for another size, as a user dragging an edge would.
void resizeWindow(XWindowId window, int width, int height) {
  if (Display* display = XOpenDisplay(nullptr)) {
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display, False);
    XCloseDisplay(display);
  }
}

// How long a step may take: the launcher draws with software GL and, on two
// busy cores, starting it and the stub game takes seconds. Waits end as soon
// as what they wait for happens.
constexpr int kPatienceMillis = 120000;

// The exit code means something only once finished is true; a launcher that could not be started
// or ran out of time leaves it at -1. One ended by SIGTERM gives 128 + 15 = 143.
struct LauncherRun {
  pid_t pid = -1;
  int exitCode = -1;  // 128 + signal for a killed one
  bool finished = false;
};

// Each test gets its own temporary tree: inst/launcher is the installation, pd the program data,
// ftp what the FTP server offers, server the reply and the peers' logs, locks the lock files. A
// test first calls startPeers, which also writes the settings, then runs a launcher and afterwards
// reads files and logs to see what it did. startLauncher and waitForEnd are the two halves of
// runLauncher, used apart when something must happen during the run.
class LauncherEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (./test starts Xvfb)";
    // Programs the launcher leaves behind (the main program, a restarted
    // launcher) are handed to this process when their parent ends.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // Lets other users enter the tree. In the test with raised rights the game runs as uid 65534
    // and has to reach its program and game.log below this folder.
    chmod(root.path().c_str(), 0755);
    // The installation sits one level down in inst, so a list path such as "../lab/lab.dat" lands
    // in inst/lab, still inside the temporary tree.
    launcherDir = root.file("inst/launcher");
    exePath = launcherDir + "/launcher";
    // Only the name is set here. The launcher is left to create this folder, and a test that needs
    // a file in it beforehand creates it itself.
    workFolder = root.file("pd/Quarn Games/Tesmira");
    // The process id keeps the names apart when two test programs run at the same time.
    gameName = "TesmiraE2E" + std::to_string(getpid());
    fs::create_directories(launcherDir);
    fs::create_directories(root.file("pd"));
    fs::create_directories(root.file("ftp"));
    fs::create_directories(root.file("server"));
    fs::create_directories(root.file("locks"));
    fs::copy_file(kLauncherProgram, exePath);
    fs::copy_file(kStubGame, launcherDir + "/" + gameName);
    writeLauncherContent(ContentFolder(launcherDir + "/data"));
    // What is installed: a listed picture, an unlisted one beside it, a
    // deeper unlisted folder and a first-level folder no list reaches.
    root.write("inst/launcher/data/pics/a.png", "old picture A");
    root.write("inst/launcher/data/pics/stale.png", "unlisted");
    root.write("inst/launcher/data/pics/deep/old.txt", "unlisted deeper");
    root.write("inst/launcher/data/keep/k.txt", "kept");
  }

  // Runs also after a failed assertion has left the test early, so a launcher or game still
  // running then does not outlive its test.
  void TearDown() override { endLeftovers(); }

  // Ends what the runs left, stub games and launchers, and reaps them (they
  // are this process's children by now, or soon will be).
  void endLeftovers() {
    // The same process may be found twice, and the set keeps it from being handled twice. Games
    // are known from the pid lines they wrote to game.log. Launchers are found by their
    // executable, because the pid of a restarted one was never returned to the test.
    std::set<pid_t> leftovers;
    for (const std::string& line : linesOf(readWholeFile(root.file("game.log")))) {
      if (line.rfind("pid=", 0) == 0) leftovers.insert(static_cast<pid_t>(std::atol(line.c_str() + 4)));
    }
    for (pid_t pid : processesOf(exePath)) leftovers.insert(pid);
    for (pid_t pid : leftovers) {
      // kill fails when the process is already gone and reaped, and there is nothing left to wait
      // for.
      if (kill(pid, SIGKILL) != 0) continue;
      // waitpid returns 0 as long as the child is still running, and any other result ends the
      // loop. The limit is 200 rounds of 5 ms, about one second for each process.
      for (int i = 0; i < 200 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
  }

  // The calls to offer in the argument are evaluated before this body, so the files are in place
  // when the FTP server starts. Extra FTP options go after the standard ones.
  void startPeers(const std::string& list, const std::vector<std::string>& ftpOptions = {},
                  const std::string& serverMode = "list") {
    root.write("server/reply.xml", list);
    server = std::make_unique<PeerProcess>(
        "update_server.py",
        std::vector<std::string>{"--d", kPrivateExponent, "--n", kModulus, "--mode", serverMode, "--reply",
                                 root.file("server/reply.xml"), "--log", root.file("server/requests.log")});
    ASSERT_TRUE(server->running());
    std::vector<std::string> ftpArguments = {"--root",     root.file("ftp"), "--user", kFtpUser,
                                             "--password", kFtpPassword,     "--log",  root.file("server/ftp.log")};
    ftpArguments.insert(ftpArguments.end(), ftpOptions.begin(), ftpOptions.end());
    ftp = std::make_unique<PeerProcess>("ftp_peer.py", ftpArguments);
    ASSERT_TRUE(ftp->running());
    // Comes last because the settings need the ports of both servers, known only once they run.
    // The update server doubles as the probe address, so the connection check succeeds unless a
    // test writes the settings again.
    writeSettings("127.0.0.1:" + std::to_string(server->port()));
  }

  // Replaces the whole file. A second call after startPeers keeps the same ports and changes just
  // the probe address. The fallback addresses apply when no server has been started.
  void writeSettings(const std::string& probeAddress) {
    const std::string webHost = server ? "127.0.0.1:" + std::to_string(server->port()) : "127.0.0.1:9";
    const std::string ftpPort = ftp ? std::to_string(ftp->port()) : "21";
    const std::string path = root.write(
        "inst/launcher/launcher.xml", "<launcher><webHost>" + webHost + "</webHost><ftpUser>" + kFtpUser +
                                          "</ftpUser><ftpPassword>" + kFtpPassword +
                                          "</ftpPassword><ftpHosts><host>127.0.0.1</host></ftpHosts>"
                                          "<requestKeyExponent>3</requestKeyExponent><requestKeyModulus>" +
                                          kModulus + "</requestKeyModulus><probeAddress>" + probeAddress +
                                          "</probeAddress><supportContact>help@example.com"
                                          "</supportContact><ftpPort>" +
                                          ftpPort + "</ftpPort><gameExeName>" + gameName + "</gameExeName></launcher>");
    // The file holds the FTP password, so it is readable by its owner alone.
    chmod(path.c_str(), 0600);
  }

  // A file the FTP server offers, and its list entry.
  std::string offer(const std::string& serverPath, const std::string& clientPath, const std::string& bytes) {
    // The server path starts with a slash, so "/pub/a.png" becomes ftp/pub/a.png. The client path
    // goes into the list unchecked, which lets tests offer paths the launcher has to refuse.
    root.write("ftp" + serverPath, bytes);
    return fileElement(serverPath, clientPath, bytes);
  }

  // Returns at once without waiting. The caller passes the result to waitForEnd, or leaves the
  // process to endLeftovers.
  LauncherRun startLauncher(const std::string& dialogAnswer) {
    std::vector<std::string> words = {exePath};
    std::vector<std::string> env;
    // Copies the test's environment without the five variables below, so values from the
    // developer's shell cannot leak in or stand twice in the block. Four of them are set again
    // afterwards; TESMIRA_LAUNCHER_SETTINGS stays unset. What a test adds with setenv, such as
    // STUB_GAME_EXIT_AT_ONCE or PKEXEC_UID, passes through, as DISPLAY does.
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (name == "TESMIRA_PROGRAMDATA" || name == "TESMIRA_DIALOG_ANSWER" || name == "TESMIRA_LOCK_DIR" ||
          name == "TESMIRA_LAUNCHER_SETTINGS" || name == "STUB_GAME_RECORD") {
        continue;
      }
      env.push_back(entry);
    }
    env.push_back("TESMIRA_PROGRAMDATA=" + root.file("pd"));
    env.push_back("TESMIRA_DIALOG_ANSWER=" + dialogAnswer);
    env.push_back("TESMIRA_LOCK_DIR=" + root.file("locks"));
    env.push_back("STUB_GAME_RECORD=" + root.file("game.log"));
    env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
    // These arrays point into the strings of words and env, so neither vector may change from here
    // until the process is spawned. Both arrays must end in a null pointer.
    std::vector<char*> argv, envp;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = root.file("launcher.out");
    // Appending lets the several launchers of one test share this file without overwriting each
    // other. Standard error is then pointed at the same file, which works only after it has been
    // opened as standard output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    LauncherRun run;
    // posix_spawn reports failure through its return value and may leave the pid undefined, hence
    // the reset to -1 that callers test for.
    if (posix_spawn(&run.pid, exePath.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) run.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return run;
  }

  // Waits for the launcher to end; false (and the launcher killed) after the limit.
  bool waitForEnd(LauncherRun& run, int limitMillis = kPatienceMillis) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMillis);
    // waitpid has no time limit of its own, so the loop polls every 20 ms. The steady clock keeps
    // the deadline right even if the system time is changed.
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      const pid_t done = waitpid(run.pid, &status, WNOHANG);
      if (done == run.pid) {
        run.finished = true;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The killed launcher is reaped as well, so no zombie is left behind. finished stays false,
    // and the recorded failure makes the test fail even if the caller ignores the result.
    kill(run.pid, SIGKILL);
    waitpid(run.pid, nullptr, 0);
    ADD_FAILURE() << "the launcher did not end; its output:\n" << readWholeFile(root.file("launcher.out"));
    return false;
  }

  LauncherRun runLauncher(const std::string& dialogAnswer = "yes") {
    LauncherRun run = startLauncher(dialogAnswer);
    EXPECT_GT(run.pid, 0);
    // The check matters because -1 has a special meaning: waitpid would wait for any child, and
    // kill would signal every process this user may signal.
    if (run.pid > 0) waitForEnd(run);
    return run;
  }

  // Asks once more after the deadline, so a condition that came true during the last sleep still
  // counts.
  bool waitFor(const std::function<bool()>& condition, int limitMillis = kPatienceMillis) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMillis);
    while (std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
  }

  std::vector<std::string> messages() const { return logMessages(workFolder + "/logLauncher.log"); }
  // Compares whole messages, not parts of them. The log is read again on each call, so it also
  // works while a launcher is running.
  bool logged(const std::string& message) const {
    const std::vector<std::string> all = messages();
    return std::find(all.begin(), all.end(), message) != all.end();
  }
  std::string requests() const { return readWholeFile(root.file("server/requests.log")); }
  std::string ftpCommands() const { return readWholeFile(root.file("server/ftp.log")); }
  std::vector<std::string> gameStarts() const {
    std::vector<std::string> starts;
    for (const std::string& line : linesOf(readWholeFile(root.file("game.log")))) {
      if (line.rfind("pid=", 0) == 0) starts.push_back(line);
    }
    return starts;
  }
  std::string installed(const std::string& relative) const { return readWholeFile(launcherDir + "/" + relative); }
  // Streamed after an expectation, this is evaluated only when the expectation fails, so passing
  // tests do not read the files.
  std::string context() const {
    return "launcher output:\n" + readWholeFile(root.file("launcher.out")) + "\nftp:\n" + ftpCommands();
  }

  // The game started once, from the launcher's folder, with a window.
  void expectGameStartedWithWindow() {
    const std::vector<std::string> starts = gameStarts();
    // Stops here unless there is exactly one start, since the next lines read starts[0].
    ASSERT_EQ(starts.size(), 1u) << context();
    // The space after the folder closes the match, so a longer path that merely begins with the
    // launcher's folder would not pass.
    EXPECT_NE(starts[0].find(" cwd=" + launcherDir + " "), std::string::npos) << starts[0];
    EXPECT_EQ(starts[0].find("window=none"), std::string::npos) << starts[0];
  }

  // Members are destroyed in reverse order, so both peers go before the folder that holds their
  // files and logs.
  TempFolder root;
  std::string launcherDir, exePath, workFolder, gameName;
  std::unique_ptr<PeerProcess> server;
  std::unique_ptr<PeerProcess> ftp;
};

}  // namespace

// The four entries cover a replaced file, a path with a leading "./", the parent folder and the
// program data folder. The list reaches data/pics, so stale.png and deep disappear there, while
// data/keep and data/launcher are left alone.
TEST_F(LauncherEndToEnd, AnUpdateIsDownloadedInstalledCleanedUpAndTheGameStarted) {
  const std::string newA = "new picture A", newB = "picture B", lab = "lab data", map = "map zip";
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", newA), offer("/pub/b.png", "./data/pics/b.png", newB),
                     offer("/pub/lab.dat", "../lab/lab.dat", lab),
                     offer("/pub/map.zip", "PROGRAMDATA/Robby/maps/m.zip", map)}));
  const LauncherRun run = runLauncher("yes");
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();

  EXPECT_EQ(installed("data/pics/a.png"), newA);
  EXPECT_EQ(installed("data/pics/b.png"), newB);
  EXPECT_EQ(readWholeFile(root.file("inst/lab/lab.dat")), lab);
  EXPECT_EQ(readWholeFile(workFolder + "/Robby/maps/m.zip"), map);
  EXPECT_FALSE(exists(launcherDir + "/data/pics/stale.png"));
  EXPECT_FALSE(exists(launcherDir + "/data/pics/deep"));
  EXPECT_TRUE(exists(launcherDir + "/data/keep/k.txt"));
  EXPECT_TRUE(exists(launcherDir + "/data/launcher/bg1.jpg"));  // a first-level folder the list does not reach
  EXPECT_FALSE(exists(launcherDir + "/data/update"));
  EXPECT_FALSE(exists(workFolder + "/update.xml"));

  // Comparing the whole log shows that the server was asked exactly once and could decipher the
  // request.
  EXPECT_EQ(requests(), "/client/index [\"getupdate\",\"tesmira\"]\n");
  // Downloads run from the back of the list.
  std::vector<std::string> fetched;
  for (const std::string& line : linesOf(ftpCommands())) {
    if (line.rfind("RETR ", 0) == 0) fetched.push_back(line.substr(5));
  }
  EXPECT_EQ(fetched, (std::vector<std::string>{"/pub/map.zip", "/pub/lab.dat", "/pub/b.png", "/pub/a.png"}));
  EXPECT_TRUE(logged("user allowed update"));
  EXPECT_TRUE(logged("Updated files moved succesfully!"));
  // The password never reaches a log.
  EXPECT_EQ(readWholeFile(workFolder + "/logLauncher.log").find(kFtpPassword), std::string::npos);
  EXPECT_EQ(readWholeFile(workFolder + "/logFTP.log").find(kFtpPassword), std::string::npos);
  EXPECT_EQ(readWholeFile(root.file("launcher.out")).find(kFtpPassword), std::string::npos);
}

// The offered bytes equal the installed ones, so the checksums agree and nothing is fetched. The
// clean-up still runs, because the list was obtained and the installation matches it.
TEST_F(LauncherEndToEnd, WithoutChangesTheGameStartsAtOnceAfterTheCleanUp) {
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", "old picture A")}));
  const LauncherRun run = runLauncher();
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();
  EXPECT_TRUE(logged("No files to update, will remove xml"));
  EXPECT_EQ(countLinesStartingWith(ftpCommands(), "RETR"), 0);
  EXPECT_EQ(installed("data/pics/a.png"), "old picture A");
  EXPECT_FALSE(exists(launcherDir + "/data/pics/stale.png"));
  EXPECT_TRUE(exists(launcherDir + "/data/keep/k.txt"));
}

TEST_F(LauncherEndToEnd, WithoutAConnectionTheGameStartsAtOnceWithoutCleanUp) {
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", "new")}));
  // Overwrites the settings made by startPeers. The servers keep running, so the empty request log
  // shows that the launcher did not ask, not that it could not.
  writeSettings("127.0.0.1:1");  // nothing answers there
  const LauncherRun run = runLauncher();
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();
  EXPECT_TRUE(logged("isHaveInternetConnection = 0"));
  EXPECT_EQ(requests(), "");
  EXPECT_TRUE(exists(launcherDir + "/data/pics/stale.png"));
  EXPECT_EQ(installed("data/pics/a.png"), "old picture A");
}

// The answer "no" reaches the launcher through TESMIRA_DIALOG_ANSWER. Refusing skips the clean-up
// too: stale.png is still there although the list does not name it.
TEST_F(LauncherEndToEnd, RefusingTheConsentStartsTheGameWithoutDownloading) {
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", "new")}));
  const LauncherRun run = runLauncher("no");
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();
  EXPECT_TRUE(logged("user didn't allow update"));
  EXPECT_EQ(countLinesStartingWith(ftpCommands(), "RETR"), 0);
  EXPECT_EQ(installed("data/pics/a.png"), "old picture A");
  EXPECT_TRUE(exists(launcherDir + "/data/pics/stale.png"));
}

TEST_F(LauncherEndToEnd, TheSkipButtonStartsTheGameInTheMiddleOfADownload) {
  // 2 MB at 25 kB/s: the download would take 80 seconds, time enough for
  // a slow machine to show the window and take the click.
  startPeers(listOf({offer("/pub/big.bin", "data/pics/big.bin", std::string(2000000, 'b')),
                     offer("/pub/a.png", "data/pics/a.png", "new")}),
             {"--throttle", "25000"});
  // Without the button's pictures the skip button keeps its default hit area.
  fs::remove(launcherDir + "/data/launcher/skip.png");
  fs::remove(launcherDir + "/data/launcher/skip_h.png");
  LauncherRun run = startLauncher("yes");
  // Downloads start at the back of the list, so the small a.png is fetched first. Once the request
  // for big.bin shows up, a.png is complete in the staging folder and the long transfer is under
  // way.
  ASSERT_TRUE(waitFor([&] { return countLinesStartingWith(ftpCommands(), "RETR /pub/a.png") == 1; })) << context();
  ASSERT_TRUE(waitFor([&] { return countLinesStartingWith(ftpCommands(), "RETR /pub/big.bin") == 1; })) << context();
  const XWindowId window = findProcessWindow(static_cast<std::uint32_t>(run.pid));
  ASSERT_NE(window, 0u) << "the launcher's window carries its process id";
  // 670 x 410, centred on the 1920 x 1080 screen, titled; a resize is undone.
  const WindowLook look = lookAt(window);
  EXPECT_EQ(look.title, "Game Launcher");
  EXPECT_EQ(look.width, 670);
  EXPECT_EQ(look.height, 410);
  EXPECT_EQ(look.x, 1920 / 2 - 670 / 2);
  EXPECT_EQ(look.y, 1080 / 2 - 410 / 2);
  // The launcher puts its size back a little later, so the check polls instead of looking once.
  resizeWindow(window, 800, 600);
  EXPECT_TRUE(waitFor(
      [&] {
        const WindowLook now = lookAt(window);
        return now.width == 670 && now.height == 410;
      },
      kPatienceMillis))
      << lookAt(window).width << " x " << lookAt(window).height;
  // The point is inside the button's default area, which applies because its pictures were removed
  // above.
  ASSERT_TRUE(clickWindow(window, 200, 320));
  ASSERT_TRUE(waitForEnd(run));
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();
  // Nothing installed, nothing cleaned up; what was staged stays.
  EXPECT_EQ(installed("data/pics/a.png"), "old picture A");
  EXPECT_FALSE(exists(launcherDir + "/data/pics/big.bin"));
  EXPECT_TRUE(exists(launcherDir + "/data/pics/stale.png"));
  EXPECT_EQ(readWholeFile(launcherDir + "/data/update/data/pics/a.png"), "new");
  EXPECT_FALSE(logged("Updated files moved succesfully!"));
}

// Counts the whole chain: four damaged transfers and one good one make five RETR commands, and the
// change to a new list makes two requests.
TEST_F(LauncherEndToEnd, ABadChecksumIsFetchedAgainAndThenTheServerAskedAgain) {
  // Four damaged transfers exhaust the downloader's retries; the new list
  // from the second request then fetches the file intact.
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", "new picture A")}), {"--damage-times", "4"});
  const LauncherRun run = runLauncher();
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();
  EXPECT_EQ(countLinesStartingWith(ftpCommands(), "RETR /pub/a.png"), 5);
  EXPECT_EQ(countLinesStartingWith(requests(), "/client/index [\"getupdate\",\"tesmira\"]"), 2);
  EXPECT_TRUE(logged("FILE BAD CRC. need new request: " + launcherDir + "/data/update/data/pics/a.png"));
  EXPECT_EQ(installed("data/pics/a.png"), "new picture A");
}

TEST_F(LauncherEndToEnd, AFreshSavedListIsUsedAndAStaleOneIsReplacedByAsking) {
  for (const bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "fresh" : "stale");
    // The saved list names one file; the server's list another.
    endLeftovers();
    // Both rounds share one fixture, so the peers are stopped and their logs deleted. Otherwise
    // requests from the first round would be counted in the second.
    server.reset();
    ftp.reset();
    fs::remove(root.file("server/requests.log"));
    fs::remove(root.file("server/ftp.log"));
    // This list goes only into the saved file and the server's reply names another file, so the
    // installed picture tells which list was used.
    const std::string saved = listOf({offer("/pub/saved.png", "data/pics/saved.png", "from the saved list")});
    startPeers(listOf({offer("/pub/asked.png", "data/pics/asked.png", "from the server")}));
    fs::create_directories(workFolder);
    const std::string path = root.write("pd/Quarn Games/Tesmira/update.xml", saved);
    chmod(path.c_str(), 0644);
    if (!fresh) {
      timeval now;
      gettimeofday(&now, nullptr);
      // Moves access and modification time back 360 seconds, six minutes, which is past the age
      // the launcher accepts.
      const timeval times[2] = {{now.tv_sec - 360, 0}, {now.tv_sec - 360, 0}};
      ASSERT_EQ(utimes(path.c_str(), times), 0);
    }
    const LauncherRun run = runLauncher();
    EXPECT_EQ(run.exitCode, 0) << context();
    if (fresh) {
      EXPECT_TRUE(logged("Found update xml"));
      EXPECT_EQ(requests(), "");
      EXPECT_EQ(installed("data/pics/saved.png"), "from the saved list");
    } else {
      EXPECT_TRUE(logged("Update xml is too old, will remove it"));
      EXPECT_EQ(countLinesStartingWith(requests(), "/client/index"), 1);
      EXPECT_EQ(installed("data/pics/asked.png"), "from the server");
      // The server's list does not name the file the stale list brought.
      EXPECT_FALSE(exists(launcherDir + "/data/pics/saved.png"));
    }
    // A saved list is gone after a completed update in either case, so it cannot be applied a
    // second time.
    EXPECT_FALSE(exists(path));
  }
}

// Two runs share the work. The first fetches the launcher and the entries below lib, from the back
// of the list: libsecond, launcher, libfirst. After the restart the new launcher reads the saved
// list and fetches a.png, the one entry left.
TEST_F(LauncherEndToEnd, ANewLauncherAndItsLibrariesComeFirstThenTheRestAfterTheRestart) {
  // The new launcher is the same program with a few bytes more.
  const std::string newLauncher = readWholeFile(kLauncherProgram) + "\n# second edition\n";
  startPeers(
      listOf({offer("/pub/libfirst.so", "lib/libfirst.so", "library one"),
              offer("/pub/a.png", "data/pics/a.png", "new picture A"), offer("/pub/launcher", "launcher", newLauncher),
              offer("/pub/libsecond.so", "lib/libsecond.so", "library two")}));
  LauncherRun first = startLauncher("yes");
  ASSERT_GT(first.pid, 0);
  ASSERT_TRUE(waitForEnd(first));
  // The restarted launcher ended the first one and went on with the saved list.
  pid_t second = -1;
  // The first launcher has been reaped by waitForEnd, so a process found with this executable is
  // the restarted one.
  for (pid_t pid : processesOf(exePath)) second = pid;
  LauncherRun restarted;
  if (second > 0) {
    restarted.pid = second;
    // waitpid works on a process this test did not start because SetUp made the test a subreaper,
    // which turns the orphaned launcher into its child.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMillis);
    while (!restarted.finished && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(second, &status, WNOHANG) == second) {
        restarted.finished = true;
        restarted.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ASSERT_TRUE(restarted.finished) << context();
  EXPECT_EQ(restarted.exitCode, 0) << context();
  // The restarted launcher ends its predecessor with SIGTERM, so the first run gives 143 and not a
  // normal exit code.
  EXPECT_EQ(first.exitCode, 128 + SIGTERM) << context();
  expectGameStartedWithWindow();

  std::vector<std::string> fetched;
  for (const std::string& line : linesOf(ftpCommands())) {
    if (line.rfind("RETR ", 0) == 0) fetched.push_back(line.substr(5));
  }
  EXPECT_EQ(fetched,
            (std::vector<std::string>{"/pub/libsecond.so", "/pub/launcher", "/pub/libfirst.so", "/pub/a.png"}));
  EXPECT_EQ(readWholeFile(exePath), newLauncher);
  EXPECT_EQ(installed("lib/libfirst.so"), "library one");
  EXPECT_EQ(installed("lib/libsecond.so"), "library two");
  EXPECT_EQ(installed("data/pics/a.png"), "new picture A");
  EXPECT_TRUE(logged("Need download Launcher!"));
  const std::string output = readWholeFile(root.file("launcher.out"));
  EXPECT_NE(output.find("let's kill the old process"), std::string::npos) << output;
  EXPECT_EQ(countLinesStartingWith(requests(), "/client/index"), 1);  // the restarted one used the saved list
  EXPECT_FALSE(exists(workFolder + "/update.xml"));
}

// Bad entries are dropped one by one and the good one is still installed. The files really exist
// on the FTP server, so the single RETR shows that the other paths were refused, not that they
// failed to download.
TEST_F(LauncherEndToEnd, AHostileListWritesNothingOutsideItsRoots) {
  const std::string absoluteTarget = root.file("absolute.txt");
  startPeers(
      listOf({offer("/pub/good.png", "data/pics/good.png", "good"), offer("/pub/up.txt", "../../escape.txt", "escaped"),
              offer("/pub/abs.txt", absoluteTarget, "absolute"),
              offer("/pub/pd.txt", "PROGRAMDATA/../../../pd-escape.txt", "escaped"),
              offer("/pub/mid.txt", "data/../../../mid-escape.txt", "escaped"),
              offer("/pub/win.txt", "data\\..\\..\\win.txt", "escaped")}));
  // Taken after startPeers, which adds files of its own, and before the launcher runs. The
  // comparison covers the names directly in the temporary folder.
  const std::set<std::string> outsideBefore = [&] {
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(root.path())) names.insert(item.path().filename().string());
    return names;
  }();
  const LauncherRun run = runLauncher();
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();
  EXPECT_EQ(installed("data/pics/good.png"), "good");
  EXPECT_EQ(countLinesStartingWith(ftpCommands(), "RETR"), 1);
  // These are places the paths would reach if followed. "PROGRAMDATA/../../../pd-escape.txt"
  // climbs from pd/Quarn Games/Tesmira by three levels to the temporary root, and
  // "data/../../../mid-escape.txt" ends there too, from inst/launcher/data.
  for (const std::string& escaped :
       {root.file("escape.txt"), absoluteTarget, root.file("pd-escape.txt"), root.file("mid-escape.txt"),
        root.file("win.txt"), root.file("inst/escape.txt"), root.file("inst/mid-escape.txt")}) {
    EXPECT_FALSE(exists(escaped)) << escaped;
  }
  std::set<std::string> outsideAfter;
  for (const auto& item : fs::directory_iterator(root.path())) outsideAfter.insert(item.path().filename().string());
  // The run itself creates these two, the launcher's output and the stub game's record, so they
  // are left out of the comparison.
  outsideAfter.erase("launcher.out");
  outsideAfter.erase("game.log");
  EXPECT_EQ(outsideAfter, outsideBefore);
}

// Unlike a bad path, a foreign host spoils the whole list. The launcher does not even log in to
// the FTP server it knows, cleans nothing up and keeps no saved list, yet the game still starts.
TEST_F(LauncherEndToEnd, AListNamingAnotherFtpHostIsRefusedWhole) {
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", "new")}, "ftp://attacker.example.com/"));
  const LauncherRun run = runLauncher();
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();
  EXPECT_EQ(countLinesStartingWith(ftpCommands(), "USER"), 0);
  EXPECT_EQ(installed("data/pics/a.png"), "old picture A");
  EXPECT_TRUE(exists(launcherDir + "/data/pics/stale.png"));
  EXPECT_FALSE(exists(workFolder + "/update.xml"));
}

TEST_F(LauncherEndToEnd, AGameThatEndsBeforeItHasAWindowIsALaunchError) {
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", "old picture A")}));
  // startLauncher copies the environment, so the variable reaches the launcher and, through it,
  // the stub game. It is removed right after the run so that later tests in this process do not
  // see it.
  setenv("STUB_GAME_EXIT_AT_ONCE", "1", 1);
  const LauncherRun run = runLauncher();
  unsetenv("STUB_GAME_EXIT_AT_ONCE");
  EXPECT_EQ(run.exitCode, 1) << context();
  EXPECT_TRUE(logged("Launch game error!"));
  const std::string output = readWholeFile(root.file("launcher.out"));
  EXPECT_NE(output.find("Ошибка запуска приложения. Возможно, не установлен драйвер видеокарты"), std::string::npos);
}

TEST_F(LauncherEndToEnd, ALauncherWithRaisedRightsStartsTheGameAsTheUserWhoAskedForThem) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", "old picture A")}));
  // pkexec names the user who asked for the raised rights.
  const int fd = open(root.file("game.log").c_str(), O_WRONLY | O_CREAT, 0666);
  close(fd);
  chmod(root.file("game.log").c_str(), 0666);
  setenv("PKEXEC_UID", "65534", 1);
  LauncherRun run = startLauncher("yes");
  // Can be removed while the launcher still runs, because the process received its own copy of the
  // environment when it was spawned.
  unsetenv("PKEXEC_UID");
  ASSERT_TRUE(waitForEnd(run));
  EXPECT_EQ(run.exitCode, 0) << context();
  expectGameStartedWithWindow();
  const std::vector<std::string> starts = gameStarts();
  ASSERT_FALSE(starts.empty());
  EXPECT_NE(starts[0].find(" uid=65534 "), std::string::npos) << starts[0];
  // The program data folder must survive the change of user; otherwise the game would look for its
  // files elsewhere than the launcher put them.
  EXPECT_NE(starts[0].find(" programdata=" + root.file("pd") + " "), std::string::npos) << starts[0];
}

// The check comes before anything else the launcher does: no log, no request to the server and no
// game, just the message and exit code 1. The message names the OpenGL version that was found.
TEST_F(LauncherEndToEnd, WithoutOpenGlTwoTheDriverWarningIsShownInstead) {
  startPeers(listOf({offer("/pub/a.png", "data/pics/a.png", "new")}));
  setenv("MESA_GL_VERSION_OVERRIDE", "1.4", 1);  // Mesa then offers an older context
  const LauncherRun run = runLauncher();
  unsetenv("MESA_GL_VERSION_OVERRIDE");
  EXPECT_EQ(run.exitCode, 1) << context();
  const std::string output = readWholeFile(root.file("launcher.out"));
  EXPECT_NE(output.find("[message box: warning] Внимание: При запуске программы произошла ошибка.\t\t\t"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("обратитесь в нашу поддержку:\nhelp@example.com\n\nУстановленный драйвер: OpenGL 1.4 "),
            std::string::npos)
      << output;
  EXPECT_FALSE(exists(workFolder + "/logLauncher.log"));  // nothing logged
  EXPECT_EQ(requests(), "");
  EXPECT_TRUE(gameStarts().empty());
}

TEST_F(LauncherEndToEnd, ASecondLauncherStartedByHandEndsAtOnce) {
  // 2 MB at 25 kB/s: the first launcher downloads for 80 seconds.
  startPeers(listOf({offer("/pub/big.bin", "data/pics/big.bin", std::string(2000000, 'b'))}), {"--throttle", "25000"});
  LauncherRun first = startLauncher("yes");
  ASSERT_TRUE(waitFor([&] { return countLinesStartingWith(ftpCommands(), "RETR") == 1; })) << context();
  // Both launchers would write to the same log, so an unchanged number of messages shows that the
  // second one added none.
  const auto before = messages().size();
  LauncherRun second = startLauncher("yes");
  ASSERT_TRUE(waitForEnd(second));
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(messages().size(), before);  // it logged nothing
  // It ended while the first still downloads: it did not wait for it.
  const pid_t ended = waitpid(first.pid, nullptr, WNOHANG);
  EXPECT_EQ(ended, 0) << "the first launcher has ended";
  if (ended == 0) {
    // Spares the test the rest of the slow download. This is done only if the first launcher was
    // still running, since waitpid has otherwise reaped it already and waitForEnd would wait in
    // vain until its limit.
    kill(first.pid, SIGKILL);
    waitForEnd(first);
  }
}
