/*
 * Plain arithmetic without state: the shares from tapShare add up to the sum that seriesSuccess
 * averages.
 */
#include "games/pictures/coloring/ColoringScore.h"

#include <algorithm>

namespace pictures::coloring {

float tapShare(int mistakes, int regionCount) {
  if (regionCount <= 0) return 0;
  const int counted = std::clamp(mistakes, 0, 2);
  // With 4 regions, one mistake gives 2/3 of 1/4, about 0.167; two or more give 1/3 of 1/4, about
  // 0.083.
  return (1.0f - static_cast<float>(counted) / 3.0f) * (1.0f / static_cast<float>(regionCount));
}

float seriesSuccess(float successSum, int picturesDone) {
  return picturesDone > 0 ? successSum / static_cast<float>(picturesDone) : successSum;
}

std::string rankObject(float success) {
  if (success > 0.67f) return "first_place";
  if (success > 0.33f) return "second_place";
  return "third_place";
}

std::wstring successText(float success) {
  // The cast cuts the fraction off: 0.875 shows as 87.
  return L"Успешность " + std::to_wstring(static_cast<int>(success * 100)) + L"%";
}

float progressOf(int painted, int regionCount) {
  return regionCount > 0 ? static_cast<float>(painted) / static_cast<float>(regionCount) : 0.0f;
}

}  // namespace pictures::coloring
