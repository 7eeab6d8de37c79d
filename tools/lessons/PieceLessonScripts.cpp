#include "tools/lessons/PieceLessonScripts.h"

namespace {

// A script timer: value 0 at the start, 1 at its end (seconds).
AnimationDesc timer(const std::string& name, float seconds) { return AnimationDesc{name, {{0, 0}, {1, seconds}}}; }
// A name whose value the lesson reads: from -> to over the given seconds.
AnimationDesc run(const std::string& name, float from, float to, float seconds) {
  return AnimationDesc{name, {{from, 0}, {to, seconds}}};
}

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

void addVoices(std::vector<std::string>& voices, const std::string& topic, const std::vector<int>& stepsPerStage) {
  for (size_t stage = 0; stage < stepsPerStage.size(); ++stage) {
    for (int step = 1; step <= stepsPerStage[stage]; ++step) {
      voices.push_back(topic + "_" + std::to_string(stage + 1) + "_" + std::to_string(step));
    }
  }
}

}  // namespace

std::vector<std::string> pieceLessonVoices() {
  std::vector<std::string> voices;
  addVoices(voices, "rook", {4, 2, 6});
  addVoices(voices, "pawn", {4, 2, 8});
  addVoices(voices, "knight", {4, 2, 6});
  addVoices(voices, "bishop", {4, 2, 6});
  addVoices(voices, "queen", {4, 2, 6});
  addVoices(voices, "king", {4, 2, 6});
  return voices;
}

void writePieceLessonScripts(const ContentFolder& folder) {
  writeAnimationFile(folder, "Chess/learns/tasks/animations_task4.xml", rookScript());
  writeAnimationFile(folder, "Chess/learns/tasks/animations_task6.xml", knightScript());
}
