/*
 * Reads and writes the enabled flag through the engine, with no copy held on the script side.
 */
#include "Managed/OrvexEngine/Behaviour.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

bool Behaviour::get_enabled() { return ORVEX_ICALL("OrvexEngine.Behaviour::get_enabled", bool(ScriptObject*))(this); }
void Behaviour::set_enabled(bool value) { ORVEX_ICALL("OrvexEngine.Behaviour::set_enabled", void(ScriptObject*, bool))(this, value); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Behaviour, kEngineImage, "OrvexEngine", "Behaviour") {
    // AudioListener and AudioSource derive from this class and register no enabled property of
    // their own, so this is the one they use.
    c.ctor(ORVEX_METHOD(Public, ctor)).property("enabled", ORVEX_METHOD(Public, get_enabled), ORVEX_METHOD(Public, set_enabled));
}
