/*
 * Moves the object's own transform onto the spawn point and finishes by resetting health across
 * the scene. The reset is static and uses no instance state, so it can also be called without a
 * respawn.
 */
#include "Managed/SecondaryScripts/Respawner.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace SecondaryGame {

void Respawner::respawn() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // spawnPoint is read at the moment of the call, so whichever transform was assigned last
    // decides where the object lands.
    own->set_position(spawnPoint->get_position());
    own->set_rotation(spawnPoint->get_rotation());
    resetAllHealth();
}

void Respawner::resetAllHealth() {
    ORVEX_FRAME();
    const auto all = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<Damageable>());
    for (ScriptRef<ScriptObject> item : SecondaryScripts::ForEach(ScriptRef<ScriptObject>::FromObject(all.Object()))) {
        ScriptRef<Damageable> damageable = SecondaryScripts::LateBinding::CoerceTo<ScriptRef<Damageable>>(item);
        // Both fields are written together: an object with maxHealth 100 that died at 0 comes out
        // with dead false and health 100.
        damageable->dead = false;
        damageable->health = damageable->maxHealth;
    }
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::Respawner, SecondaryGame::kSecondaryScriptsImage, "", "Respawner") {
    c.field(ORVEX_FIELD(Public, spawnPoint))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, respawn))
     .method(ORVEX_STATIC_METHOD(Public, resetAllHealth));
}
