// Draws one render-object list of a camera with the forward rendering path: per object the
// sub-shader, its lights and passes; then all passes sorted and drawn, batching equal state.
#pragma once
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"

void ForwardRenderLoop(RenderLoopContext& context, RenderObjectList& objects, bool opaque, bool disableDynamicBatching,
                       bool linearLighting, bool clearFrameBuffer);
// Whether a pass of the light mode is drawn; the options of the pass must all be available.
bool ChooseForwardPass(int availableOptions, int requiredOptions, int lightMode, bool lightmapped, bool rgbm,
                       bool vertexLit, bool hasAdditiveLights);
