/*
 * Renders a camera's opaque objects in two passes around a lighting pass: the base pass writes
 * normals, depth and stencil marks, the lights are accumulated from those, and the final pass
 * draws the objects again lit by the result. The sorted list and a parallel vector of sub-shader
 * indices drive the base, depth and final draws, so the list must keep its order once that vector
 * is filled. Objects without a pre-pass sub-shader go to the leftovers list for the caller.
 * Stencil references written in the base pass carry lightmapping, shadow distance and layer to the
 * lighting, which reads them from the same depth surface. The depth texture must exist before the
 * lighting and before depth and normals are combined. A later call adds further objects to the
 * depth textures already made.
 */
#include "Runtime/Camera/RenderLoops/PrePassRenderLoop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/ImageBlit.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/Lighting/ForwardLights.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderLoops/PrePassLighting.h"
#include "Runtime/Camera/RenderLoops/ReplacementRendering.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/BaseRenderer.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/CustomPropertiesOverlay.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// The reference byte: these three flags take the top bits, and the tracked layers take bits 0 to
// 3. Bit 0x10 is not used here and the base pass's write mask leaves it out.
constexpr int kStencilCovered = 0x80;
constexpr int kStencilNotLightmapped = 0x40;
constexpr int kStencilBeyondShadowDistance = 0x20;
// Bits 0 to 3 are all that remain for layers below the flags. Raising this would run into bit
// 0x10, which the base pass does not write.
constexpr int kTrackedLayers = 4;

// The sorting key packs two signed 16-bit values, the rank in the low half and the order in the
// high half. The casts restore the sign: a low half of 0xFFFF reads as -1 and sorts before 0.
int SortingRank(const RenderObjectData& o) { return int16_t(o.sortingKey & 0xFFFF); }
int SortingOrder(const RenderObjectData& o) { return int16_t(uint32_t(o.sortingKey) >> 16); }
int InstanceIDOf(const Object* object) { return object != nullptr ? object->GetInstanceID() : 0; }

// Sorting rank, order and queue decide what must be drawn first; the keys after them bring objects
// with equal state next to each other, so that the batcher can join them. Materials compare by
// instance ID, which keeps the order independent of memory addresses. Batch index and sort
// distance run from high to low.
bool ObjectLess(const RenderObjectData& a, const RenderObjectData& b) {
    if (SortingRank(a) != SortingRank(b)) return SortingRank(a) < SortingRank(b);
    if (SortingOrder(a) != SortingOrder(b)) return SortingOrder(a) < SortingOrder(b);
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.lightmapIndex != b.lightmapIndex) return a.lightmapIndex < b.lightmapIndex;
    if (a.staticBatchIndex != b.staticBatchIndex) return a.staticBatchIndex > b.staticBatchIndex;
    if (a.material != b.material) return InstanceIDOf(a.material) < InstanceIDOf(b.material);
    return a.sortDistance > b.sortDistance;
}

// The object's pre-pass sub-shader, or -1.
int PrePassSubShader(const RenderObjectData& object) {
    Quillet::RuntimeShader* shader = object.shader != nullptr ? object.shader->GetRuntimeShader() : nullptr;
    if (shader == nullptr) return -1;
    // A sub-shader already chosen for the object wins; -1 means none was, and the shader is asked
    // for its pre-pass one. An index outside the shader's range ends as -1 too, which sends the
    // object to the leftovers.
    const int index = object.subShaderIndex != -1 ? object.subShaderIndex : shader->GetPathSubShader(Quillet::kRenderPathPrePass);
    return index >= 0 && index < shader->GetSubShaderCount() ? index : -1;
}

