/*
 * Fills a screen-sized light buffer by adding up a camera's visible lights, using the depth and
 * stencil the scene has already been drawn with. RenderPrePassLighting publishes the normals and
 * depth, then hands the lights one by one to a PrePassLightDrawer, which takes the buffer from the
 * pool on first need and keeps it for the rest. For each light the drawer sets the shader values,
 * renders its shadows, rebinds the buffer and draws a quad or a volume mesh whose stencil test
 * picks the pixels. Buffers that outlive the call go to the context as temporary buffers; the
 * others return to the pool here.
 */
#include "Runtime/Camera/RenderLoops/PrePassLighting.h"

#include <cmath>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Camera/LightVolumeMeshes.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderLoops/ForwardRenderLoop.h"
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Shadows/ScreenSpaceShadows.h"
#include "Runtime/Camera/Shadows/ShadowMaps.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/ImmediateMeshDrawing.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHiddenMaterialFlags = 13;  // hidden and not saved
constexpr int kLightBufferSizeWithoutLights = 16;
// These four constants are the upper four bits of the stencil byte. The bits of excluded layers
// are ORed into the same masks, so a layer bit that overlapped one of them would be tested as if
// it were that flag.
constexpr int kStencilCovered = 0x80;
constexpr int kStencilNotLightmapped = 0x40;
constexpr int kStencilBeyondShadowDistance = 0x20;
constexpr int kStencilVolumeMark = 0x10;

Material* LightingMaterial() {
    static PPtr<Material> material;
    return FindOrMakeMaterial(material, "Hidden/Internal-PrePassLighting");
}

Material* CollectorMaterial() {
    static PPtr<Material> material;
    return FindOrMakeMaterial(material, "Hidden/Internal-PrePassCollectShadows");
}

Mesh* LightVolumeMesh(PrePassLightShape shape) {
    // Indexed by the shape's enum value, so the order here has to follow the enum. The first slot
    // has no mesh; DrawShape deals with the quad and returns before it would ask for one.
    static const char* const names[] = {nullptr, kIcosahedronMeshResourceName, kIcosphereMeshResourceName, kPyramidMeshResourceName};
    return static_cast<Mesh*>(GetBuiltinResourceManager().GetResource(kClassMesh, names[shape]));
}

// The cleared value is also what stands for "no light", since a buffer that no light was drawn
// into is handed out just as it was cleared: zero with HDR, one without it.
void ClearColor(bool hdr) {
    const float black[4] = {0.0f, 0.0f, 0.0f, 0.0f}, white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    GetGfxDevice().Clear(1u, hdr ? black : white, 1.0f, 0);
}

void SetGlobalVector(const Quillet::FastPropertyName& name, const Vector4f& value) {
    if (Quillet::g_GlobalProperties != nullptr) Quillet::g_GlobalProperties->SetVector(name.index, value);
}

bool IsVolumeLight(int type) { return type == kLightSpot || type == kLightPoint; }

}}  // namespace ::ORVEX_FILE_ID

// Caches through the caller's pointer: once it holds a material, that one is returned and the
// shader name is not looked at again. A failed shader lookup returns null and leaves the pointer
// as it was, so the next call tries again.
Material* FindOrMakeMaterial(PPtr<Material>& material, const char* shaderName) {
    if (Material* kept = material) return kept;
    ScriptMapper* mapper = GetScriptMapperPtr();
    Shader* shader = mapper != nullptr ? mapper->FindShader(shaderName) : nullptr;
    if (shader == nullptr) return nullptr;
    Material* made = Material::CreateMaterial(*shader, ORVEX_FILE_ID::kHiddenMaterialFlags);
    material = PPtr<Material>(made);
    return made;
}

// Created from a default description on the first call and shared by later ones, so the graphics
// device has to exist by then.
const StencilStateObject* PrePassDisabledStencil() {
    static const StencilStateObject* state = GetGfxDevice().CreateStencilState(StencilStateDesc());
    return state;
}

