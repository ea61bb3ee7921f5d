/*
 * Sets up parent and local rotation before handing over to the base start, which looks the ring up
 * again to register.
 */
#include "Managed/Game/SpinParenting.h"

#include "Managed/Game/ChildList.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SpinParenting::Start() {
    const ScriptRef<ChildList> ring = FindRing();
    if (ring) get_transform()->set_parent(ring->get_transform());
    // Set after the parenting, so the half turn is relative to the ring; without a ring it still
    // applies.
    get_transform()->set_localRotation(OrvexEngine::Quaternion::Euler(0, 180, 0));
    SpinBase::Start();
}

}  // namespace Game

ORVEX_REGISTER(Game::SpinParenting, Game::kGameImage, "", "SpinParenting") {
    c.method(ORVEX_METHOD(Public, Start));
}
