// The ES 2.0 device's vertex buffers, immediate mode, screenshots and texture uploads.
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GLES20/DynamicGLES2VBO.h"
#include "Runtime/GfxDevice/GLES20/GLES2VBO.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES20/TextureUploadGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"

namespace { namespace ORVEX_FILE_ID {

// Some drivers must finish the frame's work before a texture it uses is specified again.
void FinishBeforeReupload(GeometryGLES20& geometry, TextureID texture) {
    // The flag is set only after a real finish, so a burst of uploads waits for the GPU once until
    // something clears it.
    if (!gGraphicsCaps.finishBeforeReuploadQuirk || geometry.finishedForReupload) return;
    // An id without a GL name has no earlier specification that pending work could be using.
    // Leaving before the flag is set keeps the finish available for a later texture that does have
    // one.
    if (TextureIdMap::QueryNativeTexture(texture) == 0) return;
    gGL.Finish();
    geometry.finishedForReupload = true;
}

}}  // namespace ::ORVEX_FILE_ID

// The geometry state owns the dynamic buffer, which stays null unless GetDynamicGLES2VBO was
// called.
GeometryGLES20::~GeometryGLES20() { ORVEX_DELETE(dynamicVBO, kMemGfxDevice); }

VBO* GfxDeviceGLES20::CreateVBO() {
    GLES2VBO* vbo = ORVEX_NEW(GLES2VBO, kMemGfxDevice)();
    // Every buffer made here is registered with the device, and DeleteVBO is the matching call
    // that takes it off again.
    AddResource(vbo);
    return vbo;
}

void GfxDeviceGLES20::DeleteVBO(VBO* vbo) {
    if (vbo == nullptr) return;
    // Unregistering comes first, while the object is still alive, so the device keeps no pointer
    // to freed memory. The pointer is passed by value: the caller's copy dangles afterwards.
    RemoveResource(vbo);
    ORVEX_DELETE(vbo, kMemGfxDevice);
}

DynamicVBO& GfxDeviceGLES20::GetDynamicVBO() { return GetDynamicGLES2VBO(); }

DynamicGLES2VBO& GfxDeviceGLES20::GetDynamicGLES2VBO() {
    // Made on first use, then the same object is returned each time, so a device that draws no
    // dynamic geometry never allocates it.
    if (m_Geometry.dynamicVBO == nullptr) m_Geometry.dynamicVBO = ORVEX_NEW(DynamicGLES2VBO, kMemGfxDevice)();
    return *m_Geometry.dynamicVBO;
}

void GfxDeviceGLES20::ImmediateVertex(float x, float y, float z) { m_Geometry.immediate.Vertex(*this, x, y, z); }
void GfxDeviceGLES20::ImmediateNormal(float x, float y, float z) { m_Geometry.immediate.Normal(x, y, z); }
void GfxDeviceGLES20::ImmediateColor(float r, float g, float b, float a) { m_Geometry.immediate.Color(r, g, b, a); }
void GfxDeviceGLES20::ImmediateTexCoord(float s, float t, float r) { m_Geometry.immediate.TexCoord(s, t, r); }
void GfxDeviceGLES20::ImmediateMultiTexCoord(int unit, float s, float t, float r) {
    m_Geometry.immediate.MultiTexCoord(unit, s, t, r);
}
void GfxDeviceGLES20::ImmediateBegin(int primitiveType) { m_Geometry.immediate.Begin(primitiveType); }
void GfxDeviceGLES20::ImmediateEnd() { m_Geometry.immediate.End(*this); }

bool GfxDeviceGLES20::CaptureScreenshot(int x, int y, int width, int height, uint8_t* rgba32) {
    // Targets are bound when first needed; the read is of the active one, not of the last drawn.
    ApplyPendingRenderTarget();
    // Four bytes are written per pixel, so a 64 by 32 capture needs 8192 bytes in rgba32. GL
    // returns the bottom row first.
    gGL.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba32);
    return true;
}

void GfxDeviceGLES20::UploadTexture2D(TextureID texture, int dimension, const uint8_t* data, size_t dataSize, int width,
                                      int height, int format, int mipCount, uint32_t, int skipMipLevels, int,
                                      int colorSpace) {
    // The wait has to come before the upload, which is what specifies the texture again.
    ORVEX_FILE_ID::FinishBeforeReupload(m_Geometry, texture);
    UploadTexture2DGLES20(*this, texture, dimension, data, dataSize, width, height, format, mipCount, skipMipLevels,
                          colorSpace);
}

void GfxDeviceGLES20::UploadTextureSubData2D(TextureID texture, const uint8_t* data, size_t dataSize, int mipLevel,
                                             int x, int y, int width, int height, int format, int colorSpace) {
    // A partial update changes a texture that may be in use just as a full one does, so it takes
    // the same wait.
    ORVEX_FILE_ID::FinishBeforeReupload(m_Geometry, texture);
    UploadTextureSubData2DGLES20(*this, texture, data, dataSize, mipLevel, x, y, width, height, format, colorSpace);
}

void GfxDeviceGLES20::UploadTextureCube(TextureID texture, const uint8_t* data, size_t faceDataSize, int faceSize,
                                        int format, int mipCount, uint32_t, int colorSpace) {
    // All six faces live under one GL name, so one check covers the whole cube.
    ORVEX_FILE_ID::FinishBeforeReupload(m_Geometry, texture);
    UploadTextureCubeGLES20(*this, texture, data, faceDataSize, faceSize, format, mipCount, colorSpace);
}

void GfxDeviceGLES20::UploadTexture3D(TextureID, const uint8_t*, size_t, int, int, int, int, int, uint32_t) {
    // The arguments are ignored: no GL texture is made for the id, and the caller learns of it
    // through the log alone.
    ErrorString("3D textures are not supported by OpenGLES!");
}
