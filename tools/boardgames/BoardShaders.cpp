/*
 * Holds the GLSL sources of the board scene as string constants and hands them out as one table of
 * file names and texts. The main pair draws pieces, board, table and sky; the selection pair draws
 * the same geometry as codes for picking. Both fragment shaders turn texture coordinates into a
 * board cell by the same arithmetic, so a highlighted cell and a picked cell agree only while the
 * two are changed together.
 */
#include "tools/boardgames/BoardShaders.h"

namespace boardcontent {

namespace {

// Lighting is done in eye space, where the eye is the origin, so the direction to it is just the
// negated position. A surface turned away from a light gets no highlight from it. With a diffuse
// colour of 0.2 and the light straight on, the term is 0.2 * 2.5 = 0.5, to which the fragment
// stage adds its ambient 0.45. The #version line must precede all other code, so the BOARD_
// defines have to go in after it.
const char* const kShaderVert = R"(#version 120
// Main and skybox passes of the board scene. Light and reflection are worked
// out per vertex (the models carry one flat normal per triangle), which keeps
// the fragment stage cheap on software renderers. Built once per pass:
// BOARD_MAIN_PASS leaves the sky out, BOARD_SKYBOX_PASS the objects; with
// neither, skybox_enabled chooses. The main pass's meshes without a texture
// (the pieces) are drawn with a third build that also defines
// BOARD_UNTEXTURED, leaving the texture, board-cell and move-help code out.
struct Light {
  vec3 position;
  vec3 diffuse_color;
  vec3 specular_color;
};
uniform Light lights[2];
uniform int light_enabled[2];

attribute vec3 vertex;
attribute vec3 normal;
attribute vec2 texture;

uniform mat4 proj_view_model;
uniform mat4 view_model;
uniform mat4 normal_matrix;
uniform mat4 view_matrix;
uniform mat4 inv_view_matrix;
uniform int skybox_enabled;
uniform int reflection_enabled;
uniform int texture_enabled;
uniform samplerCube cube_texture;

varying vec2 uv;
varying vec3 skyDirection;
varying vec3 diffuseLight;
varying vec3 specularLight;
varying vec3 reflection;

void main() {
  gl_Position = proj_view_model * vec4(vertex, 1.0);
  skyDirection = vertex;
  uv = texture;
  diffuseLight = vec3(0.0);
  specularLight = vec3(0.0);
  reflection = vec3(0.0);
#ifndef BOARD_MAIN_PASS
  if (skybox_enabled == 1) return;
#endif
#ifndef BOARD_SKYBOX_PASS
  vec3 eyePosition = (view_model * vec4(vertex, 1.0)).xyz;
  vec3 n = normalize((normal_matrix * vec4(normal, 0.0)).xyz);
  vec3 toEye = normalize(-eyePosition);
  for (int i = 0; i < 2; ++i) {
    if (light_enabled[i] == 0) continue;
    vec3 lightEye = (view_matrix * vec4(lights[i].position, 1.0)).xyz;
    vec3 toLight = normalize(lightEye - eyePosition);
    float diffuse = max(dot(n, toLight), 0.0);
    diffuseLight += lights[i].diffuse_color * diffuse * 2.5;
    if (diffuse > 0.0) specularLight += lights[i].specular_color * pow(max(dot(n, normalize(toLight + toEye)), 0.0), 32.0);
  }
  if (reflection_enabled == 1 && texture_enabled == 0) {
    vec3 world = (inv_view_matrix * vec4(reflect(-toEye, n), 0.0)).xyz;
    reflection = textureCubeLod(cube_texture, world, 0.0).rgb * 0.1;
  }
#endif
}
)";

// The playing area is half the texture wide, hence 16 across but 8 down: u 0.30, v 0.55 gives 4 *
// 8 + 4 = 36. The test for cell >= 0 must come before boardActive is indexed. A marked cell is
// blended 0.3 to 0.7 towards green as impulseSelectionLight goes from 0 to 1. The "else" sits
// inside the BOARD_UNTEXTURED guard so that the block after it stands alone when the textured
// branch is left out.
const char* const kShaderFrag = R"(#version 120
// Lit pieces, the textured board and table with the move help, and the sky
// with its warning glow.
uniform int skybox_enabled;
uniform int texture_enabled;
uniform int shadow_enabled;
uniform mat4 bias_matrix[2];
uniform int boardActive[64];
uniform vec3 diffuse_color;
uniform sampler2D object_texture;
uniform samplerCube cube_texture;
uniform float skyBoxPowerR;
uniform float skyBoxPowerG;
uniform float impulseSelectionLight;

varying vec2 uv;
varying vec3 skyDirection;
varying vec3 diffuseLight;
varying vec3 specularLight;
varying vec3 reflection;

const float ambient = 0.45;

// The cell under a board texture coordinate, -1 outside the playing area.
int boardCell(vec2 t) {
  if (t.x < 0.0 || t.x >= 0.5 || t.y < 0.0 || t.y >= 1.0) return -1;
  return int(floor(t.y * 8.0)) * 8 + int(floor(t.x * 16.0));
}

// A software renderer runs every side of a branch for every pixel, so each
// pass's programme is built with the other pass's code left out (see the
// vertex shader).
void main() {
#ifndef BOARD_MAIN_PASS
  if (skybox_enabled == 1) {
    vec3 sky = textureCube(cube_texture, skyDirection).rgb;
    gl_FragColor = vec4(sky + vec3(skyBoxPowerR, skyBoxPowerG, 0.0), 1.0);
    return;
  }
#endif
#ifndef BOARD_SKYBOX_PASS
#ifndef BOARD_UNTEXTURED
  if (texture_enabled == 1) {
    vec3 colour = texture2D(object_texture, uv).rgb * (ambient + diffuseLight) + specularLight;
    int cell = boardCell(uv);
    if (cell >= 0 && boardActive[cell] == 1) {
      colour = mix(colour, vec3(0.2, 1.0, 0.3), 0.3 + 0.4 * impulseSelectionLight);
    }
    gl_FragColor = vec4(colour, 1.0);
  } else
#endif
  {
    gl_FragColor = vec4(diffuse_color * (ambient + diffuseLight) + specularLight + reflection, 1.0);
  }
#endif
}
)";

