/*
 * Allocates GL storage for render targets and hooks it to whichever framebuffer is bound to
 * GL_FRAMEBUFFER when an attach method runs. Texture surfaces get their GL texture through the
 * device and later look its name up by TextureID, while renderbuffer surfaces call GL directly and
 * keep the name themselves. The format helpers at the end link the two halves: the pixel format
 * table feeds texture allocation and the integer check for mip maps, and the packed depth-stencil
 * test decides whether a depth attach also fills the stencil point. Callers must bind the target
 * framebuffer before attaching, as nothing here binds one.
 */
#include "Runtime/GfxDevice/GLES30/RenderSurfaceGLES30.h"

#include <algorithm>
#include <limits>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/TextureIdMap.h"

namespace { namespace ORVEX_FILE_ID {

GfxDeviceGLES20& Device() { return static_cast<GfxDeviceGLES20&>(GetRealGfxDevice()); }

// Makes the texture id's GL texture and binds it on unit 0.
void BindSurfaceTexture(TextureID texture, int dimension) {
    GfxDeviceGLES20& device = Device();
    // The native texture has to exist before it is bound and given storage. AttachTexture only
    // queries the name later and does not create one.
    device.GetOrCreateNativeTexture(texture);
    device.SetTexture(kShaderFragment, 0, 0, texture, dimension, std::numeric_limits<float>::infinity());
}

// Decides by the pixel format from the table, so GL_RG32I maps to GL_RG_INTEGER and gives true. An
// internal format absent from the table yields format 0 and counts as non-integer.
bool IsIntegerFormat(uint32_t internalFormat) {
    uint32_t format = 0, type = 0;
    PixelFormatOfInternalFormat(internalFormat, format, type);
    return format == GL_RGBA_INTEGER || format == GL_RG_INTEGER || format == GL_RED_INTEGER;
}

void AttachTexture(GLenum attachment, GLenum target, TextureID texture) {
    gGL.FramebufferTexture2D(GL_FRAMEBUFFER, attachment, target, TextureIdMap::QueryNativeTexture(texture), 0);
}

}}  // namespace ::ORVEX_FILE_ID

RenderSurfaceGLES30::RenderSurfaceGLES30(int kind, uint32_t internalFormat, int width, int height, int samples,
                                         TextureID texture)
    : m_Kind(kind), m_InternalFormat(internalFormat) {
    // These four members are inherited, so they are assigned here and not in the initialiser list.
    // The this-> is needed where a parameter hides the member of the same name.
    textureID = texture;
    this->width = width;
    this->height = height;
    this->samples = samples;
}

void RenderSurfaceGLES30::GenerateMipmaps() {
    // Renderbuffer and dummy surfaces pass texture 0 to the base constructor, so they leave here
    // before any GL call.
    if (textureID == 0 || (m_Kind != kSurfaceTexture2D && m_Kind != kSurfaceTextureCube)) return;
    // GL makes no mip maps of integer pixels (they cannot be filtered).
    if (ORVEX_FILE_ID::IsIntegerFormat(m_InternalFormat)) return;
    const bool cube = m_Kind == kSurfaceTextureCube;
    ORVEX_FILE_ID::BindSurfaceTexture(textureID, cube ? kTexDimCUBE : kTexDim2D);
    gGL.GenerateMipmap(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D);
}

RenderTexture2DGLES30::RenderTexture2DGLES30(uint32_t internalFormat, int width, int height, TextureID texture,
                                             bool createStorage)
    : RenderSurfaceGLES30(kSurfaceTexture2D, internalFormat, width, height, 1, texture) {
    // Wrapping makes no GL call at all, so the texture must already have storage that matches the
    // given format and size. The destructor deletes the texture in this case too, so wrapping
    // hands over ownership.
    if (!createStorage) return;
    ORVEX_FILE_ID::BindSurfaceTexture(texture, kTexDim2D);
    GLenum format = 0, type = 0;
    PixelFormatOfInternalFormat(internalFormat, format, type);
    // The null pointer reserves level 0 without uploading, so its pixels are undefined until
    // something is drawn or cleared. GL ES rejects a format and type that do not fit the sized
    // internal format, hence the table lookup first.
    gGL.TexImage2D(GL_TEXTURE_2D, 0, (GLint)internalFormat, width, height, 0, format, type, nullptr);
}

RenderTexture2DGLES30::~RenderTexture2DGLES30() {
    if (textureID != 0 && IsGfxDevice()) GetRealGfxDevice().DeleteTexture(textureID);
}

