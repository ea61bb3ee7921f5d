// What the GPU and its OpenGL ES driver can do: filled once by the probe of the device that is
// created, completed with derived flags, then only read.
#pragma once
#include <cstdint>
#include <string>

enum { kTexFormatFlagCount = 60, kRenderTextureFormatFlagCount = 22 };

// Render-texture formats the capability flags are indexed by.
enum RenderTextureFormat {
    kRTFormatARGB32 = 0, kRTFormatDepth = 1, kRTFormatARGBHalf = 2, kRTFormatShadowMap = 3,
    kRTFormatRGB565 = 4, kRTFormatARGB4444 = 5, kRTFormatARGB1555 = 6, kRTFormatDefault = 7,
    kRTFormatDefaultHDR = 9, kRTFormatARGBFloat = 11, kRTFormatRGFloat = 12, kRTFormatRGHalf = 13,
    kRTFormatRFloat = 14, kRTFormatRHalf = 15, kRTFormatR8 = 16, kRTFormat3DTexture = 21
};

struct GraphicsCaps {
    std::string glRenderer, glVendor, glVersion, glVersionCopy, glDriverDetail;
    uint32_t vendorId = 0, deviceId = 0;
    int shaderLevel = 20;
    float estimatedVideoMemoryMB = 16.0f;
    int vertexLightLimit = 8;
    int anisotropyLimit = 1;
    int textureImageUnitLimit = 8, texCoordUnitLimit = 1, textureUnitLimit = 1;
    int textureSizeLimit = 256, cubeMapSizeLimit = 64, renderBufferSizeLimit = 128;
    int renderTargetLimit = 1;
    bool anisotropicFiltering = false, lodBiasExt = false, maxLevelExt = false;
    bool multisampleAvailable = false;
    bool multisampledRenderToTextureCopy = false;
    bool blendMinMaxExt = false;
    bool textureFormats[kTexFormatFlagCount] = {};
    bool renderableFormats[kRenderTextureFormatFlagCount] = {};
    int npotTextures = 0, npotRenderTextures = 0;  // 0 none, 1 restricted, 2 full
    bool srgbTextures = false;
    bool renderToTexture = false, renderToCubemap = false;
    bool stencilAvailable = false;
    bool cubemapDepthRendering = false;
    bool depthTextures = false, cubemapDepthTextures = false, shadowSamplers = false;
    // The depth-stencil surface sampled as a texture, so the pre-pass supplies the camera's depth
    // texture from the target itself; neither OpenGL ES device here can.
    bool depthStencilTextures = false;
    bool clearDiscardedSurfaces = false;
    bool bindRenderTargetsImmediately = false;
    bool twoSidedStencil = false;
    bool halfFloatVertices = false;
    bool lightPrePassSupported = false;
    int vertexAttribLimit = 0, varyingVectorLimit = 0, sampleLimit = 0, vertexTextureUnitLimit = 0;
    int sampleLimitQueryEnum = 0;
    uint32_t halfFloatVertexType = 0;
    bool gpuPowerVR = false, gpuMali = false, gpuAdreno = false, gpuTegra = false;
    bool programBinaries = false, uniformBuffers = false;
    bool debugMarkers = false;
    bool highPrecisionFragments = false;
    bool respecifyOnBufferUpdate = false, qcomAlphaTest = false, khrDebug = false;
    bool singleMappedDynamicBuffer = false, alphaTestNearZeroQuirk = false;
    bool dynamicDataInClientMemory = false, customIndicesInClientMemory = false;
    bool depth24Ext = false, bufferMapping = false, bufferRangeMapping = false, framebufferDiscard = false;
    bool halfFloatLinearFiltering = false;
    bool appleMultisample = false, multisampledRenderToTexture = false;
    bool msaaColorMaskQuirk = false, maliFlagCopy = false, finishBeforeReuploadQuirk = false;
    bool alwaysUseVertexBuffers = false;
    bool nvDepthNonlinearExt = false, nvDrawBuffersExt = false;
    // The OpenGL ES 3.0 device's own fields.
    bool has3DTextures = false;
    int uniformBlockSizeLimit = 0, vertexUniformComponentLimit = 0;
    bool gpuSkinningTransformFeedback = false, mappedBufferWrites = false, uniformBufferSkinning = false;
    bool adrenoBufferQuirk = false, maliEmulator = false;

    GraphicsCaps();

    // Texture formats by number (Part of the texture subsystem): 14 BGRA, 10 to 12 DXT, ...
    bool& bgraTextures() { return textureFormats[14]; }
    bool& rgTextures() { return renderableFormats[kRTFormatR8]; }

    // Derived flags, once the device exists.
    void ComputeDerivedCaps(int physicalMemoryMB);
};

GraphicsCaps& GetGraphicsCaps();
#define gGraphicsCaps GetGraphicsCaps()

// True when the name is one word of the GL extension string. The string is read once it is
// available; a name that is empty or contains a space is never supported.
bool IsGLExtensionSupported(const char* name);
// Tests and a context loss: forget the kept extension string.
void ResetGLExtensionString();

// Always empty (the device is asked and ignored).
std::string GetGraphicsDeviceDescription();
