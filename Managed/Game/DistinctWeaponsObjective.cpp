/*
 * Counts the distinct weapon ids reported by the first-shot event and completes the objective when
 * the count reaches the target. The list of ids lives from Activate to Finish, and its presence
 * decides whether events count.
 */
#include "Managed/Game/DistinctWeaponsObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void DistinctWeaponsObjective::SetParameter(const Str& node) { target = ParseParameter(node); }

// A fresh list each time, so activating again starts the count from zero.
void DistinctWeaponsObjective::Activate() {
    Objective::Activate();
    seen = New<System::List<Str>>();
}

// The handler is given by name, so renaming it means changing both strings.
void DistinctWeaponsObjective::Subscribe() { Listen(&WeaponBehaviour::add_FirstShotFired, "OnGameEvent"); }
void DistinctWeaponsObjective::Unsubscribe() { Listen(&WeaponBehaviour::remove_FirstShotFired, "OnGameEvent"); }

void DistinctWeaponsObjective::Finish(bool force) {
    Objective::Finish(force);
    if (seen) seen->Clear();
    seen = nullptr;
}

void DistinctWeaponsObjective::OnGameEvent(const Str& weaponId) {
    if (!seen) return;
    // Ids are compared by their text. With a target of 3, the shots A, B, A, C complete it at C.
    for (const Str& id : *seen)
        if (ToUtf8(id) == ToUtf8(weaponId)) return;
    seen->Add(weaponId);
    LogLine(std::to_string(seen->get_Count()) + " different weapons fired");
    if (seen->get_Count() == target) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::DistinctWeaponsObjective, Game::kGameImage, "", "DistinctWeaponsObjective") {
    c.field(ORVEX_FIELD(Public, seen)).field(ORVEX_FIELD(Public, target))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Activate))
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Finish), {"force"}).method(ORVEX_METHOD(Public, OnGameEvent), {"weaponId"});
}
