#pragma once
// A water surface computed on the graphics card.
//
// A height field on a small grid (gridWidth x gridHeight texels) is advanced
// by "shaders/waterSimulate.frag"; touch strokes, mouse strokes and impulses
// disturb it; "shaders/waterRender.vert/.frag" draw a picture (the colour
// map) as seen through the moving surface on a mesh that covers the owner's
// frame (surfaceWidth x surfaceHeight pixels). With a still offset
// (setStillOffset) the render leaves out the blocks of the grid too flat to
// move the picture by it, which show the colour map as it is.
//
// Owners, per frame and in this order: updateInteraction (strokes of the
// first tracker) or stroke (the owner's own touches), update (the
// simulation), then in their draw: fill the
// colour map between beginColorMap/endColorMap and call render. The draw slot
// itself does nothing.
//
// Height encoding: float buffers, the signed height in red (rest 0). Strokes
// write `interactPower`, impulses 1, the blocked border strip 0. The
// simulation also leaves the surface's slope in green and blue: the x and y
// of the normal normalize(dh/dx, dh/dy, zNormal) in grid texels, which the
// render uses to displace and light the picture.
//
// Settings file, root "ofxWaterSimulation", every key 0 when missing:
//   gridWidth, gridHeight     grid size (texels)
//   gridGeomW, gridGeomH      mesh quads across and down
//   surfaceWidth/Height       surface size; a non-zero size given to setup wins
//   viscosity                 share of the wave's height lost per step (0..1)
//   modeSimulation            0: four neighbours; 1: eight neighbours (rounder waves)
//   waveHeightScale           surface pixels the picture moves at full slope
//   reflectPower              light reflected from "lightPosition", / 100
//   interactPower             stroke level, / 100
//   borderBlock               width of the strip kept at rest, in texels
//   iterationStep             simulation steps per update
//   borderDistortion          non-zero: the grid's outer edge mirrors the
//                             heights (a free edge); zero: the water outside
//                             the grid counts as at rest (a fixed edge)
// Without a grid, a surface or a mesh (a file that did not load) nothing is
// allocated and every operation does nothing.
//
// Where the border map (setBorderMap; white at first) is black or
// transparent the water stays at rest and waves reflect off it.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/effects/InteractiveEffect.h"
#include "effects/TouchShape.h"
#include "effects/water/WaterBlocks.h"
#include "effects/passes/PixelQuad.h"
#include "ofFbo.h"
#include "ofRectangle.h"
#include "ofShader.h"
#include "ofVboMesh.h"

class ofImage;
class ofTexture;

namespace effects {

struct WaterSettings {
  int gridWidth = 0, gridHeight = 0;
  int gridGeomW = 0, gridGeomH = 0;
  int surfaceWidth = 0, surfaceHeight = 0;
  float viscosity = 0;
  int modeSimulation = 0;
  int waveHeightScale = 0;
  float reflectPower = 0;   // already / 100
  float interactPower = 0;  // already / 100
  int borderBlock = 0;
  int iterationStep = 0;
  bool borderDistortion = false;

  // Reads the file; a missing file or key leaves 0.
  static WaterSettings read(const std::string& path);
};

class ofxWaterSimulation : public InteractiveEffect {
 public:
  ofxWaterSimulation() = default;
  ~ofxWaterSimulation() override;

  // Reads the settings; a non-zero width or height replaces the file's
  // surface size (each on its own); allocates and builds the mesh.
  void setup(const std::string& path, int width, int height);
  // setup at the screen size.
  void loadSettings(std::string path) override;
  // Paints the first tracker's blobs into the heights at `interactPower`.
  void updateInteraction() override;
  // The same for the owner's touches (their outlines as shares of the
  // surface), for an owner that keeps its touches itself.
  void stroke(const std::vector<TouchShape>& touches);
  // `iterationStep` simulation steps.
  void update() override;
  // Puts the whole surface at rest at once: the heights, their history and
  // the surface copy back to 0 (a calm lake then shows the colour map as it
  // is, so its owner may leave the render out).
  void settle();
  // Whether the surface may be moving: a stroke with a touch or an impulse
  // stirs it; setup and settle leave it at rest (every height 0).
  bool hasWaves() const { return waves; }
  // While it has waves: whether any texel, now or one step earlier, is still
  // as high as calmHeight(); if none is, the surface settles (the picture
  // does not change by it) and has no waves. Counted on the graphics card
  // (an occlusion query over the grid); no height comes back.
  bool keepWaves();
  // The height under which no wave moves the picture by a twentieth of a
  // pixel or lights it by half a colour level (0 for a file without a grid);
  // with a still offset above a twentieth of a pixel, the height under which
  // every block of the grid is still (see setStillOffset).
  float calmHeight() const;

  // Leaving out what nobody sees: over a block of the grid (WaterBlocks)
  // where no wave moves the picture by more than `pixels` (surface pixels)
  // nor lights it by more than 1.5 colour levels, the render shows the
  // colour map as it is (a copy of its pixels costs a fraction of the
  // render), and the water settles once that holds everywhere. 0 leaves out
  // only blocks whose slopes are all exactly 0 (their pixels are the
  // render's); negative, as setup leaves it, renders every pixel.
  void setStillOffset(float pixels);
  float getStillOffset() const { return stillOffset; }
  // Whether the render shows the colour map as it is everywhere: calm water,
  // or with a still offset every block still.
  bool showsColorMap();
  // With a still offset: settles the water if every block is still now
  // (the render shows the colour map as it is, as it does once settled).
  // Reads the slopes back unless they were for this picture. Whether it did.
  bool settleIfStill();
  // The blocks (WaterBlocks, row by row) the render leaves out now: 1 still,
  // 0 drawn through the water (empty without a still offset).
  const std::vector<char>& stillBlocks();

