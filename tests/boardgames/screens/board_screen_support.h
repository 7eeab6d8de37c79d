#pragma once
// A chess or checkers screen for the screen tests, on the sample content,
// with its saved games in a test folder of its own.

#include "boardgames/screens/CheckersGame.h"
#include "boardgames/screens/ChessGame.h"
#include "ofDataPath.h"
#include "platform/folders/WorkFolder.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace board_screen_test {

// `programData` becomes the work folder; `data` the data folder.
inline std::unique_ptr<boardgames::BoardGameScreen> makeScreen(boardgames::BoardGameKind kind,
                                                               const std::string& programData,
                                                               const std::string& data) {
  setenv("TESMIRA_PROGRAMDATA", programData.c_str(), 1);
  createWorkFolder();
  ofSetDataPathRoot(data + "/");
  if (kind == boardgames::BoardGameKind::Chess) return std::make_unique<chess::ChessGame>();
  return std::make_unique<boardgames::CheckersGame>();
}

}  // namespace board_screen_test
