#include "platform/dialogs.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

#include "platform/process/ChildProcess.h"

namespace platform {
namespace {

std::atomic<DialogSink*> installedSink{nullptr};

// zenity's exit codes: 0 OK or yes, 1 cancel, no or window closed,
// 5 timeout. Anything else (including "cannot start") means nothing was shown.
constexpr int kZenityAccepted = 0;
constexpr int kZenityDeclined = 1;
constexpr int kZenityTimedOut = 5;
constexpr int kNotShown = -1;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool hasDisplay() { return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty(); }

// The full path of `program` along PATH, or "" when no executable is found.
std::string findOnPath(const std::string& program) {
  const std::string path = environment("PATH");
  std::size_t begin = 0;
  while (begin <= path.size()) {
    std::size_t end = path.find(':', begin);
    if (end == std::string::npos) end = path.size();
    std::string folder = path.substr(begin, end - begin);
    if (folder.empty()) folder = ".";
    std::string candidate = folder + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    begin = end + 1;
  }
  return "";
}

int runZenity(const std::vector<std::string>& arguments) {
  if (!hasDisplay()) return kNotShown;
  std::string zenity = findOnPath("zenity");
  if (zenity.empty()) return kNotShown;
  ChildProcess child;
  if (!child.start(zenity, arguments)) return kNotShown;
  child.wait();
  return child.exitCode();
}

std::vector<std::string> zenityArguments(const char* kind, const std::string& text, const std::string& caption) {
  // --no-markup: the text is shown as written, "<" and "&" included.
  return {kind, "--no-markup", "--title=" + caption, "--text=" + text};
}

// "yes", "no", or "" when questions are to be asked normally.
std::string presetAnswer() {
  std::string answer = environment("TESMIRA_DIALOG_ANSWER");
  return answer == "yes" || answer == "no" ? answer : "";
}

void printMessage(const std::string& text, const std::string& caption, DialogIcon icon) {
  const char* mark = icon == DialogIcon::Error     ? "[message box: error] "
                     : icon == DialogIcon::Warning ? "[message box: warning] "
                                                   : "[message box] ";
  std::cerr << mark << caption << ": " << text << std::endl;
}

void printQuestion(const std::string& text, const std::string& caption, bool answer) {
  std::cerr << "[question] " << caption << ": " << text << " -> " << (answer ? "yes" : "no") << std::endl;
}

}  // namespace

void showMessageBox(const std::string& text, const std::string& caption, DialogIcon icon) {
  if (DialogSink* sink = installedSink.load()) {
    sink->messageBox(text, caption, icon);
    return;
  }
  if (!presetAnswer().empty()) {
    printMessage(text, caption, icon);
    return;
  }
  // A box closed by its OK button is the only sure sign that it was seen;
  // zenity also ends with 1 when it cannot open the display.
  const char* kind = icon == DialogIcon::Error ? "--error" : icon == DialogIcon::Warning ? "--warning" : "--info";
  if (runZenity(zenityArguments(kind, text, caption)) != kZenityAccepted) {
    printMessage(text, caption, icon);
  }
}

bool askYesNo(const std::string& text, const std::string& caption) {
  if (DialogSink* sink = installedSink.load()) return sink->yesNo(text, caption);
  std::string preset = presetAnswer();
  if (!preset.empty()) {
    printQuestion(text, caption, preset == "yes");
    return preset == "yes";
  }
  int code = runZenity(zenityArguments("--question", text, caption));
  if (code == kZenityAccepted) return true;
  if (code == kZenityDeclined || code == kZenityTimedOut) return false;
  // Nobody could be asked: "no" leaves everything as it is.
  printQuestion(text, caption, false);
  return false;
}

ScopedDialogSink::ScopedDialogSink(DialogSink& sink) : previous_(installedSink.exchange(&sink)) {}

ScopedDialogSink::~ScopedDialogSink() { installedSink.store(previous_); }

void DialogRecorder::messageBox(const std::string& text, const std::string& caption, DialogIcon icon) {
  calls.push_back({false, text, caption, icon});
}

bool DialogRecorder::yesNo(const std::string& text, const std::string& caption) {
  calls.push_back({true, text, caption});
  return answer;
}

}  // namespace platform