// True only when the whole bounding box lies past the shadow range. The third row of the view
// matrix projects the box's half extents onto the view axis, giving its half depth. With a half
// depth of 3 and a range of 40, a view depth of 50 gives 47 and is beyond, while 42 gives 39 and
// is not.
bool BeyondShadowDistance(const RenderLoopContext& context, const VisibleNode& node, float viewDepth) {
    const Matrix4x4f& view = context.m_WorldToCamera;
    const Vector3f& e = node.worldAABB.m_Extent;
    const float reach = std::fabs(view.Get(2, 0)) * e.x + std::fabs(view.Get(2, 1)) * e.y + std::fabs(view.Get(2, 2)) * e.z;
    return viewDepth - reach > context.m_CullResults->shadowSetup.shadowRange;
}

// Entry 0 of the table holds a layer mask, so layer n sits at n + 1. A layer without a bit, or
// outside 0 to 31, yields 0 and adds nothing to the reference.
int LayerBit(const LayerStencilTable& table, int layer) {
    const int bit = layer >= 0 && layer < 32 ? table.entries[size_t(layer + 1)] : -1;
    return bit >= 0 ? 1 << bit : 0;
}

// Replaces the stencil wherever the draw passes, whatever was there before, so the last visible
// object at a pixel owns its mark. The state is made on the first call and shared by later ones;
// the reference is given separately when it is set.
const StencilStateObject* BaseStencil() {
    StencilStateDesc desc;
    desc.enabled = 1;
    desc.readMask = 0xFF;
    desc.writeMask = 0xEF;
    desc.frontFunc = desc.backFunc = kFuncAlways;
    desc.frontPassOp = desc.backPassOp = kStencilOpReplace;
    static const StencilStateObject* state = GetGfxDevice().CreateStencilState(desc);
    return state;
}

PrePassGroupKey GroupKeyOf(const RenderObjectData& object, const VisibleNode& node, int subShader) {
    PrePassGroupKey key;
    key.staticBatched = object.staticBatchIndex != 0;
    key.transformType = node.transformType;
    key.material = object.material;
    key.shader = object.shader;
    key.subShader = subShader;
    key.propertyBlockHash = node.customPropertiesHash;
    key.inverseScale = node.inverseScale;
    key.lodFade = node.lodFade;
    key.lightmapIndex = object.lightmapIndex;
    // Statically batched objects use the identity transform here, as the final pass's set-up does.
    // Keying them on their own tiling would split batches that need no split.
    key.lightmapScaleOffset = key.staticBatched ? Vector4f(1, 1, 0, 0) : node.lightmapTilingOffset;
    return key;
}

// How one light mode's draws are set up: the base pass sets a stencil reference per object after
// selecting its pass, the final pass sets lightmaps and harmonics before it; the depth drawing
// sets nothing.
enum class PrePassDraw { kDepth, kBase, kFinal };

