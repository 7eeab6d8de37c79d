#pragma once
// Decoding a pick: which pixel to read for a touch, and what the red byte
// read there means. No GL is used, so the screens' tests can check picks
// without drawing.
//
// The selection pass writes into the red channel the mesh index of a piece
// (2 and up), 0 where nothing or the table is, and 100 + cell on the board
// plane, cell = (rank - 1) x 8 + file (file a = 0). Values above 163 name no
// cell and decode as nothing hit. Rows and columns of the
// result are those of the 3D board: row 0 = rank 8, column 0 = file a.

namespace boardgames {

struct PickResult {
  int value = 0;        // the red byte read
  bool isCell = false;  // value 100 and above
  int row = -1;         // cell: 0..7, row 0 = rank 8
  int column = -1;      // cell: 0..7, column 0 = file a
  int meshIndex = -1;   // below 100: the mesh index (0 = background or table)

  // A piece was hit (mesh index 2 and up).
  bool isPiece() const { return !isCell && meshIndex >= 2; }
  // The board model's id of the piece: mesh index + 1.
  int pieceId() const { return meshIndex + 1; }
};

PickResult decodePickValue(int value);

// The cell code the selection shader writes for a board cell.
inline int cellCode(int row, int column) { return 100 + (7 - row) * 8 + column; }

struct PickPixel {
  int x = 0, y = 0;  // GL pixel: y counts rows from the bottom
};

// The pixel under the screen point (x, y) (y from the top), for a viewport
// of the given size drawn for a screen of the given size: x scaled, row =
// viewport height - 1 - y scaled, both clamped into the viewport.
PickPixel pickPixel(float x, float y, int screenWidth, int screenHeight, int viewportWidth, int viewportHeight);

}  // namespace boardgames
