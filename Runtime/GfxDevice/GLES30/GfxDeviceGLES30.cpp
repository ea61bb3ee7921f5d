/*
 * Turns device calls into ES 3.0 GL calls for textures, skinning, vertex buffers, immediate
 * batches, frame boundaries and recovery from a lost context. Texture bindings go through the
 * state record inherited from the ES 2.0 device, so code that binds around it has to invalidate
 * that record afterwards. Pooled buffers go back with Release, and the dynamic vertex buffer and
 * the quad indices are made on first use. A null m_CurrentFramebuffer stands for the back buffer,
 * and the frame calls branch on it. Reloading depends on order: what belonged to the dead context
 * is dropped before anything is uploaded to the new one.
 */
#include "Runtime/GfxDevice/GLES30/GfxDeviceGLES30.h"

#include <cmath>
#include <cstddef>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GLES/LostContextScopeGLES.h"
#include "Runtime/GfxDevice/GLES/TransformFeedbackSkinning.h"
#include "Runtime/GfxDevice/GLES20/DrawCallGLES20.h"
#include "Runtime/GfxDevice/GLES30/DataBufferGLES30.h"
#include "Runtime/GfxDevice/GLES30/DynamicGLES3VBO.h"
#include "Runtime/GfxDevice/GLES30/FramebufferCacheGLES30.h"
#include "Runtime/GfxDevice/GLES30/GLES30Caps.h"
#include "Runtime/GfxDevice/GLES30/GLES30Functions.h"
#include "Runtime/GfxDevice/GLES30/GLES3VBO.h"
#include "Runtime/GfxDevice/GLES30/RenderSurfaceGLES30.h"
#include "Runtime/GfxDevice/GLES30/TextureUploadGLES30.h"
#include "Runtime/GfxDevice/GLES30/VertexArrayGLES30.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GraphicsResourceReload.h"
#include "Runtime/GfxDevice/TextureIdMap.h"

namespace { namespace ORVEX_FILE_ID {

// Handed to the inherited fixed-function emulation as its shader language version.
constexpr int kGLSLVersionES3 = 300;
// Immediate batches below this many bytes draw from client memory.
constexpr size_t kImmediateBufferBytes = 2048;
// 512 quads need 512 * 6 = 3072 indices and address vertices 0 to 2047, which fits 16-bit indices.
constexpr uint32_t kQuadIndexQuads = 512;

// Returns 0 for a dimension without a GL target here, kTexDimAny included; callers take 0 as a
// reason to do nothing.
GLenum TextureTarget(int dimension) {
    switch (dimension) {
        case kTexDim2D: return GL_TEXTURE_2D;
        case kTexDim3D: return GL_TEXTURE_3D;
        case kTexDimCUBE: return GL_TEXTURE_CUBE_MAP;
        default: return 0;
    }
}

}}  // namespace ::ORVEX_FILE_ID

// The capabilities are filled in before the constructor runs, because the device's code reads
// gGraphicsCaps to choose its paths. InitGLES30Caps needs the context to be current already.
GfxDeviceGLES30* CreateGfxDeviceGLES30() {
    InitGLES30Caps(gGraphicsCaps);
    return new GfxDeviceGLES30();
}

// The tag picks the base constructor that sets up only the shared state. InvalidateState called
// from here resolves to this class's version, and the member initialisers have already made the
// pointers it releases null.
GfxDeviceGLES30::GfxDeviceGLES30() : GfxDeviceGLES20(SharedStateOnly()) {
    PrintConsole("Creating OpenGL ES 3.0 graphics device\n");
    m_FixedFunctionLanguage = ORVEX_FILE_ID::kGLSLVersionES3;
    InvalidateState();
    m_Renderer = kGfxRendererOpenGLES30;
    // With no state object remembered, the first blend, stencil and raster states set on the
    // device cannot be taken for ones already applied.
    m_CurrBlendState = nullptr;
    m_CurrStencilState = nullptr;
    m_CurrRasterState = nullptr;
    // The back buffer has no surface storage of its own here: these 0 by 0 records only mark it,
    // so that BindRenderTargets can recognise a request for it. The device owns both and deletes
    // them in its destructor.
    SetBackBufferColorSurface(ORVEX_NEW(DummyRenderSurfaceGLES30, kMemGfxDevice)(0, 0, true, true));
    SetBackBufferDepthSurface(ORVEX_NEW(DummyRenderSurfaceGLES30, kMemGfxDevice)(0, 0, false, true));
}

