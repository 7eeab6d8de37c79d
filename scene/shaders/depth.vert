// Shadow map, depth pass: the casters seen from the light.
#version 120

void main() {
  gl_Position = ftransform();
}
