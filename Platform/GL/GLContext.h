// OpenGL ES contexts on EGL's surfaceless platform. No window and no pbuffer: the context is
// current with no surface, framebuffer 0 is incomplete, and everything draws into framebuffers
// whose storage the layer gives (GLLayer.h).
#pragma once

struct OrvexGLContext;

// A context of API level 2 or 3, sharing objects with `share` when given; null (logged) when
// EGL cannot make one. The first call also loads the GL function table.
OrvexGLContext* OrvexCreateGLContext(int apiLevel, OrvexGLContext* share);
void OrvexDestroyGLContext(OrvexGLContext* context);
bool OrvexMakeContextCurrent(OrvexGLContext* context);  // null releases the current context
OrvexGLContext* OrvexGetCurrentContext();
int OrvexGetContextAPILevel(const OrvexGLContext* context);

// Test hook: loses the context as a device can, taking every GL object made in it; a fresh context
// of the same level takes its place (current when the old one was). False (logged) when EGL cannot
// make the new one, leaving the old context as it was.
bool OrvexDropGLContext(OrvexGLContext* context);

// Releases the calling thread's EGL state once every context is gone (process end, tests).
void OrvexTerminateGL();