// Runs before the base destructor, so everything that needs this class goes here.
GfxDeviceGLES30::~GfxDeviceGLES30() {
    ReleaseTransformFeedbackPrograms();
    ClearFixedFunctionCaches();
    m_ConstantBuffers.Clear();
    ORVEX_DELETE(m_DynamicVBO, kMemGfxDevice);
    ORVEX_DELETE(m_FramebufferCache, kMemGfxDevice);
    // The default framebuffer is a record inside the cache deleted just above, so the pointer to
    // it has to be cleared. With a null colour the call returns before it would ask for the
    // device.
    SetDefaultFramebufferGLES30(nullptr, nullptr);
    if (m_QuadIndexBuffer) m_QuadIndexBuffer->Release();
    ORVEX_DELETE(RenderSurfaceGLES30::FromHandle(m_BackBufferColor), kMemGfxDevice);
    ORVEX_DELETE(RenderSurfaceGLES30::FromHandle(m_BackBufferDepth), kMemGfxDevice);
    // Cleared so that the base class, destroyed next, finds no pointer to the deleted surfaces.
    m_BackBufferColor = m_BackBufferDepth = nullptr;
}

void GfxDeviceGLES30::InvalidateState() {
    // A buffer's array stays bound after its draw; the attribute reset below must not disable
    // the arrays it holds, or its next draw through that array draws nothing.
    BindVertexArrayGLES30(0);
    // The base resets the shared state first; what follows covers what only this class tracks.
    GfxDeviceGLES20::InvalidateState();
    // The quad indices are given up too, and the next immediate batch of quads builds them again.
    // The pointer must become null, because ImmediateEnd takes a non-null one as ready for use.
    if (m_QuadIndexBuffer) m_QuadIndexBuffer->Release();
    m_QuadIndexBuffer = nullptr;
    m_CurrentFramebuffer = nullptr;
    ResetVertexAttributeStateGLES30();
}

// The back buffer counts as writable. A render target does when it has at least one colour
// attachment; a depth-only target reports a negative index and gives false.
bool GfxDeviceGLES30::IsActiveColorWritable() const {
    return m_CurrentFramebuffer == nullptr || m_CurrentFramebuffer->FirstColorIndex() >= 0;
}

void GfxDeviceGLES30::ApplyViewport(const int rect[4]) { gGL.Viewport(rect[0], rect[1], rect[2], rect[3]); }
void GfxDeviceGLES30::ApplyScissor(const int rect[4]) { gGL.Scissor(rect[0], rect[1], rect[2], rect[3]); }

// The active unit is remembered to skip redundant calls, so code that changes it directly in GL
// must also update or invalidate m_State.activeTextureUnit.
void GfxDeviceGLES30::SetActiveTextureUnit(int unit) {
    if (unit == m_State.activeTextureUnit) return;
    gGL.ActiveTexture(GL_TEXTURE0 + unit);
    m_State.activeTextureUnit = unit;
}

// Binds by GL name and leaves the shader type and sampler unit unused. An infinite mipBias means
// that the stored bias stays as it is, which internal callers use when they only need the binding.
void GfxDeviceGLES30::SetTexture(int, int unit, int, TextureID texture, int dimension, float mipBias) {
    using namespace ORVEX_FILE_ID;
    if (unit < 0 || unit >= kMaxSupportedTextureUnitsGLES) return;
    const uint32_t name = TextureIdMap::QueryNativeTexture(texture);
    const GLenum target = TextureTarget(dimension);
    // "Any" binds nothing: the dimension is not known here.
    if (dimension == kTexDimAny || name == 0 || target == 0) return;
    TextureUnitStateGLES2& u = m_State.textures[unit];
    // Entries at or above textureCount are not trusted, even if their texID happens to match.
    if (unit < m_State.textureCount && u.texID == (int)name) return;
    SetActiveTextureUnit(unit);
    gGL.BindTexture(target, name);
    // The count is the highest unit used plus one: binding unit 3 first makes it 4, although units
    // 0 to 2 have not been set here.
    if (unit + 1 > m_State.textureCount) m_State.textureCount = unit + 1;
    u.texID = (int)name;
    u.texDim = dimension;
    // -1 marks a unit whose coordinate generation was never set. It becomes disabled before the
    // masks are refreshed, as they are derived from the unit's state.
    if (u.texGen == -1) u.texGen = kTexGenDisabled;
    RefreshTexGenMasks(unit);
    if (!std::isinf(mipBias)) u.bias = mipBias;
}

