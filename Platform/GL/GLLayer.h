// The drawable layer of a view: only a size and a colour format. The shell gives its presented
// renderbuffer storage from it, as it would from the phone's layer.
#pragma once

struct OrvexGLContext;

enum OrvexGLLayerFormat {
    kOrvexGLLayerRGBA8 = 0,
    kOrvexGLLayerRGB565 = 1,
};

struct OrvexGLLayer {
    int width = 0;
    int height = 0;
    OrvexGLLayerFormat format = kOrvexGLLayerRGBA8;
};

// Gives the renderbuffer bound to GL_RENDERBUFFER plain storage of the layer's size and format.
// False (logged) for an empty or oversized layer or when no context is given.
bool OrvexRenderbufferStorageFromLayer(OrvexGLContext* context, const OrvexGLLayer& layer);
// Detaches the renderbuffer bound to GL_RENDERBUFFER from its layer: its storage is released.
// False (logged) when no context is given.
bool OrvexRenderbufferReleaseLayer(OrvexGLContext* context);
