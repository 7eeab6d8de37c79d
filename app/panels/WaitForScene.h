#pragma once
// Loads a scene to the end before going on, for the small scenes the panels
// need complete at once (button sounds, loading screen).

class ofxInteractive;

// Updates the scene until it reports loaded, pausing briefly between updates
// so the loader thread can read the files meanwhile.
void waitForScene(ofxInteractive& scene);