// Goes through unit 0 and the state record, so a later SetTexture on that unit knows what is bound
// there. The last parameter, the colour space, is not used.
void GfxDeviceGLES30::SetTextureParams(TextureID texture, int dimension, int filter, int wrap, int anisoLevel,
                                       bool hasMipMap, int) {
    const GLenum target = ORVEX_FILE_ID::TextureTarget(dimension);
    if (target == 0) return;
    // Gives the texture a GL name if it has none yet; without one SetTexture would return before
    // binding anything.
    GetOrCreateNativeTexture(texture);
    SetTexture(kShaderFragment, 0, 0, texture, dimension, std::numeric_limits<float>::infinity());
    // The request is capped by the device: with a limit of 8, asking for 16 sets 8 and asking for
    // 4 sets 4.
    if (gGraphicsCaps.anisotropicFiltering)
        gGL.TexParameteri(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(gGraphicsCaps.anisotropyLimit, anisoLevel));
    const GLint glWrap = wrap == kTexWrapClamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    gGL.TexParameteri(target, GL_TEXTURE_WRAP_S, glWrap);
    gGL.TexParameteri(target, GL_TEXTURE_WRAP_T, glWrap);
    // Trilinear blends between mip levels, so without them it falls back to bilinear.
    if (filter == kTexFilterTrilinear && !hasMipMap) filter = kTexFilterBilinear;
    const GLint magnify = filter == kTexFilterNearest ? GL_NEAREST : GL_LINEAR;
    gGL.TexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
    static const GLint kMipFilters[3] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    // The minification filter must not name mip levels a texture lacks, or GL treats the texture
    // as incomplete. Bilinear gives GL_LINEAR_MIPMAP_NEAREST with mip maps and plain GL_LINEAR
    // without; the clamp keeps an unexpected filter value inside the table.
    gGL.TexParameteri(target, GL_TEXTURE_MIN_FILTER, hasMipMap ? kMipFilters[std::clamp(filter, 0, 2)] : magnify);
}

void GfxDeviceGLES30::DeleteTexture(TextureID texture) {
    const uint32_t name = TextureIdMap::QueryNativeTexture(texture);
    if (name == 0) return;
    GfxDeviceGLES20::DeleteTexture(texture);
    if (gGraphicsCaps.maliEmulator) {
        GLuint unused = 0;
        gGL.GenTextures(1, &unused);
    }
}

// Null tells the caller that the device cannot skin through transform feedback. The skinning calls
// below accept that null and do nothing.
GPUSkinningInfo* GfxDeviceGLES30::CreateGPUSkinningInfo() {
    if (!gGraphicsCaps.gpuSkinningTransformFeedback) return nullptr;
    return ORVEX_NEW(TransformFeedbackSkinningInfo, kMemGfxDevice)();
}

void GfxDeviceGLES30::DeleteGPUSkinningInfo(GPUSkinningInfo* info) { ORVEX_DELETE(info, kMemGfxDevice); }

// The cast is unchecked, here and in the two uploads below, so info must come from
// CreateGPUSkinningInfo of this device.
void GfxDeviceGLES30::RunGPUSkinning(GPUSkinningInfo* info, bool lastPass) {
    if (info) static_cast<TransformFeedbackSkinningInfo*>(info)->SkinMesh(lastPass);
}

void GfxDeviceGLES30::UploadSkinSourceData(GPUSkinningInfo* info, const void* vertices, const void* skin, bool dirty) {
    if (info) static_cast<TransformFeedbackSkinningInfo*>(info)->UpdateSourceData(vertices, skin, dirty);
}

void GfxDeviceGLES30::UploadSkinBonePoses(GPUSkinningInfo* info, int boneCount, const Matrix4x4f* poses) {
    if (info) static_cast<TransformFeedbackSkinningInfo*>(info)->UpdateBones(boneCount, poses);
}

// Registered as a device resource, so that a context loss can reach the buffer; DeleteVBO takes it
// off the list again.
VBO* GfxDeviceGLES30::CreateVBO() {
    GLES3VBO* vbo = ORVEX_NEW(GLES3VBO, kMemGfxDevice)();
    AddResource(vbo);
    return vbo;
}

void GfxDeviceGLES30::DeleteVBO(VBO* vbo) {
    if (vbo == nullptr) return;
    // Leaves the list before its memory goes, or a later reload would walk into a deleted buffer.
    RemoveResource(vbo);
    ORVEX_DELETE(vbo, kMemGfxDevice);
}

// The template is given the concrete buffer class, whose DrawInRun is not virtual, so the run's
// buffers must be ones that CreateVBO of this class made.
void GfxDeviceGLES30::DrawRun(const RunDraw* draws, size_t count, const ChannelBindingSet& channels) {
    DrawRunThrough<GLES3VBO>(draws, count, channels);
}

