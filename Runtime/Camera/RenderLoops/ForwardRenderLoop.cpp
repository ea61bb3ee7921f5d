#include "Runtime/Camera/RenderLoops/ForwardRenderLoop.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstring>
#include <functional>
#include <utility>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/Lighting/ForwardLights.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Shadows/ShadowMaps.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/CustomPropertiesOverlay.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kMultiPassBit = 1u << 25;

// What the draws of an object take from its listing; the rest they read from its visible node.
struct ForwardObjectData {
    int lightsIndex;
    int subShaderIndex;
    // Within the shadow range with a renderer that receives shadows.
    bool receivesShadows;
};

// A light whose shadow the receivers of this call take, with their bounds.
struct ShadowedLight {
    const ActiveLight* light = nullptr;
    RenderTexture* shadowMap = nullptr;
    Matrix4x4f shadowMatrix;
    MinMaxAABB receivers;
};

void GrowBy(MinMaxAABB& bounds, const AABB& box) {
    bounds.Encapsulate(box.m_Center - box.m_Extent);
    bounds.Encapsulate(box.m_Center + box.m_Extent);
}

bool CastsShadows(const ActiveLight& light) { return light.hasShadows && light.light->GetShadows().m_Type != kShadowNone; }

ShadowedLight* FindShadowedLight(std::vector<ShadowedLight>& lights, const ActiveLight* light) {
    for (ShadowedLight& shadowed : lights)
        if (shadowed.light == light) return &shadowed;
    return nullptr;
}

// The receivers' shadow switches of one call, and what they collect.
struct ShadowReceivers {
    bool on = false;
    bool spotAndPoint = false;
    float distance = 0.0f;
    const ActiveLight* mainLight = nullptr;
    MinMaxAABB mainBounds;
    std::vector<ShadowedLight> lights;
    // The objects inside the shadow range: what a screen-space collection draws, on a device with a
    // collector pass.
    std::vector<int> inRange;
};

void CollectShadowReceivers(const RenderLoopContext& context, const VisibleNode& node, const ForwardLightsBlock& block,
                            const Quillet::SubShader& sub, int objectIndex, ShadowReceivers& receivers,
                            ForwardObjectData& data) {
    if (!IsInShadowRange(context.m_CullResults->shadowSetup, node.worldAABB)) return;
    receivers.inRange.push_back(objectIndex);
    if (!node.renderer->GetReceiveShadows()) return;
    data.receivesShadows = true;
    if (block.mainLight != nullptr && CastsShadows(*block.mainLight)) {
        // The first shadowed main light met is the one whose map the whole call draws with.
        if (receivers.mainLight == nullptr) receivers.mainLight = block.mainLight;
        if (block.mainLight == receivers.mainLight) GrowBy(receivers.mainBounds, node.worldAABB);
    }
    if (!receivers.spotAndPoint || !sub.ForwardAddNeedsShadows()) return;
    for (int j = 0; j < block.additiveCount; ++j) {
        const ActiveLight* light = block.lights[size_t(j)];
        if (!CastsShadows(*light)) continue;
        if (ShadowedLight* found = FindShadowedLight(receivers.lights, light)) {
            GrowBy(found->receivers, node.worldAABB);
            continue;
        }
        if (light->type != kLightDirectional) {
            const float viewDepth = -context.m_WorldToCamera.MultiplyPoint3(light->light->GetWorldPosition()).z;
            if (viewDepth - light->light->GetRange() > receivers.distance) continue;
        }
        ShadowedLight added;
        added.light = light;
        GrowBy(added.receivers, node.worldAABB);
        receivers.lights.push_back(added);
    }
}

MinMaxAABB Grown(const MinMaxAABB& bounds, float by) {
    return MinMaxAABB(bounds.m_Min - Vector3f(by, by, by), bounds.m_Max + Vector3f(by, by, by));
}

void RenderForwardShadowMap(RenderLoopContext& context, ShadowedLight& shadowed, bool softShadows, bool dualLightmapsInUse) {
    const Light& light = *shadowed.light->light;
    SelectShadowKeywords(light.GetType(), light.GetShadows().m_Type, false, softShadows);
    GetGfxDevice().SetViewMatrix(context.m_WorldToCamera.m_Data);
    Matrix4x4f matrices[kMaxShadowSplits];
    shadowed.shadowMap = RenderLightShadowMap(context.m_CullResults->shadowSetup, *shadowed.light, shadowed.receivers,
                                              !dualLightmapsInUse, matrices);
    shadowed.shadowMatrix = matrices[0];
    SetNoShadowKeywords();
}

