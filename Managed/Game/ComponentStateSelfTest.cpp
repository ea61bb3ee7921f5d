/*
 * Checks at Start that the part-state view on the same object begins at 0 and keeps the values
 * written to it, raising an exception through DebugDraw::Assert at the first mismatch.
 */
#include "Managed/Game/ComponentStateSelfTest.h"

#include "Managed/Game/DebugDraw.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PartStateView.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ComponentStateSelfTest::Start() {
    ScriptRef<PartStateView> view = GetComponent<PartStateView>();
    if (!IsLive(view)) {
        LogErrorLine("ComponentStateSelfTest: no part-state view on " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    // This has to come before the loop, which overwrites the state and leaves it at 3 when the
    // test passes.
    DebugDraw::Assert(view->state == 0);
    for (int32_t state = 1; state <= 3; ++state) {
        view->state = state;
        DebugDraw::Assert(view->state == state);
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::ComponentStateSelfTest, Game::kGameImage, "", "ComponentStateSelfTest") {
    c.method(ORVEX_METHOD(Private, Start));
}