// Builds the matrix from world space to the light's cookie space. For light types without one it
// returns false and leaves `out` untouched, and SetLightValues then keeps the shader's previous
// matrix.
bool ComputePrePassLightMatrix(const Light& light, Matrix4x4f& out) {
    const Matrix4x4f& worldToLocal = light.GetWorldToLocalMatrix();
    Matrix4x4f translate, scale, projection;
    translate.SetTranslate(Vector3f(0.5f, 0.5f, 0.0f));
    switch (light.GetType()) {
        case kLightPoint:
            out = worldToLocal;
            return true;
        case kLightDirectional: {
            const float size = light.GetCookieSize();
            // With a cookie size of 10, light-space x from -5 to 5 becomes -0.5 to 0.5 and, after
            // the translation, 0 to 1. A size of zero gives scale 0 instead of a division by zero,
            // so every point samples the middle of the cookie at (0.5, 0.5).
            const float inverse = size != 0.0f ? 1.0f / size : 0.0f;
            scale.SetScale(Vector3f(inverse, inverse, 0.0f));
            out = translate * scale * worldToLocal;
            return true;
        }
        case kLightSpot: {
            // A perspective of the cone's cotangent from near 0 to the range; the half-size scale
            // and the translation take it to (0, 1) over the cookie.
            const float cot = light.GetSpotCotangent();
            projection.Get(0, 0) = cot;
            projection.Get(1, 1) = cot;
            projection.Get(2, 2) = -1.0f;
            // Row 3 makes w equal to -z, and the negative half scale cancels that sign in the
            // divide. With a cotangent of 1, a point at x = 2, z = 2 gets x = -1 + 0.5 * -2 = -2
            // and w = -2, so it lands on 1; x = -2 lands on 0 and the axis on 0.5.
            projection.Get(3, 2) = -1.0f;
            projection.Get(3, 3) = 0.0f;
            scale.SetScale(Vector3f(-0.5f, -0.5f, 1.0f));
            out = translate * projection * scale * worldToLocal;
            return true;
        }
        default:
            return false;
    }
}

// Collects the stencil bits of the layers that the light's culling mask leaves out. A layer
// without a stencil bit has a negative entry and adds nothing, so the light cannot leave it out
// through the stencil.
int ExcludedLayerStencilBits(const LayerStencilTable& layers, unsigned cullingMask) {
    int bits = 0;
    for (int layer = 0; layer < 32; ++layer) {
        // The table is read one past the layer number. If the entry for layer 3 is 1 and the mask
        // lacks bit 3, the result gains 1 << 1 = 2.
        const int bit = layers.entries[size_t(layer + 1)];
        if (bit >= 0 && (cullingMask & (1u << layer)) == 0) bits |= 1 << bit;
    }
    return bits;
}

// Works out the equality test that a lighting draw applies to the stencil byte. Excluded layer
// bits enter the read mask but not the reference, so a pixel carrying one of them compares unequal
// and gets no light.
PrePassLightStencil ComputePrePassLightStencil(int lightmappingKind, int base, bool lightmappedSecondPass, int excludedBits,
                                               bool marked) {
    using namespace ORVEX_FILE_ID;
    PrePassLightStencil s;
    s.readMask = (lightmappingKind == 0 ? kStencilCovered : kStencilCovered | kStencilNotLightmapped) |
                 (lightmappedSecondPass ? kStencilBeyondShadowDistance : 0) | excludedBits;
    s.writeMask = 0xFF;
    // For kind 0 the test is 0x80 under mask 0x80, which takes lightmapped and other surfaces
    // alike. For other kinds, base 0x40 gives 0xC0 under 0xC0, the surfaces without a lightmap;
    // the second pass, with base 0, gives 0x80 under 0xE0, the lightmapped ones whose 0x20 bit is
    // clear.
    s.reference = base + kStencilCovered;
    if (marked) {
        // Only the volume's mark is cleared behind the light: the coverage, lightmap, distance and
        // layer bits stay for the lights after it.
        s.readMask |= kStencilVolumeMark;
        s.writeMask = kStencilVolumeMark;
        s.reference |= kStencilVolumeMark;
        // The mark is zeroed whether the pixel passes or fails, so what this draw covers is
        // unmarked for the next light. A marked pixel of 0xD0 passes as 0x90 under mask 0x90 and
        // is left as 0xC0, because the write mask covers only 0x10.
        s.zeroOnAllOps = true;
    }
    return s;
}

