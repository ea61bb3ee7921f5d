// The OpenGL ES 2.0 device: render state cached so that no GL call repeats a value GL holds,
// transforms and fixed-function inputs recorded for the draw-time emulation, texture units,
// render surfaces and frames.
#pragma once
#include <cstring>
#include <map>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/GLES/ConstantBuffersGLES.h"
#include "Runtime/GfxDevice/GLES/FixedFunctionStateGLES.h"
#include "Runtime/GfxDevice/DrawRecord.h"
#include "Runtime/GfxDevice/GLES20/GeometryGLES20.h"
#include "Runtime/GfxDevice/GfxDevice.h"

class FixedFunctionProgramGLES;
class GlslGpuProgramGLES;
class UniformCacheGLES20;

enum { kMaxSupportedTextureUnitsGLES = 16, kMaxSupportedVertexLightsGLES = 4 };

// Orders descriptions as unsigned byte strings of the whole record.
template <typename T>
struct MemoryLess {
    bool operator()(const T& a, const T& b) const { return std::memcmp(&a, &b, sizeof(T)) < 0; }
};

struct TextureUnitStateGLES2 {
    Matrix4x4f textureMatrix;
    float color[4] = {0, 0, 0, 0};
    float bias = 1.0e6f;
    int texID = -1;
    int combColor = -1;
    int combAlpha = -1;
    int texDim = kTexDimNone;
    int texGen = -1;
    bool identityMatrix = true;
    bool isProjected = false;
    bool posForTexGen = false;
    bool nrmForTexGen = false;

    void Reset() { *this = TextureUnitStateGLES2(); }
};

// Every GL value the device sets, -1 (or another impossible value) meaning unknown.
struct DeviceStateGLES20 {
    int blending = -1;
    int srcBlend = -1, destBlend = -1, srcBlendAlpha = -1, destBlendAlpha = -1;
    int blendOp = -1, blendOpAlpha = -1;
    int colorWriteMask = -1;
    uint8_t alphaFunc = 255;
    float alphaValue = -1.0f;
    int culling = -1;
    float offsetFactor = -1000.0f, offsetUnits = -1000.0f;
    int scissor = -1;
    int normalization = -1;
    bool appBackfaceMode = false;
    bool userBackfaceMode = false;
    int stencilRef = -1;

    bool lighting = false;
    bool separateSpecular = false;
    uint8_t colorMaterial = 255;
    int lightType[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    int vertexLightCount = 0;
    float matDiffuse[4] = {-1, -1, -1, -1};
    float matAmbient[4] = {-1, -1, -1, -1};
    float matSpecular[4] = {-1, -1, -1, -1};
    float matEmissive[4] = {-1, -1, -1, -1};
    float ambient[4] = {-1, -1, -1, -1};
    float matShininess = -1.0f;
    float color[4] = {-1, -1, -1, -1};

    TextureUnitStateGLES2 textures[kMaxSupportedTextureUnitsGLES];
    int textureCount = 0;
    int activeTextureUnit = -1;
    uint32_t positionTexGen = 0;
    uint32_t normalTexGen = 0;

    int viewport[4] = {0, 0, 0, 0};
    int scissorRect[4] = {0, 0, 0, 0};
};

class GfxDeviceGLES20 : public GfxDevice {
public:
    GfxDeviceGLES20();
    ~GfxDeviceGLES20() override;

    void InvalidateState() override;
    void BeginExternalRendering() override;
    void Clear(uint32_t clearFlags, const float color[4], float depth, int stencil) override;
    void SetInvertProjectionMatrix(bool) override {}

    const BlendStateObject* CreateBlendState(const BlendStateDesc& state) override;
    const DepthStateObject* CreateDepthState(const DepthStateDesc& state) override;
    const StencilStateObject* CreateStencilState(const StencilStateDesc& state) override;
    const RasterStateObject* CreateRasterState(const RasterStateDesc& state) override;

    void SetBlendState(const BlendStateObject* state, float alphaRef) override;
    void SetRasterState(const RasterStateObject* state) override;
    void SetDepthState(const DepthStateObject* state) override;
    void SetStencilState(const StencilStateObject* state, int stencilRef) override;
    void SetColorSpaceConversion(bool) override {}
    bool GetColorSpaceConversion() const override { return false; }
    void SetRevertBackfacing(bool enable) override;
    void SetFillWireframe(bool) override {}
    bool GetFillWireframe() const override { return false; }

