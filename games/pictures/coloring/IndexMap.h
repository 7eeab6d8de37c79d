#pragma once
// The index map of a colouring picture: which region lies under each point of
// the picture's 1000 x 1000 square (layout x 470..1469, y 10..1009).
//
// The file "games_data/Coloring/indexesMaps/<picture>.txt" holds 1000 lines
// of 1000 one-byte characters: '}' is no region, any other character c is the
// object of index c - 33 of the picture's layer ('!' is index 0). Lines end in
// LF or in CR LF (the CR is dropped, so a map written on either system reads
// alike). A missing file, a short line or a short file leaves '}' where
// characters are missing: such points belong to no region.

#include <string>
#include <vector>

namespace pictures::coloring {

class IndexMap {
 public:
  static constexpr int kSize = 1000;
  static constexpr int kLeft = 470;
  static constexpr int kTop = 10;
  static constexpr char kNone = '}';

  IndexMap() { reset(); }

  // Every point without a region.
  void reset();
  // Reads the map file (a data-folder path); false when it cannot be opened
  // (the map then stays empty).
  bool load(const std::string& path);

  // The object index under the layout point, or -1: only points with
  // 471 <= x <= 1469 and 11 <= y <= 1009 are looked up, and an index outside
  // 0 .. objectCount - 1 is no region.
  int regionAt(int x, int y, int objectCount) const;
  char at(int row, int column) const { return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }

 private:
  std::vector<std::string> rows_;
};

}  // namespace pictures::coloring
