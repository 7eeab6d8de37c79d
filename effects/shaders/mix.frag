// Blur mask, mix pass (runs at full size).
//
// tex0         source A, the revealed picture (rectangle texture, full-size pixels)
// maskTex      the blurred mask (rectangle texture, mask pixels); red is the opacity
// scaleCoords  full-size pixels per mask pixel (12.0)
//
// Writes source A with its alpha multiplied by the mask at the pixel's
// position / scaleCoords: opaque where the mask is white, transparent where
// it is black. Colour stays straight (not premultiplied) for alpha blending.
#version 120
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect tex0;
uniform sampler2DRect maskTex;
uniform float scaleCoords;

void main() {
  vec2 pixel = gl_TexCoord[0].st;
  vec4 picture = texture2DRect(tex0, pixel);
  float opacity = clamp(texture2DRect(maskTex, pixel / scaleCoords).r, 0.0, 1.0);
  gl_FragColor = vec4(picture.rgb, picture.a * opacity);
}
