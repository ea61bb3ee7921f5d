/*
 * Entering the zone overwrites the spawnPoint of the Respawner on the collider's object, so the
 * zone entered last decides.
 */
#include "Managed/SecondaryScripts/CheckpointZone.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/SecondaryScripts/Respawner.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void CheckpointZone::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    ScriptRef<Respawner> respawner = other->GetComponent<Respawner>();
    // The engine's own test for a live object, which a destroyed component fails just as a null
    // one does.
    if (OrvexEngine::Object::op_Implicit(respawner)) respawner->spawnPoint = spawnPoint;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::CheckpointZone, SecondaryGame::kSecondaryScriptsImage, "", "CheckpointZone") {
    c.field(ORVEX_FIELD(Public, spawnPoint))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, OnTriggerEnter), {"other"});
}
