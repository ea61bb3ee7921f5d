#include "Runtime/Camera/RendererSceneFrame.h"

#include "Runtime/Shaders/RendererScene.h"

// Culling keeps no visibility bits yet, and nothing submits intermediate renderers.
void RendererSceneBeginFrame() {}

void UpdateChangedRendererNodes() {
    RendererScene& scene = GetRendererScene();
    for (int handle : scene.GetDirtyList())
        if (handle >= 0 && handle < scene.GetNodeCount()) scene.GetNode(handle).dirty = false;
    scene.GetDirtyList().clear();
}

void ClearIntermediateRenderers() {}