// Draws each pass of the light mode of every pre-pass object in the sorted order, through the
// batcher; `stencilRef` gives the base pass's reference of an object, `setUpFinal` the final
// pass's set-up.
template <typename StencilRef, typename SetUpFinal>
void DrawPrePassObjects(const RenderObjectList& objects, const std::vector<int>& subShaders, PrePassDraw kind,
                        StencilRef&& stencilRef, SetUpFinal&& setUpFinal) {
    // The depth drawing reuses the base light mode, so it covers the same passes as the base pass.
    // State is set only for the first draw of a group; the following objects reuse the selected
    // pass and its channels while the pass index and stencil reference stay the same.
    const int lightMode = kind == PrePassDraw::kFinal ? Quillet::kLightModePrePassFinal : Quillet::kLightModePrePassBase;
    GfxDevice& device = GetGfxDevice();
    CustomPropertiesOverlay overlay;
    BatchRenderer batch(std::max(objects.size(), BatchRenderer::kDefaultCapacity));
    PrePassGroupKey group;
    bool grouped = false;
    // The -1 values match no real pass or reference, so the first draw is certain to select its
    // pass.
    int groupCount = 0, previousPass = -1, previousRef = -1;
    const ChannelBindingSet* channels = nullptr;
    for (size_t i = 0; i < objects.size(); ++i) {
        const int subShader = subShaders[i];
        if (subShader < 0) continue;
        const RenderObjectData& object = objects[i];
        const VisibleNode& node = *object.visibleNode;
        const PrePassGroupKey key = GroupKeyOf(object, node, subShader);
        // The key is compared with that of the group's first object, not with the previous
        // object's. Small differences in LOD fade therefore cannot add up along a long group.
        if (!grouped || !PrePassJoinsGroup(key, group, kind == PrePassDraw::kFinal)) {
            batch.Flush();
            group = key;
            grouped = true;
            groupCount = 0;
        }
        ++groupCount;
        SetupLODFade(node.lodFade, node.inverseScale);
        node.renderer->ApplyCustomProperties(*object.material, *object.shader, subShader, overlay);
        const Quillet::SubShader& sub = object.shader->GetRuntimeShader()->GetSubShader(subShader);
        // Outside the base pass the reference is constantly 0, so there it never breaks a batch
        // after the first draw.
        const int ref = kind == PrePassDraw::kBase ? stencilRef(object, node) : 0;
        for (int p = 0; p < sub.GetPassCount(); ++p) {
            // The light mode is stored in bits 16 to 23 of the word; the other bits are masked
            // away before the comparison.
            if (((sub.GetPass(p)->GetLightModeWord() >> 16) & 0xFF) != lightMode) continue;
            // Draws collected so far belong to the old pass or reference and must be flushed
            // before either changes. Setting the count back to 1 forces the set-up below. A
            // sub-shader with two matching passes alternates between them, so each of its draws
            // sets up again.
            if (p != previousPass || ref != previousRef) {
                batch.Flush();
                groupCount = 1;
            }
            if (groupCount <= 1) {
                batch.FlushRun();
                if (kind == PrePassDraw::kFinal) setUpFinal(object, node);
                channels = object.material->SetPassWithShader(p, object.shader, subShader);
                if (kind == PrePassDraw::kBase) device.SetStencilState(BaseStencil(), ref);
            }
            previousPass = p;
            previousRef = ref;
            // Without channels from the selected pass there is nothing to bind, and the object is
            // skipped for this pass.
            if (channels != nullptr) DrawRenderObjectBatched(batch, node, object.subsetIndex, *channels);
        }
    }
    batch.Flush();
    // One overlay serves the whole loop, so it is restored only after the last flush, when no
    // collected draw depends on the custom properties any more.
    overlay.Restore();
}

int NoStencil(const RenderObjectData&, const VisibleNode&) { return 0; }
void NoFinalSetUp(const RenderObjectData&, const VisibleNode&) {}

ColorRGBAf AmbientInLightingSpace(const RenderSettings& settings, bool linearLighting) {
    return linearLighting ? GammaToLinearSpace(settings.GetAmbientLight()) : settings.GetAmbientLight();
}

void GrowBy(MinMaxAABB& bounds, const AABB& box) {
    // Two opposite corners are enough to enclose an axis-aligned box.
    bounds.Encapsulate(box.m_Center - box.m_Extent);
    bounds.Encapsulate(box.m_Center + box.m_Extent);
}

// A depth-format temporary texture of the camera's size, point filtered, registered with the
// context; null without the pool or depth textures.
RenderTexture* TakeDepthTexture(RenderLoopContext& context, int depthFormat) {
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (pool == nullptr || !gGraphicsCaps.renderableFormats[kRTFormatDepth]) return nullptr;
    RenderTexture* depth = RenderTexture::GetCreated(pool->GetTempBuffer(0, 0, depthFormat, kRTFormatDepth, 0, kTempBufferLinear, 1));
    if (depth == nullptr) return nullptr;
    // Registered before anything is drawn into it, so callers do not have to release it, even when
    // they give up on it afterwards.
    context.AddTemporaryBuffer(depth);
    depth->SetFilterMode(0);
    return depth;
}

