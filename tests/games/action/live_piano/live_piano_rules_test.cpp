// The live piano's stages without a scene: every event from every stage.

#include <gtest/gtest.h>

#include "games/action/live_piano/PianoState.h"

using namespace action::live_piano;

namespace {

// Runs all twelve pairs of the four stages and three events through nextPianoState. Three pairs
// move on, Waiting to Zoom to Song to Play; the other nine must give back the stage they came
// from, so an early or repeated event changes nothing and no event leaves Play.
TEST(PianoStages, EachStageLeavesOnlyOnItsOwnEvent) {
  using S = PianoState;
  using E = PianoEvent;
  struct Case {
    S from;
    E event;
    S to;
  };
  const Case cases[] = {
      {S::Waiting, E::FirstFrame, S::Zoom}, {S::Waiting, E::ZoomEnded, S::Waiting}, {S::Waiting, E::SongEnded, S::Waiting},
      {S::Zoom, E::FirstFrame, S::Zoom},    {S::Zoom, E::ZoomEnded, S::Song},       {S::Zoom, E::SongEnded, S::Zoom},
      {S::Song, E::FirstFrame, S::Song},    {S::Song, E::ZoomEnded, S::Song},       {S::Song, E::SongEnded, S::Play},
      {S::Play, E::FirstFrame, S::Play},    {S::Play, E::ZoomEnded, S::Play},       {S::Play, E::SongEnded, S::Play},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nextPianoState(c.from, c.event), c.to) << pianoStateName(c.from) << " " << static_cast<int>(c.event);
  }
}

}  // namespace
