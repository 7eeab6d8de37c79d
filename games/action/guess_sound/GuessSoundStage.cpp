#include "games/action/guess_sound/GuessSoundStage.h"

namespace action {

namespace {

struct Transition {
  GuessSoundStage from;
  GuessSoundEvent event;
  GuessSoundStage to;
};

using S = GuessSoundStage;
using E = GuessSoundEvent;

constexpr Transition kTransitions[] = {
    {S::Loading, E::Loaded, S::Panel},          {S::Panel, E::CategoryStarted, S::Entering},
    {S::Entering, E::BlackShown, S::Playing},   {S::Playing, E::Leave, S::Leaving},
    {S::Leaving, E::BlackShown, S::Panel},      {S::Panel, E::Close, S::Closing},
};

}  // namespace

GuessSoundStage nextGuessSoundStage(GuessSoundStage stage, GuessSoundEvent event) {
  for (const Transition& t : kTransitions) {
    if (t.from == stage && t.event == event) return t.to;
  }
  return stage;
}

const char* guessSoundStageName(GuessSoundStage stage) {
  switch (stage) {
    case S::Loading:
      return "loading";
    case S::Panel:
      return "panel";
    case S::Entering:
      return "entering";
    case S::Playing:
      return "playing";
    case S::Leaving:
      return "leaving";
    case S::Closing:
      return "closing";
  }
  return "";
}

}  // namespace action
