#pragma once
// Enumerations shared by the drawing and window parts. Key codes and mouse
// button numbers live in ofKeyCodes.h: character keys arrive as their Unicode
// code point (Cyrillic letters as U+0410..U+044F), keys without a character
// as the OF_KEY_ codes from 256 up. A few Latin Extended-A letters
// (U+0101..U+010C, U+0164..U+016C) share numbers with those codes; nothing in
// this system types them.

#include "ofKeyCodes.h"

// Window modes of ofSetupOpenGL.
enum ofWindowMode { OF_WINDOW = 0, OF_FULLSCREEN = 1, OF_GAME_MODE = 2 };

// Blend modes. The numbers are part of the content format: scene files store
// them, so they must not change.
enum ofBlendMode {
  OF_BLENDMODE_DISABLED = 0,
  OF_BLENDMODE_ALPHA = 1,
  OF_BLENDMODE_ADD = 2,
  OF_BLENDMODE_SUBTRACT = 3,
  OF_BLENDMODE_MULTIPLY = 4,
  OF_BLENDMODE_SCREEN = 5
};

// How ofBeginShape/ofEndShape decides what is inside a self-overlapping shape.
enum ofPolyWindingMode {
  OF_POLY_WINDING_ODD,
  OF_POLY_WINDING_NONZERO,
  OF_POLY_WINDING_POSITIVE,
  OF_POLY_WINDING_NEGATIVE,
  OF_POLY_WINDING_ABS_GEQ_TWO
};

enum ofPrimitiveMode {
  OF_PRIMITIVE_TRIANGLES,
  OF_PRIMITIVE_TRIANGLE_STRIP,
  OF_PRIMITIVE_TRIANGLE_FAN,
  OF_PRIMITIVE_LINES,
  OF_PRIMITIVE_LINE_STRIP,
  OF_PRIMITIVE_LINE_LOOP,
  OF_PRIMITIVE_POINTS
};

enum ofFillFlag { OF_OUTLINE = 0, OF_FILLED = 1 };

// Whether ofDrawRectangle's (x, y) is the corner or the centre.
enum ofRectMode { OF_RECTMODE_CORNER = 0, OF_RECTMODE_CENTER = 1 };
