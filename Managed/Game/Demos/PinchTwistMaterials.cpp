/*
 * Swaps the target renderer's shared material to match the running gestures; both together are
 * tested first, or the combined material would never show.
 */
#include "Managed/Game/Demos/PinchTwistMaterials.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"

namespace Game {

void PinchTwistMaterials::Show(const ScriptRef<OrvexEngine::Transform>& target, bool pinching, bool twisting) const {
    const ScriptRef<OrvexEngine::Material>& chosen = pinching && twisting ? pinchAndTwist : pinching ? pinch : twisting ? twist : saved;
    target->get_renderer()->set_sharedMaterial(chosen);
}

}  // namespace Game
