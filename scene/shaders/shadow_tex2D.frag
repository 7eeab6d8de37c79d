// Shadow map, shadow pass: the receiver's picture (a rectangle texture on
// unit 0, coordinates in texels), darkened by shadowDensity / 2 where a
// caster stands nearer to the light. The depth map is a rectangle texture of
// sizeMap x sizeMap texels on unit 1.
#version 120
#extension GL_ARB_texture_rectangle : enable

uniform sampler2DRect tex0;
uniform sampler2DRect shadowMap;
uniform int sizeMap;
uniform float shadowDensity;
varying vec4 shadowCoord;

void main() {
  vec4 colour = texture2DRect(tex0, gl_TexCoord[0].st) * gl_Color;
  float shade = 1.0;
  if (shadowCoord.w > 0.0) {
    vec3 coord = shadowCoord.xyz / shadowCoord.w;
    if (coord.x > 0.0 && coord.x < 1.0 && coord.y > 0.0 && coord.y < 1.0) {
      float nearest = texture2DRect(shadowMap, coord.xy * float(sizeMap)).r;
      if (coord.z - 0.002 > nearest) shade = 1.0 - 0.5 * shadowDensity;
    }
  }
  gl_FragColor = vec4(colour.rgb * shade, colour.a);
}
