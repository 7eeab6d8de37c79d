// Water surface, one simulation step (runs at grid size).
//
// fieldN            heights now (rectangle texture, grid texels; red = signed height, rest 0)
// fieldP            heights one step earlier
// borderMap         where the water may move: black or transparent texels stay at rest
//                   and waves reflect off them
// viscosity         share of the wave's height lost per step (0..1)
// modeSimulation    0: four neighbours; 1: eight neighbours (rounder wave fronts)
// zNormal           z of the slope normal written to green and blue (-4 / grid width)
// borderDistortion  1: the grid's outer edge mirrors the heights (a free edge);
//                   0: the water outside the grid counts as at rest (a fixed edge)
// gridW, gridH      the last texel index across and down
// OPEN_EVERYWHERE   defined (a compile-time variant) when the border map is white all
//                   over: every texel is open and the map is not read, and fieldN's
//                   wrap mode gives the grid's edge (clamped to the edge for
//                   borderDistortion 1, a border of 0 for 0): a neighbour is one fetch
//
// Writes red = the next height of the damped wave equation
//   next = (2 h - previous + k (Laplacian of h)) (1 - viscosity),  k = 1/2,
// green and blue = x and y of normalize(dh/dx, dh/dy, |zNormal|) of the heights now.
#version 120
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect fieldN;
uniform sampler2DRect fieldP;
uniform sampler2DRect borderMap;
uniform float viscosity;
uniform int modeSimulation;
uniform float zNormal;
uniform int borderDistortion;
uniform int gridW;
uniform int gridH;

bool isOpen(vec2 texel) {
#ifdef OPEN_EVERYWHERE
  return true;
#else
  vec4 b = texture2DRect(borderMap, texel + 0.5);
  return b.a * max(b.r, max(b.g, b.b)) > 0.5;
#endif
}

float heightAt(vec2 texel) {
#ifdef OPEN_EVERYWHERE
  return texture2DRect(fieldN, texel + 0.5).r;
#else
  vec2 last = vec2(float(gridW), float(gridH));
  if (any(lessThan(texel, vec2(0.0))) || any(greaterThan(texel, last))) {
    if (borderDistortion == 0) return 0.0;
    texel = clamp(texel, vec2(0.0), last);
  }
  if (!isOpen(texel)) return 0.0;
  return texture2DRect(fieldN, texel + 0.5).r;
#endif
}

void main() {
  vec2 texel = floor(gl_TexCoord[0].st);
  if (!isOpen(texel)) {
    gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0);
    return;
  }
  float h = texture2DRect(fieldN, texel + 0.5).r;
  float before = texture2DRect(fieldP, texel + 0.5).r;
  float l = heightAt(texel + vec2(-1.0, 0.0));
  float r = heightAt(texel + vec2(1.0, 0.0));
  float u = heightAt(texel + vec2(0.0, -1.0));
  float d = heightAt(texel + vec2(0.0, 1.0));
  float laplacian;
  if (modeSimulation == 1) {
    float diagonals = heightAt(texel + vec2(-1.0, -1.0)) + heightAt(texel + vec2(1.0, -1.0)) +
                      heightAt(texel + vec2(-1.0, 1.0)) + heightAt(texel + vec2(1.0, 1.0));
    laplacian = (4.0 * (l + r + u + d) + diagonals - 20.0 * h) / 6.0;
  } else {
    laplacian = l + r + u + d - 4.0 * h;
  }
  float nextHeight = (2.0 * h - before + 0.5 * laplacian) * (1.0 - viscosity);
  vec3 normal = normalize(vec3(0.5 * (r - l), 0.5 * (d - u), abs(zNormal)));
  gl_FragColor = vec4(nextHeight, normal.x, normal.y, 1.0);
}
