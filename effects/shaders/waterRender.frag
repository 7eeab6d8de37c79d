// Water surface, render pass: the colour map seen through the water.
//
// physicalMap      the heights on the grid (rectangle texture, grid texels, linear
//                  filter): red = height, green and blue = x and y of the slope normal
// gridPerSurface   grid texels per surface pixel, across and down
// colorMap         the picture under the water (rectangle texture, surface pixels,
//                  top row first)
// maxHeight        surface pixels the picture moves at full slope (less within twice
//                  that of an edge, see below)
// surfaceSizeX/Y   half the surface's width and height
// lightPosition    the light, in surface pixels (z above the water, not 0)
// reflectPower     how strongly slopes facing the light brighten (and slopes facing
//                  away darken) the picture
// surfaceHeight    the surface's height in pixels
// useFlipVertical  1: the picture keeps its rows (top on top); 0: mirrored top to bottom
//
// Water at rest moves nothing and lights nothing: with a flat surface the
// colour map shows unchanged whatever reflectPower is.
#version 120
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect physicalMap;
uniform sampler2DRect colorMap;
uniform vec2 gridPerSurface;
uniform int maxHeight;
uniform int surfaceSizeX;
uniform int surfaceSizeY;
uniform vec3 lightPosition;
uniform float reflectPower;
uniform int surfaceHeight;
uniform int useFlipVertical;

varying vec2 surfacePosition;

void main() {
  vec3 field = texture2DRect(physicalMap, surfacePosition * gridPerSurface).rgb;
  vec2 slope = field.gb;
  vec2 size = 2.0 * vec2(float(surfaceSizeX), float(surfaceSizeY));
  // The read stays inside the picture, and no nearer to an edge than half
  // the pixel's own distance from it: where a wave runs into an edge, the
  // picture's outer strip shows stretched to twice its width at most, not
  // the edge's own pixels repeated over a band as wide as the picture
  // moves. A slope moves a read by less than maxHeight, so pixels farther
  // than twice that from every edge are never held back.
  vec2 source = clamp(surfacePosition + slope * float(maxHeight), 0.5 * surfacePosition,
                      0.5 * (size + surfacePosition));
  if (useFlipVertical == 0) source.y = float(surfaceHeight) - source.y;
  vec4 colour = texture2DRect(colorMap, source);

  // The light on the normal (-slope, z) with z = sqrt(1 - |slope|^2), less
  // that on a flat surface: the dot products with the unit vector towards
  // the light, their sum taken before the one division by its length.
  float z = sqrt(max(1.0 - dot(slope, slope), 0.0));
  vec2 toLight = lightPosition.xy - surfacePosition;
  float height = lightPosition.z;
  float shade = reflectPower * ((z - 1.0) * height - dot(slope, toLight)) *
                inversesqrt(dot(toLight, toLight) + height * height);
  gl_FragColor = vec4(clamp(colour.rgb + vec3(shade), 0.0, 1.0), colour.a);
}
