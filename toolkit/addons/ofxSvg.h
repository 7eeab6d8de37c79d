#pragma once
// An SVG picture, read with librsvg and rasterised with cairo at its own
// size (the width and height it declares, or its view box).
//
//   ofxSvg svg;
//   svg.load("shapes/star.svg");
//   svg.draw();                        // in its own fill and stroke colours
//   svg.drawInColor(ofColor(255, 0, 0, 128));  // every path in one colour
//
// Both draws put the picture's top left corner at (0, 0) of the current
// matrix. drawInColor paints the silhouette: the colour's red, green and blue
// wherever the picture has paint, with the picture's coverage times the
// colour's alpha as opacity. The pixels are kept, so everything but drawing
// works without a GL context.

#include "ofColor.h"
#include "ofPixels.h"
#include "ofTexture.h"

#include <string>

class ofxSvg {
 public:
  // False (and an empty picture) when the file cannot be read as SVG.
  bool load(const std::string& path);
  void clear();
  bool isLoaded() const { return loaded_; }

  float getWidth() const { return width_; }
  float getHeight() const { return height_; }

  // The picture as straight-alpha RGBA pixels, ceil(width) x ceil(height).
  const ofPixels& getPixels() const { return pixels_; }
  // The silhouette in one colour, as drawInColor paints it.
  ofPixels getSilhouettePixels(const ofColor& color) const;
  // Renders again at another scale (e.g. 2 for a sharper enlargement).
  bool rasterize(ofPixels& out, float scale) const;

  void draw() const;
  void drawInColor(const ofColor& color) const;

 private:
  void makeTextures() const;

  std::string path_;
  bool loaded_ = false;
  float width_ = 0, height_ = 0;
  ofPixels pixels_;
  mutable ofTexture colourTexture_;
  mutable ofTexture maskTexture_;  // white, with the picture's alpha
  mutable bool texturesMade_ = false;
};
