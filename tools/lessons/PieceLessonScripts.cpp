/*
 * Builds the animation files and the voice names of six chess piece lessons. Each script function
 * returns a flat list of named two-point animations: most are timers from 0 to 1, where just the
 * length matters, and a few run between two other values. The bishop, queen and king lists begin
 * with a shared block of names and then add their own. The writer at the end pairs each list with
 * a numbered file, while the voice names are made from step counts, so scripts, counts and file
 * numbers have to be kept in agreement by hand.
 */
#include "tools/lessons/PieceLessonScripts.h"

namespace piece_lesson_scripts {
namespace {

// A script timer: value 0 at the start, 1 at its end (seconds).
AnimationDesc timer(const std::string& name, float seconds) { return AnimationDesc{name, {{0, 0}, {1, seconds}}}; }
// A name whose value the lesson reads: from -> to over the given seconds.
AnimationDesc run(const std::string& name, float from, float to, float seconds) {
  // The value may fall as well as rise: the scripts below use 6 to 4 as well as 1 to 3.
  return AnimationDesc{name, {{from, 0}, {to, seconds}}};
}

// Lengths of names started together set the order of events. In step 2_1 a 2 second move begun at
// 0.3 is over at 2.3, before the next at 2.5, and that one is over at 4.5, before the lights at
// 4.7. Lengthening a move means raising the later lengths of its step too.
std::vector<AnimationDesc> rookScript() {
  return {
      // Stage 1.
      timer("rook_1_1_showRook", 0.3f),
      timer("rook_1_1_start", 0.5f),
      timer("rook_1_1_blackBig", 1.0f),
      timer("rook_1_1_whiteBig", 2.0f),
      timer("rook_1_1_noBig", 3.0f),
      timer("rook_1_1_end", 3.5f),
      timer("rook_1_2_start", 0.6f),
      timer("rook_1_3_start", 0.6f),
      timer("rook_1_4_start", 0.6f),
      timer("rook_1_end", 0.5f),
      // Stage 2: the rook's two timed moves (2 s each) end before the wave.
      timer("rook_2_1_showRook", 0.3f),
      timer("rook_2_1_start", 0.5f),
      timer("rook_2_1_toA4", 0.3f),
      timer("rook_2_1_toE4", 2.5f),
      timer("rook_2_1_showLightedCells_start", 4.7f),
      timer("rook_2_1_showLightedCells_1", 0.25f),
      timer("rook_2_1_showLightedCells_end", 6.9f),
      timer("rook_2_2_start", 0.5f),
      timer("rook_2_2_showToys", 0.5f),
      timer("rook_2_end", 0.5f),
      // Stage 3.
      timer("rook_3_1_showRook", 0.3f),
      timer("rook_3_1_lightCells", 0.6f),
      timer("rook_3_1_start", 0.8f),
      timer("rook_3_1_pawnB4", 1.5f),
      timer("rook_3_1_end", 3.0f),
      timer("rook_3_2_start", 0.5f),
      timer("rook_3_2_pawnToE2", 0.5f),
      timer("rook_3_2_toE2_start", 1.5f),
      timer("rook_3_2_toE2_hidePawn", 0.9f),
      run("rook_3_2_toE2", 4, 1, 1.0f),
      timer("rook_3_2_hideObj", 0.5f),
      timer("rook_3_2_end", 4.0f),
      timer("rook_3_3_start", 0.6f),
      timer("rook_3_4_start", 0.6f),
      timer("rook_3_5_start", 0.6f),
      timer("rook_3_6_start", 0.6f),
      timer("rook_3_end", 0.5f),
  };
}

// Timers leave room for the runs of their step. If the black run begins as its start timer ends at
// 3.7, it is done at 4.7, before white starts at 4.9; white is done at 5.9, before the end at 6.5.
// The three takeBlackFigure runs share 0.8 seconds so that row and column change together: 6 to 5
// with 4 to 3, or with 4 to 5, is one diagonal step.
std::vector<AnimationDesc> pawnScript() {
  return {
      // Stage 1.
      timer("pawn_1_1_show", 0.3f),
      timer("pawn_1_1_start", 0.5f),
      timer("pawn_1_1_blackBig", 1.0f),
      timer("pawn_1_1_whiteBig", 2.0f),
      timer("pawn_1_1_whiteBigEnd", 3.0f),
      timer("pawn_1_1_end", 3.5f),
      timer("pawn_1_2_start", 0.6f),
      timer("pawn_1_3_start", 0.6f),
      timer("pawn_1_4_start", 0.6f),
      timer("pawn_1_end", 0.5f),
      // Stage 2: the moving names run through rows.
      timer("pawn_2_1_showPawn", 0.3f),
      timer("pawn_2_1_start", 0.5f),
      timer("pawn_2_1_pawnUpStart", 0.3f),
      run("pawn_2_1_pawnUp", 6, 4, 1.0f),
      timer("pawn_2_1_pawnHide", 1.8f),
      timer("pawn_2_1_2PawnStart", 0.3f),
      timer("pawn_2_1_2PawnShowHorizons", 2.5f),
      timer("pawn_2_1_2PawnHideHorizons", 3.5f),
      timer("pawn_2_1_2PawnBlackStart", 3.7f),
      run("pawn_2_1_2PawnBlack", 1, 3, 1.0f),
      timer("pawn_2_1_2PawnWhiteStart", 4.9f),
      run("pawn_2_1_2PawnWhite", 6, 4, 1.0f),
      timer("pawn_2_1_end", 6.5f),
      timer("pawn_2_2_start", 0.6f),
      timer("pawn_2_2_end", 0.5f),
      // Stage 3.
      timer("pawn_3_1_show", 0.3f),
      timer("pawn_3_1_start", 0.5f),
      timer("pawn_3_1_showBlack", 0.8f),
      timer("pawn_3_1_end", 2.0f),
      timer("pawn_3_2_start", 0.5f),
      timer("pawn_3_2_showBlackFigure", 0.5f),
      timer("pawn_3_2_takeBlackFigure", 1.0f),
      run("pawn_3_2_takeBlackFigureY", 6, 5, 0.8f),
      run("pawn_3_2_takeBlackFigureXLeft", 4, 3, 0.8f),
      run("pawn_3_2_takeBlackFigureXRight", 4, 5, 0.8f),
      timer("pawn_3_2_end", 3.0f),
      timer("pawn_3_3_start", 0.5f),
      timer("pawn_3_3_whiteStart", 0.3f),
      timer("pawn_3_3_lightCell", 1.5f),
      timer("pawn_3_3_takeWhite", 2.0f),
      timer("pawn_3_3_end", 3.2f),
      timer("pawn_3_4_start", 0.5f),
      timer("pawn_3_4_whitePawnMove", 0.3f),
      timer("pawn_3_4_lightHorizon", 0.5f),
      timer("pawn_3_4_pawnToQueen", 3.6f),
      timer("pawn_3_4_pawnToRook", 4.2f),
      timer("pawn_3_4_pawnToKnight", 4.8f),
      timer("pawn_3_4_pawnToBishop", 5.4f),
      timer("pawn_3_4_end", 6.2f),
      timer("pawn_3_5_start", 0.6f),
      timer("pawn_3_5_hide", 0.5f),
      timer("pawn_3_6_start", 0.6f),
      timer("pawn_3_6_hide", 0.5f),
      timer("pawn_3_7_start", 0.6f),
      timer("pawn_3_7_hide", 0.5f),
      timer("pawn_3_8_start", 0.6f),
      timer("pawn_3_8_hide", 0.5f),
  };
}

std::vector<AnimationDesc> knightScript() {
  return {
      // Stage 1.
      timer("knight_1_1_show", 0.3f),
      timer("knight_1_1_start", 0.5f),
      timer("knight_1_1_blackBig", 1.0f),
      timer("knight_1_1_whiteBig", 2.0f),
      timer("knight_1_1_noBig", 3.0f),
      timer("knight_1_2_start", 0.6f),
      timer("knight_1_3_start", 0.6f),
      timer("knight_1_4_start", 0.6f),
      timer("knight_1_end", 0.5f),
      // Stage 2: each timed move ends before the next starts.
      timer("knight_2_1_show", 0.3f),
      timer("knight_2_1_start", 0.5f),
      timer("knight_2_1_toE5_light", 0.3f),
      timer("knight_2_1_toE5_1", 0.6f),
      timer("knight_2_1_toE5_2", 1.8f),
      timer("knight_2_1_toE5_light_off", 2.5f),
      timer("knight_2_1_up", 3.0f),
      timer("knight_2_1_down", 3.5f),
      timer("knight_2_1_left", 4.0f),
      timer("knight_2_1_right", 4.5f),
      timer("knight_2_1_end", 5.5f),
      timer("knight_2_2_start", 0.6f),
      timer("knight_2_end", 0.5f),
      // Stage 3.
      timer("knight_3_1_show", 0.3f),
      timer("knight_3_1_start", 0.5f),
      timer("knight_3_1_showFigures", 0.3f),
      timer("knight_3_1_toD5_1", 0.8f),
      timer("knight_3_1_toD5_2", 2.0f),
      timer("knight_3_1_offLightToD5", 2.7f),
      timer("knight_3_1_lightE3", 3.0f),
      timer("knight_3_1_showFigure", 3.3f),
      timer("knight_3_1_toE3_1", 3.6f),
      timer("knight_3_1_toE3_2", 4.8f),
      timer("knight_3_1_backToD5_1", 5.5f),
      timer("knight_3_1_backToD5_2", 6.0f),
      timer("knight_3_1_end", 7.4f),
      timer("knight_3_2_show", 0.6f),
      timer("knight_3_2_start", 0.5f),
      timer("knight_3_2_toD5_1", 0.3f),
      timer("knight_3_2_toD5_2", 1.5f),
      timer("knight_3_2_hidePawn", 0.4f),
      timer("knight_3_2_end", 2.6f),
      timer("knight_3_3_start", 0.6f),
      timer("knight_3_4_start", 0.6f),
      timer("knight_3_5_start", 0.6f),
      timer("knight_3_6_start", 0.6f),
      timer("knight_3_end", 0.5f),
  };
}

// Lessons 7 to 9 share their stage 1 (kings, queens or bishops shown, three
// hunts) and their practice names.
void addHuntAndPractice(std::vector<AnimationDesc>& script, const std::string& topic, bool withEnd) {
  // Appends to the caller's list and keeps what is already there. The topic is the prefix of each
  // name, so "king" gives king_1_1_show. Steps 2_1, 3_1 and 3_2 are not made here, and the caller
  // has to add them.
  const std::vector<AnimationDesc> stage1{
      timer(topic + "_1_1_show", 0.3f),     timer(topic + "_1_1_start", 0.5f), timer(topic + "_1_1_blackBig", 1.0f),
      timer(topic + "_1_1_whiteBig", 2.0f), timer(topic + "_1_1_noBig", 3.0f),
  };
  script.insert(script.end(), stage1.begin(), stage1.end());
  // The bishop list is built without this name, the queen and king lists with it.
  if (withEnd) script.push_back(timer(topic + "_1_1_end", 3.5f));
  for (const char* name : {"_1_2_start", "_1_3_start", "_1_4_start"}) script.push_back(timer(topic + name, 0.6f));
  script.push_back(timer(topic + "_1_end", 0.5f));
  script.push_back(timer(topic + "_2_2_start", 0.6f));
  script.push_back(timer(topic + "_2_end", 0.5f));
  for (const char* name : {"_3_3_start", "_3_4_start", "_3_5_start", "_3_6_start"}) {
    script.push_back(timer(topic + name, 0.6f));
  }
  script.push_back(timer(topic + "_3_end", 0.5f));
}

// In step 2_1 the 1.5 second move begun at 0.3 ends at 1.8, before 2.0, and the 2 second move
// begun then ends at 4.0, before the white diagonal at 4.2.
std::vector<AnimationDesc> bishopScript() {
  std::vector<AnimationDesc> script;
  addHuntAndPractice(script, "bishop", false);
  const std::vector<AnimationDesc> rest{
      // Stage 2: the two moves (1.5 s and 2 s) end before the second diagonal.
      timer("bishop_2_1_show", 0.3f),
      timer("bishop_2_1_start", 0.5f),
      timer("bishop_2_1_toA3", 0.3f),
      timer("bishop_2_1_toC5", 2.0f),
      timer("bishop_2_1_showWhiteDiagonal", 4.2f),
      timer("bishop_2_1_showWhiteDiagonalEnd", 5.2f),
      timer("bishop_2_1_showBlackDiagonal", 5.5f),
      timer("bishop_2_1_showBlackDiagonalEnd", 6.5f),
      // Stage 3.
      timer("bishop_3_1_show", 0.3f),
      timer("bishop_3_1_start", 0.5f),
      timer("bishop_3_1_figureC5", 1.0f),
      timer("bishop_3_1_end", 2.5f),
      timer("bishop_3_2_start", 0.5f),
      timer("bishop_3_2_figureC5", 0.5f),
      timer("bishop_3_2_toC5", 1.5f),
      timer("bishop_3_2_figureC5Hide", 2.4f),
      timer("bishop_3_2_end", 3.2f),
  };
  script.insert(script.end(), rest.begin(), rest.end());
  return script;
}

std::vector<AnimationDesc> queenScript() {
  std::vector<AnimationDesc> script;
  addHuntAndPractice(script, "queen", true);
  const std::vector<AnimationDesc> rest{
      timer("queen_2_1_show", 0.3f),       timer("queen_2_1_start", 0.5f), timer("queen_2_1_showLight", 0.5f),
      timer("queen_2_1_end", 2.5f),        timer("queen_3_1_show", 0.3f),  timer("queen_3_1_start", 0.5f),
      timer("queen_3_1_figureC5C3", 1.0f), timer("queen_3_1_end", 2.5f),   timer("queen_3_2_start", 0.5f),
      timer("queen_3_2_figureC5", 0.5f),   timer("queen_3_2_toC5", 1.5f),  timer("queen_3_2_figureC5Hide", 2.4f),
      timer("queen_3_2_end", 3.2f),
  };
  script.insert(script.end(), rest.begin(), rest.end());
  return script;
}

// Here figureD4Hide comes 0.4 seconds after toD4, 1.5 to 1.9, where the queen's figureC5Hide comes
// 0.9 after toC5, so the two lists keep their own lengths for step 3_2.
std::vector<AnimationDesc> kingScript() {
  std::vector<AnimationDesc> script;
  addHuntAndPractice(script, "king", true);
  const std::vector<AnimationDesc> rest{
      timer("king_2_1_show", 0.3f),       timer("king_2_1_start", 0.5f), timer("king_2_1_showLight", 0.5f),
      timer("king_2_1_end", 2.5f),        timer("king_3_1_show", 0.3f),  timer("king_3_1_start", 0.5f),
      timer("king_3_1_figureD3F4", 1.0f), timer("king_3_1_end", 2.5f),   timer("king_3_2_start", 0.5f),
      timer("king_3_2_figureD4", 0.5f),   timer("king_3_2_toD4", 1.5f),  timer("king_3_2_figureD4Hide", 1.9f),
      timer("king_3_2_end", 3.0f),
  };
  script.insert(script.end(), rest.begin(), rest.end());
  return script;
}

// Names count from 1 although the vector is indexed from 0: "rook" with {4, 2, 6} gives rook_1_1
// to rook_1_4, then rook_2_1 and rook_2_2, then rook_3_1 to rook_3_6. A count of 0 adds no name,
// but the stage keeps its number.
void addVoices(std::vector<std::string>& voices, const std::string& topic, const std::vector<int>& stepsPerStage) {
  for (size_t stage = 0; stage < stepsPerStage.size(); ++stage) {
    for (int step = 1; step <= stepsPerStage[stage]; ++step) {
      voices.push_back(topic + "_" + std::to_string(stage + 1) + "_" + std::to_string(step));
    }
  }
}

}  // namespace
}  // namespace piece_lesson_scripts

