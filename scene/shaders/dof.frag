// Depth of field, one direction of a separable blur: each pixel is blurred
// along `direction` (1, 0 for the first pass, 0, 1 for the second) by as
// much as its distance from the focal plane asks, up to `blurAmount` pixels
// per tap once it lies `focalRange` or more in front of or behind it.
#version 120
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect tex0;      // the scene's colour
uniform sampler2DRect depthTex;  // its window depth, 0 near .. 1 far
uniform float focalDistance;     // eye distance in focus
uniform float focalRange;        // eye distance over which the blur grows to its full amount
uniform float blurAmount;        // pixels between taps at full blur
uniform float nearClip;
uniform float farClip;
uniform vec2 direction;

float eyeDistance(vec2 at) {
  float z = texture2DRect(depthTex, at).r * 2.0 - 1.0;
  return 2.0 * nearClip * farClip / (farClip + nearClip - z * (farClip - nearClip));
}

void main() {
  vec2 at = gl_TexCoord[0].st;
  float focus = clamp(abs(eyeDistance(at) - focalDistance) / max(focalRange, 0.0001), 0.0, 1.0);
  vec2 tap = direction * focus * blurAmount;
  // Gaussian weights of a nine-tap kernel.
  vec4 sum = texture2DRect(tex0, at) * 0.2270270270;
  sum += (texture2DRect(tex0, at + tap) + texture2DRect(tex0, at - tap)) * 0.1945945946;
  sum += (texture2DRect(tex0, at + 2.0 * tap) + texture2DRect(tex0, at - 2.0 * tap)) * 0.1216216216;
  sum += (texture2DRect(tex0, at + 3.0 * tap) + texture2DRect(tex0, at - 3.0 * tap)) * 0.0540540541;
  sum += (texture2DRect(tex0, at + 4.0 * tap) + texture2DRect(tex0, at - 4.0 * tap)) * 0.0162162162;
  gl_FragColor = vec4(sum.rgb, 1.0) * gl_Color;
}
