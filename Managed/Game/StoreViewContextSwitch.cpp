/*
 * Puts the showroom into its loadout state when the store's loadout view opens. The component
 * listens to the class-wide Opened event while it is enabled, and the handler swaps two objects
 * and writes one kind into both relays.
 */
#include "Managed/Game/StoreViewContextSwitch.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/KindEventRelay.h"
#include "Managed/Game/StoreView_Loadout.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Adding and removing both bind through here, so the two delegates name the same target and method
// and the removal matches what was added.
ScriptRef<System::Action<>> LoadoutHandler(Game::StoreViewContextSwitch* owner) {
    return BindDelegate<System::Action<>>(ScriptRef<ScriptObject>(owner), "ShowLoadoutContext");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void StoreViewContextSwitch::OnEnable() { StoreView_Loadout::add_Opened(LoadoutHandler(this)); }
void StoreViewContextSwitch::OnDisable() { StoreView_Loadout::remove_Opened(LoadoutHandler(this)); }

// Sets fixed values instead of toggling, so a repeated opening ends in the same state. Each
// reference is checked separately: a missing one does not hold back the others.
void StoreViewContextSwitch::ShowLoadoutContext() {
    if (IsLive(loadoutObject)) loadoutObject->SetActive(true);
    if (IsLive(otherObject)) otherObject->SetActive(false);
    if (IsLive(relayA)) relayA->kind = loadoutKind;
    if (IsLive(relayB)) relayB->kind = loadoutKind;
}

}  // namespace Game

ORVEX_REGISTER(Game::StoreViewContextSwitch, Game::kGameImage, "", "StoreViewContextSwitch") {
    c.field(ORVEX_FIELD(Public, relayA)).field(ORVEX_FIELD(Public, relayB)).field(ORVEX_FIELD(Public, loadoutKind))
     .field(ORVEX_FIELD(Public, otherKind)).field(ORVEX_FIELD(Public, loadoutObject)).field(ORVEX_FIELD(Public, otherObject))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, ShowLoadoutContext));
}