// The shadow maps of the main shadow light and of the shadowed spot and point lights, before any
// drawing. Returns the main light's map, or null when the main shadow light is dropped.
RenderTexture* RenderForwardShadowMaps(RenderLoopContext& context, ShadowReceivers& receivers,
                                       RenderTexture* existingMainShadowMap, bool softShadows, Matrix4x4f& mainMatrix) {
    RenderTexture* mainMap = nullptr;
    const bool hadShadowLights = receivers.mainLight != nullptr || !receivers.lights.empty();
    if (receivers.mainLight != nullptr) {
        if (existingMainShadowMap != nullptr && DeviceHasShadowCollectorPass()) {
            mainMap = existingMainShadowMap;
        } else {
            ShadowedLight main;
            main.light = receivers.mainLight;
            main.receivers = Grown(receivers.mainBounds, 0.01f);
            // The culling's forward-path lightmap flag: lightmapped casters stay out unless dual
            // lightmaps are in use.
            RenderForwardShadowMap(context, main, softShadows, !context.m_CullResults->forwardLightmapsInShadows);
            mainMap = main.shadowMap;
            mainMatrix = main.shadowMatrix;
        }
        if (mainMap == nullptr) receivers.mainLight = nullptr;
    }
    for (ShadowedLight& shadowed : receivers.lights) {
        shadowed.receivers = Grown(shadowed.receivers, 0.01f);
        RenderForwardShadowMap(context, shadowed, softShadows, false);
    }
    if (hadShadowLights) {
        context.m_Camera.SetupRender(kRenderFlagSetTarget);
        SetNoShadowKeywords();
    }
    return mainMap;
}

// A pass draw's index, light mode and whether its object draws more than one pass.
struct RenderPassData {
    uint32_t word;
    int PassIndex() const { return int(word & 0xFF); }
    int LightMode() const { return int((word >> 8) & 0xFF); }
};

uint64_t Biased16(int16_t value) { return uint64_t(uint16_t(value) ^ 0x8000u); }
uint64_t Biased32(int32_t value) { return uint64_t(uint32_t(value) ^ 0x80000000u); }
int32_t InstanceIDOf(const Object* object) { return object != nullptr ? object->GetInstanceID() : 0; }

// The keys that group draws of one state: below zero when a goes first, zero when equal.
inline int CompareStateKeys(const ForwardDrawKey& a, const ForwardDrawKey& b) {
    if (a.batchKey != b.batchKey) return a.batchKey < b.batchKey ? -1 : 1;
    if (a.shadingKey != b.shadingKey) return a.shadingKey < b.shadingKey ? -1 : 1;
    if (a.passIndex != b.passIndex) return a.passIndex < b.passIndex ? -1 : 1;
    return 0;
}

// The keys a run of equal draws shares, compared in this order: all four for opaque draws; for
// transparent ones, the layer keys alone and the state keys alone.
struct DrawGroup {
    uint64_t layerKey;
    uint64_t batchKey;
    uint64_t shadingKey;
    int passIndex;
    auto operator<=>(const DrawGroup&) const = default;
};

DrawGroup WholeGroup(const ForwardDrawKey& k) { return {k.layerKey, k.batchKey, k.shadingKey, k.passIndex}; }
DrawGroup LayerGroup(const ForwardDrawKey& k) { return {k.layerKey, 0, 0, 0}; }
DrawGroup StateGroup(const ForwardDrawKey& k) { return {0, k.batchKey, k.shadingKey, k.passIndex}; }

// Each draw's group replaced by its rank among the distinct groups. Neighbouring draws mostly share
// a group, so one comparison a draw finds the few distinct ones, which alone are sorted.
template <DrawGroup (*GroupOf)(const ForwardDrawKey&)>
void RankDrawGroups(const ForwardDrawKey* keys, size_t count, std::vector<uint32_t>& ranks) {
    std::vector<DrawGroup> seen;
    ranks.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const DrawGroup group = GroupOf(keys[i]);
        if (seen.empty() || group != seen.back()) seen.push_back(group);
        ranks[i] = uint32_t(seen.size() - 1);
    }
    // Groups first met in ascending order (mostly a single one) already rank as met.
    if (std::adjacent_find(seen.begin(), seen.end(), std::greater_equal<>()) == seen.end()) return;
    std::vector<DrawGroup> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    std::vector<uint32_t> rankOfSeen(seen.size());
    for (size_t i = 0; i < seen.size(); ++i)
        rankOfSeen[i] = uint32_t(std::lower_bound(sorted.begin(), sorted.end(), seen[i]) - sorted.begin());
    for (uint32_t& rank : ranks) rank = rankOfSeen[rank];
}

