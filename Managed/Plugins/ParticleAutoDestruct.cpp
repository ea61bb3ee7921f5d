/*
 * Runs a coroutine from each enabling that polls the particle system and, once it is dead,
 * switches off or destroys the game object.
 */
#include "Managed/Plugins/ParticleAutoDestruct.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

// Started by name, so a derived class's check runs in its place.
void ParticleAutoDestruct::OnEnable() { StartCoroutine("CheckIfAlive"_s); }

// The wait comes before the first test, so the object stays for at least half a second even if
// nothing is alive yet.
Enumerator ParticleAutoDestruct::CheckIfAlive() {
    do {
        auto wait = New<OrvexEngine::WaitForSeconds>(0.5f);
        co_yield wait;
    } while (get_particleSystem()->IsAlive(true));
    // A deactivated object can be enabled again, and OnEnable then starts a new check.
    if (OnlyDeactivate) get_gameObject()->SetActive(false);
    else OrvexEngine::Object::Destroy(get_gameObject());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ParticleAutoDestruct, Plugins::kPluginsImage, "", "ParticleAutoDestruct") {
    c.field(ORVEX_FIELD(Public, OnlyDeactivate))
     .method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, CheckIfAlive));
}
