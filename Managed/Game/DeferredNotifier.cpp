/*
 * Runs one wait for the whole class: listener and started are static, so whichever notifier starts
 * first serves the listener, and the others end in Start.
 */
#include "Managed/Game/DeferredNotifier.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void DeferredNotifier::Start() {
    // Only the first notifier waits; later ones would call the same listener again.
    if (started) return;
    started = true;
    StartCoroutine("WaitForListener"_s);
}

void DeferredNotifier::Fire() {
    if (IsLive(linkedObject)) Destroy(linkedObject);
    // The local reference holds the delegate during the call; the static one is cleared
    // afterwards.
    const ScriptRef<System::Action<>> call = listener;
    call->Invoke();
    listener = nullptr;
}

Enumerator DeferredNotifier::WaitForListener() {
    // A listener that is already set skips the loop, and Fire runs without waiting a frame.
    while (!listener) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    Fire();
}

}  // namespace Game

ORVEX_REGISTER(Game::DeferredNotifier, Game::kGameImage, "", "DeferredNotifier") {
    c.field(ORVEX_FIELD(Public, linkedObject)).field(ORVEX_FIELD(Public, listener)).field(ORVEX_FIELD(Public, started))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, Fire)).method(ORVEX_METHOD(Public, WaitForListener));
}