// A volume that crosses both the near and the far plane has neither side fully in view, so it
// falls back to the quad, as do lights that have no volume.
PrePassLightShape ChoosePrePassLightShape(const ActiveLight& light) {
    const bool quad = (light.crossesNearPlane && light.crossesFarPlane) || !ORVEX_FILE_ID::IsVolumeLight(light.type);
    if (quad) return kPrePassShapeQuad;
    if (light.type == kLightSpot) return kPrePassShapePyramid;
    // The height is a fraction of the view: a point light covering 0.3 of it gets the finer
    // icosphere, one covering 0.25 or less the 20-sided icosahedron.
    return light.screenRect.height > 0.25f ? kPrePassShapeIcosphere : kPrePassShapeIcosahedron;
}

namespace { namespace ORVEX_FILE_ID {

// Over the whole view; each corner carries the world-space point of the far plane behind it as
// its normal.
void DrawFullScreenQuad(const Camera& camera) {
    const float far = camera.GetProjectionFar();
    // The same four pairs serve as position, texture coordinate and viewport point, which keeps
    // the interpolated far-plane point in step with the pixel. They run around the rectangle, as a
    // quad primitive expects.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vector3f corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = camera.ViewportToWorldPoint(Vector3f(uv[i][0], uv[i][1], far));
    GfxDevice& device = GetGfxDevice();
    DeviceMatrixScope matrices;
    LoadFullScreenOrtho(-1.0f, 100.0f);
    device.SetWorldMatrix(Matrix4x4f().m_Data);
    device.ImmediateBegin(kPrimitiveQuads);
    for (int i = 0; i < 4; ++i) {
        device.ImmediateNormal(corners[i].x, corners[i].y, corners[i].z);
        device.ImmediateTexCoord(uv[i][0], uv[i][1], 0.0f);
        device.ImmediateVertex(uv[i][0], uv[i][1], 0.1f);
    }
    device.ImmediateEnd();
}

// One call's lights, drawn into the light buffer one after another.
class PrePassLightDrawer {
public:
    // Reads the settings that hold for the whole call. The light buffer is not taken yet, so a
    // call without visible lights can make do with a small one.
    PrePassLightDrawer(RenderLoopContext& context, const PrePassLightingInputs& inputs, Material* material)
        : m_Context(context), m_Camera(context.m_Camera), m_Inputs(inputs), m_Material(material),
          m_Hdr(context.m_Camera.UsesHDRThisFrame()) {
        GfxDevice& device = GetGfxDevice();
        // Taken while the camera's target is bound: later the device's default follows whatever
        // target a shadow map left active.
        m_ColorFormat = device.GetDefaultRenderTextureFormat();
        m_BufferFormat = m_Hdr ? device.GetDefaultHDRRenderTextureFormat() : m_ColorFormat;
        const QualitySettings* quality = GetQualitySettingsPtr();
        m_QualityShadows = quality != nullptr ? quality->GetCurrent().shadows : 0;
        const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
        m_DualLightmaps = lightmaps != nullptr && lightmaps->GetLightmapsMode() == kDualLightmapsMode;
        const MinMaxAABB& r = inputs.receiverBounds;
        // Grown by 0.01 on each side, so flat receivers still have some thickness: a ground plane
        // at y = 0 spans -0.01 to 0.01.
        m_Receivers = MinMaxAABB(r.m_Min - Vector3f(0.01f, 0.01f, 0.01f), r.m_Max + Vector3f(0.01f, 0.01f, 0.01f));
    }

    RenderTexture* Buffer() const { return m_Buffer; }
    bool DualLightmaps() const { return m_DualLightmaps; }

    // The light buffer of the given size (0: the camera's), cleared; null without the pool.
    RenderTexture* TakeBuffer(int size) {
        RenderBufferManager* pool = GetRenderBufferManagerPtr();
        if (pool == nullptr) return nullptr;
        m_Buffer = RenderTexture::GetCreated(pool->GetTempBuffer(size, size, 0, m_BufferFormat, 0, kTempBufferLinear, 1));
        if (m_Buffer == nullptr) return nullptr;
        m_Buffer->SetFilterMode(0);
        RenderTexture::SetActive(m_Buffer);
        ClearColor(m_Hdr);
        return m_Buffer;
    }

