/*
 * Asks for a file by running zenity as a child process and reading the chosen path from its
 * standard output, blocking the caller until it ends. showFileDialog fills in a remembered start
 * path, lets ask() pick the route (an installed sink, then a preset answer from the environment,
 * then zenity), and checks and remembers the result. Cancelling and failing to show a dialog both
 * come back as an empty optional. A FileDialogControl lets another thread end the open dialog. The
 * installed sink and the remembered paths are shared by the whole process.
 */
#include "platform/fileDialogs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <map>
#include <mutex>
#include <cerrno>
#include <cstdlib>
#include <iostream>

extern char** environ;

namespace platform {
namespace {

std::atomic<FileDialogSink*> installedFileSink{nullptr};

constexpr int kZenityFileChosen = 0;
constexpr int kZenityCancelled = 1;
// Negative, so it cannot collide with an exit status, which lies between 0 and 255.
constexpr int kFileDialogNotShown = -1;

std::string fileDialogEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool fileDialogDisplayPresent() {
  return !fileDialogEnvironment("DISPLAY").empty() || !fileDialogEnvironment("WAYLAND_DISPLAY").empty();
}

// Runs zenity with `arguments`, collecting what it prints; its exit code, or
// kFileDialogNotShown when it could not be started.
int runZenity(const std::vector<std::string>& arguments, std::string& output, FileDialogControl* control) {
  if (!fileDialogDisplayPresent()) return kFileDialogNotShown;
  std::vector<char*> argv;
  static char program[] = "zenity";
  argv.push_back(program);
  // The pointers refer to the caller's strings, which must stay unchanged until the spawn returns.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int out[2];
  // Close-on-exec keeps the pipe out of other programs started meanwhile; a stray copy of the
  // write end would delay the end of input. The child's standard output, made by dup2, does not
  // inherit the flag.
  if (pipe2(out, O_CLOEXEC) != 0) return kFileDialogNotShown;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  pid_t pid = -1;
  // posix_spawnp looks zenity up along PATH.
  int failed = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or the read loop below would never see the end of
  // input.
  close(out[1]);
  if (failed != 0) {
    close(out[0]);
    return kFileDialogNotShown;
  }
  // The child stays unreaped (its id cannot be reused) until the control has
  // let go of it, so end() never signals another process.
  if (control != nullptr) control->attach(static_cast<int>(pid));
  char buffer[4096];
  for (;;) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n > 0) {
      output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(out[0]);
  if (control != nullptr) control->detach();
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  // A child ended by a signal, such as the SIGTERM from end(), has no exit code and counts as not
  // shown.
  if (!WIFEXITED(status)) return kFileDialogNotShown;
  // zenity ends with 255 when it cannot start its window at all.
  int code = WEXITSTATUS(status);
  return code == kZenityFileChosen || code == kZenityCancelled ? code : kFileDialogNotShown;
}

std::string describe(const std::optional<std::string>& answer) { return answer ? *answer : "(cancelled)"; }

std::mutex rememberedMutex;
// Callers hold rememberedMutex for as long as they use the returned map.
std::map<std::string, std::string>& remembered() {
  static std::map<std::string, std::string> paths;
  return paths;
}

std::optional<std::string> ask(const FileDialogRequest& request, FileDialogControl* control) {
  if (FileDialogSink* sink = installedFileSink.load()) return sink->fileDialog(request);

  // Read directly, since unset and empty differ here: unset goes on to zenity, while empty or
  // "cancel" answers as a cancelled dialog.
  const char* preset = std::getenv("TESMIRA_FILE_DIALOG_ANSWER");
  if (preset != nullptr) {
    std::optional<std::string> answer;
    if (std::string(preset) != "cancel" && preset[0] != '\0') answer = preset;
    std::cerr << "[file dialog] " << request.title << " -> " << describe(answer) << std::endl;
    return answer;
  }

  std::string output;
  int code = runZenity(zenityFileDialogArguments(request), output, control);
  if (code == kFileDialogNotShown) {
    std::cerr << "[file dialog] " << request.title << ": no file dialog could be shown -> (cancelled)" << std::endl;
    return std::nullopt;
  }
  if (code != kZenityFileChosen) return std::nullopt;
  // One path and a line end.
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  if (output.empty()) return std::nullopt;
  return output;
}

}  // namespace

std::vector<std::string> zenityFileDialogArguments(const FileDialogRequest& request) {
  std::vector<std::string> arguments{"--file-selection"};
  if (request.kind == FileDialogRequest::Kind::Save) {
    arguments.push_back("--save");
    arguments.push_back("--confirm-overwrite");
  }
  if (!request.title.empty()) arguments.push_back("--title=" + request.title);
  if (!request.startPath.empty()) arguments.push_back("--filename=" + request.startPath);
  for (const FileFilter& filter : request.filters) {
    // zenity's form: "name | pattern pattern ..."
    std::string text = filter.name.empty() ? "" : filter.name + " |";
    // The name "Images" with *.png and *.jpg gives "Images | *.png *.jpg"; without a name it is
    // "*.png *.jpg".
    for (const std::string& pattern : filter.patterns) text += (text.empty() ? "" : " ") + pattern;
    arguments.push_back("--file-filter=" + text);
  }
  return arguments;
}

std::optional<std::string> showFileDialog(const FileDialogRequest& request, FileDialogControl* control) {
  FileDialogRequest shown = request;
  // A start path given by the caller wins over the remembered one.
  if (!request.rememberAs.empty() && request.startPath.empty()) {
    shown.startPath = rememberedFileDialogPath(request.rememberAs);
  }
  std::optional<std::string> answer = ask(shown, control);
  // Applies to every route, sinks and preset answers included. The longest path accepted is one
  // character short of kMaxFileDialogPath.
  if (answer && (answer->empty() || answer->size() >= kMaxFileDialogPath)) {
    if (!answer->empty())
      std::cerr << "[file dialog] a path of " << answer->size() << " characters is refused" << std::endl;
    answer.reset();
  }
  // A cancelled or refused answer leaves the earlier remembered path in place.
  if (answer && !request.rememberAs.empty()) {
    std::lock_guard<std::mutex> lock(rememberedMutex);
    remembered()[request.rememberAs] = *answer;
  }
  return answer;
}

std::string rememberedFileDialogPath(const std::string& name) {
  std::lock_guard<std::mutex> lock(rememberedMutex);
  auto found = remembered().find(name);
  return found == remembered().end() ? std::string() : found->second;
}

void forgetFileDialogPaths() {
  std::lock_guard<std::mutex> lock(rememberedMutex);
  remembered().clear();
}

void FileDialogControl::attach(int processId) {
  std::lock_guard<std::mutex> lock(mutex_);
  processId_ = processId;
  // A shutdown may come before the dialog has started; the new child is then ended as soon as it
  // is attached.
  if (shutDown_) endLocked();
}

void FileDialogControl::detach() {
  std::lock_guard<std::mutex> lock(mutex_);
  processId_ = 0;
}

// Ends only the dialog open now; unlike shutDown(), it does not affect later ones.
void FileDialogControl::end() {
  std::lock_guard<std::mutex> lock(mutex_);
  endLocked();
}

void FileDialogControl::shutDown() {
  std::lock_guard<std::mutex> lock(mutex_);
  shutDown_ = true;
  endLocked();
}

// The caller must hold mutex_, which is not recursive. The check for a positive id matters because
// kill() with 0 would signal this process's own group.
void FileDialogControl::endLocked() {
  if (processId_ > 0) kill(static_cast<pid_t>(processId_), SIGTERM);
}

bool FileDialogControl::isOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return processId_ > 0;
}

std::optional<std::string> showOpenDialog(FileDialogRequest request, FileDialogControl* control) {
  // The request is taken by value, so the kind is overwritten in a copy, whatever the caller had
  // set.
  request.kind = FileDialogRequest::Kind::Open;
  return showFileDialog(request, control);
}

std::optional<std::string> showSaveDialog(FileDialogRequest request, FileDialogControl* control) {
  request.kind = FileDialogRequest::Kind::Save;
  return showFileDialog(request, control);
}

// The exchange installs the new sink and keeps the old one in a single step. Nested scopes must
// end in reverse order to restore the right sink.
ScopedFileDialogSink::ScopedFileDialogSink(FileDialogSink& sink) : previous_(installedFileSink.exchange(&sink)) {}

ScopedFileDialogSink::~ScopedFileDialogSink() { installedFileSink.store(previous_); }

std::optional<std::string> FileDialogRecorder::fileDialog(const FileDialogRequest& request) {
  // Records the request as passed on by showFileDialog(), with a remembered start path already
  // filled in.
  requests.push_back(request);
  return answer;
}

}  // namespace platform