// A distance as an unsigned word in ascending order; both zeros give the same word.
uint32_t AscendingBits(float value) {
    const float zeroed = value == 0.0f ? 0.0f : value;
    uint32_t bits;
    std::memcpy(&bits, &zeroed, sizeof(bits));
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// A draw's place in the order as two words that compare as one number. Plain data, so the arrays
// of them are sized without being cleared: every element is written before it is read.
struct DrawOrder {
    uint64_t major;
    uint64_t minor;
    uint32_t index;
};

// One pass of a byte-wise sort: the draws in the order of one byte of one word, those with equal
// bytes in the order they came.
template <uint64_t DrawOrder::*Word>
void SortOnByte(dynamic_array<DrawOrder>& draws, dynamic_array<DrawOrder>& sorted, int shift) {
    uint32_t offsets[256] = {};
    for (const DrawOrder& draw : draws) ++offsets[(draw.*Word >> shift) & 0xFF];
    uint32_t first = 0;
    for (uint32_t& offset : offsets) first += std::exchange(offset, first);
    DrawOrder* out = sorted.data();
    for (const DrawOrder& draw : draws) out[offsets[(draw.*Word >> shift) & 0xFF]++] = draw;
    draws.swap(sorted);
}

// Sorts draws on their two words a byte at a time, the minor word's bytes first: a few passes
// over the draws instead of a comparison sort's many steps. Bytes every draw shares need no pass,
// nor the minor word when the draws already come in its order. No two draws have the same words,
// so the order is the one comparing them gives.
void SortDrawOrders(dynamic_array<DrawOrder>& draws) {
    uint64_t majorAll = ~uint64_t(0), majorAny = 0, minorAll = ~uint64_t(0), minorAny = 0;
    bool minorAscending = true;
    for (size_t i = 0; i < draws.size(); ++i) {
        const DrawOrder& draw = draws[i];
        majorAll &= draw.major;
        majorAny |= draw.major;
        minorAll &= draw.minor;
        minorAny |= draw.minor;
        if (i > 0 && draws[i - 1].minor > draw.minor) minorAscending = false;
    }
    const uint64_t minorVarying = minorAscending ? 0 : minorAll ^ minorAny;
    const uint64_t majorVarying = majorAll ^ majorAny;
    dynamic_array<DrawOrder> sorted(kMemTempAlloc);
    sorted.resize(draws.size());
    for (int shift = 0; shift < 64; shift += 8)
        if ((minorVarying >> shift) & 0xFF) SortOnByte<&DrawOrder::minor>(draws, sorted, shift);
    for (int shift = 0; shift < 64; shift += 8)
        if ((majorVarying >> shift) & 0xFF) SortOnByte<&DrawOrder::major>(draws, sorted, shift);
}

// What decides the passes an object draws. The objects of a run share it, so a sub-shader's passes
// are chosen once for the run rather than once for each object.
struct PassChoiceKey {
    const Quillet::SubShader* sub = nullptr;
    bool lightmapped = false;
    bool vertexLit = false;
    bool hasAdditive = false;
    bool operator==(const PassChoiceKey&) const = default;
};

void ChoosePasses(const PassChoiceKey& key, int available, std::vector<RenderPassData>& chosen) {
    chosen.clear();
    for (int p = 0; p < key.sub->GetPassCount(); ++p) {
        const int word = key.sub->GetPass(p)->GetLightModeWord();
        const int mode = (word >> 16) & 0xFF;
        if (ChooseForwardPass(available, word & 0xFFFF, mode, key.lightmapped, false, key.vertexLit, key.hasAdditive))
            chosen.push_back({uint32_t(p) | (uint32_t(mode) << 8)});
    }
    // Marked once the passes are known, as each pass is chosen on its own.
    if (chosen.size() >= 2)
        for (RenderPassData& pass : chosen) pass.word |= kMultiPassBit;
}

// The blend weights compare within `tolerance`; zero asks for the same block.
bool SameLights(const ForwardLightsBlock& a, const ForwardLightsBlock& b, float tolerance) {
    return a.mainLight == b.mainLight && a.vertexCount == b.vertexCount && a.additiveCount == b.additiveCount &&
           a.lights == b.lights && std::memcmp(a.sh, b.sh, sizeof(a.sh)) == 0 &&
           std::fabs(a.lastAdditiveBlend - b.lastAdditiveBlend) <= tolerance &&
           std::fabs(a.lastVertexBlend - b.lastVertexBlend) <= tolerance;
}

// Objects lit alike share one block: most objects of a scene have the same lights as the one
// before them, and equal blocks then compare by address.
int AddLightsBlock(std::vector<ForwardLightsBlock>& blocks, ForwardLightsBlock&& block) {
    if (!blocks.empty() && SameLights(blocks.back(), block, 0.0f)) return int(blocks.size() - 1);
    blocks.push_back(std::move(block));
    return int(blocks.size() - 1);
}

// The pass the last draw selected. Selecting an ordinary pass again for a draw whose pass state is
// equal, under the same keywords, would set the device up exactly as it already is: the draw
// reuses it.
struct PassSelection {
    bool valid = false;
    ShaderKeywordSet keywords;
    const ChannelBindingSet* channels = nullptr;
};

bool IsOrdinaryPass(Shader* shader, int subShaderIndex, int passIndex) {
    const Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    if (runtime == nullptr || subShaderIndex < 0 || subShaderIndex >= runtime->GetSubShaderCount()) return false;
    const Quillet::SubShader& sub = runtime->GetSubShader(subShaderIndex);
    return passIndex < sub.GetPassCount() && sub.GetPass(passIndex)->GetKind() == Quillet::kPassNormal;
}

const ChannelBindingSet* SelectPass(PassSelection& last, bool stateUnchanged, const RenderObjectData& object,
                                    int passIndex, int subShaderIndex, BatchRenderer& batch) {
    if (stateUnchanged && last.valid && last.keywords == g_ShaderKeywords) return last.channels;
    // The held run draws with the pass it was added under.
    batch.FlushRun();
    last.channels = object.material->SetPassWithShader(passIndex, object.shader, subShaderIndex);
    last.keywords = g_ShaderKeywords;
    last.valid = IsOrdinaryPass(object.shader, subShaderIndex, passIndex);
    return last.channels;
}

}}  // namespace ::ORVEX_FILE_ID

