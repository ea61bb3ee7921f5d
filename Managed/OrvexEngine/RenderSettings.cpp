/*
 * Passes the ambient light colour between scripts and the engine through two static calls, each
 * taking only a pointer to a colour.
 */
#include "Managed/OrvexEngine/RenderSettings.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

Color RenderSettings::get_ambientLight() {
    // The engine writes its answer into this local through the pointer, so it must exist before
    // the call.
    Color value{};
    ORVEX_ICALL("OrvexEngine.RenderSettings::INTERNAL_get_ambientLight", void(Color*))(&value);
    return value;
}
void RenderSettings::set_ambientLight(Color value) {
    // The pointer is to this method's own copy and is valid only during the call.
    ORVEX_ICALL("OrvexEngine.RenderSettings::INTERNAL_set_ambientLight", void(Color*))(&value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::RenderSettings, kEngineImage, "OrvexEngine", "RenderSettings") {
    c.property("ambientLight", ORVEX_STATIC_METHOD(Public, get_ambientLight), ORVEX_STATIC_METHOD(Public, set_ambientLight));
}
