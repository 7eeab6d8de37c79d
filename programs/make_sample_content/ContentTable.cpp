/*
 * Holds the sample-content generator's list of games and picks the working-folder files out of it.
 * makeTable builds the rows once, on the first call of contentTable, and later calls share that
 * constant list. workFilesOf takes its rows as an argument, so it also works on a list other than
 * the shared one.
 */
#include "ContentTable.h"

#include "tools/action/BalloonsContent.h"
#include "tools/action/FootBallContent.h"
#include "tools/action/FrogsContent.h"
#include "tools/action/GoodiesContent.h"
#include "tools/action/GuessSoundContent.h"
#include "tools/action/LivePianoContent.h"
#include "tools/action/MicrobesContent.h"
#include "tools/action/SeasonsContent.h"
#include "tools/boardgames/BoardGameContent.h"
#include "tools/effects/FishContent.h"
#include "tools/effects/PaintContent.h"
#include "tools/effects/ParticlesContent.h"
#include "tools/pictures/ColoringContent.h"
#include "tools/pictures/ConstructionSetContent.h"
#include "tools/pictures/PuzzlesContent.h"
#include "tools/robot_game/RobotContent.h"
#include "tools/shapes/AmusingShapesContent.h"
#include "tools/shapes/ButtonsContent.h"
#include "tools/shapes/RightPlaceContent.h"

namespace tesmira {

namespace {

// A game joins by including its writer's header above and adding its row.
std::vector<ContentRow> makeTable() {
  // A bare row means second page, empty settings text and no work files; the chained calls change
  // just those defaults. So "fish" stays on the second page but has a settings path, while "lab"
  // moves to the first page and, having no writer, gets no content of its own. The setters return
  // a reference to the temporary row, which is copied into the vector before the temporary ends.
  return {
      ContentRow{"chess", &writeChessBoardContent}.onFirstPage(),
      ContentRow{"checkers", &writeCheckersBoardContent}.onFirstPage(),
      ContentRow{"robby", &writeRobotContent}.onFirstPage().seeding({"Robby/sample_maps", "Robby/maps"}),
      ContentRow{"lab"}.onFirstPage(),
      ContentRow{"fish", &writeFishContent}.withSettings("Fish/settings.xml"),
      ContentRow{"paint", &writePaintContent}.withSettings("Paint/settings.xml"),
      ContentRow{"particlesDemo", &writeParticlesDemoContent}.withSettings("particles/particlesDemo.xml"),
      ContentRow{"color_paint", &writeColorPaintContent}.withSettings("particles/color_paint.xml"),
      ContentRow{"germs_game", &writeMicrobesContent},
      ContentRow{"live_piano_game", &writeLivePianoContent},
      ContentRow{"football_game", &writeFootBallContent},
      ContentRow{"funny_balloons_game", &writeBalloonsContent},
      ContentRow{"goodies_game", &writeGoodiesContent},
      ContentRow{"seasons_game", &writeSeasonsContent},
      ContentRow{"right_place_game", &writeRightPlaceContent},
      ContentRow{"construction_set", &writeConstructionSetContent},
      ContentRow{"amusing_shapes", &writeAmusingShapesContent},
      ContentRow{"puzzles", &writePuzzlesContent}.seeding({"Puzzles/sample_store", "Puzzles", true}),
      ContentRow{"frogs", &writeFrogsContent},
      ContentRow{"buttons", &writeButtonsContent},
      ContentRow{"coloring", &writeColoringContent},
      ContentRow{"guess_sound", &writeGuessSoundContent},
  };
}

}  // namespace

// A local static is built on first use, so a caller does not depend on the initialization order of
// other globals, and the returned reference stays valid until the program exits.
const std::vector<ContentRow>& contentTable() {
  static const std::vector<ContentRow> table = makeTable();
  return table;
}

std::vector<WorkFiles> workFilesOf(const std::vector<ContentRow>& rows) {
  std::vector<WorkFiles> files;
  for (const ContentRow& row : rows) {
    // A null from marks a row without files to seed. In the table above only "robby" and "puzzles"
    // call seeding; the order of the rows is kept.
    if (row.workFiles.from != nullptr) files.push_back(row.workFiles);
  }
  return files;
}

}  // namespace tesmira
