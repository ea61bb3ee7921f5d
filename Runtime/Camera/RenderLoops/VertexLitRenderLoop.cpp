/*
 * Draws a list of render objects with vertex lighting. It picks a sub-shader and a light set for
 * each object, collects the passes whose light mode suits it, sorts them, and draws them in
 * batches, setting state up again only where it has to. Passes refer to objects by index, so the
 * object list and the parallel data array must keep their order while passes are in use. The
 * render manager's renderables are invoked between queues as the sorted passes advance, and the
 * rest of the range at the end.
 */
#include "Runtime/Camera/RenderLoops/VertexLitRenderLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/Lighting/ForwardLights.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/CustomPropertiesOverlay.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// A pass word holds the pass index in its low 8 bits and these flags above it: pass 2, the first
// accepted of several, is 0x30002. Pass indices must therefore stay below 256.
constexpr uint32_t kFirstPassBit = 1u << 16;
constexpr uint32_t kMultiPassBit = 1u << 17;

struct VertexLitObject {
    float inverseScale;
    float lodFade;
    int lightsIndex;
    int subShaderIndex;
};

struct VertexLitPass {
    int objectIndex;
    uint32_t word;
    int PassIndex() const { return int(word & 0xFF); }
    bool FirstPass() const { return (word & kFirstPassBit) != 0; }
};

// An index outside the table, or an entry whose first texture ID is 0, counts as not lightmapped,
// and the object then takes the plain vertex sub-shader and passes.
bool IsLightmapped(const LightmapSettings* lightmaps, int lightmapIndex) {
    return lightmaps != nullptr && lightmapIndex >= 0 && lightmapIndex < int(lightmaps->GetLightmapTextureIDs().size()) &&
           lightmaps->GetLightmapTextureIDs()[size_t(lightmapIndex)][0] != 0;
}

// Only the vertex-lit light modes, and only with all their options available.
bool AcceptsPass(int word, int available, bool lightmapped, bool rgbm) {
    // The low 16 bits are the options the pass requires and the next 8 its light mode. A pass
    // requiring bit 0 is refused when `available` is 0; one requiring nothing passes this test.
    const int required = word & 0xFFFF;
    if ((required & available) != required) return false;
    switch ((word >> 16) & 0xFF) {
        case Quillet::kLightModeAlways: return true;
        case Quillet::kLightModeVertex: return !lightmapped;
        case Quillet::kLightModeVertexLM: return lightmapped && !rgbm;
        case Quillet::kLightModeVertexLMRGBM: return lightmapped && rgbm;
        default: return false;
    }
}

// The low half of the key, read as signed, so negative layers sort before layer 0.
int SortingRank(const RenderObjectData& o) { return int16_t(o.sortingKey & 0xFFFF); }
int SortingOrder(const RenderObjectData& o) { return int16_t(uint32_t(o.sortingKey) >> 16); }
int InstanceIDOf(const Object* object) { return object != nullptr ? object->GetInstanceID() : 0; }

// Below zero when a goes first: the layer keys, then the opaque or transparent order.
int ComparePasses(const RenderObjectList& objects, const VertexLitPass& pa, const VertexLitPass& pb, bool opaque) {
    const RenderObjectData& a = objects[size_t(pa.objectIndex)];
    const RenderObjectData& b = objects[size_t(pb.objectIndex)];
    const auto ascending = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    if (int c = ascending(SortingRank(a), SortingRank(b))) return c;
    if (int c = ascending(SortingOrder(a), SortingOrder(b))) return c;
    if (int c = ascending(a.queue, b.queue)) return c;
    // Transparent objects put distance ahead of any state grouping, farthest first for correct
    // blending: -25 is drawn before -9.
    if (!opaque)
        if (int c = ascending(a.sortDistance, b.sortDistance)) return c;
    // The arguments are swapped so that true sorts before false: first passes precede the
    // additional ones.
    if (int c = ascending(pb.FirstPass(), pa.FirstPass())) return c;
    if (int c = ascending(a.lightmapIndex, b.lightmapIndex)) return c;
    if (int c = ascending(a.staticBatchIndex, b.staticBatchIndex)) return c;
    if (a.staticBatchIndex == 0 && b.staticBatchIndex == 0)
        if (int c = ascending(a.materialIndex, b.materialIndex)) return c;
    if (a.material != b.material)
        if (int c = ascending(InstanceIDOf(a.material), InstanceIDOf(b.material))) return c;
    if (int c = ascending(pa.PassIndex(), pb.PassIndex())) return c;
    // Opaque objects go nearest first, but only among passes the state keys above left equal, so
    // grouping wins over depth order.
    if (opaque)
        if (int c = ascending(b.sortDistance, a.sortDistance)) return c;
    // The list index settles the remaining ties, which keeps the result the same from run to run
    // although std::sort is not stable.
    return ascending(pa.objectIndex, pb.objectIndex);
}