bool ForwardPassStatesEqual(const ForwardPassState& a, const ForwardPassState& b) {
    if (a.rendererType != b.rendererType || a.transformType != b.transformType || a.material != b.material ||
        a.shader != b.shader)
        return false;
    if (a.lights == nullptr || b.lights == nullptr) return false;
    if (a.lights != b.lights && !ORVEX_FILE_ID::SameLights(*a.lights, *b.lights, 1e-6f)) return false;
    return a.subShaderIndex == b.subShaderIndex && a.lightMode == b.lightMode && a.passIndex == b.passIndex &&
           std::fabs(a.inverseScale - b.inverseScale) <= 1e-6f && std::fabs(a.lodFade - b.lodFade) <= 0.0625f &&
           a.receivesShadows == b.receivesShadows && a.lightmapIndex == b.lightmapIndex &&
           a.lightmapScaleOffset == b.lightmapScaleOffset && a.propertyBlockHash == b.propertyBlockHash;
}

bool ChooseForwardPass(int availableOptions, int requiredOptions, int lightMode, bool lightmapped, bool rgbm,
                       bool vertexLit, bool hasAdditiveLights) {
    if ((requiredOptions & availableOptions) != requiredOptions) return false;
    if (vertexLit) {
        switch (lightMode) {
            case Quillet::kLightModeAlways: return true;
            case Quillet::kLightModeVertex: return !lightmapped;
            case Quillet::kLightModeVertexLM: return lightmapped && !rgbm;
            case Quillet::kLightModeVertexLMRGBM: return lightmapped && rgbm;
            default: return false;
        }
    }
    if (lightMode == Quillet::kLightModeAlways || lightMode == Quillet::kLightModeForwardBase) return true;
    return lightMode == Quillet::kLightModeForwardAdd && hasAdditiveLights;
}

