// Shadow map, shadow pass: the receiver through the game's camera, with its
// place in the depth map's texture space (lightMatrix maps camera eye space
// there).
#version 120

uniform mat4 lightMatrix;
varying vec4 shadowCoord;

void main() {
  vec4 eye = gl_ModelViewMatrix * gl_Vertex;
  shadowCoord = lightMatrix * eye;
  gl_TexCoord[0] = gl_MultiTexCoord0;
  gl_FrontColor = gl_Color;
  gl_Position = gl_ProjectionMatrix * eye;
}
