/*
 * Polls the relays only when check is called, and hands over to the action list once none is
 * armed.
 */
#include "Managed/SecondaryScripts/AllClearedRelay.h"

#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/OneShotRelay.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void AllClearedRelay::check() {
    for (int32_t i = 0; relays && i < relays->GetLength(); ++i)
        if (relays->Get(i)->armed) return;
    // This behaviour becomes the coroutines' host. Repeated checks run the list again unless its
    // `once` flag stops them.
    actions->run(this);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::AllClearedRelay, SecondaryGame::kSecondaryScriptsImage, "", "AllClearedRelay") {
    c.field(ORVEX_FIELD(Public, relays)).field(ORVEX_FIELD(Public, actions))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, check));
}
