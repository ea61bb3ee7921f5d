/*
 * Gives the bound renderbuffer storage that matches a layer, or shrinks it to nothing on release;
 * the context is only tested for null, so the right one must already be current.
 */
#include "Platform/GL/GLLayer.h"

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

bool OrvexRenderbufferStorageFromLayer(OrvexGLContext* context, const OrvexGLLayer& layer) {
    if (context == nullptr) {
        ErrorString("OrvexRenderbufferStorageFromLayer: no context");
        return false;
    }
    // Starting from 0 means that when the query writes nothing, as with the no-op functions, every
    // layer is refused.
    GLint limit = 0;
    gGL.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
    if (layer.width <= 0 || layer.height <= 0 || layer.width > limit || layer.height > limit) {
        ErrorString(FormatString("OrvexRenderbufferStorageFromLayer: layer size %d x %d is not renderable",
                                 layer.width, layer.height));
        return false;
    }
    const GLenum format = layer.format == kOrvexGLLayerRGB565 ? GL_RGB565 : GL_RGBA8;
    gGL.RenderbufferStorage(GL_RENDERBUFFER, format, layer.width, layer.height);
    return true;
}

bool OrvexRenderbufferReleaseLayer(OrvexGLContext* context) {
    if (context == nullptr) {
        ErrorString("OrvexRenderbufferReleaseLayer: no context");
        return false;
    }
    // A 0 x 0 allocation frees the pixels but keeps the renderbuffer's name and binding.
    gGL.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 0, 0);
    return true;
}
