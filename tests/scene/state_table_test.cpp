/*
 * Checks a state table, made of rows of state, event and next state, on a small traffic light. One
 * constant table serves both tests: the first puts pairs of state and event through the lookups
 * and the move of a held state, whose answers must agree, and the second reads the states' names.
 */
#include "scene/StateTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Light { Red, Green, Amber, Off };
enum class Signal { Go, Slow, Stop, PowerCut };

using S = Light;
using E = Signal;

const scene::StateTable<S, E>& lights() {
  // Built on the first call and shared after it. Off has no row leading out and no name, and both
  // tests use that.
  static const scene::StateTable<S, E> table{
      {{S::Red, E::Go, S::Green}, {S::Green, E::Slow, S::Amber}, {S::Amber, E::Stop, S::Red},
       {S::Green, E::PowerCut, S::Off}, {S::Amber, E::PowerCut, S::Off},
       // A later row for the same pair is never reached: the first one holds.
       {S::Red, E::Go, S::Off}},
      {{S::Red, "red"}, {S::Green, "green"}, {S::Amber, "amber"}}};
  return table;
}

TEST(StateTable, EachRowLeadsWhereItSaysAndAMissingPairKeepsTheState) {
  struct Case {
    S from;
    E event;
    std::optional<S> found;
  };
  // Red with Go expects Green, so a lookup that let the later duplicate row win would give Off and
  // fail here. nullopt stands for a pair without a row.
  const Case cases[] = {
      {S::Red, E::Go, S::Green},      {S::Green, E::Slow, S::Amber},      {S::Amber, E::Stop, S::Red},
      {S::Green, E::PowerCut, S::Off}, {S::Red, E::PowerCut, std::nullopt}, {S::Red, E::Stop, std::nullopt},
      {S::Off, E::Go, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(lights().name(c.from)) + " " + std::to_string(static_cast<int>(c.event)));
    EXPECT_EQ(lights().find(c.from, c.event), c.found);
    EXPECT_EQ(lights().allows(c.from, c.event), c.found.has_value());
    // Without a row the state stays: Red with Stop finds nothing, so value_or gives Red.
    EXPECT_EQ(lights().next(c.from, c.event), c.found.value_or(c.from));
    // take() moves a held state (here kept as a plain number) the same way.
    int held = static_cast<int>(c.from);
    EXPECT_EQ(lights().take(held, c.event), c.found.has_value());
    EXPECT_EQ(held, static_cast<int>(c.found.value_or(c.from)));
  }
}

TEST(StateTable, NamesTheStatesItKnowsAndMarksTheRest) {
  EXPECT_STREQ(lights().name(S::Red), "red");
  EXPECT_STREQ(lights().name(S::Amber), "amber");
  EXPECT_STREQ(lights().name(S::Off), "?");
}

}  // namespace
