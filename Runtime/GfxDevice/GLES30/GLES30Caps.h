// The capability probe of the OpenGL ES 3.0 device.
#pragma once

struct GraphicsCaps;

// The ES 3.0 entry points and the shared probe steps.
void InitGLES3CommonCaps(GraphicsCaps& caps);
// The full ES 3.0 probe (starts with the shared steps).
void InitGLES30Caps(GraphicsCaps& caps);
// GL_MAX_COLOR_ATTACHMENTS as the device uses it: at most 4.
int LimitColorAttachments(int attachments);
