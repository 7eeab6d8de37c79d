// The launcher: brings the installation up to date from the update server,
// then starts the main program and ends once that has a window.

#include "launcher/LauncherMain.h"

int main(int argc, char** argv) { return launcherMain(argc, argv); }
