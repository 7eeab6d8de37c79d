// Depth of field: the screen quad, with its texture coordinates in pixels
// (the effect's buffers are rectangle textures).
#version 120

void main() {
  gl_TexCoord[0] = gl_MultiTexCoord0;
  gl_FrontColor = gl_Color;
  gl_Position = ftransform();
}
