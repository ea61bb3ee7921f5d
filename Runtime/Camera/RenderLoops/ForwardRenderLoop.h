// Draws one render-object list of a camera with the forward rendering path: per object the
// sub-shader, its lights and passes; then all passes sorted and drawn, batching equal state.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"
#include "Runtime/Core/Math/Vector4.h"

class Light;
struct ForwardLightsBlock;

// What one pass draw is set up for. Consecutive draws with equal states reuse the light and
// lightmap set-up of the first; a default state equals no real one.
struct ForwardPassState {
    int rendererType = 0;
    int transformType = 0;
    float inverseScale = 1.0f;
    float lodFade = 0.0f;
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    int subShaderIndex = -1;
    int lightMode = 10;
    int passIndex = -1;
    const ForwardLightsBlock* lights = nullptr;
    int receivesShadows = 0;
    int lightmapIndex = 0;
    Vector4f lightmapScaleOffset = Vector4f(1.0f, 1.0f, 0.0f, 0.0f);
    uint32_t propertyBlockHash = 0;
};
// Light blocks compare by content and must both be present; scale and fade compare with tolerances.
bool ForwardPassStatesEqual(const ForwardPassState& a, const ForwardPassState& b);

// A pass draw's sort keys, packed into words that compare as unsigned numbers so that sorting reads
// nothing else: the layer keys (sorting layer, order, queue); the batching keys (first pass first,
// lightmap, static batch descending, material slot while not statically batched); the shader and
// material IDs; then the pass index, the distance and the object's index.
struct ForwardDrawKey {
    uint64_t layerKey = 0;
    uint64_t batchKey = 0;
    uint64_t shadingKey = 0;
    float sortDistance = 0.0f;
    int objectIndex = 0;
    int passIndex = 0;
};
ForwardDrawKey MakeForwardDrawKey(const RenderObjectData& object, int objectIndex, int passIndex, bool firstPass);
// Opaque draws go by the layer keys, the state keys, then front to back; transparent draws by the
// layer keys, back to front, then the state keys. Ties go to the earlier object.
bool OpaqueDrawLess(const ForwardDrawKey& a, const ForwardDrawKey& b);
bool TransparentDrawLess(const ForwardDrawKey& a, const ForwardDrawKey& b);
// The draws' indices in the order above (distances of either sign of zero tie).
void OrderForwardDraws(const ForwardDrawKey* keys, size_t count, bool opaque, std::vector<uint32_t>& order);

// The existing main shadow map (a pre-pass loop's screen-space shadows, may be null) is used and
// never released; devices that cannot collect screen-space shadows ignore it.
void ForwardRenderLoop(RenderLoopContext& context, RenderObjectList& objects, bool opaque, bool disableDynamicBatching,
                       RenderTexture* existingMainShadowMap, bool linearLighting, bool clearFrameBuffer);
// The built-in values shadow receivers read for the light's map and world-to-shadow matrix; the
// fade's z and w are zero with `zeroFadeZW`.
void SetupShadowReceiverParams(const Camera& camera, const Light& light, RenderTexture& shadowMap,
                               const Matrix4x4f& shadowMatrix, bool zeroFadeZW);
// Whether a pass of the light mode is drawn; the options of the pass must all be available.
bool ChooseForwardPass(int availableOptions, int requiredOptions, int lightMode, bool lightmapped, bool rgbm,
                       bool vertexLit, bool hasAdditiveLights);
