// The sky: a cube around the camera pushed to the far end of the depth range.
#pragma once

class Camera;
class Material;

// Nothing for a null material.
void RenderSkybox(Material* material, const Camera& camera);