DynamicVBO& GfxDeviceGLES30::GetDynamicVBO() {
    if (m_DynamicVBO == nullptr) m_DynamicVBO = ORVEX_NEW(DynamicGLES3VBO, kMemGfxDevice)();
    return *m_DynamicVBO;
}

// Draws the collected batch and starts an empty one in the same mode. Large batches are copied
// into a pooled buffer, small ones are read straight from the immediate array, and both share one
// attribute layout.
void GfxDeviceGLES30::ImmediateEnd() {
    using namespace ORVEX_FILE_ID;
    ImmediateModeGLES20& immediate = m_Geometry.immediate;
    const size_t n = immediate.GetVertexCount();
    if (n == 0) return;
    const size_t size = n * sizeof(ImmediateVertexGLES20);
    const int mode = immediate.GetMode();
    BufferManagerGLES30& pool = GetBufferManagerGLES30();
    DataBufferGLES30* vertices = nullptr;
    if (size >= kImmediateBufferBytes) {
        vertices = pool.AcquireBuffer((int)size, kBufferDynamicVertices);
        vertices->Update(0, (int)size, immediate.GetVertices());
    }
    if (mode == kPrimitiveQuads && m_QuadIndexBuffer == nullptr) {
        uint16_t indices[kQuadIndexQuads * 6];
        FillConsecutiveQuadIndices(indices, kQuadIndexQuads);
        m_QuadIndexBuffer = pool.AcquireBuffer(sizeof(indices), kBufferStaticIndices);
        m_QuadIndexBuffer->Upload(sizeof(indices), indices);
    }
    const uint32_t buffer = vertices ? vertices->GetName() : 0;
    // With a buffer bound, GL reads an attribute pointer as a byte offset, so the base is 0;
    // without one it is a real address. The same sum of base and field offset then serves both
    // cases.
    const uintptr_t base = vertices ? 0 : reinterpret_cast<uintptr_t>(immediate.GetVertices());
    VertexArrayRecordGLES30 record;
    const int stride = (int)sizeof(ImmediateVertexGLES20);
    record.Set(0, buffer, base + offsetof(ImmediateVertexGLES20, position), kChannelFormatFloat, 3, stride);
    record.Set(1, buffer, base + offsetof(ImmediateVertexGLES20, color), kChannelFormatColor, 4, stride);
    record.Set(2, buffer, base + offsetof(ImmediateVertexGLES20, normal), kChannelFormatFloat, 3, stride);
    // Each coordinate set is three floats, 12 bytes, so attribute 5 starts 24 bytes into
    // texCoords. The loop also stops at the device's attribute limit.
    for (int attribute = 3; attribute < kVertexAttributeCountGLES30 && attribute < gGraphicsCaps.vertexAttribLimit; ++attribute)
        record.Set(attribute, buffer, base + offsetof(ImmediateVertexGLES20, texCoords) + 12 * (attribute - 3),
                   kChannelFormatFloat, 3, stride);
    // Pending device state is applied before the attributes are set and the draw is issued.
    BeforeDrawCall(true);
    SetVertexAttributesGLES30(record);

    const GLsizei count = (GLsizei)n;
    int primitives = 0;
    switch (mode) {
        case kPrimitiveTriangleStripDeprecated:
            gGL.DrawArrays(GL_TRIANGLE_STRIP, 0, count);
            primitives = count - 2;
            break;
        case kPrimitiveQuads:
            gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_QuadIndexBuffer->GetName());
            // Every four vertices become two triangles through six indices: 8 vertices draw 12
            // indices and count as 4 primitives. Division comes first, so an incomplete last quad
            // is left out.
            gGL.DrawElements(GL_TRIANGLES, count / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
            // Unbound again, since a later indexed draw from client memory would otherwise have
            // its pointer read as an offset into this buffer.
            gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            m_QuadIndexBuffer->RecordRender();
            primitives = count / 2;
            break;
        case kPrimitiveLines:
            gGL.DrawArrays(GL_LINES, 0, count);
            primitives = count / 2;
            break;
        default:
            gGL.DrawArrays(GL_TRIANGLES, 0, count);
            primitives = count / 3;
            break;
    }
    RecordDrawStatsGLES20(*this, primitives, (uint32_t)n, 0);
    if (vertices) {
        // The use is recorded before the release, so the pool gets the buffer back knowing that a
        // draw has just read it.
        vertices->RecordRender();
        vertices->Release();
    }
    immediate.Begin(mode);
}