ForwardDrawKey MakeForwardDrawKey(const RenderObjectData& object, int objectIndex, int passIndex, bool firstPass) {
    using namespace ORVEX_FILE_ID;
    ForwardDrawKey key;
    key.layerKey = Biased16(int16_t(object.sortingKey & 0xFFFF)) << 32 |
                   Biased16(int16_t(uint32_t(object.sortingKey) >> 16)) << 16 | Biased16(object.queue);
    const uint64_t laterPass = firstPass ? 0u : 1u;
    const uint64_t slot = object.staticBatchIndex == 0 ? Biased16(object.materialIndex) : 0u;
    key.batchKey = laterPass << 63 | uint64_t(uint8_t(object.lightmapIndex)) << 55 |
                   (~Biased32(object.staticBatchIndex) & 0xFFFFFFFFu) << 23 | slot << 7;
    key.shadingKey = Biased32(InstanceIDOf(object.shader)) << 32 | Biased32(InstanceIDOf(object.material));
    key.sortDistance = object.sortDistance;
    key.objectIndex = objectIndex;
    key.passIndex = passIndex;
    return key;
}

bool OpaqueDrawLess(const ForwardDrawKey& a, const ForwardDrawKey& b) {
    if (a.layerKey != b.layerKey) return a.layerKey < b.layerKey;
    if (const int state = ORVEX_FILE_ID::CompareStateKeys(a, b)) return state < 0;
    if (a.sortDistance != b.sortDistance) return a.sortDistance > b.sortDistance;
    return a.objectIndex < b.objectIndex;
}

bool TransparentDrawLess(const ForwardDrawKey& a, const ForwardDrawKey& b) {
    if (a.layerKey != b.layerKey) return a.layerKey < b.layerKey;
    if (a.sortDistance != b.sortDistance) return a.sortDistance < b.sortDistance;
    if (const int state = ORVEX_FILE_ID::CompareStateKeys(a, b)) return state < 0;
    return a.objectIndex < b.objectIndex;
}

// Sorting the draw keys themselves moves and compares several words a step; the groups' ranks and
// the distance fit two words instead. Opaque: group rank and distance descending, then the object;
// transparent: layer rank and distance ascending, then state rank and the object.
void OrderForwardDraws(const ForwardDrawKey* keys, size_t count, bool opaque, std::vector<uint32_t>& order) {
    using namespace ORVEX_FILE_ID;
    std::vector<uint32_t> majorRanks, stateRanks;
    if (opaque) {
        RankDrawGroups<WholeGroup>(keys, count, majorRanks);
    } else {
        RankDrawGroups<LayerGroup>(keys, count, majorRanks);
        RankDrawGroups<StateGroup>(keys, count, stateRanks);
    }
    dynamic_array<DrawOrder> draws(kMemTempAlloc);
    draws.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const ForwardDrawKey& key = keys[i];
        const uint32_t distance = AscendingBits(key.sortDistance);
        const uint64_t object = uint32_t(key.objectIndex);
        draws[i].major = uint64_t(majorRanks[i]) << 32 | (opaque ? ~distance : distance);
        draws[i].minor = opaque ? object : uint64_t(stateRanks[i]) << 32 | object;
        draws[i].index = uint32_t(i);
    }
    SortDrawOrders(draws);
    order.resize(count);
    for (size_t i = 0; i < count; ++i) order[i] = draws[i].index;
}

