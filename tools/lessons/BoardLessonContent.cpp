#include "tools/lessons/BoardLessonContent.h"

#include <string>
#include <utility>

namespace {

// A timer: 0 at the start, 1 after the given seconds.
AnimationDesc timer(const std::string& name, float seconds) { return AnimationDesc{name, {{0, 0}, {1, seconds}}}; }

// Multiplies every length by pace, so a pace above zero stretches a script without changing which
// of two names ends first. At 1.25, lengths of 0.12 and 1.2 seconds become 0.15 and 1.5.
std::vector<AnimationDesc> timers(const std::vector<std::pair<const char*, float>>& table, float pace = 1) {
  std::vector<AnimationDesc> list;
  for (const auto& entry : table) list.push_back(timer(entry.first, entry.second * pace));
  return list;
}

// Names started together end in the order their actions must run: the cells
// light before the voices, the end panel last.
std::vector<AnimationDesc> taskOne() {
  // In stage 1 the lengths work as start offsets on one common clock: white cells at 0.8 and 1.6,
  // black cells at 2.0 and 2.8, "hello" at 3.0, up to "endStage0" at 5.6. A changed length must
  // stay between its neighbours, or the actions swap places.
  return timers({
      // stage 1, all started at once
      {"showWhiteCells", 0.8f},
      {"hideWhiteCells", 1.6f},
      {"showBlackCells", 2.0f},
      {"hideBlackCells", 2.8f},
      {"hello", 3.0f},
      {"chessBoard", 3.4f},
      {"blackColorCells", 3.8f},
      {"rightBoard", 4.2f},
      {"rightBoardShow", 4.6f},
      {"rightBoardHide", 5.2f},
      {"endStage0", 5.6f},
      // stage 2
      {"recharging", 0.3f},
      {"locateBattery", 0.6f},
      {"rechargingEnd", 1.0f},
      {"takeBatteryDone", 0.6f},
      {"toysWhiteCells", 0.5f},
      {"toysWhiteCellsDone", 0.6f},
      {"toysBlackCells", 0.5f},
      {"toysBlackCellsDone", 0.6f},
      {"toysBlackCellsWin", 0.8f},
      // stage 3
      {"bugsAndButterfly", 0.3f},
      {"bugsAndButterflyTake", 0.3f},
      {"bugsAndButterflyEnd", 1.0f},
  });
}

// The self-replaying names are short: each run lights one more cell or line.
std::vector<AnimationDesc> taskTwo(float pace) {
  // The only table that takes a pace, because both games use it. The order within it survives the
  // scaling: "hideToys" against a 0.3 second start name is 0.2 to 0.3 at pace 1, and 0.25 to 0.375
  // at pace 1.25.
  return timers(
      {
          // stage 1
          {"hello", 0.3f},
          {"helloLasts", 0.6f},
          {"vert_1", 0.12f},
          {"numVertStart", 1.2f},
          {"numVertEnd", 0.3f},
          {"vert_num", 0.35f},
          {"eightVerts", 0.4f},
          {"horizontStart", 0.3f},
          {"horizonEnd", 0.6f},
          {"horizon_1", 0.12f},
          {"numHorStart", 0.3f},
          {"numHorEnd", 0.5f},
          {"hor_num", 0.35f},
          {"eightHorizon", 0.4f},
          {"diagonalOneStart", 0.3f},
          {"diagonalOneEnd", 0.6f},
          {"showDiagonal", 0.2f},
          {"diagonal_show_cell", 0.12f},
          {"diagonalTwoStart", 1.4f},
          {"diagonalThreeStart", 1.8f},
          {"diagonalThreeEnd", 2.2f},
          {"diagonal_1", 0.25f},
          {"allDiagonal", 0.6f},
          // stage 2; "hideToys" ends before the start name played with it
          {"rechargingVerticalStart", 0.3f},
          {"rechargingVerticalEnd", 0.5f},
          {"takeBatteryVerticalDone", 0.6f},
          {"rechargingHorizontalStart", 0.3f},
          {"rechargingHorizontalEnd", 0.5f},
          {"takeBatteryHorizontalDone", 0.6f},
          {"hideToys", 0.2f},
          {"rechargingDiagonalStart", 0.5f},
          {"takeBatteryDiagonalDone", 0.6f},
          {"stageTwoEnd", 0.8f},
          // stage 3
          {"setToysOnVerticalStart", 0.3f},
          {"setToysOnVerticalDone", 0.6f},
          {"setToysOnHorizontalStart", 0.5f},
          {"setToysOnHorizontalDone", 0.6f},
          {"setToysOnDiagonalStart", 0.5f},
          {"setToysOnDiagonalDone", 0.6f},
          {"stageThreeEnd", 0.8f},
      },
      pace);
}

// "figures_2_hideObj" ends before the start name played with it.
std::vector<AnimationDesc> taskThree() {
  // "figures_2_hideObj" takes 0.3 seconds and the stage 2 start names from "figures_2_3_start" on
  // take 0.6, which leaves 0.3 seconds between the two ends. Shortening those starts to 0.3 would
  // remove that gap.
  return timers({
      // stage 1
      {"figures_1_1_start", 0.3f},
      {"figures_1_1_end", 0.8f},
      {"figures_1_2_start", 0.3f},
      {"figures_1_2_end", 0.8f},
      {"figures_1_3_start", 0.3f},
      {"figures_1_3_end", 0.5f},
      // stage 2
      {"figures_2_1_start", 0.3f},
      {"figures_2_1_end", 0.8f},
      {"figures_2_hideObj", 0.3f},
      {"figures_2_3_start", 0.6f},
      {"figures_2_4_start", 0.6f},
      {"figures_2_5_start", 0.6f},
      {"figures_2_6_start", 0.6f},
      {"figures_2_7_start", 0.6f},
      {"figures_2_8_start", 0.6f},
      {"figures_2_8_end", 0.5f},
      {"figures_2_8_end_task", 0.6f},
      // stage 3
      {"figures_3_1_start", 0.3f},
      {"figures_3_1_end", 0.6f},
      {"figures_3_2_start", 0.3f},
      {"figures_3_2_end", 0.5f},
      {"figures_3_3_start", 0.5f},
      {"figures_3_3_end", 0.5f},
      {"figures_3_4_start", 0.5f},
      {"figures_3_4_end", 0.8f},
  });
}

}  // namespace