void GfxDeviceGLES30::BeginFrame() {
    m_InsideFrame = true;
    // The rest is needed only on devices that ask for discarded surfaces to be cleared.
    if (!gGraphicsCaps.clearDiscardedSurfaces) return;
    if (m_CurrentFramebuffer != nullptr) {
        m_CurrentFramebuffer = nullptr;
        BindDefaultFramebuffer();
    }
    const bool scissor = m_State.scissor == 1;
    // GL clears only inside the scissor rectangle, so the test is off for the clear and comes back
    // afterwards if the state record had it on.
    if (scissor) gGL.Disable(GL_SCISSOR_TEST);
    gGL.Viewport(0, 0, 4096, 4096);
    gGL.ClearColor(0, 0, 0, 1);
    gGL.ClearStencil(0);
    gGL.ClearDepthf(1.0f);
    gGL.Clear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The viewport was changed behind the state record, so the recorded rectangle is applied
    // again.
    ApplyViewport(m_State.viewport);
    if (scissor) gGL.Enable(GL_SCISSOR_TEST);
    // The clear wrote through whatever colour mask GL had; the next blend state sets its own.
    m_State.colorWriteMask = -1;
}

void GfxDeviceGLES30::EndFrame() {
    FlushDrawTimeGLES20(*this);
    if (m_CurrentFramebuffer == nullptr) {
        const GLenum depth = GL_DEPTH_ATTACHMENT;
        gGL3.InvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
    }
    // Comes after the frame's last draw, as the pool counts frames to follow the use of its
    // buffers.
    GetBufferManagerGLES30().AdvanceFrame();
    m_InsideFrame = false;
}

// Outside code draws with vertex array 0 bound, as it found it before our draws kept theirs bound.
void GfxDeviceGLES30::BeginExternalRendering() { BindVertexArrayGLES30(0); }

void GfxDeviceGLES30::ReloadResources() {
    LostContextScopeGLES lost;
    // The new context holds none of the state the caches remember, and no uploads below may
    // skip a binding for it.
    InvalidateState();
    // Caches of the lost context's objects go first, so nothing reloaded below reaches them.
    ForgetFramebufferCache();
    ClearFixedFunctionCaches();
    // The textures' names went too, and the new context gives them out again: a texture that
    // cannot come back must not keep one, nor delete it from under its new owner, nor keep the
    // memory record of what the old context held.
    ForgetLostTexturesGLES();
    // Likewise the buffers' names: every one held by a vertex buffer leaves the memory records
    // before any buffer is made below, where the new context gives the same names out again.
    DropAllResourceBuffers();
    // The quad indices go back to the pool first, so their dead name leaves with it.
    if (m_QuadIndexBuffer) m_QuadIndexBuffer->Release();
    m_QuadIndexBuffer = nullptr;
    // Skinning hands its pooled bone buffers back before the pool forgets its buffers.
    RecreateTransformFeedbackSkinning();
    GetBufferManagerGLES30().InvalidateAll();
    m_ConstantBuffers.RecreateBuffers();
    RecreateAllResources();
    ReloadGraphicsResources(kReloadAllGraphicsResources);
    // The reload itself bound textures and buffers, so what was remembered on the way is dropped
    // once more before normal drawing resumes.
    InvalidateState();
}

// The upload flags and the usage mode are not used on this path. The sub-data, cube and 3D uploads
// below likewise leave unnamed what their helpers do not take.
void GfxDeviceGLES30::UploadTexture2D(TextureID texture, int dimension, const uint8_t* data, size_t dataSize, int width,
                                      int height, int format, int mipCount, uint32_t, int skipMipLevels, int,
                                      int colorSpace) {
    UploadTexture2DGLES30(texture, dimension, data, dataSize, width, height, format, mipCount, skipMipLevels, colorSpace);
}

void GfxDeviceGLES30::UploadTextureSubData2D(TextureID texture, const uint8_t* data, size_t dataSize, int mipLevel,
                                             int x, int y, int width, int height, int format, int) {
    UploadTextureSubData2DGLES30(texture, data, dataSize, mipLevel, x, y, width, height, format);
}

void GfxDeviceGLES30::UploadTextureCube(TextureID texture, const uint8_t* data, size_t faceDataSize, int faceSize,
                                        int format, int mipCount, uint32_t, int colorSpace) {
    UploadTextureCubeGLES30(texture, data, faceDataSize, faceSize, format, mipCount, colorSpace);
}

void GfxDeviceGLES30::UploadTexture3D(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height,
                                      int depth, int format, int mipCount, uint32_t) {
    UploadTexture3DGLES30(texture, data, dataSize, width, height, depth, format, mipCount);
}
