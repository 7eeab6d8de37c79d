#pragma once
// The display around the main program: its window without decorations, the
// screen kept awake while it runs, and a display mode changed at start-up and
// put back when the program ends. Where the X server cannot do a thing (a
// virtual server has one fixed mode), the call changes nothing.

// Removes the window manager's decorations from `window` (Display* passed untyped).
void makeBorderless(void* display, unsigned long window);

// Keeps the screen saver and display power saving off while `display` is open.
void keepDisplayAwake(void* display = nullptr);

// Switches the primary output to the first mode of at least width x height,
// printing what happened as the program always has; true when a mode was set.
// The previous mode is remembered for restoreDisplayMode.
bool changeDisplayMode(int width, int height);

// Puts back the mode changeDisplayMode replaced; nothing when none was changed.
void restoreDisplayMode();

// The desktop size (the primary output's, else the screen's); 0 x 0 without a display.
void getDesktopSize(int& width, int& height);
