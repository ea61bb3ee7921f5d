/*
 * Passes shader lookups and settings on to the engine. Global values funnel into one internal
 * call: a vector is repacked as a colour, a name is resolved to its identifier, and the identifier
 * overload makes the call. The instance members pass this, while the static ones act without any
 * shader object.
 */
#include "Managed/OrvexEngine/Shader.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

ScriptRef<Shader> Shader::Find(const ScriptRef<ScriptString>& name) {
    return ScriptRef<Shader>::FromObject(ORVEX_ICALL("OrvexEngine.Shader::Find", ScriptObject*(ScriptString*))(name.Get()));
}
bool Shader::get_isSupported() { return ORVEX_ICALL("OrvexEngine.Shader::get_isSupported", bool(ScriptObject*))(this); }
void Shader::set_maximumLOD(int32_t value) {
    ORVEX_ICALL("OrvexEngine.Shader::set_maximumLOD", void(ScriptObject*, int32_t))(this, value);
}
void Shader::set_globalMaximumLOD(int32_t value) { ORVEX_ICALL("OrvexEngine.Shader::set_globalMaximumLOD", void(int32_t))(value); }
void Shader::SetGlobalColor(const ScriptRef<ScriptString>& propertyName, Color color) {
    // Each call by name repeats the identifier lookup; code that sets a value often can keep the
    // result of PropertyToID and use the other overload.
    SetGlobalColor(PropertyToID(propertyName), color);
}
void Shader::SetGlobalColor(int32_t nameID, Color color) {
    // The address is that of the by-value parameter, which stays alive until the call returns.
    ORVEX_ICALL("OrvexEngine.Shader::INTERNAL_CALL_SetGlobalColor", void(int32_t, Color*))(nameID, &color);
}
void Shader::SetGlobalVector(const ScriptRef<ScriptString>& propertyName, Vector4 vector) {
    // The four components are copied in order without scaling or clamping here, so (1, 2, 3, 4) is
    // passed on as a colour with those same numbers.
    SetGlobalColor(propertyName, Color{vector.x, vector.y, vector.z, vector.w});
}
int32_t Shader::PropertyToID(const ScriptRef<ScriptString>& name) {
    // Both the public lookup and the overloads by name go through here.
    return ORVEX_ICALL("OrvexEngine.Shader::PropertyToID", int32_t(ScriptString*))(name.Get());
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Shader, kEngineImage, "OrvexEngine", "Shader") {
    using namespace OrvexEngine;
    using Name = const ScriptRef<ScriptString>&;
    // SetGlobalColor is registered twice, so each entry spells out its signature to select the
    // right overload.
    c.method(ORVEX_STATIC_METHOD(Public, Find), {"name"})
     .property("isSupported", ORVEX_METHOD(Public, get_isSupported), kNoAccessor)
     .property("maximumLOD", kNoAccessor, ORVEX_METHOD(Public, set_maximumLOD))
     .property("globalMaximumLOD", kNoAccessor, ORVEX_STATIC_METHOD(Public, set_globalMaximumLOD))
     .method(ORVEX_STATIC_OVERLOAD(Public, SetGlobalColor, void(Name, Color)), {"propertyName", "color"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SetGlobalColor, void(int32_t, Color)), {"nameID", "color"})
     .method(ORVEX_STATIC_METHOD(Public, SetGlobalVector), {"propertyName", "vector"})
     .method(ORVEX_STATIC_METHOD(Public, PropertyToID), {"name"});
}
