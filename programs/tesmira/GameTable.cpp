#include "GameTable.h"

#include "boardgames/screens/CheckersGame.h"
#include "boardgames/screens/ChessGame.h"
#include "effects/fish/FishEffect.h"
#include "effects/paint/PaintEffect.h"
#include "effects/particles_demo/ParticlesDemo.h"
#include "games/pictures/construction_set/ConstructionSet.h"
#include "games/pictures/coloring/ColoringGame.h"
#include "games/pictures/puzzles/Puzzles.h"
#include "games/action/frogs/FrogsGame.h"
#include "games/shapes/amusing_shapes/AmusingShapes.h"
#include "games/shapes/buttons/Buttons.h"
#include "games/shapes/right_place/RightPlace.h"
#include "games/action/football/FootBall.h"
#include "tools/action/FootBallContent.h"
#include "tools/action/FrogsContent.h"
#include "games/action/seasons/SeasonsGame.h"
#include "tools/action/SeasonsContent.h"
#include "games/action/balloons/FunnyBalloonsGame.h"
#include "games/action/microbes/MicrobesGame.h"
#include "games/action/live_piano/LivePianoGame.h"
#include "tools/action/LivePianoContent.h"
#include "tools/action/BalloonsContent.h"
#include "tools/action/MicrobesContent.h"
#include "games/action/goodies/Goodies.h"
#include "tools/action/GoodiesContent.h"
#include "tools/boardgames/BoardGameContent.h"
#include "robot_game/screen/Robby.h"
#include "tools/effects/FishContent.h"
#include "tools/effects/PaintContent.h"
#include "tools/effects/ParticlesContent.h"
#include "tools/pictures/ConstructionSetContent.h"
#include "tools/shapes/AmusingShapesContent.h"
#include "tools/pictures/ColoringContent.h"
#include "tools/pictures/PuzzlesContent.h"
#include "tools/robot_game/RobotContent.h"
#include "tools/shapes/ButtonsContent.h"
#include "tools/shapes/RightPlaceContent.h"
#include "games/action/guess_sound/GuessSoundGame.h"
#include "tools/action/GuessSoundContent.h"

namespace tesmira {

namespace {

using Attachment = EffectFactory::Attachment;

// A game joins by including its header above and filling in its row:
//   {"chess", MenuPage::First, Attachment::First, false, "", &createEffect<chess::ChessGame>, &writeChessContent},
std::vector<GameRow> makeTable() {
  return {
      {"chess", MenuPage::First, Attachment::First, false, "", &createEffect<chess::ChessGame>,
       &writeChessBoardContent},
      {"checkers", MenuPage::First, Attachment::First, false, "", &createEffect<boardgames::CheckersGame>,
       &writeCheckersBoardContent},
      {"robby", MenuPage::First, Attachment::First, false, "", &createEffect<robot_game::Robby>, &writeRobotContent,
       false, {"Robby/sample_maps", "Robby/maps"}},
      {"lab", MenuPage::First, Attachment::First, false, "", nullptr, nullptr, true},
      {"fish", MenuPage::Second, Attachment::First, false, "Fish/settings.xml", &createEffect<effects::FishEffect>,
       &writeFishContent},
      {"paint", MenuPage::Second, Attachment::SecondOnly, false, "Paint/settings.xml",
       &createEffect<effects::PaintEffect>, &writePaintContent},
      {"particlesDemo", MenuPage::Second, Attachment::First, true, "particles/particlesDemo.xml",
       &createEffect<effects::ParticlesDemo>, &writeParticlesDemoContent},
      {"color_paint", MenuPage::Second, Attachment::First, true, "particles/color_paint.xml",
       &createEffect<effects::ParticlesDemo>, &writeColorPaintContent},
      {"germs_game", MenuPage::Second, Attachment::First, false, "", &createEffect<action::MicrobesGame>,
       &writeMicrobesContent},
      {"live_piano_game", MenuPage::Second, Attachment::First, false, "", &createEffect<action::LivePianoGame>,
       &writeLivePianoContent},
      {"football_game", MenuPage::Second, Attachment::First, false, "", &createEffect<action::FootBall>,
       &writeFootBallContent},
      {"funny_balloons_game", MenuPage::Second, Attachment::First, false, "", &createEffect<action::FunnyBalloonsGame>,
       &writeBalloonsContent},
      {"goodies_game", MenuPage::Second, Attachment::First, false, "", &createEffect<action::Goodies>,
       &writeGoodiesContent},
      {"seasons_game", MenuPage::Second, Attachment::First, false, "", &createEffect<action::SeasonsGame>,
       &writeSeasonsContent},
      {"right_place_game", MenuPage::Second, Attachment::First, false, "", &createEffect<shapes::RightPlace>,
       &writeRightPlaceContent},
      {"construction_set", MenuPage::Second, Attachment::First, false, "", &createEffect<pictures::ConstructionSet>,
       &writeConstructionSetContent},
      {"amusing_shapes", MenuPage::Second, Attachment::First, false, "", &createEffect<shapes::AmusingShapes>,
       &writeAmusingShapesContent},
      {"puzzles", MenuPage::Second, Attachment::First, false, "", &createEffect<pictures::Puzzles>, &writePuzzlesContent,
       false, {"Puzzles/sample_store", "Puzzles", true}},
      {"frogs", MenuPage::Second, Attachment::First, false, "", &createEffect<action::FrogsGame>, &writeFrogsContent},
      {"buttons", MenuPage::Second, Attachment::First, false, "", &createEffect<shapes::Buttons>, &writeButtonsContent},
      {"coloring", MenuPage::Second, Attachment::First, false, "", &createEffect<pictures::ColoringGame>,
       &writeColoringContent},
      {"guess_sound", MenuPage::Second, Attachment::First, false, "", &createEffect<action::GuessSoundGame>,
       &writeGuessSoundContent},
  };
}

}  // namespace

const std::vector<GameRow>& gameTable() {
  static const std::vector<GameRow> table = makeTable();
  return table;
}

std::vector<WorkFiles> workFilesOf(const std::vector<GameRow>& rows) {
  std::vector<WorkFiles> files;
  for (const GameRow& row : rows) {
    if (row.workFiles.from != nullptr) files.push_back(row.workFiles);
  }
  return files;
}

void registerGames(EffectFactory& factory, const std::vector<GameRow>& rows) {
  for (const GameRow& row : rows) {
    if (row.create == nullptr) continue;
    factory.registerType(row.effectType, {row.create, row.attachment, row.showsPause});
  }
}

}  // namespace tesmira
