#pragma once
// Starting the program's window and loop, and the window functions.
//
//   int main() {
//     ofSetCharacterTypeLocale("rus");
//     ofSetupOpenGL(660, 555, OF_WINDOW);
//     ofRunApp(new MyApp());   // never returns
//   }
//
// Without a window (unit tests, tools) the window functions work on a
// recorded state: ofGetWidth/ofGetHeight and ofGetScreenWidth/Height answer
// 1920x1080 until ofSetupOpenGL or ofSetWindowShape says otherwise, and the
// other calls are recorded or do nothing.

#include "ofAppGlutWindow.h"
#include "ofBaseApp.h"
#include "ofGLConstants.h"
#include "ofProcessEnd.h"  // ofEndProcess

#include <string>

// Opens the window (once per process). Without an X display with GLX the
// program cannot run: the error is logged and the process ends with code 1.
void ofSetupOpenGL(int width, int height, ofWindowMode mode);
// The same with a window object the caller made (kept, not owned).
void ofSetupOpenGL(ofAppGlutWindow* window, int width, int height, ofWindowMode mode);
// Runs the app (owned from now on) in the window's loop; never returns.
[[noreturn]] void ofRunApp(ofBaseApp* app);

ofAppGlutWindow* ofGetWindowPtr();  // null before ofSetupOpenGL
ofBaseApp* ofGetAppPtr();

// Ends the app: after the current frame the app's exit and ofEvents().exit
// run, output is flushed and the process ends with `status`. Without a
// running loop it ends the process at once.
void ofExit(int status = 0);

// The window's client size (recorded size headless).
int ofGetWidth();
int ofGetHeight();
int ofGetWindowWidth();
int ofGetWindowHeight();
// The display's size (1920x1080 headless).
int ofGetScreenWidth();
int ofGetScreenHeight();
int ofGetWindowPositionX();
int ofGetWindowPositionY();

// Any thread; run on the main loop.
void ofSetWindowTitle(const std::string& title);
void ofSetWindowPosition(int x, int y);
void ofSetWindowShape(int width, int height);  // 1x1 is allowed
void ofShowCursor();
void ofHideCursor();
void ofSetFullscreen(bool fullscreen);
void ofToggleFullscreen();
ofWindowMode ofGetWindowMode();
void ofSetVerticalSync(bool sync);
void ofIconifyWindow();
void ofRestoreWindow();
void ofShowWindow();
void ofHideWindow();
void ofRaiseWindow();

// Whether ESC ends the app (default true).
void ofSetEscapeQuitsApp(bool quits);
bool ofGetEscapeQuitsApp();

// Sets the character-type locale (LC_CTYPE) by a short name: "rus" (or
// "russian", "ru") asks for ru_RU.UTF-8; any name whose locale is missing
// falls back to C.UTF-8. Returns the locale now in force. Text input needs a
// UTF-8 locale, and letters of the language count as letters for isalpha.
std::string ofSetCharacterTypeLocale(const std::string& name);
