#pragma once
// Test helpers for the particle engine: a data folder of its own with small
// images, and particle configuration files written from a few parameters.

#include <sstream>
#include <string>

#include "tests/support/DataFolder.h"

namespace particles_test {

using DataFolder = test_support::DataFolder;

// One particle type; every curve constant unless given.
struct Type {
  std::string image = "img/dot.png";
  int life = 10;       // tenths of a second
  int number = 10;     // per second
  float size = 8;      // the size curve's first value (the base size)
  float sizeEnd = -1;  // its last value; -1: the same
  float velocity = 0;
  float weight = 0;
  int lifeVariation = 0, numberVariation = 0;
  std::string extra;  // more elements inside "particle"
};

// One emitter: the shape's inner XML, the emission values and its types.
struct Emitter {
  std::string shape = "<type>point</type><center_x>100</center_x><center_y>100</center_y>";
  int order = 1;
  float angle = 0, range = 0;
  int modNumber = 100, modLife = 100;
  bool blend = true;
  std::vector<Type> types{Type{}};
};

inline std::string particleXml(const Type& t) {
  std::ostringstream out;
  out << "<particle><image>" << t.image << "</image><life>" << t.life << "</life><number>" << t.number
      << "</number><size><point time=\"0\" value=\"" << t.size << "\"/><point time=\"1\" value=\""
      << (t.sizeEnd < 0 ? t.size : t.sizeEnd) << "\"/></size><velocity><point time=\"0\" value=\"" << t.velocity
      << "\"/><point time=\"1\" value=\"" << t.velocity
      << "\"/></velocity><alpha><point time=\"0\" value=\"255\"/><point time=\"1\" value=\"255\"/></alpha>"
      << "<color><point time=\"0\" r=\"255\" g=\"255\" b=\"255\"/><point time=\"1\" r=\"255\" g=\"255\" "
         "b=\"255\"/></color>"
      << "<weight><point time=\"0\" value=\"" << t.weight << "\"/><point time=\"1\" value=\"" << t.weight
      << "\"/></weight><spin><point time=\"0\" value=\"0\"/><point time=\"1\" value=\"0\"/></spin>"
      << "<visibility>100</visibility><life_variation>" << t.lifeVariation << "</life_variation><number_variation>"
      << t.numberVariation << "</number_variation>" << t.extra << "</particle>";
  return out.str();
}

inline std::string emitterXml(const Emitter& e) {
  std::ostringstream out;
  out << "<emitter><shape>" << e.shape << "</shape><colors><color><blend>" << e.blend
      << "</blend></color><alpha/></colors><emission><order>" << e.order << "</order><emission_angle>" << e.angle
      << "</emission_angle><emission_range>" << e.range << "</emission_range></emission><modification><life>"
      << e.modLife << "</life><number>" << e.modNumber
      << "</number><size>100</size><velocity>100</velocity><weight>100</weight><spin>100</spin>"
         "<visibility>100</visibility></modification><particles>";
  for (const Type& t : e.types) out << particleXml(t);
  out << "</particles></emitter>";
  return out.str();
}

// A whole configuration: root keys, emitters, and `tail` (deflectors, static
// objects) verbatim.
inline std::string configXml(const std::vector<Emitter>& emitters, const std::string& tail = "", int fps = 90,
                             int oscType = 0, int oscId = 0) {
  std::ostringstream out;
  out << "<ofxEmitter><fps>" << fps << "</fps><osc><type>" << oscType << "</type><id>" << oscId << "</id></osc>";
  for (const Emitter& e : emitters) out << emitterXml(e);
  out << tail << "</ofxEmitter>";
  return out.str();
}

}  // namespace particles_test
