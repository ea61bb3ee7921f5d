/*
 * Starts a timed routine unless the shared flag says an overlay was already shown, and closes
 * after three seconds.
 */
#include "Managed/Game/OneShotOverlay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kShowSeconds = 3.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void OneShotOverlay::Start() {
    // The flag is static, so one overlay's start also holds back every later instance.
    if (!shown) StartCoroutine(Name<Names::kOverlayCoroutine>());
    shown = true;
}

Enumerator OneShotOverlay::ShowOverlay() {
    auto wait = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kShowSeconds);
    co_yield wait;
    Close();
}

void OneShotOverlay::Close() {
    // The live check lets Close run when the object is unset or already destroyed.
    if (IsLive(removeOnClose)) OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>::FromObject(removeOnClose.Object()));
    RaiseEvent(Closed);
    // Listeners are dropped after being told, so each subscription hears one close and must be
    // renewed for another.
    Closed = nullptr;
}

}  // namespace Game

ORVEX_REGISTER(Game::OneShotOverlay, Game::kGameImage, "", "OneShotOverlay") {
    c.field(ORVEX_FIELD(Public, removeOnClose)).field(ORVEX_FIELD(Public, shown)).event(ORVEX_STATIC_EVENT_OF(Public, Closed))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, ShowOverlay)).method(ORVEX_METHOD(Public, Close));
}
