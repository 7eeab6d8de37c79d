#pragma once
// Modal open and save dialogs for files, on the calling thread.
//
// On the desktop they are shown by `zenity --file-selection`, started from an
// argument vector (never through a shell); the chosen path comes back in
// UTF-8. The save dialog asks before it accepts a file that exists. A dialog
// that is cancelled, closed or cannot be shown (no display, no zenity)
// returns no path; one that cannot be shown also says so on standard error.
//
// Scripted runs: the environment variable TESMIRA_FILE_DIALOG_ANSWER answers
// every file dialog without showing anything: an empty text or "cancel"
// cancels, any other text is the chosen path. The dialog and its answer are printed to standard
// error as "[file dialog] <title> -> <answer>".
//
// Tests route the dialogs to a FileDialogSink of their own with
// ScopedFileDialogSink, for example a FileDialogRecorder (the same pattern as
// the message boxes of platform/dialogs.h).
//
//   platform::FileDialogRequest request;
//   request.title = "Save the picture";
//   request.filters = {{"JPEG pictures", {"*.jpg"}}};
//   if (std::optional<std::string> path = platform::showSaveDialog(request)) save(*path);
//
// Whatever answers, a path of kMaxFileDialogPath characters or more counts as
// no path (the callers keep such names in fixed buffers elsewhere).
//
// A request with `rememberAs` set proposes the last path chosen under that
// name (process-wide, shared by every caller using the name) when it has no
// startPath of its own, and remembers the path chosen this time.
//
// A dialog that another thread must be able to end (its owner is going away)
// is shown with a FileDialogControl: end() closes the open dialog at once,
// by the process id of the dialog program, and the call returns no path.
//
// Users: the particle demo's photo (save, "*.jpg"); the board games' saved
// games (save) and the picture puzzles' own pictures (open) are meant to use
// the same calls, from their dialog threads if they want the main loop to
// go on meanwhile (the calls block only the thread that makes them).

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FileFilter {
  std::string name;                   // shown to the user, e.g. "JPEG pictures"
  std::vector<std::string> patterns;  // shell patterns, e.g. "*.jpg"
};

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;
  // Offered in this order; the first is selected. An empty list shows every file.
  std::vector<FileFilter> filters;
  // A folder (ending in "/") or a file name to start with; empty: the
  // dialog's own choice.
  std::string startPath;
  // Remember the chosen path under this name and propose it next time (empty:
  // nothing remembered).
  std::string rememberAs;
};

// Paths this long or longer are refused as no path.
constexpr std::size_t kMaxFileDialogPath = 1024;

// Lets another thread end a dialog shown with it (see above). One dialog at a
// time per control; thread-safe.
class FileDialogControl {
 public:
  FileDialogControl() = default;
  FileDialogControl(const FileDialogControl&) = delete;
  FileDialogControl& operator=(const FileDialogControl&) = delete;

  // Closes the dialog open now, if any; the dialog call then returns no path.
  // A dialog that starts after end() is not affected.
  void end();
  // end() now and for every later dialog, at its start (for an owner that is
  // going away while its worker may be about to show one).
  void shutDown();
  // Whether a dialog program runs under this control now.
  bool isOpen() const;

  // Used by the dialog call: the dialog program's id while it runs (0: none).
  void attach(int processId);
  void detach();

 private:
  void endLocked();

  mutable std::mutex mutex_;
  int processId_ = 0;
  bool shutDown_ = false;
};

// The last path remembered under `name` (empty when none); forget() clears
// every name (for tests).
std::string rememberedFileDialogPath(const std::string& name);
void forgetFileDialogPaths();

// Shows the dialog; the chosen path, or nothing on cancel.
std::optional<std::string> showFileDialog(const FileDialogRequest& request, FileDialogControl* control = nullptr);
// The same with the kind set to Open or Save.
std::optional<std::string> showOpenDialog(FileDialogRequest request, FileDialogControl* control = nullptr);
std::optional<std::string> showSaveDialog(FileDialogRequest request, FileDialogControl* control = nullptr);

// Receives the file dialogs while installed with ScopedFileDialogSink.
class FileDialogSink {
 public:
  virtual ~FileDialogSink() = default;
  virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
};

// Sends every file dialog to `sink` while it lives, then restores the route
// that was in place before. Scopes nest; the sink must outlive the scope.
class ScopedFileDialogSink {
 public:
  explicit ScopedFileDialogSink(FileDialogSink& sink);
  ~ScopedFileDialogSink();
  ScopedFileDialogSink(const ScopedFileDialogSink&) = delete;
  ScopedFileDialogSink& operator=(const ScopedFileDialogSink&) = delete;

 private:
  FileDialogSink* previous_;
};

// A sink that writes down every request and answers with `answer` (nothing:
// the user cancelled).
class FileDialogRecorder : public FileDialogSink {
 public:
  explicit FileDialogRecorder(std::optional<std::string> answer = std::nullopt) : answer(std::move(answer)) {}
  std::optional<std::string> fileDialog(const FileDialogRequest& request) override;

  std::optional<std::string> answer;
  std::vector<FileDialogRequest> requests;
};

// The zenity arguments for a request (exposed for tests).
std::vector<std::string> zenityFileDialogArguments(const FileDialogRequest& request);

}  // namespace platform
