#include "Runtime/Camera/RendererSceneFrame.h"

#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RendererScene.h"

// The roll-over runs before the next frame's culling, which is where the end of a frame meets it.
void RendererSceneBeginFrame() { GetRendererScene().EndOfFrameVisibility(); }

void UpdateChangedRendererNodes() {
    RenderManager::UpdateRenderersBeforeRendering();
    GetRendererScene().UpdateDirtyBounds();
}

void ClearIntermediateRenderers() { ClearAllIntermediateRendererLists(); }