void RenderTexture2DGLES30::AttachColor(int index, int) {
    ORVEX_FILE_ID::AttachTexture(GL_COLOR_ATTACHMENT0 + index, GL_TEXTURE_2D, textureID);
}

void RenderTexture2DGLES30::AttachDepth(int) {
    ORVEX_FILE_ID::AttachTexture(GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, textureID);
    // A packed format holds depth and stencil in one image, so the same texture goes on both
    // attachment points. With GL_DEPTH_COMPONENT24 only the depth point is touched.
    if (IsPackedDepthStencil(GetInternalFormat())) ORVEX_FILE_ID::AttachTexture(GL_STENCIL_ATTACHMENT, GL_TEXTURE_2D, textureID);
}

RenderTextureCubeGLES30::RenderTextureCubeGLES30(uint32_t internalFormat, int size, TextureID texture)
    : RenderSurfaceGLES30(kSurfaceTextureCube, internalFormat, size, size, 1, texture) {
    ORVEX_FILE_ID::BindSurfaceTexture(texture, kTexDimCUBE);
    GLenum format = 0, type = 0;
    PixelFormatOfInternalFormat(internalFormat, format, type);
    // The six face targets are consecutive enum values starting at positive X, so face 3 is
    // negative Y. A cube texture is complete only if its faces share one size and format.
    for (int face = 0; face < 6; ++face)
        gGL.TexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, (GLint)internalFormat, size, size, 0, format, type, nullptr);
}

// The cube surface deletes its texture like the 2-D one: nothing else owns it.
RenderTextureCubeGLES30::~RenderTextureCubeGLES30() {
    if (textureID != 0 && IsGfxDevice()) GetRealGfxDevice().DeleteTexture(textureID);
}

void RenderTextureCubeGLES30::AttachColor(int index, int face) {
    // The clamp keeps the sum within the six face targets; face 7 attaches face 5.
    ORVEX_FILE_ID::AttachTexture(GL_COLOR_ATTACHMENT0 + index, GL_TEXTURE_CUBE_MAP_POSITIVE_X + ClampCubeFace(face), textureID);
}

void RenderTextureCubeGLES30::AttachDepth(int face) {
    const GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X + ClampCubeFace(face);
    ORVEX_FILE_ID::AttachTexture(GL_DEPTH_ATTACHMENT, target, textureID);
    if (IsPackedDepthStencil(GetInternalFormat())) ORVEX_FILE_ID::AttachTexture(GL_STENCIL_ATTACHMENT, target, textureID);
}

RenderBufferGLES30::RenderBufferGLES30(uint32_t internalFormat, int width, int height, int samples, uint32_t existing)
    : RenderSurfaceGLES30(kSurfaceRenderBuffer, internalFormat, width, height, samples, 0), m_Renderbuffer(existing) {
    // An adopted name gets no storage here, but the destructor will delete it unless ForgetName
    // has reset it to 0 first.
    if (existing != 0) return;
    gGL.GenRenderbuffers(1, &m_Renderbuffer);
    // The storage calls act on the bound renderbuffer, so this bind must come first. The binding
    // is left in place afterwards.
    gGL.BindRenderbuffer(GL_RENDERBUFFER, m_Renderbuffer);
    // Sample counts 0 and 1 both mean plain storage; 4, for example, takes the multisample call.
    if (samples < 2) gGL.RenderbufferStorage(GL_RENDERBUFFER, internalFormat, width, height);
    else gGL3.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, internalFormat, width, height);
}

RenderBufferGLES30::~RenderBufferGLES30() {
    if (m_Renderbuffer != 0) gGL.DeleteRenderbuffers(1, &m_Renderbuffer);
}

void RenderBufferGLES30::AttachColor(int index, int) {
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + index, GL_RENDERBUFFER, m_Renderbuffer);
}

void RenderBufferGLES30::AttachDepth(int) {
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Renderbuffer);
    if (IsPackedDepthStencil(GetInternalFormat()))
        gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Renderbuffer);
}

RenderBufferCubeGLES30::RenderBufferCubeGLES30(uint32_t internalFormat, int size, int samples)
    : RenderSurfaceGLES30(kSurfaceRenderBufferCube, internalFormat, size, size, samples, 0) {
    // Renderbuffers have no cube form, so a cube is six separate ones, created and deleted with
    // this object.
    for (RenderBufferGLES30*& face : m_Faces)
        face = ORVEX_NEW(RenderBufferGLES30, kMemGfxDevice)(internalFormat, size, size, samples);
}

