#pragma once
// The display around the main program: its window without decorations, the
// screen kept awake while it runs, and a display mode changed at start-up and
// put back when the program ends. Where the X server cannot do a thing (a
// virtual server has one fixed mode), the call changes nothing.

// Removes the window manager's decorations from `window` (Display* passed untyped).
void makeBorderless(void* display, unsigned long window);

// Keeps the screen saver and display power saving off while `display` is open.
void keepDisplayAwake(void* display = nullptr);

class DisplayModeServer;

// Switches the primary output to exactly width x height, else to the first
// listed mode at least that large (DisplayModes.h), printing what happened to
// standard output as the program always has; true when a mode was set. The
// mode it replaced goes back when the process ends through ofEndProcess
// (every normal end of the programs and their fatal errors), once.
bool changeDisplayMode(int width, int height);

// Puts back the mode changeDisplayMode replaced; nothing when none was
// changed or it was put back already.
void restoreDisplayMode();

// Routes changeDisplayMode and restoreDisplayMode to `server` (tests: a fake
// mode list); null returns them to the X server.
void useDisplayModeServer(DisplayModeServer* server);

// The desktop size (the primary output's, else the screen's); 0 x 0 without a display.
void getDesktopSize(int& width, int& height);