void ForwardRenderLoop(RenderLoopContext& context, RenderObjectList& objects, bool opaque, bool disableDynamicBatching,
                       RenderTexture* existingMainShadowMap, bool linearLighting, bool clearFrameBuffer) {
    using namespace ORVEX_FILE_ID;
    CullResults& results = *context.m_CullResults;
    QualitySettings* quality = GetQualitySettingsPtr();
    const int pixelLightLimit = quality != nullptr ? quality->GetCurrent().pixelLightCount : 4;
    const int available = quality != nullptr && quality->GetCurrent().softVegetation ? 1 : 0;
    RenderSettings* settings = GetRenderSettingsPtr();
    ColorRGBAf ambient = settings != nullptr ? settings->GetAmbientLight() : ColorRGBAf(0.2f, 0.2f, 0.2f, 1.0f);
    if (linearLighting) ambient = GammaToLinearSpace(ambient);

    std::vector<ForwardObjectData> data;
    data.reserve(objects.size());
    const QualitySetting* level = quality != nullptr ? &quality->GetCurrent() : nullptr;
    ShadowReceivers receivers;
    receivers.on = opaque && DeviceSupportsShadows() && level != nullptr && level->shadows != 0 && level->shadowDistance > 0.0f;
    receivers.spotAndPoint = receivers.on;
    receivers.distance = level != nullptr ? level->shadowDistance : 0.0f;
    std::vector<ForwardLightsBlock> blocks;
    std::vector<ForwardDrawKey> keys;
    std::vector<RenderPassData> passes;
    keys.reserve(objects.size());
    passes.reserve(objects.size());
    const std::vector<int> none;
    // Without lights an object's block depends only on whether it is lit per vertex: made once each.
    int unlitBlocks[2] = {-1, -1};
    PassChoiceKey chosenFor;
    std::vector<RenderPassData> chosen;
    for (size_t i = 0; i < objects.size(); ++i) {
        RenderObjectData& object = objects[i];
        const VisibleNode& node = *object.visibleNode;
        const bool lightmapped = object.lightmapIndex >= 0 && object.lightmapIndex < 254;
        Quillet::RuntimeShader* shader = object.shader != nullptr ? object.shader->GetRuntimeShader() : nullptr;
        int subShader = object.subShaderIndex;
        bool vertexLit = false;
        if (subShader == -1 && shader != nullptr) {
            subShader = shader->GetPathSubShader(Quillet::kRenderPathForward);
            if (subShader == -1) {
                subShader = shader->GetPathSubShader(lightmapped ? Quillet::kRenderPathVertexLightmaps : Quillet::kRenderPathVertex);
                vertexLit = true;
            }
        }
        if (shader == nullptr || subShader < 0) {
            data.push_back({AddLightsBlock(blocks, ForwardLightsBlock()), subShader, false});
            continue;
        }
        const Quillet::SubShader& sub = shader->GetSubShader(subShader);
        const size_t nodeIndex = size_t(&node - results.nodes.data());
        const std::vector<int>& lights = nodeIndex < results.objectLights.size() ? results.objectLights[nodeIndex] : none;
        int& unlitBlock = unlitBlocks[vertexLit ? 1 : 0];
        const bool unlit = lights.empty();
        const int blockIndex = unlit && unlitBlock >= 0
                                   ? unlitBlock
                                   : AddLightsBlock(blocks, SelectForwardLights(lights, results.activeLights, node, lightmapped, vertexLit,
                                                                                pixelLightLimit, !sub.HasForwardAddPass(), ambient));
        if (unlit) unlitBlock = blockIndex;
        data.push_back({blockIndex, subShader, false});
        if (receivers.on) CollectShadowReceivers(context, node, blocks[size_t(blockIndex)], sub, int(i), receivers, data.back());
        const bool hasAdditive = blocks[size_t(blockIndex)].additiveCount > 0;
        const PassChoiceKey choice{&sub, lightmapped, vertexLit, hasAdditive};
        if (choice != chosenFor) {
            chosenFor = choice;
            ChoosePasses(choice, available, chosen);
        }
        for (size_t k = 0; k < chosen.size(); ++k) {
            keys.push_back(MakeForwardDrawKey(object, int(i), chosen[k].PassIndex(), k == 0));
            passes.push_back(chosen[k]);
        }
    }
    std::vector<uint32_t> order;
    OrderForwardDraws(keys.data(), keys.size(), opaque, order);

    GfxDevice& device = GetGfxDevice();
    Camera& camera = context.m_Camera;
    const bool softShadows = SoftShadowsAllowed();
    Matrix4x4f mainShadowMatrix;
    RenderTexture* mainShadowMap =
        RenderForwardShadowMaps(context, receivers, existingMainShadowMap, softShadows, mainShadowMatrix);
    const bool anyShadowLight = receivers.mainLight != nullptr || !receivers.lights.empty();
    const bool scissorWasOn = device.IsScissorEnabled();
    int savedScissor[4];
    device.GetScissorRect(savedScissor);
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
    // On into the back buffer or an sRGB target.
    if (linearLighting) RenderTexture::SetSRGBWrite(camera.GetTargetTexture());
    if (clearFrameBuffer) camera.Clear();
    RenderablesCursor renderables(context.m_QueueStart);
    BatchRenderer batch(std::max(passes.size(), BatchRenderer::kDefaultCapacity));
    const LightmapSettings* lightmaps = GetLightmapSettingsPtr();
    int currentQueue = context.m_QueueStart;
    ForwardPassState previous;
    PassSelection selection;
    // Set-up flushes the batch before it lays a renderer's block over its material, so the
    // block's draws are done when the next set-up takes it back.
    CustomPropertiesOverlay overlay;
    for (const uint32_t drawIndex : order) {
        const RenderPassData pass = passes[drawIndex];
        const size_t objectIndex = size_t(keys[drawIndex].objectIndex);
        const RenderObjectData& object = objects[objectIndex];
        const ForwardObjectData& objectData = data[objectIndex];
        const ForwardLightsBlock& block = blocks[size_t(objectData.lightsIndex)];
        const VisibleNode& node = *object.visibleNode;
        BaseRenderer& renderer = *node.renderer;
        if (object.queue > currentQueue) {
            batch.Flush();
            renderables.InvokeThrough(object.queue);
            currentQueue = object.queue;
            selection.valid = false;
        }
        const int mode = pass.LightMode();
        const bool staticBatched = object.staticBatchIndex != 0;
        ForwardPassState state;
        state.rendererType = node.rendererType;
        state.transformType = node.transformType;
        state.inverseScale = node.inverseScale;
        state.lodFade = node.lodFade;
        state.material = object.material;
        state.shader = object.shader;
        state.subShaderIndex = objectData.subShaderIndex;
        state.lightMode = mode;
        state.passIndex = pass.PassIndex();
        state.lights = &block;
        state.receivesShadows = anyShadowLight && objectData.receivesShadows ? 1 : 0;
        state.lightmapIndex = object.lightmapIndex;
        state.lightmapScaleOffset = staticBatched ? Vector4f(1, 1, 0, 0) : node.lightmapTilingOffset;
        state.propertyBlockHash = node.customPropertiesHash;
        const bool setUpDue = mode == Quillet::kLightModeForwardAdd || !ForwardPassStatesEqual(state, previous);
        const bool noBatching = !staticBatched && (disableDynamicBatching || (pass.word & kMultiPassBit) != 0);
        const bool ownDraw = !staticBatched && receivers.mainLight != nullptr && renderer.GetCastShadows();
        if (setUpDue || noBatching || ownDraw) batch.Flush();
        if (setUpDue) {
            previous = state;
            if (settings != nullptr) settings->ApplyAmbient();
            SetupLODFade(node.lodFade, node.inverseScale);
            renderer.ApplyCustomProperties(*object.material, *object.shader, objectData.subShaderIndex, overlay);
        }
        if (mode == Quillet::kLightModeForwardAdd) {
            for (int j = 0; j < block.additiveCount; ++j) {
                const ActiveLight& light = *block.lights[size_t(j)];
                const float scale = j == block.additiveCount - 1 ? block.lastAdditiveBlend : 1.0f;
                SetupForwardAddLight(*light.light, scale);
                const bool local = light.type != kLightDirectional;
                if (local) SetLightScissorRect(light.screenRect, context.m_CurrentTargetRect);
                const ShadowedLight* shadowed = state.receivesShadows && light.light->GetShadows().m_Type != kShadowNone
                                                    ? FindShadowedLight(receivers.lights, &light)
                                                    : nullptr;
                const bool shadowKeywords = shadowed != nullptr && shadowed->shadowMap != nullptr;
                if (shadowKeywords) {
                    SetupShadowReceiverParams(camera, *light.light, *shadowed->shadowMap, shadowed->shadowMatrix, false);
                    SelectShadowKeywords(light.type, light.light->GetShadows().m_Type, !local, softShadows);
                }
                const ChannelBindingSet* channels =
                    object.material->SetPassWithShader(pass.PassIndex(), object.shader, objectData.subShaderIndex);
                if (channels != nullptr) DrawRenderObjectDirect(renderer, node, object.subsetIndex, *channels);
                if (shadowKeywords) SetNoShadowKeywords();
                if (local) SetupLightScissor(scissorWasOn, savedScissor);
            }
            selection.valid = false;
            continue;
        }
        // Equal states draw under the same shadow keywords, which go off after each base pass.
        const bool mainShadows = mode == Quillet::kLightModeForwardBase && state.receivesShadows &&
                                 block.mainLight != nullptr && block.mainLight == receivers.mainLight;
        if (setUpDue) {
            if (mode == Quillet::kLightModeForwardBase) {
                SetupForwardBaseLights(block);
                if (mainShadows)
                    SetupShadowReceiverParams(camera, *block.mainLight->light, *mainShadowMap, mainShadowMatrix, false);
            } else if (mode == Quillet::kLightModeAlways) {
                device.DisableLights(0);
                const float zero[9][3] = {};
                SetSHConstants(zero);
            }
            const bool vertexMode = mode == Quillet::kLightModeVertex || mode == Quillet::kLightModeVertexLM ||
                                    mode == Quillet::kLightModeVertexLMRGBM;
            if (vertexMode) {
                device.SetWorldMatrix(Matrix4x4f().m_Data);
                SetupVertexLights(block.vertexCount, block.lights.data() + block.additiveCount);
            }
            SetupLightmaps(lightmaps, object.lightmapIndex, state.lightmapScaleOffset, vertexMode);
        }
        if (mainShadows)
            SelectShadowKeywords(block.mainLight->type, block.mainLight->light->GetShadows().m_Type, true, softShadows);
        const ChannelBindingSet* channels =
            SelectPass(selection, !setUpDue, object, pass.PassIndex(), objectData.subShaderIndex, batch);
        if (mainShadows) SetNoShadowKeywords();
        if (channels == nullptr) continue;
        if (node.rendererType == kRendererKindIntermediate || disableDynamicBatching) {
            batch.FlushRun();
            DrawRenderObjectDirect(renderer, node, object.subsetIndex, *channels);
        } else {
            batch.Add(static_cast<Renderer*>(&renderer), node.rendererType, &node.draw, object.subsetIndex, channels,
                      node.worldMatrix, node.transformType);
        }
    }
    batch.Flush();
    overlay.Restore();
    SetNoShadowKeywords();
    SetupLightScissor(scissorWasOn, savedScissor);
    if (RenderBufferManager* pool = GetRenderBufferManagerPtr()) {
        if (mainShadowMap != nullptr && mainShadowMap != existingMainShadowMap) pool->ReleaseTempBuffer(mainShadowMap);
        for (const ShadowedLight& shadowed : receivers.lights)
            if (shadowed.shadowMap != nullptr) pool->ReleaseTempBuffer(shadowed.shadowMap);
    }
    renderables.InvokeThrough(context.m_QueueEnd - 1);
    device.SetColorSpaceConversion(false);
    device.SetViewMatrix(context.m_WorldToCamera.m_Data);
}

