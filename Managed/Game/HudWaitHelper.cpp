/*
 * Suspends its coroutine once on a two-second wait and then finishes; each call makes its own wait
 * object, so overlapping callers do not share one.
 */
#include "Managed/Game/HudWaitHelper.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

Enumerator HudWaitHelper::WaitTwoSeconds() {
    auto wait = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield wait;
}

}  // namespace Game

ORVEX_REGISTER(Game::HudWaitHelper, Game::kGameImage, "", "HudWaitHelper") {
    c.method(ORVEX_STATIC_METHOD(Public, WaitTwoSeconds));
}