// The base passes drawn once more, depth only, into a depth texture of the camera's size.
RenderTexture* DrawDepthTexture(RenderLoopContext& context, const RenderObjectList& objects, const std::vector<int>& subShaders) {
    RenderTexture* depth = TakeDepthTexture(context, kRTDepth24);
    if (depth == nullptr) return nullptr;
    RenderTexture::SetActive(depth);
    const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GfxDevice& device = GetGfxDevice();
    device.Clear(7u, clear, 1.0f, 0);
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
    DrawPrePassObjects(objects, subShaders, PrePassDraw::kDepth, NoStencil, NoFinalSetUp);
    // The devices leave a depth texture bound after drawing into it: the camera's target comes back.
    context.m_Camera.SetupRender(kRenderFlagSetTarget);
    return depth;
}

// The base pass's depth copied out of the bound target, which keeps it for the lighting's stencil.
RenderTexture* CopyDepthTexture(RenderLoopContext& context) {
    RenderTexture* target = context.m_Camera.GetCurrentTarget();
    // Takes the target's own depth format, so source and copy agree; with no target texture, 24
    // bits are assumed.
    RenderTexture* depth = TakeDepthTexture(context, target != nullptr ? target->GetDepthFormat() : kRTDepth24);
    // When the device refuses the copy, null makes the caller draw the depth instead. The texture
    // taken above stays registered with the context.
    if (depth == nullptr || !GetGfxDevice().CopyActiveDepthInto(depth->GetDepthSurface())) return nullptr;
    return depth;
}

// Where the target's own depth is sampled as the depth texture, the leftovers it must hold draw
// their depth into it: all of them for a camera asking for depth, else the shadow receivers drawn
// forward, which the main directional light's screen-space shadows are collected over.
void DrawLeftoverDepth(const Camera& camera, const RenderObjectList& leftovers, const ActiveLights& lights) {
    // Draws into whatever target is bound, so it has to run while the target's depth is still
    // attached and before that depth is copied.
    if (!gGraphicsCaps.depthStencilTextures || leftovers.empty()) return;
    const bool depthAsked = (camera.GetDepthTextureMode() & 1u) != 0;
    // When there is a main light it is the first in the list.
    const Light* main = lights.hasMainLight && !lights.lights.empty() ? lights.lights[0].light : nullptr;
    if (!depthAsked && (main == nullptr || main->GetType() != kLightDirectional || main->GetShadows().m_Type == 0)) return;
    ScriptMapper* mapper = GetScriptMapperPtr();
    Shader* shader = mapper != nullptr ? mapper->FindShader("Hidden/Camera-DepthTexture") : nullptr;
    if (shader == nullptr) return;
    RenderObjectList drawn;
    for (const RenderObjectData& object : leftovers) {
        const Quillet::RuntimeShader* runtime = object.shader != nullptr ? object.shader->GetRuntimeShader() : nullptr;
        // With depth asked for, every leftover is drawn. Otherwise an object must both receive
        // shadows and have a forward sub-shader, since only those sample the collected shadows.
        if (depthAsked || (object.visibleNode->renderer->GetReceiveShadows() && runtime != nullptr &&
                           runtime->GetPathSubShader(Quillet::kRenderPathForward) >= 0))
            drawn.push_back(object);
    }
    static const int renderType = Quillet::GetShaderTagID("RenderType");
    RenderListWithReplacementShader(drawn, *shader, renderType, false);
}