    void SetWorldMatrix(const float matrix[16]) override;
    void SetViewMatrix(const float matrix[16]) override;
    void SetProjectionMatrix(const Matrix4x4f& matrix) override;
    void GetWorldViewMatrix(Matrix4x4f& matrix) const override;
    const float* GetWorldMatrix() const override { return &m_World[0]; }
    const float* GetViewMatrix() const override;
    const float* GetProjectionMatrix() const override { return &m_Projection[0]; }
    const float* GetApiProjectionMatrix() const override { return &m_Projection[0]; }
    void SetScaleNormalization(int mode, bool backface) override;

    void SetFixedFunctionLighting(bool on, bool separateSpecular, int colorMaterial) override;
    void SetMaterial(const float ambient[4], const float diffuse[4], const float specular[4], const float emissive[4],
                     float shininess) override;
    void SetColor(const float color[4]) override;
    void SetViewport(int x, int y, int width, int height) override;
    void GetViewport(int* values) const override;
    void SetScissorRect(int x, int y, int width, int height) override;
    void DisableScissor() override;
    bool IsScissorEnabled() const override { return m_State.scissor == 1; }
    void GetScissorRect(int values[4]) const override;

    void SetTexture(int shaderType, int unit, int samplerUnit, TextureID texture, int dimension, float mipBias) override;
    void SetTextureParams(TextureID texture, int dimension, int filter, int wrap, int anisoLevel, bool hasMipMap,
                          int colorSpace) override;
    void SetTextureTransform(int unit, int dimension, int texGen, bool identity, const float matrix[16]) override;
    TextureStageSet* CreateTextureStageSet(int count, const Quillet::ParserTextureStage* stages) override;
    void DeleteTextureStageSet(TextureStageSet*& set) override;
    void SetTextures(const TextureStageSet* set, const Quillet::PropertySheet* sheet) override;
    void SetTexturesPrepared(const TextureStageSet* set, const TexEnvData* envs, const Vector4f* colors) override;

    void DestroySubProgram(Quillet::SubProgram* program) override;
    // The current program is forgotten with it: a draw without a pass of its own would apply it.
    void DestroyGpuProgram(GpuProgram* program) override;
    void SetShaders(GpuProgram* const programs[kShaderTypeCount], const GpuProgramParameters* const params[kShaderTypeCount],
                    const uint8_t* const values[kShaderTypeCount]) override;
    bool IsShaderActive() const override { return m_Program != nullptr; }
    GpuProgramParameters* PrepareFogVariant(Quillet::SubProgram& program, int fogMode) override;
    void BeforeDrawCall(bool immediateMode) override;
    void DrawRun(const RunDraw* draws, size_t count, const ChannelBindingSet& channels) override;
    // Set by the vertex buffers before each draw.
    void SetVertexColorPresent(bool present) { m_VertexColorPresent = present; }
    void SetCurrentPrimitiveType(int primitive) { m_PrimitiveType = primitive; }
    // Drops every generated fixed-function shader and program.
    void ClearFixedFunctionCaches();
    // Uniform-block buffers: only programs of the ES 3.0 device read blocks.
    ConstantBuffersGLES& GetConstantBuffers() { return m_ConstantBuffers; }
    // The fixed-function key of the current state (what the next draw without a program uses).
    void BuildFixedFunctionState(FixedFunctionStateGLES& state) const;
    size_t GetFixedFunctionProgramCount() const { return m_FFPrograms.size(); }
    size_t GetFixedFunctionVertexShaderCount() const { return m_FFVertexShaders.size(); }
    size_t GetFixedFunctionFragmentShaderCount() const { return m_FFFragmentShaders.size(); }

    void DisableLights(int startLight) override;
    void SetLight(int light, const VertexLightDesc& data) override;
    void SetAmbient(const float ambient[4]) override;
    void EnableFog(const FogParams& fog) override;
    void DisableFog() override;

