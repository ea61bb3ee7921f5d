// The one abstract interface through which the engine draws. One device exists per process;
// it caches render state, owns the built-in shader values, the transforms, the frame statistics
// and the texture ids.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Platform/ListElement.h"
#include "Runtime/GfxDevice/BuiltinShaderParamValues.h"
#include "Runtime/GfxDevice/GfxDeviceStats.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"

struct RenderSurfaceBase;
class GPUSkinningInfo;
class VBO;
class DynamicVBO;
struct TexEnvData;
class ImageReference;
class VertexData;
struct ChannelBindingSet;
struct RunDraw;
class GpuProgram;
class GpuProgramParameters;
struct CreateGpuProgramOutput;
namespace Quillet { class SubProgram; class PropertySheet; struct ParserTextureStage; }

// One per-object property for the next draw: a vector (1 row) or matrix (4 rows) of value words, or
// a texture (dimension non-zero) whose first value word is its texture id.
struct PerObjectProperty {
    int32_t name;
    uint8_t rows;
    uint8_t padding0;
    uint8_t textureDimension;
    uint8_t padding1;
    int32_t padding2;
    int32_t firstValue;
};
static_assert(sizeof(PerObjectProperty) == 16, "per-object properties are 16-byte entries");

// A pass's fixed-function texture stages as the device keeps them between draws.
struct TextureStageSet {
    int count;
    const Quillet::ParserTextureStage* stages;
};
using RenderSurfaceHandle = RenderSurfaceBase*;
using TextureID = int32_t;

enum GfxDeviceRenderer { kGfxRendererOpenGLES20Mobile = 8, kGfxRendererOpenGLES30 = 11 };

// Depth format of a surface or the framebuffer: none, 16-bit, 24-bit or more.
enum DepthBufferFormat { kDepthFormatNone = 0, kDepthFormat16 = 1, kDepthFormat24 = 2 };

// Surface creation flags.
enum SurfaceCreateFlags {
    kSurfaceCreateMipmap = 0x02,
    kSurfaceCreateSRGB = 0x04,
    kSurfaceCreateShadowmap = 0x08,
    kSurfaceCreateAutoGenMips = 0x80,
};

// Image formats a readback can write (texture-format numbers).
enum ReadbackImageFormat {
    kReadbackAlpha8 = 1, kReadbackRGB24 = 3, kReadbackRGBA32 = 4, kReadbackARGB32 = 5, kReadbackRGB565 = 7
};

class GfxDevice {
public:
    GfxDevice();
    virtual ~GfxDevice();
    GfxDevice(const GfxDevice&) = delete;
    // Devices live in graphics memory, 16-byte aligned.
    static void* operator new(size_t size);
    static void operator delete(void* pointer);
    GfxDevice& operator=(const GfxDevice&) = delete;

    virtual void InvalidateState() = 0;
    virtual void BeginExternalRendering() { InvalidateState(); }
    virtual void EndExternalRendering() { InvalidateState(); }
    virtual void SetActiveContext(void* context) { m_ActiveContext = context; }

    virtual void Clear(uint32_t clearFlags, const float color[4], float depth, int stencil) = 0;
    virtual void SetInvertProjectionMatrix(bool enable);

    virtual const BlendStateObject* CreateBlendState(const BlendStateDesc& state) = 0;
    virtual const DepthStateObject* CreateDepthState(const DepthStateDesc& state) = 0;
    virtual const StencilStateObject* CreateStencilState(const StencilStateDesc& state) = 0;
    virtual const RasterStateObject* CreateRasterState(const RasterStateDesc& state) = 0;

    virtual void RecordSetBlendState();
    virtual void SetBlendState(const BlendStateObject* state, float alphaRef) = 0;
    virtual void SetRasterState(const RasterStateObject* state) = 0;
    virtual void SetDepthState(const DepthStateObject* state) = 0;
    virtual void SetStencilState(const StencilStateObject* state, int stencilRef) = 0;
    virtual void SetColorSpaceConversion(bool enable) = 0;
    virtual bool GetColorSpaceConversion() const = 0;
    virtual void SetRevertBackfacing(bool enable) = 0;
    virtual void SetFillWireframe(bool enable) = 0;
    virtual bool GetFillWireframe() const = 0;

