#pragma once
// Shared by the 3D board scene tests: the sample content of one game written
// into a temporary folder with the data path pointing at it, the board
// model's cell centres and the chess start layout.

#include "boardgames/scene3d/BoardScene.h"
#include "ofDataPath.h"
#include "tests/support/TempFolder.h"
#include "tools/boardgames/BoardGameContent.h"

#include <string>
#include <vector>

class GeneratedBoardContent {
 public:
  explicit GeneratedBoardContent(bool checkers = false) {
    const std::string game = checkers ? "Checkers" : "Chess";
    boardcontent::writeBoardScene3dContent(ContentFolder(folder_.path()), game, checkers);
    root_ = folder_.path() + "/" + game + "/";
    ofSetDataPathRoot(root_);
  }
  ~GeneratedBoardContent() { ofSetDataPathRoot("data/"); }
  // Full path of a file of the game folder.
  std::string file(const std::string& relative) const { return root_ + relative; }

 private:
  TempFolder folder_;
  std::string root_;
};

// Centre of a 3D board cell (row 0 = rank 8, column 0 = file a), as the
// board model places pieces.
inline ofVec3f cellCentre(int row, int column) { return ofVec3f(-265.0f + 76.0f * column, 0, -267.0f + 76.0f * row); }

struct PieceLayout {
  std::vector<std::string> paths;
  std::vector<int> players;
  std::vector<ofVec3f> positions;
  std::vector<int> rows, columns;
};

// The chess start position: player 1 (white) on rows 6 and 7, player 2 on
// rows 0 and 1; player 1's pieces first.
inline PieceLayout chessStartLayout() {
  const char* back[8] = {"models/tour.obj", "models/cavalier.obj", "models/fou.obj",      "models/dame.obj",
                         "models/roi.obj",  "models/fou.obj",      "models/cavalier.obj", "models/tour.obj"};
  PieceLayout layout;
  auto add = [&](const std::string& path, int player, int row, int column) {
    layout.paths.push_back(path);
    layout.players.push_back(player);
    layout.positions.push_back(cellCentre(row, column));
    layout.rows.push_back(row);
    layout.columns.push_back(column);
  };
  for (int c = 0; c < 8; ++c) add(back[c], 1, 7, c);
  for (int c = 0; c < 8; ++c) add("models/pion.obj", 1, 6, c);
  for (int c = 0; c < 8; ++c) add(back[c], 2, 0, c);
  for (int c = 0; c < 8; ++c) add("models/pion.obj", 2, 1, c);
  return layout;
}
