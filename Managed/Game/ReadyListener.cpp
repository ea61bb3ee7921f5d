/*
 * Enabling hooks OnReady and OnAppEvent to two static events, and disabling unhooks them. OnReady
 * drops its own hook and sets isReady, which no code here clears, so a re-enabled listener listens
 * again with the flag still set.
 */
#include "Managed/Game/ReadyListener.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/LevelStartPanel.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ReadyListener::OnEnable() { Subscribe(); }
void ReadyListener::OnDisable() { Unsubscribe(); }

void ReadyListener::OnAppEvent() {}

void ReadyListener::OnReady() {
    // Taken off at the first call, so later ready events pass this listener by until it is enabled
    // again.
    LevelStartPanel::remove_Ready(BindDelegate<System::Action<>>(this, "OnReady"));
    isReady = true;
}

// The events are static and outlive this component, so both hooks must come off here. The
// delegates must name the same target and methods as in Subscribe to match.
void ReadyListener::Unsubscribe() {
    const ScriptRef<ReadyListener> self(this);
    LevelStartPanel::remove_Ready(BindDelegate<System::Action<>>(self, "OnReady"));
    AppManager::remove_Initialized(BindDelegate<System::Action<>>(self, "OnAppEvent"));
}

void ReadyListener::Subscribe() {
    const ScriptRef<ReadyListener> self(this);
    LevelStartPanel::add_Ready(BindDelegate<System::Action<>>(self, "OnReady"));
    AppManager::add_Initialized(BindDelegate<System::Action<>>(self, "OnAppEvent"));
}

void ReadyListener::Refresh() {}

}  // namespace Game

ORVEX_REGISTER(Game::ReadyListener, Game::kGameImage, "", "ReadyListener") {
    c.field(ORVEX_FIELD(Public, isReady))
     .method(ORVEX_METHOD(Public, OnAppEvent)).method(ORVEX_METHOD(Public, OnReady)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Refresh))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
