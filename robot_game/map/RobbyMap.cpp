/*
 * Builds a playable board from one map archive and draws it. Loading runs in a fixed order: the
 * XML gives the grid size, layOut() turns that into a board rectangle and cell size, and the cell
 * loop places cells, tile pictures and stars from those numbers. All pictures draw on one pixel
 * budget, and exceeding it undoes the whole load. The lookup by column and row depends on the
 * order in which the loop appends cells.
 */
#include "robot_game/map/RobbyMap.h"

#include <map>
#include <memory>

#include "ofGraphics.h"
#include "ofPixels.h"
#include "ofLog.h"
#include "ofTextConversions.h"
#include "ofxXmlSettings.h"
#include "robot_game/common/RobotSequences.h"
#include "robot_game/map/MapArchive.h"
#include "scene/ofxInteractive.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

RobbyMap::RobbyMap() : document(std::make_unique<ofxXmlSettings>()) {}
RobbyMap::~RobbyMap() = default;

void RobbyMap::clear() {
  cells.clear();
  stars.clear();
  background.clear();
  // A fresh document drops the old tags and any pushed tag position. During load() this also
  // destroys what `xml` refers to, so load() returns right after refuse().
  document = std::make_unique<ofxXmlSettings>();
  cols = rows = 0;
  cellWidth = cellHeight = 0;
  boardRect.set(960, 540, 0, 0);
  defaultRobot.clear();
  name.clear();
  description.clear();
}

void RobbyMap::layOut() {
  if (cols < 1 || rows < 1 || cols > kMaxSide || rows > kMaxSide) {
    // A 0x0 grid, which is what a map without both tags yields, is refused without a warning.
    if (cols != 0 || rows != 0) ofLogWarning("RobbyMap") << "grid of " << cols << "x" << rows << " cells refused";
    cellWidth = cellHeight = 0;
    boardRect.set(960, 540, 0, 0);
    return;
  }
  // The longer side fills 1080 pixels and the other is centred. For 10 columns and 5 rows the side
  // is 108 and the height 540, giving (420, 270, 1080, 540); for 5 columns and 10 rows the
  // rectangle is (690, 0, 540, 1080).
  if (rows < cols) {
    float side = 1080.0f / cols;
    float height = rows * side;
    boardRect.set(420, 540 - height / 2, 1080, height);
  } else {
    float side = 1080.0f / rows;
    float width = cols * side;
    boardRect.set(960 - width / 2, 0, width, 1080);
  }
  cellWidth = boardRect.width / cols;
  cellHeight = boardRect.height / rows;
}

bool RobbyMap::load(const std::wstring& path, ofxInteractive* scene) { return load(wideToUtf8(path), scene); }

