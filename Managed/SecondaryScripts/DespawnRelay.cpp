/*
 * Gives the assigned object, not the one carrying this behaviour, to the pool manager when despawn
 * is called.
 */
#include "Managed/SecondaryScripts/DespawnRelay.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

// The reference is kept, so a further call passes the same object again.
void DespawnRelay::despawn() { InstancePoolManager::Despawn(objectToDespawn); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::DespawnRelay, SecondaryGame::kSecondaryScriptsImage, "", "DespawnRelay") {
    c.field(ORVEX_FIELD(Public, objectToDespawn)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, despawn));
}
