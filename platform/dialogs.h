#pragma once
// Small modal dialogs: a message box and a yes/no question.
//
// On the desktop they are shown by the `zenity` program, started from an
// argument vector (never through a shell), so the texts reach it unchanged.
// Without zenity or without a display they go to standard error instead (a
// question is then answered "no"). The environment variable
// TESMIRA_DIALOG_ANSWER set to "yes" or "no" answers every question without
// showing anything; questions and message boxes are then printed to standard
// error, which lets scripted runs pass dialogs unattended; a warning or an
// error box is marked there as "[message box: warning]" or "[message box: error]".
//
// Tests route the calls to a DialogSink of their own with ScopedDialogSink,
// for example a DialogRecorder.

#include <string>
#include <vector>

namespace platform {

enum class DialogIcon { Information, Warning, Error };

// Shows `text` in a modal box titled `caption` with the given icon; returns
// once it is closed.
void showMessageBox(const std::string& text, const std::string& caption, DialogIcon icon = DialogIcon::Information);

// Asks `text` in a modal yes/no box titled `caption`; true for yes.
bool askYesNo(const std::string& text, const std::string& caption);

// Receives the dialogs while installed with ScopedDialogSink.
class DialogSink {
 public:
  virtual ~DialogSink() = default;
  virtual void messageBox(const std::string& text, const std::string& caption, DialogIcon icon) = 0;
  virtual bool yesNo(const std::string& text, const std::string& caption) = 0;
};

// Sends every dialog to `sink` while it lives, then restores the route that
// was in place before. Scopes nest; the sink must outlive the scope.
class ScopedDialogSink {
 public:
  explicit ScopedDialogSink(DialogSink& sink);
  ~ScopedDialogSink();
  ScopedDialogSink(const ScopedDialogSink&) = delete;
  ScopedDialogSink& operator=(const ScopedDialogSink&) = delete;

 private:
  DialogSink* previous_;
};

// A sink that writes down every call and answers questions with `answer`.
class DialogRecorder : public DialogSink {
 public:
  struct Call {
    bool question;  // askYesNo rather than showMessageBox
    std::string text;
    std::string caption;
    DialogIcon icon = DialogIcon::Information;  // a message box's icon; a question has none of its own
  };

  explicit DialogRecorder(bool answer = false) : answer(answer) {}
  void messageBox(const std::string& text, const std::string& caption, DialogIcon icon) override;
  bool yesNo(const std::string& text, const std::string& caption) override;

  bool answer;
  std::vector<Call> calls;
};

}  // namespace platform