// What consecutive draws compare to share their set-up.
struct VertexLitPassState {
    int rendererType = 0;
    int transformType = 0;
    float inverseScale = 1.0f;
    float lodFade = 0.0f;
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    int subShaderIndex = -1;
    int passIndex = -1;
    // Null only before the first draw. StatesEqual fails on null, so the first pass gets its full
    // set-up.
    const VertexLitLights* lights = nullptr;
    int lightmapIndex = 0;
    Vector4f lightmapScaleOffset = Vector4f(1.0f, 1.0f, 0.0f, 0.0f);
    uint32_t propertyBlockHash = 0;
};

// The order counts: the same lights listed differently are treated as a different set.
bool SameLights(const VertexLitLights& a, const VertexLitLights& b) {
    return a.count == b.count && std::equal(a.lights, a.lights + a.count, b.lights);
}

// The loop compares against the state that opened the group, not the previous draw, so small
// differences cannot add up. With fades 0.50, 0.55 and 0.60, the second joins (0.05 apart) and the
// third opens a new group (0.10 from the first).
bool StatesEqual(const VertexLitPassState& a, const VertexLitPassState& b) {
    if (a.rendererType != b.rendererType || a.transformType != b.transformType || a.material != b.material ||
        a.shader != b.shader)
        return false;
    if (a.lights == nullptr || b.lights == nullptr || !SameLights(*a.lights, *b.lights)) return false;
    return a.subShaderIndex == b.subShaderIndex && a.passIndex == b.passIndex &&
           std::fabs(a.inverseScale - b.inverseScale) <= 1e-6f && std::fabs(a.lodFade - b.lodFade) <= 0.0625f &&
           a.lightmapIndex == b.lightmapIndex && std::memcmp(&a.lightmapScaleOffset, &b.lightmapScaleOffset, sizeof(Vector4f)) == 0 &&
           a.propertyBlockHash == b.propertyBlockHash;
}

}}  // namespace ::ORVEX_FILE_ID

