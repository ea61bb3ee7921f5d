// Draws the opaque list of a camera on the light pre-pass path: a base pass of normals, depth and
// a stencil mask; every light into a light buffer; a final pass reading it. Objects without a
// pre-pass sub-shader come back as leftovers for the forward loop.
#pragma once
#include <array>

#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"

struct ActiveLights;

// Entry 0: the layers some light does not light; entries 1 to 32: each layer's stencil bit or -1.
struct LayerStencilTable {
    std::array<int, 33> entries = {};
    int count = 0;
};
// The culling masks are the lights'; zero masks are left out.
LayerStencilTable BuildLayerStencilTable(const unsigned* cullingMasks, int count);

// Sorting layer, order, queue, lightmap, static batch descending, material, then nearest first.
void PrePassObjectSorter(RenderObjectList& objects);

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