const char* const kShadowVert = R"(#version 120
// Depth from the light (built with the others; no pass uses it yet).
attribute vec3 vertex;

void main() {
  gl_Position = vec4(vertex, 1.0);
}
)";

const char* const kShadowFrag = R"(#version 120
void main() {
  gl_FragColor = vec4(vec3(gl_FragCoord.z), 1.0);
}
)";

const char* const kSelectionVert = R"(#version 120
// Picking: every mesh in its code colour.
attribute vec3 vertex;
attribute vec2 texture;

uniform mat4 proj_view_model;

varying vec2 uv;

void main() {
  gl_Position = proj_view_model * vec4(vertex, 1.0);
  uv = texture;
}
)";

// Board cells give 100 to 163, so mesh codes have to stay below 100 to be told apart, and a mesh
// coded 0 would look like no hit. Dividing by 255 makes the value come back whole from an 8-bit
// red channel: cell 36 is written as 136 / 255 and read as 136. For textured meshes code is
// ignored.
const char* const kSelectionFrag = R"(#version 120
// Red = mesh index for pieces; on the board plane 100 + cell, cell =
// (rank - 1) * 8 + file from the texture coordinates (playing area u 0..0.5,
// v 0..1); 0 outside the playing area.
uniform int code;
uniform int texture_enabled;

varying vec2 uv;

void main() {
  float value = float(code);
  if (texture_enabled == 1) {
    if (uv.x < 0.0 || uv.x >= 0.5 || uv.y < 0.0 || uv.y >= 1.0) {
      value = 0.0;
    } else {
      value = 100.0 + floor(uv.y * 8.0) * 8.0 + floor(uv.x * 16.0);
    }
  }
  gl_FragColor = vec4(value / 255.0, 0.0, 0.0, 1.0);
}
)";

const ShaderFile kFiles[] = {
    {"shader.vert", kShaderVert},
    {"shader.frag", kShaderFrag},
    {"shader_SM.vert", kShadowVert},
    {"shader_SM.frag", kShadowFrag},
    {"selection_shader.vert", kSelectionVert},
    {"selection_shader.frag", kSelectionFrag},
};

}  // namespace

// Gives back the static table itself, so the pointer stays valid for the whole run and must not be
// freed. The count comes from the array's size, so a row added to kFiles is passed on without a
// change here.
const ShaderFile* boardShaderFiles(int& count) {
  count = int(sizeof(kFiles) / sizeof(kFiles[0]));
  return kFiles;
}

}  // namespace boardcontent
