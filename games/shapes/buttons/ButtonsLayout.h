#pragma once
// The plate layout file of the buttons game ("Buttons\settings.xml"):
// top-level elements "plates", one per plate count ("num"), each with at
// least that many "plate" children giving a plate's centre ("x", "y", native
// pixels) and its turn ("angle", degrees). The first element whose count
// matches wins; a missing file or count gives no plates.

#include <string>
#include <vector>

namespace shapes::buttons {

struct PlateSpot {
  int x = 0, y = 0, angle = 0;
};

std::vector<PlateSpot> readPlateLayout(const std::string& path, int plateCount);

}  // namespace shapes::buttons
