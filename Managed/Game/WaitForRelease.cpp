/*
 * A coroutine that checks for life by polling rather than by an event, so an object already gone
 * skips the loop and costs only the closing frame.
 */
#include "Managed/Game/WaitForRelease.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

Enumerator WaitForRelease::Wait() {
    while (IsLive(watched)) {
        auto fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield fixedStep;
    }
    // An empty yield has nothing to wait on but the next frame.
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

}  // namespace Game

ORVEX_REGISTER(Game::WaitForRelease, Game::kGameImage, "", "WaitForRelease") {
    c.field(ORVEX_FIELD(Public, watched)).method(ORVEX_METHOD(Public, Wait));
}
