#pragma once
// The colouring game's score: each correct tap earns the region's share of
// one picture, less a third for each wrong tap before it (at most two count);
// the results screen averages over the pictures of the series and ranks it.

#include <string>

namespace pictures::coloring {

// The share a correct tap adds after `mistakes` wrong taps (0..2 count; more
// count as 2); 0 for a picture without regions.
float tapShare(int mistakes, int regionCount);
// The average over the pictures done; the sum as it is when none was done.
float seriesSuccess(float successSum, int picturesDone);
// "first_place" above 0.67, "second_place" above 0.33, else "third_place".
std::string rankObject(float success);
// "Успешность " followed by the whole percent and "%".
std::wstring successText(float success);
// Painted regions over all regions; 0 for a picture without regions.
float progressOf(int painted, int regionCount);

}  // namespace pictures::coloring
