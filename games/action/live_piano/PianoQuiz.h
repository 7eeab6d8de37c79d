#pragma once
// The note quiz of the live piano: a character's pad asks a note, and the
// child looks for it on the keys. Once the asked note has been played, the
// next question is one of the six other notes; while it has not, the same
// note is asked again. The draw is tesmira::randomInt over the candidates,
// so a seeded game repeats its questions.

#include <array>
#include <string>

namespace action::live_piano {

class PianoQuiz {
 public:
  static const std::array<const char*, 7> kNotes;  // "do" ... "si", in order

  // A key was played: finds the asked note when it is that one.
  void notePlayed(const std::string& note);
  // A pad asks: the note to sing now.
  const std::string& ask();

  const std::string& askedNote() const { return asked_; }
  bool noteFound() const { return found_; }

 private:
  std::string asked_;
  bool found_ = false;
};

}  // namespace action::live_piano
