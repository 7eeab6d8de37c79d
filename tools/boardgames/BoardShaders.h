#pragma once
// The GLSL sources of the 3D board scene (GLSL 1.20), as the generator
// writes them into "shaders/" of the chess and checkers folders.
//
// Contract with the board code (names, slots and output rule):
//   - attributes "vertex" (slot 0), "normal" (1), "texture" (2);
//   - "shader": the uniforms of the main and skybox passes (lights, view and
//     model matrices, switches, the 64 "boardActive" cells, the impulses);
//   - "selection_shader": "proj_view_model", "code", "texture_enabled";
//     writes red = code / 255 for untextured meshes and, on the board plane,
//     (100 + cell) / 255 with cell = (rank - 1) x 8 + file taken from the
//     texture coordinates (see kBoardCellRule);
//   - "shader_SM": built and linked only.
//
// Cell rule shared with the plane model and the board texture: the playing
// area covers u 0..0.5 and v 0..1; file = floor(16 u) (a = 0), rank - 1 =
// floor(8 v). The other half of the texture (u 0.5..1) is the table's wood.

#include <string>

namespace boardcontent {

struct ShaderFile {
  const char* name;  // below "shaders/"
  const char* text;
};

// All six files: shader, shader_SM and selection_shader, .vert and .frag.
const ShaderFile* boardShaderFiles(int& count);

}  // namespace boardcontent
