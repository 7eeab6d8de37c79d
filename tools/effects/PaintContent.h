#pragma once
// Sample content of the paint-reveal screen ("Paint/") and of the effect
// components it and the fish screen share: the blur-mask and water settings
// and the five effect shaders.
//
//   Paint/settings.xml          the screen's settings (native 1920 x 1080,
//                               three pictures whose top and bottom images
//                               differ strongly in colour)
//   Paint/pictures/*.jpg        the pictures' top and bottom images
//   Paint/mask.xml              blur-mask settings (root "ofxBlurMask")
//   Paint/objects/buttons/...   the prev and next buttons, the click sound
//   Paint/animations.xml        "showPrevButton", "showNextButton" (2D), "clickButton"
//   Fish/water.xml              water settings (root "ofxWaterSimulation")
//   shaders/*.frag, *.vert      the effect shaders, as embedded at build time

#include "tools/content/ContentBuild.h"

// The effect shaders into "shaders/".
void writeEffectShaders(const ContentFolder& folder);
// Water settings with every key, for a 1920 x 1080 surface.
void writeWaterSettings(const ContentFolder& folder, const std::string& path);
void writePaintContent(ContentBuild& build);