std::vector<ObjectDesc> boardLessonVoices() {
  std::vector<std::string> names = {
      // lesson 1
      "hello", "chessBoard", "blackColorCells", "rightBoard", "recharging", "toysWhiteCells", "toysBlackCells",
      "bugsAndButterfly",
      // praise, lessons 1 and 2
      "take_battery_oh_0", "take_battery_good_0", "take_battery_good_1", "take_battery_fine_0", "take_battery_fine_1",
      "take_battery_fine_2", "take_battery_almost_0", "take_battery_almost_1", "take_battery_done_0",
      "take_battery_done_1",
      // lesson 2
      "1_hello", "2_numVert", "3_eightVerts", "4_horizon", "5_numHorizon", "6_eightHorizon", "7_diagonalOne",
      "8_diagonalTwo", "9_diagonalThree", "10_letsCount", "11_allDiagonal", "12_rechargingVertical",
      "13_rechargingHorizontal", "14_rechargingDiagonal", "15_toysOnVertical", "16_toysOnHorizontal",
      "17_toysOnDiagonal", "one", "two", "three", "four", "five", "six", "seven", "eight", "eight_1", "nine", "ten",
      "eleven", "twelve", "thirteen",
      // lesson 3
      "goodJob_0", "goodJob_1"};
  // Adds the numbered voices "figures_1_1" to "figures_3_4", 9 + 8 + 4 = 21 names. These count
  // voices, not script steps: stage 1 has nine voices, but taskThree() times only three steps
  // there.
  for (int stage = 1; stage <= 3; ++stage) {
    int steps = stage == 1 ? 9 : stage == 2 ? 8 : 4;
    for (int step = 1; step <= steps; ++step) {
      names.push_back("figures_" + std::to_string(stage) + "_" + std::to_string(step));
    }
  }
  std::vector<ObjectDesc> voices;
  double hz = 300;
  for (const std::string& name : names) {
    voices.push_back(ObjectDesc::sound(name, hz, 250));
    // Neighbouring voices differ by 17 Hz, so they can be told apart by ear. The pitch climbs from
    // 300 to 1201, the first value to reach the limit, and then starts over, so the 55th voice
    // sounds like the first.
    hz = hz >= 1200 ? 300 : hz + 17;
  }
  return voices;
}

// Chess gets three files, checkers only its second lesson's script; the checkers
// animations_task3.xml is written by writeLessonContent(), so a script written here under that
// path would clash with it.
void writeBoardLessonScripts(const ContentFolder& folder, bool chess) {
  if (chess) {
    writeAnimationFile(folder, "Chess/learns/tasks/animations_task1.xml", taskOne());
    writeAnimationFile(folder, "Chess/learns/tasks/animations_task2.xml", taskTwo(1));
    writeAnimationFile(folder, "Chess/learns/tasks/animations_task3.xml", taskThree());
  } else {
    writeAnimationFile(folder, "Checkers/learns/tasks/animations_task2.xml", taskTwo(1.25f));
  }
}