    VBO* CreateVBO() override;
    void DeleteVBO(VBO* vbo) override;
    DynamicVBO& GetDynamicVBO() override;
    DynamicGLES2VBO& GetDynamicGLES2VBO();
    void ImmediateVertex(float x, float y, float z) override;
    void ImmediateNormal(float x, float y, float z) override;
    void ImmediateColor(float r, float g, float b, float a) override;
    void ImmediateTexCoord(float s, float t, float r) override;
    void ImmediateMultiTexCoord(int unit, float s, float t, float r) override;
    void ImmediateBegin(int primitiveType) override;
    void ImmediateEnd() override;
    const ImmediateModeGLES20& GetImmediateMode() const { return m_Geometry.immediate; }
    bool CaptureScreenshot(int x, int y, int width, int height, uint8_t* rgba32) override;
    void UploadTexture2D(TextureID texture, int dimension, const uint8_t* data, size_t dataSize, int width, int height,
                         int format, int mipCount, uint32_t uploadFlags, int skipMipLevels, int usageMode,
                         int colorSpace) override;
    void UploadTextureSubData2D(TextureID texture, const uint8_t* data, size_t dataSize, int mipLevel, int x, int y,
                                int width, int height, int format, int colorSpace) override;
    void UploadTextureCube(TextureID texture, const uint8_t* data, size_t faceDataSize, int faceSize, int format,
                           int mipCount, uint32_t uploadFlags, int colorSpace) override;
    void UploadTexture3D(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height, int depth,
                         int format, int mipCount, uint32_t uploadFlags) override;

    RenderSurfaceHandle CreateColorSurface(TextureID textureId, int width, int height, int samples, int depth,
                                           int dimension, int format, uint32_t createFlags) override;
    RenderSurfaceHandle CreateDepthSurface(TextureID textureId, int width, int height, int samples, int dimension,
                                           int depthFormat, uint32_t createFlags) override;
    void DestroySurface(RenderSurfaceHandle& surface) override;
    bool GetSurfaceSize(RenderSurfaceHandle surface, int& width, int& height) const override;
    bool BindRenderTargets(int count, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel,
                           int face) override;
    void ResolveColorSurfaceInto(RenderSurfaceHandle source, RenderSurfaceHandle destination) override;
    void DiscardSurfaceContents(RenderSurfaceHandle surface) override;
    RenderSurfaceHandle GetActiveColorSurface() override;
    RenderSurfaceHandle GetActiveDepthSurface() override;

    void DeleteTexture(TextureID texture) override;
    uint32_t GetNativeTextureName(TextureID texture) const override;
    // The GL name of the texture id, made (and registered) when it has none.
    uint32_t GetOrCreateNativeTexture(TextureID texture);

    bool IsReadyToRender() const override { return true; }
    void BeginFrame() override;
    void EndFrame() override;
    void PresentFrame() override;
    bool IsDeviceUsable() const override { return true; }
    void FinishRendering() override;
    void ReloadResources() override;

    bool ReadbackImage(ImageReference& image, int left, int bottom, int width, int height, int destX,
                       int destY) override;
    void GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width,
                               int height) override;

    bool UnitUsesPositionTexGen(int unit) const override;
    bool UnitUsesNormalTexGen(int unit) const override;
    bool AnyUnitUsesPositionTexGen() const override;
    bool AnyUnitUsesNormalTexGen() const override;

    int GetDefaultRenderTextureFormat() const override;
    int GetDefaultHDRRenderTextureFormat() const override;

    // Binds what BindRenderTargets asked for (before draws, clears and readbacks).
    virtual void ApplyPendingRenderTarget();
    void QueryFramebufferDepthFormat();
    uint32_t GetAuxFramebuffer(int slot);

