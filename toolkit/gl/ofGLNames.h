#pragma once
// A ledger of the GL objects the toolkit makes: textures, frame buffers,
// render buffers, buffers, shaders and programs. Every glGen*/glCreate* of
// the toolkit notes a name made, every glDelete* a name deleted, and an owner
// that lets go of its name on a thread without a context (where it cannot
// delete it, so the driver keeps it until the context ends) notes it lost.
//
// Closing a screen must leave the live counts where opening it found them;
// the counts say which kind of object a screen keeps, where the process's
// resident memory says only that something is kept.

enum class ofGLNameKind { Texture, Framebuffer, Renderbuffer, Buffer, Shader, Program };
constexpr int kOfGLNameKinds = 6;

struct ofGLNameCounts {
  long live[kOfGLNameKinds] = {};
  long lost[kOfGLNameKinds] = {};
  long liveOf(ofGLNameKind kind) const { return live[static_cast<int>(kind)]; }
  long lostOf(ofGLNameKind kind) const { return lost[static_cast<int>(kind)]; }
};

void ofNoteGLNameMade(ofGLNameKind kind);
void ofNoteGLNameDeleted(ofGLNameKind kind);
void ofNoteGLNameLost(ofGLNameKind kind);
// Deleted when `deleted`, otherwise lost.
void ofNoteGLNameGone(ofGLNameKind kind, bool deleted);
ofGLNameCounts ofGetGLNameCounts();
// "texture", "frame buffer"...
const char* ofGLNameKindName(ofGLNameKind kind);