    // The main light's collected screen-space shadows go to `mainShadow`; false when no light
    // buffer could be made.
    bool DrawLight(const ActiveLight& active, bool main, RenderTexture*& mainShadow);

private:
    // Pairs the light buffer's colour with the scene's depth and stencil, which both the volume
    // marking and the lighting test against. It has to run again after shadow rendering, which
    // binds other targets.
    void BindBuffer() {
        RenderSurfaceBase* color = m_Buffer->GetColorSurface();
        RenderTexture::SetRenderTargets(1, &color, m_Inputs.targetDepth, m_Buffer, 0, -1, 0);
    }
    void SetLightValues(const Light& light, PrePassLightShape shape);
    RenderTexture* RenderShadows(const ActiveLight& active);
    RenderTexture* CollectShadows(const Light& light, RenderTexture& map, int shadowType);
    void MarkVolume(const ActiveLight& active, PrePassLightShape shape, int excludedBits);
    void DrawShape(const ActiveLight& active, PrePassLightShape shape, const ChannelBindingSet& channels);

    RenderLoopContext& m_Context;
    Camera& m_Camera;
    // The context, its camera and the inputs are held by reference, so the drawer must not outlive
    // the call that made it.
    const PrePassLightingInputs& m_Inputs;
    Material* m_Material;
    bool m_Hdr;
    // The first format is for the collected shadows, the second for the light buffer; they differ
    // only with HDR.
    int m_ColorFormat = 0, m_BufferFormat = 0;
    int m_QualityShadows = 0;
    bool m_DualLightmaps = false;
    MinMaxAABB m_Receivers;
    RenderTexture* m_Buffer = nullptr;
};

void PrePassLightDrawer::SetLightValues(const Light& light, PrePassLightShape shape) {
    static const Quillet::FastPropertyName lightPos("_LightPos"), lightDir("_LightDir"), lightColor("_LightColor"),
        lightAsQuad("_LightAsQuad");
    const Vector3f& p = light.GetWorldPosition();
    const float range = light.GetRange();
    // The w component is the inverse squared range, 0.01 for a range of 10, so a squared distance
    // multiplied by it reaches 1 exactly at the range. A range of zero gives 0 rather than a
    // division by zero.
    SetGlobalVector(lightPos, Vector4f(p.x, p.y, p.z, range > 0.0f ? 1.0f / (range * range) : 0.0f));
    const Vector3f d = light.GetForward();
    SetGlobalVector(lightDir, Vector4f(d.x, d.y, d.z, 0.0f));
    const ColorRGBAf& c = light.GetFinalColor();
    SetGlobalVector(lightColor, Vector4f(c.r * 2.0f, c.g * 2.0f, c.b * 2.0f, c.a * 2.0f));
    SetGlobalVector(lightAsQuad, Vector4f(shape == kPrePassShapeQuad ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f));
    static const int lightMatrix = BuiltinMatrixIndex("_LightMatrix0");
    Matrix4x4f matrix;
    if (ComputePrePassLightMatrix(light, matrix)) SetBuiltinMatrix(lightMatrix, matrix);
    static const Quillet::FastPropertyName lightTexture("_LightTexture0"), attenuation("_LightTextureB0");
    Texture* cookie = light.GetCookieTexture();
    // A spot light without its own cookie takes the one from the render settings.
    if (cookie == nullptr && light.GetType() == kLightSpot)
        if (RenderSettings* settings = GetRenderSettingsPtr()) cookie = settings->GetSpotCookie();
    if (cookie != nullptr) m_Material->SetTexture(lightTexture.index, cookie);
    m_Material->SetTexture(attenuation.index, GetAttenuationTexture());
}

// The map's shadow term over the camera's pixels, blurred when soft; null without the collector.
RenderTexture* PrePassLightDrawer::CollectShadows(const Light& light, RenderTexture& map, int shadowType) {
    Material* collector = CollectorMaterial();
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (collector == nullptr || pool == nullptr) return nullptr;
    RenderTexture* collected = RenderTexture::GetCreated(pool->GetTempBuffer(0, 0, 0, m_ColorFormat, 0, kTempBufferLinear, 1));
    if (collected == nullptr) return nullptr;
    // Keywords are chosen twice: here for the collector's draw, and again after it for the light's
    // own draw, which reads the collected texture and not the map.
    SelectShadowKeywords(kLightDirectional, shadowType, false, false);
    RenderTexture::SetActive(collected);
    const float clear[4] = {1.0f, 0.0f, 1.0f, 0.0f};
    GetGfxDevice().Clear(1u, clear, 1.0f, 0);
    static const Quillet::FastPropertyName shadowMap("_ShadowMapTexture");
    collector->SetTexture(shadowMap.index, &map);
    if (collector->SetPass(0, 0) != nullptr) DrawFullScreenQuad(m_Camera);
    const float far = m_Camera.GetProjectionFar();
    SelectShadowKeywords(kLightDirectional, shadowType, true, true);
    const ShadowSettings& shadows = light.GetShadows();
    // The blur's result takes the place of the unblurred texture, so only the returned pointer may
    // be used from here on.
    if (shadowType == kShadowSoft && SoftShadowsAllowed())
        collected = BlurScreenSpaceShadows(collected, far, shadows.m_Softness, shadows.m_SoftnessFade);
    return collected;
}

// The texture the light shades its shadows from: a spot or point light's map, a directional
// light's map collected in screen space (the map itself goes back to the pool). Null leaves the
// light unshadowed.
RenderTexture* PrePassLightDrawer::RenderShadows(const ActiveLight& active) {
    const Light& light = *active.light;
    int shadowType = light.GetShadows().m_Type;
    // Shadows are skipped when there is nothing to receive them or the quality level turns them
    // off. No target has been changed yet, so this path can leave without binding the light buffer
    // again.
    if (!active.hasShadows || shadowType == kShadowNone || !m_Receivers.IsValid() || m_QualityShadows == 0) {
        SetNoShadowKeywords();
        return nullptr;
    }
    // Quality level 1 allows hard shadows only, so a soft light is reduced before any keyword is
    // chosen.
    if (m_QualityShadows == 1) shadowType = kShadowHard;
    GfxDevice& device = GetGfxDevice();
    DeviceMatrixScope matrices(false);
    SelectShadowKeywords(light.GetType(), shadowType, false, SoftShadowsAllowed());
    device.SetViewMatrix(m_Context.m_WorldToCamera.m_Data);
    // The light drawn before this one left its stencil test on, and that must not cut into the
    // shadow map.
    device.SetStencilState(PrePassDisabledStencil(), 0);
    // Works on a copy: the splits read further down belong to this light's map, and the next light
    // starts again from the culled set-up.
    CameraShadowSetup setup = m_Context.m_CullResults->shadowSetup;
    Matrix4x4f shadowMatrices[kMaxShadowSplits];
    RenderTexture* shadows = RenderLightShadowMap(setup, active, m_Receivers, false, shadowMatrices);
    if (shadows != nullptr) {
        SetupShadowReceiverParams(m_Camera, light, *shadows, shadowMatrices[0], true);
        if (light.GetType() == kLightDirectional) {
            SetShadowSplitParams(shadowMatrices, setup.splits.distances, setup.splits.spheres);
            RenderTexture* map = shadows;
            shadows = CollectShadows(light, *map, shadowType);
            // The map is released even if collecting failed, as nothing reads it after this.
            GetRenderBufferManager().ReleaseTempBuffer(map);
            if (shadows != nullptr) shadows->SetGlobalProperty("_ShadowMapTexture");
        }
    }
    // The shadow keywords were switched on before it was known whether a map could be made, so a
    // failure has to switch them off again.
    if (shadows == nullptr) SetNoShadowKeywords();
    BindBuffer();
    return shadows;
}

// Colour writes off, both faces, depth tested without writing: each face behind the scene's
// surface flips the mark, so pixels whose surface lies inside the volume end up marked.
void PrePassLightDrawer::MarkVolume(const ActiveLight& active, PrePassLightShape shape, int excludedBits) {
    Material* marker = Material::GetDefault();
    if (marker == nullptr) marker = m_Material;
    const ChannelBindingSet* channels = marker->SetPass(0, 0);
    if (channels == nullptr) return;
    GfxDevice& device = GetGfxDevice();
    BlendStateDesc blend;
    blend.writeMask = 0;
    device.SetBlendState(device.CreateBlendState(blend), 0.0f);
    RasterStateDesc raster;
    raster.cull = kCullOff;
    device.SetRasterState(device.CreateRasterState(raster));
    DepthStateDesc depth;
    depth.writeEnable = 0;
    depth.compareFunc = kFuncLEqual;
    device.SetDepthState(device.CreateDepthState(depth));
    StencilStateDesc stencil;
    stencil.enabled = 1;
    stencil.readMask = 0xFF;
    stencil.writeMask = kStencilVolumeMark;
    // Skips just the pixels whose whole stencil byte equals the reference. Other pixels of
    // excluded layers may still be marked; the lighting draw turns them down through its read
    // mask.
    stencil.frontFunc = stencil.backFunc = excludedBits != 0 ? kFuncNotEqual : kFuncAlways;
    stencil.frontDepthFailOp = stencil.backDepthFailOp = kStencilOpInvert;
    device.SetStencilState(device.CreateStencilState(stencil), excludedBits | kStencilCovered | kStencilNotLightmapped);
    DrawShape(active, shape, *channels);
    // Colour writes are turned back on, since the blend state set above would otherwise stay bound
    // after the marking.
    BlendStateDesc colorOn;
    device.SetBlendState(device.CreateBlendState(colorOn), 0.0f);
}

// Draws only the geometry. MarkVolume and DrawLight both use it, so the mark and the lighting
// cover the same pixels; the caller must have set the pass and the device states already.
void PrePassLightDrawer::DrawShape(const ActiveLight& active, PrePassLightShape shape, const ChannelBindingSet& channels) {
    const Light& light = *active.light;
    GfxDevice& device = GetGfxDevice();
    if (shape == kPrePassShapeQuad) {
        // Over the light's screen rectangle at depth 0; each corner carries the camera-space point
        // just past the near plane that the shader extends to the depth of the pixel.
        DeviceMatrixScope matrices;
        LoadFullScreenOrtho(0.0f, m_Camera.GetProjectionFar());
        device.SetWorldMatrix(Matrix4x4f().m_Data);
        const Rectf& r = active.screenRect;
        const float nearPoint = m_Camera.GetProjectionNear() * 1.001f;
        const float uv[4][2] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        device.ImmediateBegin(kPrimitiveQuads);
        for (const auto& corner : uv) {
            const Vector3f world = m_Camera.ViewportToWorldPoint(Vector3f(corner[0], corner[1], nearPoint));
            const Vector3f view = m_Context.m_WorldToCamera.MultiplyPoint3(world);
            device.ImmediateNormal(view.x, view.y, view.z);
            device.ImmediateTexCoord(corner[0], corner[1], 0.0f);
            device.ImmediateVertex(corner[0], corner[1], 0.0f);
        }
        device.ImmediateEnd();
        return;
    }
    Mesh* mesh = LightVolumeMesh(shape);
    if (mesh == nullptr) return;
    Matrix4x4f world;
    const float range = light.GetRange();
    if (shape == kPrePassShapePyramid) {
        Vector3f right, up, forward;
        light.GetAxes(right, up, forward);
        // The tangent of the half angle times the range: a cotangent of 2 and a range of 10 give a
        // half-width of 5 at the far end. The mesh point (1, 1, 1) thus lands 5 along right, 5
        // along up and 10 along forward from the light.
        const float side = range / light.GetSpotCotangent();
        const Vector3f& p = light.GetWorldPosition();
        const Vector3f columns[4] = {right * side, up * side, forward * range, p};
        for (int c = 0; c < 4; ++c) {
            world.Get(0, c) = columns[c].x;
            world.Get(1, c) = columns[c].y;
            world.Get(2, c) = columns[c].z;
        }
    } else {
        world.SetTranslate(light.GetWorldPosition());
        Matrix4x4f scale;
        scale.SetScale(Vector3f(range, range, range));
        // Scales first and moves second; the other order would multiply the light's position by
        // its range as well.
        world = world * scale;
    }
    DrawMeshNow(channels, *mesh, world, -1);
}

// Returns false only when there is no light buffer. A light whose pass cannot be set is skipped
// and still counts as drawn.
bool PrePassLightDrawer::DrawLight(const ActiveLight& active, bool main, RenderTexture*& mainShadow) {
    const Light& light = *active.light;
    GfxDevice& device = GetGfxDevice();
    const int lightmappingKind = light.GetType() == kLightArea ? 2 : light.IsActuallyLightmapped() ? light.GetLightmappingMode() : 0;
    if (m_Buffer == nullptr && TakeBuffer(0) == nullptr) return false;
    BindBuffer();
    // The keyword, the shader values and the shadows all come before SetPass below, so that the
    // pass is set up with this light's variant and textures.
    light.SetLightKeyword();
    const PrePassLightShape shape = ChoosePrePassLightShape(active);
    SetLightValues(light, shape);
    RenderTexture* shadows = RenderShadows(active);

    const int bases[2] = {lightmappingKind == 0 ? 0 : kStencilNotLightmapped, 0};
    // Kind 0 needs one pass for all surfaces, and kind 1 without dual lightmaps one pass for those
    // without a lightmap. Kind 1 with dual lightmaps and kind 2 add a second pass for the
    // lightmapped surfaces.
    const int passCount = lightmappingKind == 0 || (lightmappingKind == 1 && !m_DualLightmaps) ? 1 : 2;
    const int excludedBits = ExcludedLayerStencilBits(m_Inputs.layers, light.GetCullingMask());
    const bool volume = IsVolumeLight(light.GetType());
    // The lighting draw uses up the mark, so a light with a second pass could not rely on it
    // there; marking is kept to kind 0, which has a single pass.
    const bool marked = volume && !active.crossesNearPlane && !active.crossesFarPlane && lightmappingKind == 0;
    if (marked) MarkVolume(active, shape, excludedBits);
    // From inside the volume only its far side is in view.
    const bool inside = volume && active.crossesNearPlane && !active.crossesFarPlane;
    const Vector4f& fade = m_Inputs.fade;
    static const int lightmapFade = BuiltinVectorIndex("orvex_LightmapFade"), shadowData = BuiltinVectorIndex("_LightShadowData");
    const float strength = light.GetShadows().m_Strength;
    for (int pass = 0; pass < passCount; ++pass) {
        const bool second = pass == 1;
        // The z and w fade terms go to one of the two vectors at a time: to the shadow data in the
        // first pass and to the lightmap fade in the second. The shadow data's x is the light left
        // in full shadow, 0.2 for a strength of 0.8.
        SetBuiltinVector(lightmapFade, second ? fade : Vector4f(fade.x, fade.y, 0.0f, 0.0f));
        SetBuiltinVector(shadowData, second ? Vector4f(1.0f - strength, fade.y, 0.0f, 0.0f)
                                            : Vector4f(1.0f - strength, fade.y, fade.z, fade.w));
        // The cookie is sampled at its sharpest level.
        static const Quillet::FastPropertyName lightTexture("_LightTexture0");
        if (Texture* cookie = m_Material->GetTexture(lightTexture.index)) cookie->SetMipMapBias(-8.0f);
        const int lightingPass = m_Hdr && m_Material->GetPassCount() > 1 ? 1 : 0;
        const ChannelBindingSet* channels = m_Material->SetPass(lightingPass, 0);
        if (channels == nullptr) continue;
        const PrePassLightStencil s = ComputePrePassLightStencil(lightmappingKind, bases[pass], second, excludedBits, marked);
        // The stencil, raster and depth states are set after SetPass, so these are the ones in
        // force when the shape is drawn.
        StencilStateDesc stencil;
        stencil.enabled = 1;
        stencil.readMask = uint8_t(s.readMask);
        stencil.writeMask = uint8_t(s.writeMask);
        stencil.frontFunc = stencil.backFunc = kFuncEqual;
        if (s.zeroOnAllOps)
            stencil.frontPassOp = stencil.frontFailOp = stencil.frontDepthFailOp = stencil.backPassOp = stencil.backFailOp =
                stencil.backDepthFailOp = kStencilOpZero;
        device.SetStencilState(device.CreateStencilState(stencil), s.reference);
        // A screen quad has no far side to cull.
        RasterStateDesc raster;
        raster.cull = shape == kPrePassShapeQuad ? kCullOff : inside ? kCullFront : kCullBack;
        device.SetRasterState(device.CreateRasterState(raster));
        DepthStateDesc depth;
        depth.writeEnable = 0;
        // From inside, a pixel is lit where the volume's far side lies behind the surface. From
        // outside, its near side has to be at or in front of the surface; the quad, drawn at depth
        // 0, passes this test too.
        depth.compareFunc = inside ? kFuncGreater : kFuncLEqual;
        device.SetDepthState(device.CreateDepthState(depth));
        DrawShape(active, shape, *channels);
    }
    if (shadows != nullptr) {
        // The main light's shadows are handed to the caller and must stay alive; any other light's
        // texture can go back to the pool now that its last pass is drawn.
        if (main) mainShadow = shadows;
        else GetRenderBufferManager().ReleaseTempBuffer(shadows);
    }
    return true;
}

// Where the lighting samples the target's own depth, the depth texture is published over the
// normals buffer's size with the texel size of the target (the back buffer without one).
void PublishTargetDepth(const Camera& camera, const PrePassLightingInputs& inputs) {
    // When one of these is missing, the depth property is left as it was.
    if (!gGraphicsCaps.depthStencilTextures || inputs.depthTexture == nullptr || inputs.normals == nullptr ||
        Quillet::g_GlobalProperties == nullptr)
        return;
    const RenderTexture* target = camera.GetCurrentTarget();
    const Rectf& window = GetRenderManager().GetWindowRect();
    const float texelX = target != nullptr ? target->GetTexelSizeX() : 1.0f / window.width;
    const float texelY = target != nullptr ? target->GetTexelSizeY() : 1.0f / window.height;
    static const Quillet::FastPropertyName depthName("_CameraDepthTexture");
    Quillet::g_GlobalProperties->SetTextureFromId(depthName.index, inputs.depthTexture->GetTextureID(),
                                                  inputs.normals->GetGLWidth(), inputs.normals->GetGLHeight(), texelX, texelY,
                                                  1.0f, 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID

// Returns the light buffer, or null if the pool has none to give. `mainShadow` is written only
// when the main light really produced shadows, so the caller has to initialise it. Both textures
// are registered with the context and are not the caller's to release.
RenderTexture* RenderPrePassLighting(RenderLoopContext& context, const ActiveLights& lights, const PrePassLightingInputs& inputs,
                                     RenderTexture*& mainShadow) {
    using namespace ORVEX_FILE_ID;
    GfxDevice& device = GetGfxDevice();
    static const Quillet::FastPropertyName normalsName("_CameraNormalsTexture");
    PublishTargetDepth(context.m_Camera, inputs);
    if (Quillet::g_GlobalProperties != nullptr) Quillet::g_GlobalProperties->SetTexture(normalsName.index, inputs.normals);
    Material* material = LightingMaterial();
    device.SetStencilState(PrePassDisabledStencil(), 0);
    // The last object's mirrored winding would turn the light volumes' culling around.
    device.SetScaleNormalization(0, false);
    PrePassLightDrawer drawer(context, inputs, material);
    {
        DeviceMatrixScope matrices;
        device.SetWorldMatrix(Matrix4x4f().m_Data);
        // The main light, first in the list, goes last.
        const size_t first = lights.hasMainLight ? 1 : 0;
        for (size_t k = 0; k < lights.lights.size() && material != nullptr; ++k) {
            const bool main = lights.hasMainLight && k + 1 == lights.lights.size();
            // With a main light and three entries, k = 0, 1, 2 visits entries 1, 2, 0. Coming
            // last, a shadowed main light also leaves its own shadow texture and receiver values
            // as the ones set.
            const ActiveLight& active = lights.lights[main ? 0 : k + first];
            if (!active.visible || active.light == nullptr) continue;
            RenderTexture* shadows = nullptr;
            // Without a light buffer the remaining lights would fail in the same way, so the loop
            // stops.
            if (!drawer.DrawLight(active, main, shadows)) break;
            if (shadows != nullptr) {
                context.AddTemporaryBuffer(shadows);
                mainShadow = shadows;
            }
        }
        // Undoes the last light's shadow keywords, lightmap fade and stencil test, which would
        // otherwise carry over into whatever is drawn next.
        SetNoShadowKeywords();
        static const int lightmapFade = BuiltinVectorIndex("orvex_LightmapFade");
        const Vector4f& fade = inputs.fade;
        SetBuiltinVector(lightmapFade, drawer.DualLightmaps() ? fade : Vector4f(fade.x, fade.y, 1.0f, 1.0f));
        device.SetStencilState(PrePassDisabledStencil(), 0);
    }
    RenderTexture* buffer = drawer.Buffer();
    // Reached when no light was drawn or the material is missing. The buffer then holds one
    // uniform value, so 16 by 16 pixels do as well as the full size.
    if (buffer == nullptr) buffer = drawer.TakeBuffer(kLightBufferSizeWithoutLights);
    if (buffer != nullptr) context.AddTemporaryBuffer(buffer);
    return buffer;
}