    const DeviceStateGLES20& GetState() const { return m_State; }
    const BlendStateObject* GetCurrentBlendState() const { return m_CurrBlendState; }
    const DepthStateObject* GetCurrentDepthState() const { return m_CurrDepthState; }

protected:
    // For the ES 3.0 device, which shares this state layer: no ES 2.0 render targets are made.
    struct SharedStateOnly {};
    explicit GfxDeviceGLES20(SharedStateOnly);
    // The surface layer's part of colour writes, viewport and scissor.
    virtual bool IsActiveColorWritable() const;
    virtual void ApplyViewport(const int rect[4]);
    virtual void ApplyScissor(const int rect[4]);
    void RefreshTexGenMasks(int unit);
    // The run's draws through the device's own vertex buffer type, each one direct call. Without a
    // GLSL program (fixed-function programs follow each draw's vertex colours and primitive), with
    // per-object properties pending, and for quads, draws go the whole way one by one.
    // Each draw's buffer object is fetched a few draws ahead (what its run draw reads, which the
    // buffer type knows): the buffers lie apart in memory and a draw's first read of its own
    // would wait for it.
    template <typename DeviceVBO>
    void DrawRunThrough(const RunDraw* draws, size_t count, const ChannelBindingSet& channels) {
        constexpr size_t kFetchAhead = 2;
        UniformCacheGLES20* cache = BeginRun();
        for (size_t i = 0; i < count; ++i) {
            if (i + kFetchAhead < count) static_cast<const DeviceVBO*>(draws[i + kFetchAhead].vbo)->PrefetchRunDraw();
            const RunDraw& draw = draws[i];
            if (cache == nullptr || draw.topology == kPrimitiveQuads) {
                DrawRunOneByOne(draw, channels);
                continue;
            }
            SetRunDrawMatrices(draw, *cache);
            static_cast<DeviceVBO*>(draw.vbo)->DrawInRun(channels, draw);
        }
    }

private:
    void ApplyFrontFace();
    void SetFixedFunctionValues();
    FixedFunctionProgramGLES& GetFixedFunctionProgram(const FixedFunctionStateGLES& state);
    void SetPerObjectMatrices(const GpuProgramParameters& params, UniformCacheGLES20& cache);
    // The view times the world matrix, multiplied again only after either changed.
    const Matrix4x4f& CurrentWorldView() const;
    void ApplyPerObjectProperties(UniformCacheGLES20& cache);
    // What every draw sets before its program: the render target and the built-in vectors.
    void ApplyBuiltinDrawValues();
    // The program with its values, once for a run; null when the run draws one by one.
    UniformCacheGLES20* BeginRun();
    void SetRunDrawMatrices(const RunDraw& draw, UniformCacheGLES20& cache);
    void DrawRunOneByOne(const RunDraw& draw, const ChannelBindingSet& channels);

protected:

    Matrix4x4f m_World;
    Matrix4x4f m_Projection;
    mutable Matrix4x4f m_WorldView;
    mutable uint32_t m_TransformDirty = 7;  // bit 0 world, bit 1 view, bit 2 projection
    int m_NormalizationMode = kNormalizationDisabled;

    DeviceStateGLES20 m_State;
    uint32_t m_AuxFramebuffers[2] = {0, 0};

    std::map<BlendStateDesc, BlendStateObject, MemoryLess<BlendStateDesc>> m_CachedBlendStates;
    std::map<DepthStateDesc, DepthStateObject, MemoryLess<DepthStateDesc>> m_CachedDepthStates;
    std::map<StencilStateDesc, StencilStateObject, MemoryLess<StencilStateDesc>> m_CachedStencilStates;
    std::map<RasterStateDesc, RasterStateObject, MemoryLess<RasterStateDesc>> m_CachedRasterStates;

    const BlendStateObject* m_CurrBlendState = nullptr;
    const DepthStateObject* m_CurrDepthState = nullptr;
    const StencilStateObject* m_CurrStencilState = nullptr;
    const RasterStateObject* m_CurrRasterState = nullptr;

    GeometryGLES20 m_Geometry;

    // The GLSL program SetShaders chose (null: fixed-function), its parameters and values.
    GlslGpuProgramGLES* m_Program = nullptr;
    const GpuProgramParameters* m_ProgramParams = nullptr;
    dynamic_array<uint8_t> m_ProgramValues{kMemGfxDevice};
    // Whether the program's uniforms still hold m_ProgramValues as the last draw set them: false
    // after SetShaders, per-object properties or a state reset.
    bool m_ProgramValuesApplied = false;
    ConstantBuffersGLES m_ConstantBuffers;
    bool m_VertexColorPresent = true;
    int m_PrimitiveType = kPrimitiveTriangles;

    // The GLSL ES level fixed-function shaders are generated for.
    int m_FixedFunctionLanguage = 200;
    // Generated fixed-function shaders and programs, shared by every pass with the same key fields.
    std::map<FixedFunctionStateGLES, uint32_t, FixedFunctionVertexKeyLess> m_FFVertexShaders;
    std::map<FixedFunctionStateGLES, uint32_t, FixedFunctionFragmentKeyLess> m_FFFragmentShaders;
    std::map<FixedFunctionStateGLES, FixedFunctionProgramGLES*, FixedFunctionProgramKeyLess> m_FFPrograms;
};

// Probes the capabilities and makes the device (the shell calls it with the ES 2.0 context current).
GfxDeviceGLES20* CreateGfxDeviceGLES20();
