/*
 * Keeps a list of the objects inside a trigger and reacts only when it changes between empty and
 * occupied. Awake creates the list that both trigger handlers share. Arrivals and departures in
 * between change the list but run no actions.
 */
#include "Managed/SecondaryScripts/OccupancyZone.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

void OccupancyZone::Awake() {
    occupants = New<System::List<ScriptRef<OrvexEngine::GameObject>>>();
    // The zone starts empty and therefore disabled; it relies on trigger messages still reaching
    // it in that state.
    set_enabled(false);
}

void OccupancyZone::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    // Other triggers are skipped here and on exit alike, so that additions and removals stay
    // paired.
    if (other->get_isTrigger()) return;
    // Read before Add, after which the list could no longer be empty.
    const bool wasEmpty = occupants->get_Count() == 0;
    occupants->Add(other->get_gameObject());
    if (!wasEmpty) return;
    enterActions->run(this);
    set_enabled(true);
}

void OccupancyZone::OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other) {
    if (other->get_isTrigger()) return;
    // Remove takes out one entry. An object with two colliders brings the count to 2, and its
    // first exit leaves 1, so the exit list waits for the second.
    occupants->Remove(other->get_gameObject());
    if (occupants->get_Count() != 0) return;
    exitActions->run(this);
    set_enabled(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::OccupancyZone, SecondaryGame::kSecondaryScriptsImage, "", "OccupancyZone") {
    c.field(ORVEX_FIELD(Public, enterActions)).field(ORVEX_FIELD(Public, exitActions)).field(ORVEX_FIELD(Public, occupants))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, OnTriggerExit), {"other"})
     .method(ORVEX_METHOD(Public, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Public, Awake));
}
