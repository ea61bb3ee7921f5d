// Internal calls of the managed Shader: finding shaders by name, support, levels of detail,
// global colours and property identifiers.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

ORVEX_INTERNAL_CALL("OrvexEngine.Shader::Find", ScriptObject*, (ScriptString* name)) {
    ScriptMapper* mapper = GetScriptMapperPtr();
    return mapper != nullptr ? ObjectToScriptingObject(mapper->FindShader(ScriptingStringToCpp(name))) : nullptr;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Shader::get_isSupported", bool, (ScriptObject* self)) {
    return ScriptingObjectToObjectOrThrow<Shader>(self)->IsSupported();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Shader::set_maximumLOD", void, (ScriptObject* self, int32_t lod)) {
    ScriptingObjectToObjectOrThrow<Shader>(self)->SetMaximumLOD(lod);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Shader::set_globalMaximumLOD", void, (int32_t lod)) { Shader::SetGlobalMaximumLOD(lod); }
// A vector as it is: global colours are not converted to linear space.
ORVEX_INTERNAL_CALL("OrvexEngine.Shader::INTERNAL_CALL_SetGlobalColor", void, (int32_t id, ColorRGBAf* color)) {
    if (Quillet::g_GlobalProperties != nullptr) Quillet::g_GlobalProperties->SetVector(id, color->r, color->g, color->b, color->a);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Shader::PropertyToID", int32_t, (ScriptString* name)) {
    if (name == nullptr) return -1;
    return Quillet::FastPropertyName(ScriptingStringToCpp(name).c_str()).index;
}
