#pragma once
// Whether GL work can be done on the calling thread.
//
// Every texture, frame buffer, shader, mesh, font and draw call of the toolkit
// asks ofIsGLReady() first and quietly does nothing when it is false. That is
// "null mode": unit tests without a display, worker threads that decode images,
// and tools without a window run the same game code, and images keep their
// pixels and sizes while nothing is uploaded or drawn.
//
// A context counts as ready when one is current on the calling thread (GLX is
// per thread) and the GL entry points have been loaded for it; the loading
// (GLEW) happens on the first call that finds a current context.

// True when a GL context is current on this thread and usable.
bool ofIsGLReady();

// Reports (once per reason) and stays in null mode when GLEW cannot load the
// entry points for the current context; exposed for diagnostics.
bool ofGLLoadFailed();
