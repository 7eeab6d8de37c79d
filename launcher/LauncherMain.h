#pragma once
// The launcher program's entry:
//
//   1. the launcher's folder becomes the current folder (the data folder
//      "data/" and every relative path are taken from there);
//   2. started by hand: one launcher at a time, a second one ends at once
//      (exit code 0, nothing logged);
//      started by the previous instance: that instance is ended first;
//   3. the 670 x 410 window opens; without OpenGL 2.0 a warning about the
//      graphics driver is shown instead and the program ends;
//   4. the launcher application runs until the main program has a window.

int launcherMain(int argc, char** argv);
