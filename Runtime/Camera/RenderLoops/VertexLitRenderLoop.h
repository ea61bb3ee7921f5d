// Draws one render-object list of a camera on the vertex-lit rendering path: every object with the
// vertex-lit sub-shader of its shader, lit by up to eight fixed-function lights of its own, with
// its lightmap where it has one; passes sorted and drawn batching equal state.
#pragma once
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"

struct ActiveLights;

void VertexLitRenderLoop(RenderLoopContext& context, RenderObjectList& objects, bool opaque, const ActiveLights& lights,
                         bool linearLighting, bool clearFrameBuffer);