    virtual void SetWorldMatrixAndTransformType(const float matrix[16], int transformType);
    virtual void SetWorldMatrix(const float matrix[16]) = 0;
    virtual void SetViewMatrix(const float matrix[16]) = 0;
    virtual void SetProjectionMatrix(const Matrix4x4f& matrix) = 0;
    virtual void GetWorldViewMatrix(Matrix4x4f& matrix) const = 0;
    virtual const float* GetWorldMatrix() const = 0;
    virtual const float* GetViewMatrix() const = 0;
    virtual const float* GetProjectionMatrix() const = 0;
    virtual const float* GetApiProjectionMatrix() const = 0;
    virtual void SetInverseScale(float invScale);
    virtual void SetScaleNormalization(int mode, bool backface) = 0;

    virtual void SetFixedFunctionLighting(bool on, bool separateSpecular, int colorMaterial) = 0;
    virtual void RecordSetMaterial();
    virtual void SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4],
                             const float emissive[4], float shininess) = 0;
    virtual void RecordSetColor();
    virtual void SetColor(const float color[4]) = 0;
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    virtual void GetViewport(int* values) const = 0;
    virtual void SetScissorRect(int x, int y, int width, int height) = 0;
    virtual void DisableScissor() = 0;
    virtual bool IsScissorEnabled() const = 0;
    virtual void GetScissorRect(int values[4]) const = 0;

    virtual void SetTexture(int shaderType, int unit, int samplerUnit, TextureID texture, int dimension,
                            float mipBias) = 0;
    virtual void SetTextureParams(TextureID texture, int dimension, int filter, int wrap, int anisoLevel,
                                  bool hasMipMap, int colorSpace) = 0;
    virtual void SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16]) = 0;
    // Fixed-function texture stages: null when the stages need more texture-coordinate inputs than
    // the device has. SetTextures binds each stage's texture from the sheet with its combiners.
    virtual TextureStageSet* CreateTextureStageSet(int count, const Quillet::ParserTextureStage* stages) = 0;
    virtual void DeleteTextureStageSet(TextureStageSet*& set) = 0;
    virtual void SetTextures(const TextureStageSet* set, const Quillet::PropertySheet* sheet) = 0;
    virtual void SetTexturesPrepared(const TextureStageSet* set, const TexEnvData* envs, const Vector4f* colors) = 0;

    // Programs: creation forwards to the program kinds; a program set with SetShaders is used by
    // the draws that follow, null programs select the fixed-function emulation.
    virtual GpuProgram* CreateGpuProgram(const std::string& source, CreateGpuProgramOutput& output);
    virtual void DestroyGpuProgram(GpuProgram* program);
    // A linked program reads a uniform block with this name id and size.
    virtual void SetConstantBufferInfo(int /*id*/, int /*size*/) {}
    virtual void DestroySubProgram(Quillet::SubProgram* program) = 0;
    virtual void SetShaders(GpuProgram* const programs[kShaderTypeCount],
                            const GpuProgramParameters* const params[kShaderTypeCount],
                            const uint8_t* const values[kShaderTypeCount]) = 0;
    virtual bool IsShaderActive() const = 0;
    // The parameters of the variant the program has for the fog mode (a negative mode counts as 0).
    virtual GpuProgramParameters* PrepareFogVariant(Quillet::SubProgram& program, int fogMode) = 0;
    // Right before every GL draw call: built-in values, the program and its uniforms.
    virtual void BeforeDrawCall(bool immediateMode) = 0;
    // Draws a run of draws with the pass set last and these bindings, in order: what the pass
    // sets for every draw is applied once, and each draw sets only its matrices and buffers.
    virtual void DrawRun(const RunDraw* draws, size_t count, const ChannelBindingSet& channels) = 0;
    // Binds one prepared texture environment on a unit (and its transform on units 0-7).
    void ApplyPreparedTexEnv(int unit, int samplerUnit, const TexEnvData& data);
    // Properties of the object drawn next; the draw consumes them.
    virtual void SetPerObjectProperties(const PerObjectProperty* properties, size_t count, const uint32_t* values,
                                        size_t valueCount);

    virtual void DisableLights(int startLight) = 0;
    virtual void SetLight(int light, const VertexLightDesc& data) = 0;
    virtual void SetAmbient(const float ambient[4]) = 0;
    virtual void RecordEnableFog();
    virtual void EnableFog(const FogParams& fog) = 0;
    virtual void DisableFog() = 0;

    // Vertex buffers: CreateVBO links the new buffer into the resource list, DeleteVBO unlinks and
    // destroys it; the dynamic buffer is made on first use and lives as long as the device.
    // GPU skinning: a device that cannot skin on the GPU makes no info and skins nothing. Per mesh:
    // the source data when its vertices change, the bone poses each frame, then RunGPUSkinning to
    // queue it (lastPass runs everything queued).
    virtual GPUSkinningInfo* CreateGPUSkinningInfo() { return nullptr; }
    virtual void DeleteGPUSkinningInfo(GPUSkinningInfo* /*info*/) {}
    virtual void RunGPUSkinning(GPUSkinningInfo* /*info*/, bool /*lastPass*/) {}
    virtual void UploadSkinSourceData(GPUSkinningInfo* /*info*/, const void* /*vertices*/, const void* /*skin*/,
                                      bool /*dirty*/) {}
    virtual void UploadSkinBonePoses(GPUSkinningInfo* /*info*/, int /*boneCount*/, const Matrix4x4f* /*poses*/) {}

    virtual VBO* CreateVBO() = 0;
    virtual void DeleteVBO(VBO* vbo) = 0;
    virtual DynamicVBO& GetDynamicVBO() = 0;
    void AddResource(VBO* vbo);
    void RemoveResource(VBO* vbo);
    // After a context loss: every buffer rebuilds its GL storage, then the dynamic buffer.
    void RecreateAllResources();
    // Every buffer forgets its GL names without deleting them.
    void DropAllResourceBuffers();

    // Batching: one batch of either kind is open between its Begin and End; a Begin while one is
    // open is refused (false, with an error) and Add and End without an open batch do nothing.
    // Shared-buffer batches draw ranges of one vertex buffer with indices the device stages; the
    // caller keeps each batch within GetSharedBufferBatchIndexLimit() staged indices, and a mesh
    // that would pass it is refused. Primitives are GfxPrimitiveType; quads are drawn as triangles.
    static constexpr int GetSharedBufferBatchIndexLimit() { return 49152; }
    // Indices a mesh of `indexCount` adds to a batch that holds `staged` (quads as triangles,
    // strip joints and pads).
    static uint32_t GetBatchedIndexCount(uint32_t staged, uint32_t indexCount, int primitive);
    bool BeginSharedBufferBatch(const ChannelBindingSet& channels, int primitive);
    // Returns the number of meshes in the batch.
    int AddSharedBufferBatchMesh(uint32_t firstVertex, uint32_t vertexCount, const uint16_t* indexData,
                                 uint32_t firstIndexByte, uint32_t indexCount);
    void EndSharedBufferBatch(VBO& vbo, const float matrix[16], int transformType, uint32_t sourceChannels);
    // Chunk batches: meshes moved into world space in one chunk of the dynamic buffer, holding the
    // source channels 0-5 of `availableChannels`. False also when the buffer has no room.
    bool BeginChunkBatch(const ChannelBindingSet& channels, uint32_t availableChannels, uint32_t maxVertices,
                         uint32_t maxIndices, int primitive);
    int AddChunkBatchMesh(const Matrix4x4f& matrix, const VertexData& vertexData, uint32_t firstVertex,
                          uint32_t vertexCount, const uint16_t* indexData, uint32_t firstIndexByte,
                          uint32_t indexCount);
    // Vertices already in the chunk layout and in world space, indices counted from their first.
    int AddChunkBatchPrepared(const void* vertices, uint32_t vertexCount, const uint16_t* indices,
                              uint32_t indexCount);
    // Draws with the identity world matrix.
    void EndChunkBatch(int transformType);
    // Counts a batch its caller drew itself.
    void RecordBatchStats(int triangles, int vertices, int draws);
    static bool IsBatchOpen();

    virtual RenderSurfaceHandle CreateColorSurface(TextureID textureId, int width, int height, int samples,
                                                   int depth, int dimension, int format, uint32_t createFlags) = 0;
    virtual RenderSurfaceHandle CreateDepthSurface(TextureID textureId, int width, int height, int samples,
                                                   int dimension, int depthFormat, uint32_t createFlags) = 0;
    virtual void DestroySurface(RenderSurfaceHandle& surface) = 0;
    // The size a surface was made with; false for none.
    virtual bool GetSurfaceSize(RenderSurfaceHandle surface, int& width, int& height) const = 0;
    virtual bool BindRenderTargets(int count, RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                                   int mipLevel, int face) = 0;
    bool BindRenderTarget(int count, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel, int face) {
        return BindRenderTargets(count, colors, depth, mipLevel, face);
    }
    virtual void ResolveColorSurfaceInto(RenderSurfaceHandle source, RenderSurfaceHandle destination) = 0;
    // Copies the depth of the bound target into the depth surface of a texture of its size; false
    // where the device cannot copy depth.
    virtual bool CopyActiveDepthInto(RenderSurfaceHandle /*destination*/) { return false; }
    virtual void DiscardSurfaceContents(RenderSurfaceHandle surface) = 0;
    virtual RenderSurfaceHandle GetActiveColorSurface() = 0;
    virtual RenderSurfaceHandle GetActiveDepthSurface() = 0;
    RenderSurfaceHandle GetBackBufferColorSurface() const { return m_BackBufferColor; }
    RenderSurfaceHandle GetBackBufferDepthSurface() const { return m_BackBufferDepth; }
    void SetBackBufferColorSurface(RenderSurfaceHandle surface) { m_BackBufferColor = surface; }
    void SetBackBufferDepthSurface(RenderSurfaceHandle surface) { m_BackBufferDepth = surface; }
    bool IsRenderTextureSizeSupported(int width, int height) const;

    static TextureID IssueTextureId();
    static void ReleaseTextureId(TextureID) {}
    int MapTextureSize(int size) const { return size; }
    void RegisterNativeTexture(TextureID texture, uint32_t name);
    uint32_t LookupNativeTexture(TextureID texture) const;
    // Texture data is the mip chain level after level (cube maps: six faces, each with its chain);
    // `dataSize` bounds what is read.
    virtual void UploadTexture2D(TextureID texture, int dimension, const uint8_t* data, size_t dataSize, int width,
                                 int height, int format, int mipCount, uint32_t uploadFlags, int skipMipLevels,
                                 int usageMode, int colorSpace) = 0;
    virtual void UploadTextureSubData2D(TextureID texture, const uint8_t* data, size_t dataSize, int mipLevel, int x,
                                        int y, int width, int height, int format, int colorSpace) = 0;
    virtual void UploadTextureCube(TextureID texture, const uint8_t* data, size_t faceDataSize, int faceSize,
                                   int format, int mipCount, uint32_t uploadFlags, int colorSpace) = 0;
    virtual void UploadTexture3D(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height,
                                 int depth, int format, int mipCount, uint32_t uploadFlags) = 0;
    virtual void DeleteTexture(TextureID texture) = 0;

    virtual bool IsReadyToRender() const = 0;
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual void PresentFrame() = 0;
    void PresentFrameWrapper() { PresentFrame(); }
    virtual bool IsDeviceUsable() const = 0;
    virtual bool TryRecoverDevice() { return true; }
    virtual void FinishRendering() = 0;
    // After the GL context was lost and made again: GL objects are made anew, the device stays.
    virtual void ReloadResources() = 0;

    // Immediate mode: vertices one at a time between ImmediateBegin (0 triangles, 1 strip, 2 quads,
    // 3 lines) and ImmediateEnd, drawn at the end.
    virtual void ImmediateVertex(float x, float y, float z) = 0;
    virtual void ImmediateNormal(float x, float y, float z) = 0;
    virtual void ImmediateColor(float r, float g, float b, float a) = 0;
    virtual void ImmediateTexCoord(float s, float t, float r) = 0;
    virtual void ImmediateMultiTexCoord(int unit, float s, float t, float r) = 0;
    virtual void ImmediateBegin(int primitiveType) = 0;
    virtual void ImmediateEnd() = 0;
    // A cube (shape 0) or a dodecahedron (shape 1) of the size around (x, y, z).
    virtual void ImmediateShape(float x, float y, float z, float size, int shape);
    // RGBA32 pixels of a rectangle of the bound framebuffer, bottom row first.
    virtual bool CaptureScreenshot(int x, int y, int width, int height, uint8_t* rgba32) = 0;
    // Pixels of a rectangle of the bound framebuffer into the image at (destX, destY); rows as GL
    // reads them, bottom row first. False (nothing written) when the rectangle does not fit.
    virtual bool ReadbackImage(ImageReference& image, int left, int bottom, int width, int height,
                               int destX, int destY) = 0;
    virtual void GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y,
                                       int width, int height) = 0;

    virtual bool UnitUsesPositionTexGen(int unit) const = 0;
    virtual bool UnitUsesNormalTexGen(int unit) const = 0;
    virtual bool AnyUnitUsesPositionTexGen() const = 0;
    virtual bool AnyUnitUsesNormalTexGen() const = 0;

    void ResetFrameStats() { m_Stats.ResetFrameStats(); }
    void BeginFrameStats() { m_Stats.BeginFrameStats(); }
    void EndFrameStats() { m_Stats.EndFrameStats(); }
    void SaveDrawStats() { m_SavedStats.CopyDrawStats(m_Stats); }
    void RestoreDrawStats() { m_Stats.CopyDrawStats(m_SavedStats); }

    virtual int GetDefaultRenderTextureFormat() const { return 0; }
    virtual int GetDefaultHDRRenderTextureFormat() const { return 2; }
    virtual uint32_t GetNativeTextureName(TextureID) const { return 0; }
    static int IssueSecondaryId();

    // Sets the light's colour, position, spot direction and attenuation vectors.
    void SetupVertexLight(int light, const VertexLightDesc& data);

    GfxDeviceStats& GetFrameStats() { return m_Stats; }
    BuiltinShaderParamValues& GetBuiltinParamValues() { return m_BuiltinParamValues; }
    const BuiltinShaderParamValues& GetBuiltinParamValues() const { return m_BuiltinParamValues; }
    const FogParams& GetFogParams() const { return m_FogParams; }
    bool IsInsideFrame() const { return m_InsideFrame; }
    bool GetInvertProjectionMatrix() const { return m_InvertProjectionMatrix; }
    int GetRenderer() const { return m_Renderer; }
    void* GetActiveContext() const { return m_ActiveContext; }
    int GetFramebufferDepthFormat() const { return m_FramebufferDepthFormat; }

protected:
    static void FreeSharedBufferBatchStaging();

    BuiltinShaderParamValues m_BuiltinParamValues;
    FogParams m_FogParams;
    GfxDeviceStats m_Stats;
    GfxDeviceStats m_SavedStats;
    bool m_InsideFrame = false;
    bool m_InvertProjectionMatrix = false;
    int m_Renderer = 0;
    void* m_ActiveContext = nullptr;
    int m_FramebufferDepthFormat = kDepthFormatNone;
    RenderSurfaceHandle m_BackBufferColor = nullptr;
    RenderSurfaceHandle m_BackBufferDepth = nullptr;
    ListHead m_VBOList;
    dynamic_array<PerObjectProperty> m_PerObjectProperties{kMemGfxDevice};
    dynamic_array<uint32_t> m_PerObjectValues{kMemGfxDevice};
};

GfxDevice& GetGfxDevice();
GfxDevice& GetRealGfxDevice();
bool IsGfxDevice();
void SetGfxDevice(GfxDevice* device);
// Asks the shell for the device, stores it and derives the combined capability flags.
bool InitializeGfxDevice();
// Destroys the device (shutdown and tests).
void DestroyGfxDevice();
bool GetInvertProjectionMatrix();
