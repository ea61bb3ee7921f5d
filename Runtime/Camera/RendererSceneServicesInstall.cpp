// The renderer's questions about the renderer scene and its LOD group, answered here above it.
// Installed when the library loads.
#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/RendererSceneServices.h"

namespace { namespace ORVEX_FILE_ID {

RendererSceneServices MakeServices() {
    RendererSceneServices services;
    services.addRenderer = [](Renderer& renderer) { return GetRendererScene().AddRenderer(renderer); };
    services.removeRenderer = [](int handle) { GetRendererScene().RemoveRenderer(handle); };
    services.markDirty = [](int handle) { GetRendererScene().MarkDirty(handle); };
    // The handle is used unchecked and must name a node with a renderer, since a placeholder has
    // none to ask for its messages.
    services.updateNode = [](int handle, const AABB& bounds, bool isStatic, uint32_t layer) {
        RendererScene& scene = GetRendererScene();
        scene.GetBounds(handle) = bounds;
        RendererSceneNode& node = scene.GetNode(handle);
        // The bounds were just written, so a refresh still queued for this node is skipped by
        // UpdateDirtyBounds, which tests this flag.
        node.dirty = false;
        node.isStatic = isStatic;
        node.layer = layer;
        // The cast down from BaseRenderer holds because the table contains only Renderer
        // components.
        const uint32_t messages = static_cast<Renderer*>(node.renderer)->GetGameObject().GetSupportedMessages();
        node.wantsOnWillRenderObject = (messages & kHasOnWillRenderObject) != 0;
    };
    services.setLayer = [](int handle, uint32_t layer) { GetRendererScene().GetNode(handle).layer = layer; };
    services.updateLOD = [](int handle, const LODGroup* group, const Renderer& renderer) {
        RendererSceneNode& node = GetRendererScene().GetNode(handle);
        // Reset first, so that a null group leaves mask 0, which marks the node as belonging to no
        // group.
        node.lodGroupIndex = 0;
        node.lodMask = 0;
        if (group != nullptr) group->GetIndexAndMask(renderer, node.lodGroupIndex, node.lodMask);
    };
    services.leaveLODGroup = [](LODGroup& group, Renderer& renderer) { group.RemoveRenderer(renderer); };
    return services;
}

// The comma expression runs the installation while this constant is initialised; the value itself
// carries nothing. The lambdas capture nothing and look the scene up on each call, so installing
// them does not create the scene.
const bool s_Installed = (SetRendererSceneServices(MakeServices()), true);

}}  // namespace ::ORVEX_FILE_ID
