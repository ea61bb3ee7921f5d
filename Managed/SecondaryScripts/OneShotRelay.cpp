/*
 * Passes the first call of fire on to an action list and ignores later ones until armed is set
 * again.
 */
#include "Managed/SecondaryScripts/OneShotRelay.h"

#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void OneShotRelay::ctor() { armed = true; }

void OneShotRelay::fire() {
    if (!armed) return;
    // Disarmed before the list runs, so an action that fires this relay again finds it already
    // spent.
    armed = false;
    actions->run(this);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::OneShotRelay, SecondaryGame::kSecondaryScriptsImage, "", "OneShotRelay") {
    c.field(ORVEX_FIELD(Public, actions)).field(ORVEX_FIELD(Public, armed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, fire));
}