void VertexLitRenderLoop(RenderLoopContext& context, RenderObjectList& objects, bool opaque, const ActiveLights& activeLights,
                         bool linearLighting, bool clearFrameBuffer) {
    using namespace ORVEX_FILE_ID;
    const CullResults& results = *context.m_CullResults;
    QualitySettings* quality = GetQualitySettingsPtr();
    // Bit 0 is the soft vegetation option; without quality settings it counts as unavailable.
    const int available = quality != nullptr && quality->GetCurrent().softVegetation ? 1 : 0;
    // The devices here report no RGBM lightmaps.
    const bool rgbm = false;
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();

    std::vector<VertexLitObject> data;
    std::vector<VertexLitLights> lightRecords;
    std::vector<VertexLitPass> passes;
    data.reserve(objects.size());
    lightRecords.reserve(objects.size());
    passes.reserve(objects.size());
    const std::vector<int> none;
    for (size_t i = 0; i < objects.size(); ++i) {
        const RenderObjectData& object = objects[i];
        const VisibleNode& node = *object.visibleNode;
        const bool lightmapped = IsLightmapped(lightmaps, object.lightmapIndex);
        Quillet::RuntimeShader* shader = object.shader != nullptr ? object.shader->GetRuntimeShader() : nullptr;
        int subShader = object.subShaderIndex;
        // A sub-shader already chosen for a replacement shader is kept; -1 asks the shader for the
        // one that fits this path.
        if (subShader == -1 && shader != nullptr)
            subShader = shader->GetPathSubShader(lightmapped ? Quillet::kRenderPathVertexLightmaps : Quillet::kRenderPathVertex);
        const size_t nodeIndex = size_t(&node - results.nodes.data());
        const std::vector<int>& lights = nodeIndex < results.objectLights.size() ? results.objectLights[nodeIndex] : none;
        // Added for every object, drawable or not, so that data[i] matches objects[i]. For a
        // skipped object lightsIndex names no record of its own, which is harmless because it gets
        // no passes to read it.
        data.push_back({node.inverseScale, node.lodFade, int(lightRecords.size()), subShader});
        if (shader == nullptr || subShader < 0) continue;
        lightRecords.push_back(SelectVertexLitLights(lights, activeLights, node));
        const Quillet::SubShader& sub = shader->GetSubShader(subShader);
        const size_t first = passes.size();
        // The first-pass flag goes to the first accepted pass, not to pass 0. If passes 1 and 3 of
        // a sub-shader are accepted, their words end as 0x30001 and 0x20003.
        for (int p = 0; p < sub.GetPassCount(); ++p)
            if (AcceptsPass(sub.GetPass(p)->GetLightModeWord(), available, lightmapped, rgbm))
                passes.push_back({int(i), uint32_t(p) | (passes.size() == first ? kFirstPassBit : 0u)});
        if (passes.size() - first >= 2)
            for (size_t k = first; k < passes.size(); ++k) passes[k].word |= kMultiPassBit;
    }
    std::sort(passes.begin(), passes.end(),
              [&](const VertexLitPass& a, const VertexLitPass& b) { return ComparePasses(objects, a, b, opaque) < 0; });

    GfxDevice& device = GetGfxDevice();
    Camera& camera = context.m_Camera;
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
    if (linearLighting) RenderTexture::SetSRGBWrite(camera.GetTargetTexture());
    if (clearFrameBuffer) camera.Clear();
    RenderSettings* settings = GetRenderSettingsPtr();
    RenderablesCursor renderables(context.m_QueueStart);
    BatchRenderer batch(std::max(passes.size(), BatchRenderer::kDefaultCapacity));
    int currentQueue = context.m_QueueStart;
    bool crossedQueue = false;
    VertexLitPassState previous;
    const ChannelBindingSet* channels = nullptr;
    CustomPropertiesOverlay overlay;
    for (const VertexLitPass& pass : passes) {
        const RenderObjectData& object = objects[size_t(pass.objectIndex)];
        const VertexLitObject& objectData = data[size_t(pass.objectIndex)];
        const VisibleNode& node = *object.visibleNode;
        // Renderables of a queue run before the objects of that queue, after the batch is emptied
        // so that earlier objects stay earlier. Layers sort ahead of queues, so a later object can
        // have a lower queue; nothing is invoked then. The flag forces a new set-up, since the
        // renderables may have changed the device's state.
        if (object.queue > currentQueue) {
            batch.Flush();
            renderables.InvokeThrough(object.queue);
            currentQueue = object.queue;
            crossedQueue = true;
        }
        const bool staticBatched = object.staticBatchIndex != 0;
        VertexLitPassState state;
        state.rendererType = node.rendererType;
        state.transformType = node.transformType;
        state.inverseScale = objectData.inverseScale;
        state.lodFade = objectData.lodFade;
        state.material = object.material;
        state.shader = object.shader;
        state.subShaderIndex = objectData.subShaderIndex;
        state.passIndex = pass.PassIndex();
        state.lights = &lightRecords[size_t(objectData.lightsIndex)];
        state.lightmapIndex = object.lightmapIndex;
        // A neutral scale and offset for static batches keeps their members equal in StatesEqual,
        // whatever their nodes hold.
        state.lightmapScaleOffset = staticBatched ? Vector4f(1, 1, 0, 0) : node.lightmapTilingOffset;
        state.propertyBlockHash = node.customPropertiesHash;
        bool setUpDue = crossedQueue;
        // A non-static object with several passes gets its own set-up for each pass, even when the
        // states match.
        if ((!staticBatched && (pass.word & kMultiPassBit) != 0) || !StatesEqual(state, previous)) {
            // Pending draws go out before the fade, lightmaps, lights and pass below change, or
            // they would be drawn with the new state.
            batch.Flush();
            previous = state;
            setUpDue = true;
        }
        crossedQueue = false;
        device.SetWorldMatrix(Matrix4x4f().m_Data);
        if (settings != nullptr) settings->ApplyAmbient();
        SetupLODFade(objectData.lodFade, objectData.inverseScale);
        if (setUpDue) {
            // Equal states share the property block: laid over the material once the batch is out.
            node.renderer->ApplyCustomProperties(*object.material, *object.shader, objectData.subShaderIndex, overlay);
            SetupLightmaps(lightmaps, object.lightmapIndex, state.lightmapScaleOffset, true);
            SetupVertexLights(state.lights->count, state.lights->lights);
            batch.FlushRun();
            // The result serves the following draws of the group as well: if it is null, they are
            // all skipped until the next set-up.
            channels = object.material->SetPassWithShader(pass.PassIndex(), object.shader, objectData.subShaderIndex);
        }
        if (channels != nullptr) DrawRenderObjectBatched(batch, node, object.subsetIndex, *channels);
    }
    // The flush comes before the restore because the pending draws still need the property block
    // laid over their material.
    batch.Flush();
    overlay.Restore();
    device.SetColorSpaceConversion(false);
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
    // Invokes the renderables above the last queue drawn, or the whole range when the list was
    // empty. The end is exclusive, so the opaque loop stops at 2500.
    renderables.InvokeThrough(context.m_QueueEnd - 1);
}
