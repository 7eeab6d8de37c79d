// Blur mask, decay pass (runs at mask size, one pixel per 12 x 12 of the picture).
//
// img           the mask now (rectangle texture, mask pixels); red = how far
//               source A shows, 0 hides, 1 reveals
// colorMaskTex  source B (rectangle texture, full-size pixels)
// decay         how much every mask pixel loses per frame (0..1)
// scaleCoords   full-size pixels per mask pixel (12.0)
// sourceBIsMovie 1 when source B holds the frames of a looping movie, else 0
//
// Each pixel falls by `decay` toward black and is then multiplied by
// 1 - (source B's alpha at the pixel's full-size position), so source A never
// covers what the owner draws into source B. A movie's frames are opaque
// everywhere and say nothing about where to cover: they leave the mask alone.
#version 120
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect img;
uniform sampler2DRect colorMaskTex;
uniform float decay;
uniform float scaleCoords;
uniform float sourceBIsMovie;

void main() {
  vec2 pixel = gl_TexCoord[0].st;
  float level = texture2DRect(img, pixel).r;
  float cover = texture2DRect(colorMaskTex, pixel * scaleCoords).a * (1.0 - sourceBIsMovie);
  level = max(level - decay, 0.0) * (1.0 - cover);
  gl_FragColor = vec4(level, level, level, 1.0);
}
