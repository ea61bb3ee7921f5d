/*
 * Narrows the variant kill count to deaths that carry the flag, handing those to the base class's
 * CountKill.
 */
#include "Managed/Game/VariantFlagKillObjective.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void VariantFlagKillObjective::OnGameEvent(bool flag) {
    LogLine(std::string("Flagged variant kills: a variant died, flag ") + (flag ? "True" : "False"));
    // A death without the flag is logged but adds nothing.
    if (flag) CountKill();
}

}  // namespace Game

ORVEX_REGISTER(Game::VariantFlagKillObjective, Game::kGameImage, "", "VariantFlagKillObjective") {
    c.method(ORVEX_METHOD(Public, OnGameEvent), {"flag"});
}