// The camera's depth-normals texture from the normals buffer and the depth texture; null without
// the combining shader.
RenderTexture* CombineDepthNormals(RenderLoopContext& context, RenderTexture& normals) {
    // Kept across frames, so the material is looked up or made again only when it has gone.
    static PPtr<Material> kept;
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    Material* material = FindOrMakeMaterial(kept, "Hidden/Internal-CombineDepthNormals");
    if (material == nullptr || pool == nullptr) return nullptr;
    RenderTexture* texture =
        RenderTexture::GetCreated(pool->GetTempBuffer(0, 0, 0, GetGfxDevice().GetDefaultRenderTextureFormat(), 0, kTempBufferLinear, 1));
    if (texture == nullptr) return nullptr;
    context.AddTemporaryBuffer(texture);
    texture->SetFilterMode(0);
    RenderTexture::SetActive(texture);
    const float clear[4] = {0.5f, 0.5f, 1.0f, 1.0f};
    GetGfxDevice().Clear(1u, clear, 1.0f, 0);
    // Only the normals are passed as the source. The depth comes from the global
    // _CameraDepthTexture, which must have been set by now.
    BlitWithMaterial(&normals, texture, *material, -1, false);
    texture->SetGlobalProperty("_CameraDepthNormalsTexture");
    context.m_Camera.SetupRender(kRenderFlagSetTarget);
    return texture;
}

// Draws the list into the texture's colour over `depth` with the named replacement shader, then
// sets the camera up again; nothing without the shader.
void DrawListInto(RenderTexture& texture, RenderSurfaceBase* depth, const RenderObjectList& objects, const char* shaderName,
                  Camera& camera, int setupFlags) {
    ScriptMapper* mapper = GetScriptMapperPtr();
    Shader* shader = mapper != nullptr ? mapper->FindShader(shaderName) : nullptr;
    // Leaves before the targets change, so the camera's set-up stays as it was when nothing can be
    // drawn.
    if (shader == nullptr || !shader->IsSupported()) return;
    RenderSurfaceBase* color = texture.GetColorSurface();
    RenderTexture::SetRenderTargets(1, &color, depth, &texture, 0, -1, 0);
    static const int renderType = Quillet::GetShaderTagID("RenderType");
    RenderListWithReplacementShader(objects, *shader, renderType, false);
    camera.SetupRender(setupFlags);
}

}}  // namespace ::ORVEX_FILE_ID

// Gives stencil bits to the layers that at least one light leaves out; layers lit by every light
// need none. With masks 0xFFFFFFFF and 0xFFFFFCFF, layers 8 and 9 are left out and get bits 3 and
// 2, which the base pass writes as 8 and 4.
LayerStencilTable BuildLayerStencilTable(const unsigned* cullingMasks, int count) {
    unsigned all = ~0u;
    for (int i = 0; i < count; ++i)
        if (cullingMasks[i] != 0) all &= cullingMasks[i];
    LayerStencilTable table;
    table.entries[0] = int(~all);
    for (int layer = 0; layer < 32; ++layer) {
        int& entry = table.entries[size_t(layer + 1)];
        entry = -1;
        if ((~all & (1u << layer)) == 0) continue;
        // Bits are handed out downwards from 3. A fifth left-out layer keeps -1, yet the count
        // still rises, so a count above four tells that some layers have no bit.
        if (table.count < ORVEX_FILE_ID::kTrackedLayers) entry = ORVEX_FILE_ID::kTrackedLayers - 1 - table.count;
        ++table.count;
    }
    return table;
}

// Only a statically batched object can join a group; any other starts a new one. Everything that
// feeds the shared pass set-up has to match, because joined objects do not repeat it.
bool PrePassJoinsGroup(const PrePassGroupKey& key, const PrePassGroupKey& group, bool finalPass) {
    if (!key.staticBatched || key.transformType != group.transformType || key.material != group.material ||
        key.shader != group.shader || key.subShader != group.subShader || key.propertyBlockHash != group.propertyBlockHash ||
        std::fabs(key.inverseScale - group.inverseScale) > 1e-6f)
        return false;
    // The base pass tolerates a fade difference of up to 1/16, the final pass practically none:
    // fades of 0.50 and 0.55 share a group in the first and split in the second.
    if (!finalPass) return std::fabs(key.lodFade - group.lodFade) <= 0.0625f;
    // Lightmap index and transform count only here, since only the final pass sets lightmaps. The
    // transform is compared bit by bit.
    return std::fabs(key.lodFade - group.lodFade) <= 1e-6f && key.lightmapIndex == group.lightmapIndex &&
           std::memcmp(&key.lightmapScaleOffset, &group.lightmapScaleOffset, sizeof(Vector4f)) == 0;
}

