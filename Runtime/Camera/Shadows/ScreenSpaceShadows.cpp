/*
 * Uploads the per-split shadow values to the built-in shader tables and blurs a collected shadow
 * texture with one full-screen quad that carries eight tap offsets. The upload needs complete
 * arrays, since it reads every split's entry whatever number of splits is in use. The blur runs
 * after the collection and swaps textures: it draws the source into a temporary buffer from the
 * pool, releases the source and returns the buffer. When it can't start, it returns the source
 * unreleased, so the caller holds exactly one texture either way.
 */
#include "Runtime/Camera/Shadows/ScreenSpaceShadows.h"

#include <algorithm>
#include <string>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Camera/RenderLoops/PrePassLighting.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// Tap offsets in blur radii, within -1..1 on each axis but not within the unit circle: (-0.799,
// 0.953) is about 1.24 long, so the furthest tap reaches past the radius itself.
constexpr float kPoissonDisc[8][2] = {{-0.957152f, -0.387798f}, {-0.799006f, 0.953368f}, {0.940856f, 0.726248f},
                                      {0.59923f, -0.8810998f},  {-0.288248f, -0.8555254f}, {0.038728f, 0.890072f},
                                      {0.9541f, -0.130284f},    {-0.455428f, 0.317178f}};

// Made on first use, and again when a script that lists every material has destroyed them.
struct BlurState {
    PPtr<Material> plain, rotated;
};

}}  // namespace ::ORVEX_FILE_ID

void SetShadowSplitParams(const Matrix4x4f matrices[kMaxShadowSplits], const float distances[kMaxShadowSplits + 1],
                          const Vector4f spheres[kMaxShadowSplits]) {
    // The indices are looked up on the first call only. Later matrices and spheres are reached by
    // adding to the first index, so their table entries must stay next to each other.
    static const int world2Shadow1 = BuiltinMatrixIndex("_World2Shadow1");
    static const int splitsNear = BuiltinVectorIndex("_LightSplitsNear");
    static const int splitsFar = BuiltinVectorIndex("_LightSplitsFar");
    static const int sphere0 = BuiltinVectorIndex("orvex_ShadowSplitSpheres0");
    static const int sqRadii = BuiltinVectorIndex("orvex_ShadowSplitSqRadii");
    // The table holds the three later matrices and the four spheres one after another.
    for (int i = 1; i < kMaxShadowSplits; ++i) SetBuiltinMatrix(world2Shadow1 + i - 1, matrices[i]);
    // Each split's far distance is the next one's near distance, so near takes entries 0 to 3 and
    // far takes 1 to 4 of the same five.
    SetBuiltinVector(splitsNear, Vector4f(distances[0], distances[1], distances[2], distances[3]));
    SetBuiltinVector(splitsFar, Vector4f(distances[1], distances[2], distances[3], distances[4]));
    for (int i = 0; i < kMaxShadowSplits; ++i) SetBuiltinVector(sphere0 + i, spheres[i]);
    // The w of a sphere is already the squared radius; the four are gathered into one vector
    // without squaring again.
    SetBuiltinVector(sqRadii, Vector4f(spheres[0].w, spheres[1].w, spheres[2].w, spheres[3].w));
}

float ShadowBlurScreenFactor(int windowWidth, int windowHeight) {
    // The factors are 1/640 and 1/480. A window of 800x600 gives 1.25 * 1.25 = 1.5625, while
    // 1280x720 gives 3 and is held at 2.
    const float s = float(windowWidth) * 0.0015625f * float(windowHeight) * 0.0020833334f;
    return s < 1.0f ? 1.0f : std::min(2.0f, s);
}

RenderTexture* BlurScreenSpaceShadows(RenderTexture* source, float cameraFar, float softness, float softnessFade) {
    using namespace ORVEX_FILE_ID;
    static BlurState state;
    static const int blurParams = Quillet::FastPropertyName("orvex_ShadowBlurParams").index;
    static const int mainTex = Quillet::FastPropertyName("_MainTex").index;
    static const int offsets[8] = {
        Quillet::FastPropertyName("_BlurOffsets0").index, Quillet::FastPropertyName("_BlurOffsets1").index,
        Quillet::FastPropertyName("_BlurOffsets2").index, Quillet::FastPropertyName("_BlurOffsets3").index,
        Quillet::FastPropertyName("_BlurOffsets4").index, Quillet::FastPropertyName("_BlurOffsets5").index,
        Quillet::FastPropertyName("_BlurOffsets6").index, Quillet::FastPropertyName("_BlurOffsets7").index};
    Material* plain = FindOrMakeMaterial(state.plain, "Hidden/Shadow-ScreenBlur");
    // The plain material is required even when the rotated one ends up drawing, because it is the
    // fallback.
    if (source == nullptr || plain == nullptr) return source;
    // Both distances are divided by the camera's far distance, which must not be zero: with 100
    // they are 0.002 and 0.04 times the fade.
    Quillet::g_GlobalProperties->SetVector(blurParams, Vector4f(0.2f / cameraFar, 4.0f / cameraFar * softnessFade, 0.0f, 0.0f));
    source->SetFilterMode(kTexFilterNearest);
    RenderBufferManager* buffers = GetRenderBufferManagerPtr();
    if (buffers == nullptr) return source;
    RenderBufferManager& pool = *buffers;
    RenderTexture* target = pool.GetTempBuffer(-1, -1, kRTDepthNone, kRTFormatARGB32, 0, kTempBufferLinear, 1);
    if (target == nullptr) return source;
    RenderTexture::SetActive(target, 0, -1);
    Material* material = plain;
    float radius = softness;
    Material* rotated = FindOrMakeMaterial(state.rotated, "Hidden/Shadow-ScreenBlurRotated");
    // The rotated shader is preferred where it is supported, with its radius cut to 0.8 of the
    // softness.
    if (rotated != nullptr && rotated->GetShader()->IsSupported()) {
        material = rotated;
        radius *= 0.8f;
    }
    const RenderWindowRect& window = GetRenderManager().GetWindowRect();
    const float r = ShadowBlurScreenFactor(int(window.width), int(window.height)) * radius;
    GfxDevice& device = GetGfxDevice();
    {
        DeviceMatrixScope saved;
        const float magenta[4] = {1.0f, 0.0f, 1.0f, 0.0f};
        device.Clear(kGfxClearColor, magenta, 1.0f, 0);
        LoadFullScreenOrtho(-1.0f, 100.0f);
        // The disc is scaled to r texels and then to texture coordinates. With softness 4, the
        // rotated shader and an 800x600 window, r is 1.5625 * 4 * 0.8 = 5 texels, so the first tap
        // lies about 4.8 texels to the left.
        for (int i = 0; i < 8; ++i)
            material->SetColor(offsets[i], ColorRGBAf(kPoissonDisc[i][0] * r * source->GetTexelSizeX(),
                                                      kPoissonDisc[i][1] * r * source->GetTexelSizeY(), 0.0f, 0.0f));
        material->SetTexture(mainTex, source);
        if (material->SetPass(0, material->GetShader()->GetActiveSubShaderIndex()) != nullptr) {
            device.ImmediateBegin(kPrimitiveQuads);
            const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (const auto& c : corners) {
                device.ImmediateTexCoord(c[0], c[1], 0.0f);
                device.ImmediateVertex(c[0], c[1], 0.0f);
            }
            device.ImmediateEnd();
        }
    }
    // The source is released only after the quad that samples it has been issued; the caller must
    // not use it once another texture is returned.
    pool.ReleaseTempBuffer(source);
    return target;
}