void SetupShadowReceiverParams(const Camera& camera, const Light& light, RenderTexture& shadowMap,
                               const Matrix4x4f& shadowMatrix, bool zeroFadeZW) {
    static const int world2Shadow = BuiltinMatrixIndex("_World2Shadow");
    static const int positionRange = BuiltinVectorIndex("_LightPositionRange");
    static const int lightmapFade = BuiltinVectorIndex("orvex_LightmapFade");
    static const int lightShadowData = BuiltinVectorIndex("_LightShadowData");
    static const int fadeCenterAndType = BuiltinVectorIndex("orvex_ShadowFadeCenterAndType");
    static const int offsets0 = BuiltinVectorIndex("_ShadowOffsets0");
    SetBuiltinMatrix(world2Shadow, shadowMatrix);
    shadowMap.SetGlobalProperty("_ShadowMapTexture");
    if (light.GetType() == kLightPoint) {
        const Vector3f& p = light.GetWorldPosition();
        SetBuiltinVector(positionRange, Vector4f(p.x, p.y, p.z, 1.0f / light.GetRange()));
    }
    Vector4f data, fade;
    ComputeShadowFadeParams(camera, light.GetShadows().m_Strength, data, fade);
    SetBuiltinVector(lightmapFade, data);
    SetBuiltinVector(lightShadowData, zeroFadeZW ? Vector4f(data.x, data.y, 0.0f, 0.0f) : data);
    SetBuiltinVector(fadeCenterAndType, fade);
    const float w = 0.5f / float(shadowMap.GetDataWidth()), h = 0.5f / float(shadowMap.GetDataHeight());
    const float taps[4][2] = {{-w, -h}, {w, -h}, {-w, h}, {w, h}};
    // The four offsets follow one another in the built-in table.
    for (int i = 0; i < 4; ++i) SetBuiltinVector(offsets0 + i, Vector4f(taps[i][0], taps[i][1], 0.0f, 0.0f));
}
