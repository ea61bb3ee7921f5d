// The render scene's steps in the player loop: visibility ageing at the start of a frame, the
// refresh of nodes whose renderer moved, and the removal of this frame's intermediate renderers.
#pragma once

// Shifts this frame's visibility into last frame's for every node.
void RendererSceneBeginFrame();
// Each node on the changed list leaves it and refreshes its bounds.
void UpdateChangedRendererNodes();
// Destroys the renderers submitted for this frame only.
void ClearIntermediateRenderers();
