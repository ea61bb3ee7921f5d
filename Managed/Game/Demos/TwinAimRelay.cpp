/*
 * Passes a fire controller's targets on to two aiming constraints. Start subscribes to the
 * controller on the same object: target updates call AimAtFirst and idling calls ClearAim, so both
 * constraints share one target or have none. Both must be assigned, as neither is checked.
 */
#include "Managed/Game/Demos/TwinAimRelay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/LookAtConstraint.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using Plugins::FireController;

void TwinAimRelay::Start() {
    ScriptRef<FireController> controller = GetComponent<FireController>();
    controller->add_onTargetUpdate(BindDelegate<FireController::TargetsHandler>(this, "AimAtFirst"));
    controller->add_onIdle(BindDelegate<System::Action<>>(this, "ClearAim"));
}

void TwinAimRelay::AimAtFirst(const ScriptRef<Plugins::TargetKit::TargetList>& targets) {
    // The first entry is read without a count check, so the handler must be called with at least
    // one target in the list.
    ScriptRef<OrvexEngine::Transform> first = targets->get_Item(0).transform;
    secondaryAimer->set_target(first);
    primaryAimer->set_target(first);
}

void TwinAimRelay::ClearAim() {
    // Without this the constraints would keep the last transform they were given.
    primaryAimer->set_target(nullptr);
    secondaryAimer->set_target(nullptr);
}

}  // namespace Game

ORVEX_REGISTER(Game::TwinAimRelay, Game::kGameImage, "", "TwinAimRelay") {
    c.field(ORVEX_FIELD(Public, primaryAimer)).field(ORVEX_FIELD(Public, secondaryAimer))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, AimAtFirst), {"targets"})
     .method(ORVEX_METHOD(Public, ClearAim));
}
