/*
 * Picks the layout for one plate count out of the XML file and returns its spots in file order.
 */
#include "games/shapes/buttons/ButtonsLayout.h"

#include "ofxXmlSettings.h"

namespace shapes::buttons {

std::vector<PlateSpot> readPlateLayout(const std::string& path, int plateCount) {
  std::vector<PlateSpot> spots;
  ofxXmlSettings xml;
  if (!xml.loadFile(path)) return spots;
  const int groups = xml.getNumTags("plates");
  for (int g = 0; g < groups; ++g) {
    if (xml.getAttribute("plates", "num", 0, g) != plateCount) continue;
    // Makes the "plate" queries below relative to this group; popTag must undo it before leaving.
    xml.pushTag("plates", g);
    const int count = xml.getNumTags("plate");
    for (int t = 0; t < count && t < plateCount; ++t) {
      spots.push_back({xml.getAttribute("plate", "x", 0, t), xml.getAttribute("plate", "y", 0, t),
                       xml.getAttribute("plate", "angle", 0, t)});
    }
    xml.popTag();
    break;
  }
  return spots;
}

}  // namespace shapes::buttons