  // A disc of height 1 at surface pixel (x, y), `radius` grid texels wide.
  void addImpulse(int x, int y, int radius);
  // Draws the colour map through the water into whatever is bound; with
  // useFlipVertical the picture keeps its rows as drawn into the colour map
  // (top row on top), without it is mirrored top to bottom.
  void render(bool useFlipVertical);
  // The same without clearing the target first: with blending off the
  // picture replaces every pixel of the surface, so a target of the surface's
  // size needs no clear (a pass over every pixel saved). Whether it draws at
  // all: false without a grid or a render shader (then nothing is drawn).
  bool renderOver(bool useFlipVertical);
  bool canRender() const { return ready && renderShader.isLoaded(); }

  // Drawing again only where the water moved: markRendered, once per
  // picture rendered, keeps the slopes that picture shows; movedSinceRendered
  // gives the surface-pixel boxes around the grid texels whose slope differs
  // from those now (each grown by the reach of the render's linear filter,
  // neighbouring texels taken together in blocks), so that a render into
  // just those boxes makes the picture a whole render makes. False while no
  // picture was marked. While the water has waves the slopes are read back
  // from the graphics card (once per change of the heights); calm water's
  // are all 0. With a still offset the boxes are those of the blocks whose
  // pixels the render now draws otherwise (WaterBlocks::changedBoxes).
  void markRendered();
  bool movedSinceRendered(std::vector<ofRectangle>& surfaceBoxes);
  // How far (surface pixels, with the linear filter) the render may move
  // the colour map's picture: a change of the colour map shows within this
  // reach of it while the water has waves.
  float displacementReach() const { return std::fabs(static_cast<float>(settings.waveHeightScale)) + 2.0f; }

  void beginColorMap();
  void endColorMap();
  // Draws the picture stretched over the border map (grid size).
  void setBorderMap(ofImage& picture);
  void setBorderMap(const ofTexture& picture);

  const WaterSettings& getSettings() const { return settings; }
  bool isReady() const { return ready; }
  int getHalfWidth() const { return settings.surfaceWidth / 2; }
  int getHalfHeight() const { return settings.surfaceHeight / 2; }
  float getZNormal() const { return zNormal; }
  const ofVboMesh& getMesh() const { return gridMesh; }
  // The newest heights (grid size), and their copy stretched to surface size
  // (made on each call; the render reads the grid directly).
  ofFbo& getCurrentField() { return fields[current]; }
  ofFbo& getPhysicalMap();
  ofFbo& getColorMap() { return colorMapBuffer; }

  // The mesh: gridGeomW x gridGeomH quads over the surface, two triangles
  // each, normal (0, 0, 1), texture coordinates = positions. Flat, it shows
  // what one quad over the surface shows, which the render draws instead.
  static void buildGrid(ofMesh& mesh, int gridGeomW, int gridGeomH, int surfaceWidth, int surfaceHeight);
  // A surface pixel's position on the grid.
  static ofVec2f toGrid(int x, int y, int surfaceWidth, int surfaceHeight, int gridWidth, int gridHeight);
  // The four rectangles of the border strip: top, left, right, bottom.
  static std::vector<ofRectangle> borderRects(int gridWidth, int gridHeight, int borderBlock);

 private:
  void blockBorder();  // ends the stroke or impulse that bound the current field
  // The slopes (x and y of each texel, rows as in the texture) of the
  // heights now.
  const std::vector<float>& slopesNow();
  // The blocks still now and the quads over them and over the others (with
  // a still offset); whether every block is still.
  bool stillNow();
  // The largest slope component of a still block.
  float stillSlope() const;
  // The render's shader pass over `quads` (null: the whole surface).
  void drawThroughWater(bool useFlipVertical, ofMesh* quads);
  // The colour map's pixels as they are over `quads`.
  void drawColorMapOver(bool useFlipVertical, ofMesh& quads);

  WaterSettings settings;
  ofFbo physicalMapBuffer;
  ofFbo colorMapBuffer;
  ofFbo borderMapBuffer;
  // Heights now, one step earlier and the next step's target; update turns
  // the three round instead of copying them.
  ofFbo fields[3];
  int current = 0, previous = 1, next = 2;
  float zNormal = 0;
  ofShader simulateShader;
  // The simulation for a border map still white all over (as setup leaves
  // it): the same steps without reading the map, nine fetches a texel fewer.
  ofShader openSimulateShader;
  bool borderMapOpen = true;
  ofShader renderShader;
  ofShader calmShader;  // passes the texels of the grid that are not calm
  unsigned int calmQuery = 0;
  bool waves = false;
  ofVboMesh gridMesh;
  PixelQuad quad;         // the grid, for the simulation
  PixelQuad surfaceQuad;  // the surface, for the render
  bool ready = false;
  // Counts the changes of the heights; the slopes read back at one count,
  // and those the last marked picture showed.
  uint64_t fieldVersion = 0;
  uint64_t slopesVersion = UINT64_MAX;
  std::vector<float> slopes;
  std::vector<float> renderedSlopes;
  bool rendered = false;
  // Blocks left out of the render (see setStillOffset), found at one count
  // of the heights, and those of the last marked picture.
  float stillOffset = -1;
  WaterBlocks blocks;
  uint64_t stillVersion = UINT64_MAX;
  std::vector<char> still;
  std::vector<char> renderedStill;
  bool allStill = false;
  ofMesh movingQuads, stillQuads;
  ofShader copyShader;
};

}  // namespace effects
