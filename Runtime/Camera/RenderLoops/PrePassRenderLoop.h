// Draws the opaque list of a camera on the light pre-pass path: a base pass of normals, depth and
// a stencil mask; every light into a light buffer; a final pass reading it. Objects without a
// pre-pass sub-shader come back as leftovers for the forward loop.
#pragma once
#include <array>
#include <cstdint>

#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"
#include "Runtime/Core/Math/Vector4.h"

struct ActiveLights;
class Material;
class Shader;

// Entry 0: the layers some light does not light; entries 1 to 32: each layer's stencil bit or -1.
struct LayerStencilTable {
    std::array<int, 33> entries = {};
    int count = 0;
};
// The culling masks are the lights'; zero masks are left out.
LayerStencilTable BuildLayerStencilTable(const unsigned* cullingMasks, int count);

// Sorting layer, order, queue, lightmap, static batch descending, material, then nearest first.
void PrePassObjectSorter(RenderObjectList& objects);

// What lets consecutive objects share a state group of the base or final pass: only statically
// batched renderers with the same transform type, material, shader, sub-shader and property
// block, inverse scale within 1e-6 and LOD fade within 0.0625 (the final pass: 1e-6 and the same
// lightmap, its scale and offset compared bit for bit).
struct PrePassGroupKey {
    bool staticBatched = false;
    int transformType = 0;
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    int subShader = -1;
    uint32_t propertyBlockHash = 0;
    float inverseScale = 1.0f, lodFade = 0.0f;
    int lightmapIndex = 0;
    Vector4f lightmapScaleOffset = Vector4f(1.0f, 1.0f, 0.0f, 0.0f);
};
bool PrePassJoinsGroup(const PrePassGroupKey& key, const PrePassGroupKey& group, bool finalPass);

// The stencil byte the base pass writes for an object.
int PrePassBaseStencilRef(bool lightmapped, bool beyondShadowDistance, int layerBit);

struct PrePassOutputs {
    RenderTexture* depthTexture = nullptr;
    RenderTexture* depthNormalsTexture = nullptr;
    RenderTexture* mainShadowMap = nullptr;
    bool madeDepthTexture = false;
};

void PrePassRenderLoop(RenderLoopContext& context, RenderObjectList& objects, RenderObjectList& leftovers,
                       const ActiveLights& lights, bool linearLighting, PrePassOutputs& outputs);
// Draws objects drawn forward after the pre-pass into the depth textures it made: the opaque
// leftovers (`afterTransparent` false) into its depth-normals texture; the transparent list into
// its depth texture too, where the device samples depth. Each draw sets the camera up again.
void CompletePrePassDepthTextures(RenderLoopContext& context, const RenderObjectList& objects, RenderTexture* depthTexture,
                                  RenderTexture* depthNormals, bool afterTransparent);
