// Shadow map, depth pass: the window depth (0 near .. 1 far) as grey, so the
// colour buffer of the depth frame buffer holds the nearest caster.
#version 120

void main() {
  gl_FragColor = vec4(vec3(gl_FragCoord.z), 1.0);
}