RenderBufferCubeGLES30::~RenderBufferCubeGLES30() {
    for (RenderBufferGLES30* face : m_Faces) ORVEX_DELETE(face, kMemGfxDevice);
}

// The face picks the renderbuffer here; the chosen one ignores its own face argument, so 0 is
// passed on.
void RenderBufferCubeGLES30::AttachColor(int index, int face) { m_Faces[ClampCubeFace(face)]->AttachColor(index, 0); }
void RenderBufferCubeGLES30::AttachDepth(int face) { m_Faces[ClampCubeFace(face)]->AttachDepth(0); }

// Has no GL object: format and texture are 0 and both attach methods are empty, so it only carries
// size and flags.
DummyRenderSurfaceGLES30::DummyRenderSurfaceGLES30(int width, int height, bool color, bool backBuffer)
    : RenderSurfaceGLES30(kSurfaceDummy, 0, width, height, 1, 0) {
    colorSurface = color;
    this->backBuffer = backBuffer;
}

// The argument indexes the table directly, so entry order matters: 4 gives GL_RGB565. Entries 1
// and 3 give 0, meaning no format, whereas a value outside 0 to 19 falls back to GL_RGBA8.
uint32_t ColorSurfaceFormatGLES30(int format) {
    static const GLenum kFormats[20] = {GL_RGBA8,   0,          GL_RGBA16F, 0,          GL_RGB565, GL_RGBA4,  GL_RGB5_A1,
                                        GL_RGBA8,   GL_RGB10_A2, GL_R11F_G11F_B10F, GL_RGBA8, GL_RGBA32F, GL_RG32F,
                                        GL_RG16F,   GL_R32F,    GL_R16F,    GL_R8,      GL_RGBA32I, GL_RG32I,  GL_R32I};
    return format >= 0 && format < 20 ? kFormats[format] : GL_RGBA8;
}

uint32_t DepthTextureFormatGLES30(int depthFormat) {
    return depthFormat == kDepthFormat16 ? GL_DEPTH_COMPONENT16 : depthFormat == kDepthFormat24 ? GL_DEPTH_COMPONENT24 : 0;
}

// Unlike the texture version, 16-bit depth also becomes GL_DEPTH24_STENCIL8, so such a
// renderbuffer counts as packed and is attached for stencil as well.
uint32_t DepthRenderbufferFormatGLES30(int depthFormat) {
    if (depthFormat == kDepthFormatNone) return GL_STENCIL_INDEX8;
    return depthFormat == kDepthFormat16 || depthFormat == kDepthFormat24 ? GL_DEPTH24_STENCIL8 : 0;
}

void PixelFormatOfInternalFormat(uint32_t internalFormat, uint32_t& format, uint32_t& type) {
    struct Row {
        GLenum internalFormat, format, type;
    };
    static const Row kRows[] = {
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE}, {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE},
        {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE}, {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
        {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}, {GL_RGB5_A1, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
        {GL_RGB10_A2, GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV}, {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT},
        {GL_R11F_G11F_B10F, GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV}, {GL_RGBA32F, GL_RGBA, GL_FLOAT},
        {GL_RG32F, GL_RG, GL_FLOAT}, {GL_RG16F, GL_RG, GL_HALF_FLOAT}, {GL_R32F, GL_RED, GL_FLOAT},
        {GL_R16F, GL_RED, GL_HALF_FLOAT}, {GL_R8, GL_RED, GL_UNSIGNED_BYTE}, {GL_RGBA32I, GL_RGBA_INTEGER, GL_INT},
        {GL_RG32I, GL_RG_INTEGER, GL_INT}, {GL_R32I, GL_RED_INTEGER, GL_INT},
        {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
        {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT},
        {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},
        {GL_DEPTH32F_STENCIL8, GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV}};
    // Cleared first so that an unlisted format returns 0 in both outputs, whatever the caller
    // passed in.
    format = type = 0;
    for (const Row& row : kRows)
        if (row.internalFormat == internalFormat) {
            format = row.format;
            type = row.type;
            return;
        }
}

bool IsPackedDepthStencil(uint32_t internalFormat) {
    return internalFormat == GL_DEPTH24_STENCIL8 || internalFormat == GL_DEPTH32F_STENCIL8;
}

// Keeps a face usable as an array index and enum offset: -1 becomes 0 and 6 becomes 5.
int ClampCubeFace(int face) { return std::clamp(face, 0, 5); }
