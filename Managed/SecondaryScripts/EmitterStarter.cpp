/*
 * Switches on the particle emitter of its own object at each enable, and registers the class under
 * its script name.
 */
#include "Managed/SecondaryScripts/EmitterStarter.h"

#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

// The emitter is fetched anew at each call, so the object must carry one.
void EmitterStarter::OnEnable() { get_particleEmitter()->set_emit(true); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::EmitterStarter, SecondaryGame::kSecondaryScriptsImage, "", "EmitterStarter") {
    c.method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, OnEnable));
}
