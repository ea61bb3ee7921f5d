/*
 * Passes the global listener volume to and from the engine; neither call takes an object, as the
 * value belongs to no single listener.
 */
#include "Managed/OrvexEngine/AudioListener.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

float AudioListener::get_volume() { return ORVEX_ICALL("OrvexEngine.AudioListener::get_volume", float())(); }
void AudioListener::set_volume(float value) { ORVEX_ICALL("OrvexEngine.AudioListener::set_volume", void(float))(value); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AudioListener, kEngineImage, "OrvexEngine", "AudioListener") {
    // Both accessors are static, so scripts need no listener instance.
    c.property("volume", ORVEX_STATIC_METHOD(Public, get_volume), ORVEX_STATIC_METHOD(Public, set_volume));
}
