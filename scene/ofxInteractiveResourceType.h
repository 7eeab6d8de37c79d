#pragma once
// Kinds of scene object resources and blend modes, as object files name them.

#include <string>

// Stored as an int; the object file's "type_resource" text selects it.
enum ofxInteractiveResourceType {
  RESOURCE_NONE = 0,               // anything else, or missing: the object is invalid
  RESOURCE_IMAGE = 1,              // "image"
  RESOURCE_VIDEO = 2,              // "video"
  RESOURCE_SOUND = 3,              // "sound"
  RESOURCE_MUSIC = 4,              // "music": accepted, nothing loaded or drawn
  RESOURCE_VIDEO_MASK = 5,         // "video_mask"
  RESOURCE_COLOR_KINECT = 6,       // "color_kinect": accepted, nothing loaded or drawn
  RESOURCE_BUTTON = 7,             // "button": a plain touch rectangle from the file
  RESOURCE_OPACITY_BUTTON = 8,     // "opacity_button": image hit-tested by its alpha
  RESOURCE_ROTATION_BUTTON = 9,    // "rotation_button": round touch area that tilts
  RESOURCE_ANIMATION_SPRITE = 10,  // "animation_sprite": horizontal strip of frames
  RESOURCE_FONT = 11,              // "font": a font and a text
  RESOURCE_SVG_IMAGE = 12          // "svg_image"
};

// Exact, case-sensitive match of the texts above; anything else is RESOURCE_NONE.
ofxInteractiveResourceType resourceTypeFromText(const std::string& text);

// Blend mode number for the object file's "blendMode" text: "Alpha" 1,
// "Add" 2, "Subtract" 3, "Multiply" 4, "Screen" 5; anything else 0 (off).
// The numbers are the toolkit's blend-mode numbers.
int blendModeFromText(const std::string& text);
