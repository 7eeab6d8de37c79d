#pragma once
// The one fatal error of the scene engine: an image of a scene object that
// cannot be read even after retries. The program shows the message box
// "Ошибка загрузки контента!" (caption "Error") and ends with a non-zero exit
// code, since a program without its pictures cannot go on and must not report
// success.
//
// The failure is found on the loader thread; it is handed to the main thread
// (through the object's resource step), which shows the box while nothing else
// draws and then ends the process at once, without running destructors that
// might touch GL or other threads' objects.
//
// The box is the platform layer's message box (standard error where no box
// can be shown).

#include <functional>
#include <string>

extern const char* const kContentErrorText;     // "Ошибка загрузки контента!"
extern const char* const kContentErrorCaption;  // "Error"
extern const int kContentErrorExitCode;         // 1

using ContentErrorExit = std::function<void(int exitCode)>;

// Replaces how the process ends (tests); null restores the immediate exit.
void setContentErrorExit(ContentErrorExit onExit);

// Logs the file, shows the box, waits for it to be closed and ends the program.
// Call on the main thread.
void reportFatalContentError(const std::string& fileName);
