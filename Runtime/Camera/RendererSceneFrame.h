// The render scene's steps in the player loop: the visibility roll-over of the previous frame,
// the renderer refresh and bounds update before culling, and the end of this frame's
// intermediate renderers.
#pragma once

// Turns the last frame's visibility into the previous frame's, telling renderers that left the view.
void RendererSceneBeginFrame();
// Refreshes queued renderers and the bounds of nodes whose renderer moved.
void UpdateChangedRendererNodes();
// Destroys the renderers submitted for this frame only, for every camera and for the scene.
void ClearIntermediateRenderers();