// The sort is not stable, so objects equal in every key may come out in any order.
void PrePassObjectSorter(RenderObjectList& objects) { std::sort(objects.begin(), objects.end(), ORVEX_FILE_ID::ObjectLess); }

// An object without lightmaps, within the shadow distance and with layer bit 8 gets 0x80 + 0x40 +
// 8 = 0xC8. A lightmapped one beyond the distance with no layer bit gets 0xA0.
int PrePassBaseStencilRef(bool lightmapped, bool beyondShadowDistance, int layerBit) {
    using namespace ORVEX_FILE_ID;
    return kStencilCovered | (lightmapped ? 0 : kStencilNotLightmapped) | (beyondShadowDistance ? kStencilBeyondShadowDistance : 0) |
           layerBit;
}

void PrePassRenderLoop(RenderLoopContext& context, RenderObjectList& objects, RenderObjectList& leftovers,
                       const ActiveLights& lights, bool linearLighting, PrePassOutputs& outputs) {
    using namespace ORVEX_FILE_ID;
    GfxDevice& device = GetGfxDevice();
    Camera& camera = context.m_Camera;
    PrePassObjectSorter(objects);
    // The shadow fade of the whole view; lights scale it by their own strength.
    Vector4f fade, fadeCenter;
    ComputeShadowFadeParams(camera, 1.0f, fade, fadeCenter);
    static const int lightmapFade = BuiltinVectorIndex("orvex_LightmapFade"), fadeCenterAndType = BuiltinVectorIndex("orvex_ShadowFadeCenterAndType");
    SetBuiltinVector(lightmapFade, fade);
    SetBuiltinVector(fadeCenterAndType, fadeCenter);
    static const int ambientValue = BuiltinVectorIndex("orvex_Ambient");
    if (const RenderSettings* settings = GetRenderSettingsPtr()) {
        const ColorRGBAf a = AmbientInLightingSpace(*settings, linearLighting);
        SetBuiltinVector(ambientValue, Vector4f(a.r, a.g, a.b, a.a));
    }
    std::vector<unsigned> masks;
    // Takes every light of the manager, not just the visible ones, so the layer bits do not depend
    // on what this camera sees.
    for (const Light* light : GetLightManager().GetLights()) masks.push_back(light->GetCullingMask());
    const LayerStencilTable layers = BuildLayerStencilTable(masks.data(), int(masks.size()));

    // Base pass: normals into a screen-sized buffer over the target's depth and stencil.
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    RenderTexture* normals =
        pool != nullptr ? RenderTexture::GetCreated(pool->GetTempBuffer(0, 0, 0, device.GetDefaultRenderTextureFormat(), 0, kTempBufferLinear, 1))
                        : nullptr;
    // Indexed like the sorted list and read by all draws below.
    std::vector<int> subShaders(objects.size(), -1);
    MinMaxAABB receivers;
    for (size_t i = 0; i < objects.size(); ++i) {
        const RenderObjectData& object = objects[i];
        const VisibleNode& node = *object.visibleNode;
        subShaders[i] = normals != nullptr ? PrePassSubShader(object) : -1;
        const bool inRange = !BeyondShadowDistance(context, node, object.viewDepth);
        // Pre-pass objects always count towards the receivers' bounds, at any distance. Leftovers
        // count only when they receive shadows and lie at least partly within the shadow range.
        if (subShaders[i] >= 0 || (inRange && node.renderer->GetReceiveShadows())) GrowBy(receivers, node.worldAABB);
        if (subShaders[i] < 0) leftovers.push_back(object);
    }
    // By now every object has gone to the leftovers, so the caller can still draw them all another
    // way; the outputs stay as they were passed in.
    if (normals == nullptr) return;
    context.AddTemporaryBuffer(normals);
    // The camera's target, active again after the scripts told of the render (one may have made
    // another texture active): its depth and stencil take the base pass.
    camera.SetupRender(kRenderFlagSetTarget);
    // Fetched while the camera's target is bound, because the next calls replace the colour
    // surface with the normals buffer. The lighting later gets this same surface, with the stencil
    // marks in it.
    RenderSurfaceBase* depth = device.GetActiveDepthSurface();
    RenderSurfaceBase* color = normals->GetColorSurface();
    RenderTexture::SetRenderTargets(1, &color, depth, normals, 0, -1, 0);
    const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    device.Clear(camera.GetClearFlags() == kClearNothing ? 1u : 7u, clear, 1.0f, 0);
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
    // Neither normal scaling nor the mirrored winding of an object drawn before carries over.
    device.SetScaleNormalization(0, false);
    DrawPrePassObjects(
        objects, subShaders, PrePassDraw::kBase,
        [&](const RenderObjectData& object, const VisibleNode& node) {
            // Only indices 0 to 253 count as lightmapped; negative ones and those from 254 up get
            // the bit for pixels without lightmaps.
            const bool lightmapped = object.lightmapIndex >= 0 && object.lightmapIndex < 254;
            return PrePassBaseStencilRef(lightmapped, BeyondShadowDistance(context, node, object.viewDepth),
                                         LayerBit(layers, node.renderer->GetLayer()));
        },
        NoFinalSetUp);
    device.SetStencilState(PrePassDisabledStencil(), 0);
    // Must come before the copy below, or the depth texture would lack these objects.
    DrawLeftoverDepth(camera, leftovers, lights);

    // The 2.0 device draws the depth once more; the 3.0 device copies it (drawing it where the copy
    // is refused).
    outputs.depthTexture = device.GetRenderer() == kGfxRendererOpenGLES20Mobile ? nullptr : CopyDepthTexture(context);
    if (outputs.depthTexture == nullptr) outputs.depthTexture = DrawDepthTexture(context, objects, subShaders);
    outputs.madeDepthTexture = outputs.depthTexture != nullptr;
    // Set before the lighting pass and the combining blit, which both sample it.
    if (outputs.depthTexture != nullptr) outputs.depthTexture->SetGlobalProperty("_CameraDepthTexture");

    PrePassLightingInputs inputs;
    inputs.targetDepth = depth;
    inputs.depthTexture = outputs.depthTexture;
    inputs.normals = normals;
    inputs.receiverBounds = receivers;
    inputs.fade = fade;
    inputs.layers = layers;
    RenderTexture* lightBuffer = RenderPrePassLighting(context, lights, inputs, outputs.mainShadowMap);

    // Final pass into the camera target, lit by the light buffer.
    camera.SetupRender(kRenderFlagSetTarget);
    const bool hdr = camera.UsesHDRThisFrame();
    // In linear lighting without HDR, the shaders' linear results are converted to sRGB as they
    // are written; an HDR target keeps them linear.
    if (!hdr && linearLighting) RenderTexture::SetSRGBWrite(camera.GetCurrentTarget());
    camera.Clear(true);
    static const Quillet::FastPropertyName lightBufferName("_LightBuffer");
    if (Quillet::g_GlobalProperties != nullptr) Quillet::g_GlobalProperties->SetTexture(lightBufferName.index, lightBuffer);
    static const int hdrKeyword = ShaderKeywords::Create("HDR_LIGHT_PREPASS_ON");
    // The keyword is global, so both cases set it explicitly instead of relying on its earlier
    // state.
    if (hdr) g_ShaderKeywords.Enable(hdrKeyword);
    else g_ShaderKeywords.Disable(hdrKeyword);
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
    // The ambient colour the passes read as they are selected.
    RenderSettings* settings = GetRenderSettingsPtr();
    if (settings != nullptr) settings->ApplyAmbient();
    // The ambient as the constant band of the spherical harmonics (2 sqrt(pi) of it).
    float sh[9][3] = {};
    const ColorRGBAf ambient = settings != nullptr ? AmbientInLightingSpace(*settings, linearLighting) : ColorRGBAf(0, 0, 0, 0);
    // The constant basis function is about 0.2821, which this factor cancels: an ambient of 0.2 is
    // stored as about 0.709 and evaluates to 0.2 again. The other eight coefficients stay zero, so
    // the light is the same from all directions.
    for (int c = 0; c < 3; ++c) sh[0][c] = ambient.GetPtr()[c] * 3.5449078f;
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
    DrawPrePassObjects(objects, subShaders, PrePassDraw::kFinal, NoStencil, [&](const RenderObjectData& object, const VisibleNode& node) {
        // Runs once per group, before its pass is selected. That is enough because the final
        // pass's grouping demands equal lightmap index and transform, and this choice of transform
        // must stay in step with the one in the group key.
        const Vector4f scaleOffset = object.staticBatchIndex != 0 ? Vector4f(1, 1, 0, 0) : node.lightmapTilingOffset;
        SetupLightmaps(lightmaps, object.lightmapIndex, scaleOffset, false);
        SetSHConstants(sh);
    });
    g_ShaderKeywords.Disable(hdrKeyword);
    device.SetColorSpaceConversion(false);
    // Bit 2 of the mode asks for depth and normals; the combination cannot be made without the
    // depth texture.
    if ((camera.GetDepthTextureMode() & 2u) != 0 && outputs.depthTexture != nullptr)
        outputs.depthNormalsTexture = CombineDepthNormals(context, *normals);
    // The blit and the object draws may leave another view matrix or normal scaling behind, so
    // both are put back for whatever is drawn next.
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
    device.SetScaleNormalization(0, false);
}