// The counts follow the steps in the scripts: the pawn has eight in stage 3, the others six, which
// makes 5 * 12 + 14 = 74 names. A step added to a script needs its count raised here too.
std::vector<std::string> pieceLessonVoices() {
  using namespace piece_lesson_scripts;
  std::vector<std::string> voices;
  addVoices(voices, "rook", {4, 2, 6});
  addVoices(voices, "pawn", {4, 2, 8});
  addVoices(voices, "knight", {4, 2, 6});
  addVoices(voices, "bishop", {4, 2, 6});
  addVoices(voices, "queen", {4, 2, 6});
  addVoices(voices, "king", {4, 2, 6});
  return voices;
}

// These lines alone tie a file number to a piece. The names inside carry the piece and not the
// number, so swapping two lists would still write files, but with another piece's names in them.
void writePieceLessonScripts(const ContentFolder& folder) {
  using namespace piece_lesson_scripts;
  writeAnimationFile(folder, "Chess/learns/tasks/animations_task4.xml", rookScript());
  writeAnimationFile(folder, "Chess/learns/tasks/animations_task5.xml", pawnScript());
  writeAnimationFile(folder, "Chess/learns/tasks/animations_task6.xml", knightScript());
  writeAnimationFile(folder, "Chess/learns/tasks/animations_task7.xml", bishopScript());
  writeAnimationFile(folder, "Chess/learns/tasks/animations_task8.xml", queenScript());
  writeAnimationFile(folder, "Chess/learns/tasks/animations_task9.xml", kingScript());
}
