#pragma once
// Placeholder pictures that show the name of the object they stand for.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

enum class PlaceholderShape {
  Rectangle,  // fills the whole picture
  Rounded,    // rounded corners are transparent
  Disc,       // a disc; everything outside it is transparent
  Triangle,   // pointing up: its apex at the top middle, its base the bottom edge
  Star,       // five points, one pointing up, as large as fits
};

// Writes a picture of w x h pixels: the shape in `fill`, a darker border and
// `label` centred in black or white, whichever reads better. ".png" files keep
// transparency; ".jpg" files are flattened onto black. The label's size is
// `labelSize` pixels when given (a number that must read at a glance), else
// at most 28 or 0.3 of the height; either shrinks to fit the width.
void writePlaceholderImage(const std::string& path, int w, int h, const std::string& label, Rgba fill,
                           PlaceholderShape shape = PlaceholderShape::Rounded, double labelSize = 0);

// A picture of a thing that is two shapes at once, w pixels wide and h high:
// `outer` in `fill` fills the top w x w square, and `inner` stands inside it
// in a tint of `fill` (lighter on a dark fill, darker on a light one), each
// with a darker border; below them a rounded plate in `fill` carries `label`
// (the rest of the height; none when h <= w).
void writeShapeInShapeImage(const std::string& path, int w, int h, const std::string& label, Rgba fill,
                            PlaceholderShape outer, PlaceholderShape inner);

// A line of words on a placeholder picture: the words stretch (or shrink)
// to span `left` to `right` and stand on `baseline`, in the picture's pixels.
struct PlaceholderLine {
  std::string text;
  double left = 0, right = 0, baseline = 0;
};

// A placeholder picture as above without a label in its middle, with
// `lines` written where they say, in black or white as a label is.
void writePlaceholderPanel(const std::string& path, int w, int h, Rgba fill, PlaceholderShape shape,
                           const std::vector<PlaceholderLine>& lines);

// A horizontal strip of `frames` pictures for animated sprites (frame size =
// w): each shows the same label, and under it a row of lights whose lit one
// runs along from frame to frame.
void writeSpriteStrip(const std::string& path, int w, int h, int frames, const std::string& label, Rgba fill);

// A sprite strip as above whose frames carry `lines` where they say (in a
// frame's pixels, as a panel's) instead of a label in their middle, and
// their row of lights `lightsAt` of the height down.
void writeSpriteStripPanel(const std::string& path, int w, int h, int frames, Rgba fill,
                           const std::vector<PlaceholderLine>& lines, double lightsAt);

// Told the file and the label of every picture written above (a sprite
// strip's label once per frame); tests read from it which words
// the content shows. Returns the watcher it replaces; an empty one stops
// watching. Not for use while pictures are written on other threads.
using PlaceholderLabelWatcher = std::function<void(const std::string& path, const std::string& label)>;
PlaceholderLabelWatcher watchPlaceholderLabels(PlaceholderLabelWatcher watcher);
