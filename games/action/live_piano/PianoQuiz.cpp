/*
 * Picks the quiz's notes: notePlayed() only marks the asked note as found, and the next ask() acts
 * on that mark by drawing a different note.
 */
#include "games/action/live_piano/PianoQuiz.h"

#include <vector>

#include "app/helpers/randomInt.h"

namespace action::live_piano {

const std::array<const char*, 7> PianoQuiz::kNotes = {"do", "re", "mi", "fa", "sol", "la", "si"};

void PianoQuiz::notePlayed(const std::string& note) {
  // Before the first ask() asked_ is empty, so no key can count as found.
  if (!asked_.empty() && note == asked_) found_ = true;
}

const std::string& PianoQuiz::ask() {
  std::vector<std::string> candidates(kNotes.begin(), kNotes.end());
  if (found_) {
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
      if (*it == asked_) {
        candidates.erase(it);
        break;
      }
    }
    found_ = false;
    asked_.clear();
  }
  if (asked_.empty()) {
    asked_ = candidates[static_cast<std::size_t>(tesmira::randomInt(0, static_cast<int>(candidates.size()) - 1))];
  }
  return asked_;
}

}  // namespace action::live_piano
