#pragma once
// The table every game keeps of its states: which event moves it from one
// state to the next, and each state's name for the console's "at rest" lines.
//
//   using S = FrogsGameState; using E = FrogsGameEvent;
//   const scene::StateTable<S, E>& table() {
//     static const scene::StateTable<S, E> t{
//         {{S::Menu, E::PlayPressed, S::MenuHide}, ...},
//         {{S::Menu, "menu"}, ...}};
//     return t;
//   }
//
// A move the table lacks is not an error: `next` leaves the state as it is,
// `find` says there is none, so a game can tell "nothing happens" from a
// move (an "exit" the game does not take is the application's).

#include <initializer_list>
#include <optional>
#include <vector>

namespace scene {

template <class State, class Event>
class StateTable {
 public:
  struct Move {
    State from;
    Event event;
    State to;
  };
  struct Name {
    State state;
    const char* name;
  };

  StateTable(std::initializer_list<Move> moves, std::initializer_list<Name> names) : moves_(moves), names_(names) {}

  // The state the event leads to from `from`, or nothing where the table has
  // no such move.
  std::optional<State> find(State from, Event event) const {
    for (const Move& m : moves_) {
      if (m.from == from && m.event == event) return m.to;
    }
    return std::nullopt;
  }

  // The state the event leads to; a move the table lacks keeps the state.
  State next(State from, Event event) const { return find(from, event).value_or(from); }

  bool allows(State from, Event event) const { return find(from, event).has_value(); }

  // Moves `state` where the table has the move and says whether it did.
  // `Held` is the state type or the plain number a class keeps it in.
  template <class Held>
  bool take(Held& state, Event event) const {
    const std::optional<State> to = find(static_cast<State>(state), event);
    if (to) state = static_cast<Held>(*to);
    return to.has_value();
  }

  // The state's name as the console prints it; "?" for a state left unnamed.
  const char* name(State state) const {
    for (const Name& n : names_) {
      if (n.state == state) return n.name;
    }
    return "?";
  }

 private:
  std::vector<Move> moves_;
  std::vector<Name> names_;
};

}  // namespace scene