bool RobbyMap::load(const std::string& path, ofxInteractive* scene) {
  clear();
  MapArchive archive;
  if (!archive.open(path)) return false;
  if (!archive.readMapXml(*document)) return false;
  ofLogVerbose("RobbyMap") << "load xml!";
  ofxXmlSettings& xml = *document;
  // Tag names below are relative to "map" until popTag() at the end.
  xml.pushTag("map");
  name = xml.getValue("name", std::string());
  description = xml.getValue("description", std::string());
  cols = xml.getValue("cols", 0);
  rows = xml.getValue("rows", 0);
  layOut();

  // Every distinct picture is decoded once and counted against the map's
  // pixel budget before it is decoded; a map over it is refused whole.
  std::size_t pixelsLeft = kMaxPixels;
  bool overBudget = false;
  // An unreadable picture leaves `pixels` unallocated and costs nothing; the map loads without it.
  // Once the budget is exceeded, further calls do nothing.
  auto readPicture = [&](const std::string& entry, ofPixels& pixels) {
    if (overBudget) return;
    if (archive.readPicture(entry, pixels, pixelsLeft) == MapArchive::Picture::OverBudget) {
      overBudget = true;
      return;
    }
    // A 4096x1024 background takes 4,194,304 of the 8,388,608 pixels and leaves as many for the
    // tiles.
    if (pixels.isAllocated()) pixelsLeft -= static_cast<std::size_t>(pixels.getWidth()) * pixels.getHeight();
  };
  auto refuse = [&]() {
    ofLogWarning("RobbyMap") << "map " << path << " refused: its pictures need over " << kMaxPixels << " pixels";
    clear();
    return false;
  };

  std::string backgroundFile = xml.getAttribute("background", "file", std::string());
  if (!backgroundFile.empty()) {
    ofPixels pixels;
    readPicture(backgroundFile, pixels);
    if (overBudget) return refuse();
    if (pixels.isAllocated()) background.setFromPixels(pixels);
  }
  defaultRobot = xml.getValue("default_robby", std::string());

  // A refused grid has cell width 0 and skips this block, yet load() still returns true because
  // the XML was read.
  if (cellWidth > 0) {
    ofxInteractiveObject* starSprite = scene ? scene->getObject("map_event_animation", "star") : nullptr;
    AnimationSeq hideStar = RobotSequences::get("hideStar");
    std::map<std::string, std::shared_ptr<ofImage>> tiles;
    cells.reserve(static_cast<size_t>(cols) * static_cast<size_t>(rows));
    // Columns must stay the outer loop: cellAt(column, row) computes its index from this order.
    for (int c = 0; c < cols; ++c) {
      for (int r = 0; r < rows; ++r) {
        RobbyCell cell;
        // On the 10 by 5 board, "tile_2_1" starts at x = 420 + 2 * 108 = 636 and y = 270 + 108 =
        // 378.
        cell.rect.set(boardRect.x + c * cellWidth, boardRect.y + r * cellHeight, cellWidth, cellHeight);
        cell.column = c;
        cell.row = r;
        std::string tag = "tile_" + std::to_string(c) + "_" + std::to_string(r);
        if (xml.tagExists(tag)) {
          // A cell without a tag keeps CELL_FREE; one whose tag has no type becomes -1.
          cell.type = xml.getAttribute(tag, "type", -1);
          std::string file = xml.getAttribute(tag, "file", std::string());
          if (!file.empty()) {
            // Cells often share a tile picture: each entry is read and
            // decoded once per load (a bad one is also reported once), and
            // its cells share that one picture and its texture.
            auto decoded = tiles.find(file);
            if (decoded == tiles.end()) {
              ofPixels pixels;
              readPicture("tiles/" + file, pixels);
              if (overBudget) return refuse();
              std::shared_ptr<ofImage> picture;
              if (pixels.isAllocated()) picture = std::make_shared<ofImage>(pixels);
              // A null picture is stored as well, so later cells naming a bad file find it here
              // instead of reading it again.
              decoded = tiles.emplace(file, std::move(picture)).first;
            }
            cell.image = decoded->second;
          }
        }
        if (cell.type == CELL_STAR) {
          stars.emplace_back();
          stars.back().setup(starSprite, cell.rect, hideStar);
        }
        cells.push_back(std::move(cell));
      }
    }
  }
  xml.popTag();
  if (scene) {
    if (ofxInteractiveObject* sound = scene->getObject("sounds", "start_game_sound")) sound->play();
  }
  return true;
}

void RobbyMap::update() {
  for (size_t i = 0; i < stars.size();) {
    if (stars[i].removed) {
      // The index stays where it is after an erase, because the next star has moved into this
      // slot.
      stars.erase(stars.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void RobbyMap::draw() {
  ofEnableAlphaBlending();
  ofSetColor(255);
  // Drawn at its own size from the board's corner, unlike the tiles, which are stretched to their
  // cells.
  if (background.isAllocated()) background.draw(boardRect.x, boardRect.y);
  ofNoFill();
  ofSetLineWidth(3);
  for (RobbyCell& cell : cells) {
    if (cell.image && cell.image->isAllocated()) {
      ofFill();
      ofSetColor(255);
      cell.image->draw(cell.rect.x, cell.rect.y, cell.rect.width, cell.rect.height);
      ofNoFill();
    }
    // The half-transparent outline goes over the cell's picture, so the grid stays visible on
    // tiles.
    ofSetColor(200, 200, 200, 128);
    ofDrawRectangle(cell.rect);
  }
  ofFill();
  ofSetColor(255);
  ofDisableAlphaBlending();
}

RobbyCell* RobbyMap::cellAt(float x, float y) {
  for (RobbyCell& cell : cells) {
    if (cell.rect.inside(x, y)) return &cell;
  }
  return nullptr;
}

RobbyCell* RobbyMap::cellAt(int column, int row) {
  // A refused grid keeps its `cols` and `rows`, so the range checks alone do not rule out an empty
  // cell list.
  if (column < 0 || row < 0 || column >= cols || row >= rows || cells.empty()) return nullptr;
  // With 5 rows, column 2 and row 1 give 2 * 5 + 1 = 11.
  size_t index = static_cast<size_t>(column) * static_cast<size_t>(rows) + static_cast<size_t>(row);
  return index < cells.size() ? &cells[index] : nullptr;
}

}  // namespace robot_game