// Adds objects drawn outside the pre-pass to the textures it made. Opaque ones go only into the
// depth-normals texture; those drawn after the transparent queue go into the depth texture as
// well, each only if the camera asks for it.
void CompletePrePassDepthTextures(RenderLoopContext& context, const RenderObjectList& objects, RenderTexture* depthTexture,
                                  RenderTexture* depthNormals, bool afterTransparent) {
    using namespace ORVEX_FILE_ID;
    if (depthTexture == nullptr || objects.empty()) return;
    Camera& camera = context.m_Camera;
    const int setupFlags = afterTransparent ? kRenderFlagSetTarget | kRenderFlagSecondaryTarget : kRenderFlagSetTarget;
    // The opaque leftovers' depth went into the target before the depth texture was taken from it.
    if (afterTransparent && gGraphicsCaps.depthStencilTextures && (camera.GetDepthTextureMode() & 1u) != 0) {
        RenderSurfaceBase* ownDepth = depthTexture->GetDepthSurface();
        // A texture with its own depth surface is tested against that one, otherwise against the
        // depth bound at the moment.
        DrawListInto(*depthTexture, ownDepth != nullptr ? ownDepth : GetGfxDevice().GetActiveDepthSurface(), objects,
                     "Hidden/Camera-DepthTexture", camera, setupFlags);
    }
    // Reads the active depth surface anew, which is the camera's again because the draw above ends
    // by setting the camera up. Without that step the depth texture's own surface could still be
    // bound here.
    if (depthNormals != nullptr && (camera.GetDepthTextureMode() & 2u) != 0)
        DrawListInto(*depthNormals, GetGfxDevice().GetActiveDepthSurface(), objects, "Hidden/Camera-DepthNormalTexture", camera,
                     setupFlags);
}
