#pragma once
// A data folder with the particle demo's panel, button pictures, colour
// animation and three presets ("first.xml", "light.xml", "campfire 01c.xml").

#include "tests/effects/ParticlesFixture.h"

namespace particles_test {

// Buttons (90 x 90 pictures): the three presets at posX 10, 20, 30 and the
// controls drawmode, clear and photo at 60, 70, 80; all at posY 20 (percent).
inline void writeDemoFolder(const DataFolder& data, int drawMode = 0) {
  for (const char* name : {"button", "button_active", "button_drawmode", "button_clear", "button_photo"}) {
    data.image(std::string("particles/") + name + ".png", 90, 90, ofColor(200, 200, 200, 255));
  }
  data.image("img/dot.png", 8, 8, ofColor(255, 255, 255, 255));
  data.write("particles/animations.xml",
             "<animationSeq3D name=\"colorButtonAnimation\" repeat=\"1\"><point time=\"0\" x=\"255\" y=\"0\" z=\"0\"/>"
             "<point time=\"1\" x=\"0\" y=\"0\" z=\"255\"/></animationSeq3D>");
  Emitter first;
  first.types[0].number = 200;
  first.types[0].velocity = 1;
  data.write("particles/presets/first.xml", configXml({first}));
  Emitter light;
  light.shape = "<type>point</type><center_x>300</center_x><center_y>300</center_y>";
  data.write("particles/presets/light.xml", configXml({light}));
  data.write("particles/presets/campfire 01c.xml", configXml({light}, "", 30));
  data.write("panel.xml", "<particlesDemo><draw_mode>" + std::to_string(drawMode) +
                              "</draw_mode>"
                              "<button posX=\"10\" posY=\"20\" effect=\"first.xml\"/>"
                              "<button posX=\"20\" posY=\"20\" effect=\"light.xml\"/>"
                              "<button posX=\"30\" posY=\"20\" effect=\"campfire 01c.xml\"/>"
                              "<button posX=\"60\" posY=\"20\" type=\"drawmode\"/>"
                              "<button posX=\"70\" posY=\"20\" type=\"clear\"/>"
                              "<button posX=\"80\" posY=\"20\" type=\"photo\"/>"
                              "<button posX=\"90\" posY=\"20\" type=\"juggle\"/>"
                              "</particlesDemo>");
}

// The middle of button `index` of that panel in a 1920 x 1080 window.
inline int buttonX(int index) { return (index < 3 ? 192 * (index + 1) : 192 * (index + 3)) + 45; }
inline int buttonY() { return 216 + 45; }

}  // namespace particles_test
