/*
 * Counts GL objects per kind in two static arrays of atomics, live and lost, indexed by the enum's
 * number. The note functions adjust them with relaxed atomics, so threads can report without a
 * lock, and ofGetGLNameCounts copies them into a plain struct.
 */
#include "ofGLNames.h"

#include <atomic>

namespace {

std::atomic<long> liveNames[kOfGLNameKinds];
std::atomic<long> lostNames[kOfGLNameKinds];

}  // namespace

void ofNoteGLNameMade(ofGLNameKind kind) { liveNames[static_cast<int>(kind)].fetch_add(1, std::memory_order_relaxed); }

void ofNoteGLNameDeleted(ofGLNameKind kind) {
  liveNames[static_cast<int>(kind)].fetch_sub(1, std::memory_order_relaxed);
}

void ofNoteGLNameLost(ofGLNameKind kind) {
  // A lost name stops being live too: live 5, lost 0 becomes live 4, lost 1.
  liveNames[static_cast<int>(kind)].fetch_sub(1, std::memory_order_relaxed);
  lostNames[static_cast<int>(kind)].fetch_add(1, std::memory_order_relaxed);
}

void ofNoteGLNameGone(ofGLNameKind kind, bool deleted) {
  if (deleted) {
    ofNoteGLNameDeleted(kind);
  } else {
    ofNoteGLNameLost(kind);
  }
}

ofGLNameCounts ofGetGLNameCounts() {
  ofGLNameCounts counts;
  // Each counter is loaded on its own, so notes made meanwhile can show in some counts and not in
  // others.
  for (int i = 0; i < kOfGLNameKinds; ++i) {
    counts.live[i] = liveNames[i].load(std::memory_order_relaxed);
    counts.lost[i] = lostNames[i].load(std::memory_order_relaxed);
  }
  return counts;
}

const char* ofGLNameKindName(ofGLNameKind kind) {
  switch (kind) {
    case ofGLNameKind::Texture:
      return "texture";
    case ofGLNameKind::Framebuffer:
      return "frame buffer";
    case ofGLNameKind::Renderbuffer:
      return "render buffer";
    case ofGLNameKind::Buffer:
      return "buffer";
    case ofGLNameKind::Shader:
      return "shader";
    case ofGLNameKind::Program:
      return "program";
  }
  return "object";
}
