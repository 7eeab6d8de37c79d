#pragma once
// Whether GL work can be done on the calling thread.
//
// Every texture, frame buffer, shader, mesh, font and draw call of the toolkit
// asks ofIsGLReady() first and quietly does nothing when it is false. That is
// "null mode": unit tests without a display, worker threads that decode images,
// and tools without a window run the same game code, and images keep their
// pixels and sizes while nothing is uploaded or drawn.
//
// The answer comes from a per-thread record, not from asking GLX: through
// the GL dispatch library every such question costs a system call, and it is
// asked on every transform, blend and draw call. The toolkit makes every
// context current itself (the window, the off-screen helper the tests use)
// and records the change by calling ofNoteGLContextChanged() right after; a
// thread that never made a context current stays in null mode.
//
// A context counts as ready when the GL entry points have been loaded for it;
// the loading (GLEW) happens when a context is first recorded.

// True when the context recorded on this thread is current and usable.
bool ofIsGLReady();

// Records whatever context is current on the calling thread now (none after
// a release). Call it after anything that may have made another context
// current: creating or selecting a GLUT window, or GLUT's event dispatch.
void ofNoteGLContextChanged();

// Selects a GLUT window (making its context current on this thread) and
// records the change.
void ofMakeGlutWindowCurrent(int glutWindow);

// Reports (once per reason) and stays in null mode when GLEW cannot load the
// entry points for the current context; exposed for diagnostics.
bool ofGLLoadFailed();
