// The table football's screens as a child sees them: the loading screen,
// the pitch from the kick-off on (scoreboards, goals, the players where
// "players.xml" puts them, the teams' banners), and the goal's panel over
// it while the goal is called. The camera's flight onto the pitch passes in
// a second and is left out; the players stand as drawn before their
// quarter turn, which keeps each within ten pixels of its turned box.

#include "tests/tools/ScreenPlacing.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

namespace football_screens {

using namespace screen_placing;

const char* const kScene = "FootBall/game.xml";

// The pitch as the game draws it: the field, the scoreboards and goals
// through the camera, the players (each team's first figure, a goalkeeper's
// own), then the banners and the goal's panel.
Screen pitch(const fs::path& data, PictureCache& pictures, const std::string& title, bool goal,
             std::vector<std::string>& missing) {
  Screen screen = screenInOrder(data, pictures, kScene, title,
                                {"background/field", "background/windowLeft", "background/windowRight",
                                 "background/goalRight", "background/goalLeft"},
                                missing);
  TiXmlDocument doc;
  int players = 0;
  doc.LoadFile((data / "FootBall/players.xml").string().c_str());
  for (const TiXmlElement* p = doc.FirstChildElement("player"); p; p = p->NextSiblingElement("player")) {
    const bool red = attributeOf(p, "teamID", 0) == 0, keeper = attributeOf(p, "goalkeeper", 0) != 0;
    const std::string figure = std::string(keeper ? "goalkeeper" : "") + (red ? "Red" : "Blue") + "_1";
    placeByMiddle(screen, data, pictures, kScene, "players/" + figure, attributeOf(p, "pos.x", 0),
                  attributeOf(p, "pos.y", 0), missing);
    ++players;
  }
  if (players == 0) missing.push_back(screen.title + ": FootBall/players.xml's players");
  std::vector<std::string> over = {"background/team_blue", "background/team_red"};
  if (goal) over.push_back("background/goal_win");
  const Screen top = screenInOrder(data, pictures, kScene, title, over, missing);
  screen.objects.insert(screen.objects.end(), top.objects.begin(), top.objects.end());
  return screen;
}

std::vector<Screen> footballScreens(const fs::path& data, PictureCache& pictures, std::vector<std::string>& missing) {
  return {
      screenInOrder(data, pictures, "FootBall/load.xml", "loading", {"load/*"}, missing),
      pitch(data, pictures, "play", false, missing),
      pitch(data, pictures, "goal", true, missing),
  };
}

const std::vector<KnownFault> kKnown = {
    {"*", "background/goal* runs into the backdrop's frame*",
     "the goals open through the pitch's end walls: the ball rolls into them up to the frame's edge"},
    {"*goal", "players/*hidden by background/goal_win",
     "the goal's panel stands over the pitch and its players while the goal is called"},
};

}  // namespace football_screens

TEST(FootballScreens, LabelsShowWholeAndNothingRunsIntoTheBackdropsFrame) {
  using namespace football_screens;
  const ScreensChecked checked = checkScreens(footballScreens, kKnown);
  EXPECT_EQ(checked.screens, 3u);
  EXPECT_GE(checked.labels, 2u * (10 + 2));
  EXPECT_TRUE(checked.faults.empty()) << checked.faults;
}
