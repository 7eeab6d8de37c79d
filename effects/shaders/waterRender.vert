// Water surface, render pass: passes the mesh's surface position on.
// The mesh's texture coordinates equal its positions (surface pixels).
#version 120

varying vec2 surfacePosition;

void main() {
  surfacePosition = gl_MultiTexCoord0.xy;
  gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
