// What a renderer asks of the renderer scene and of the LOD group that claimed it. Both live in
// the camera's library above, which installs these when it loads; until then a renderer stays
// out of the scene.
#pragma once
#include <cstdint>

class LODGroup;
class Renderer;
struct AABB;

struct RendererSceneServices {
    // The new node's handle, or -1 when there is no scene.
    int (*addRenderer)(Renderer& renderer) = [](Renderer&) { return -1; };
    void (*removeRenderer)(int handle) = [](int) {};
    void (*markDirty)(int handle) = [](int) {};
    // Stores the node's bounds, static flag and layer, and whether a script on its object wants
    // to hear before it renders, and clears its dirty mark.
    void (*updateNode)(int handle, const AABB& bounds, bool isStatic, uint32_t layer) = [](int, const AABB&, bool,
                                                                                          uint32_t) {};
    void (*setLayer)(int handle, uint32_t layer) = [](int, uint32_t) {};
    // Sets the node's LOD index and mask from the group (none: in no group).
    void (*updateLOD)(int handle, const LODGroup* group, const Renderer& renderer) = [](int, const LODGroup*,
                                                                                       const Renderer&) {};
    void (*leaveLODGroup)(LODGroup& group, Renderer& renderer) = [](LODGroup&, Renderer&) {};
};

void SetRendererSceneServices(const RendererSceneServices& services);
const RendererSceneServices& GetRendererSceneServices();
