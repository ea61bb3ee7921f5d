// Internal calls of the managed Material: creation, the shader, property values by identifier
// (texture offset and scale by name), pass activation for immediate drawing and copying.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Shaders/ImmediatePassState.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// The result is dereferenced at once, which counts on the lookup raising an error rather than
// returning null. Each binding that works on an existing material goes through here first.
Material& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Material>(self); }

// A null name skips the conversion and gives -1. Only the texture offset and scale calls need
// this, as the other property calls already receive an identifier.
int32_t PropertyID(ScriptString* name) {
    return name != nullptr ? Quillet::FastPropertyName(ScriptingStringToCpp(name).c_str()).index : -1;
}

// Passes that need soft vegetation are skipped while the quality level has it off.
bool PassAllowedByQuality(const Shader& shader, int pass) {
    const Quillet::RuntimeShader* runtime = shader.GetRuntimeShader();
    // Without a sub-shader there is no pass to inspect, so nothing is refused here. The test also
    // has to come before GetActiveSubShader, which returns a reference.
    if (runtime == nullptr || runtime->GetSubShaderCount() == 0) return true;
    const Quillet::Pass* shaderPass = runtime->GetActiveSubShader().GetPass(pass);
    // Only bit 0 of the word matters: 5 (binary 101) goes on to the quality check, while 4 (binary
    // 100) is allowed at once. A null pass counts as allowed too.
    if (shaderPass == nullptr || (shaderPass->GetLightModeWord() & 1) == 0) return true;
    const QualitySettings* quality = GetQualitySettingsPtr();
    // With no quality settings at all, a pass that carries the bit is refused.
    return quality != nullptr && quality->GetCurrent().softVegetation;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Material::Internal_CreateWithString", void, (ScriptObject* self, ScriptString* source)) {
    // The native material is made here and then tied to the wrapper, so the three creation calls
    // hand over the wrapper itself instead of resolving it through Self.
    ConnectScriptingWrapper(self, Material::CreateMaterialFromShaderText(ScriptingStringToCpp(source), 0));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::Internal_CreateWithShader", void, (ScriptObject* self, ScriptObject* shader)) {
    // CreateMaterial takes a reference, hence the throwing lookup: creation cannot go ahead
    // without a shader.
    ConnectScriptingWrapper(self, Material::CreateMaterial(*ScriptingObjectToObjectOrThrow<Shader>(shader), 0));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::Internal_CreateWithMaterial", void, (ScriptObject* self, ScriptObject* source)) {
    ConnectScriptingWrapper(self, Material::CreateMaterialCopy(*ScriptingObjectToObjectOrThrow<Material>(source), 0));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::get_shader", ScriptObject*, (ScriptObject* self)) {
    // A material with no shader of its own reports the error shader here, because GetShader falls
    // back to it.
    return ObjectToScriptingObject(ORVEX_FILE_ID::Self(self).GetShader());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::set_shader", void, (ScriptObject* self, ScriptObject* shader)) {
    // Unlike creation, this lookup does not throw, so a null shader is passed on to SetShader as a
    // null pointer.
    ORVEX_FILE_ID::Self(self).SetShader(ScriptingObjectToObject<Shader>(shader));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::INTERNAL_CALL_SetColor", void, (ScriptObject* self, int32_t id, ColorRGBAf* color)) {
    ORVEX_FILE_ID::Self(self).SetColor(id, *color);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::GetColor", void, (ScriptObject* self, int32_t id, ColorRGBAf* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetColor(id);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::SetTexture", void, (ScriptObject* self, int32_t id, ScriptObject* texture)) {
    // A null texture is passed on as well, with the same non-throwing lookup.
    ORVEX_FILE_ID::Self(self).SetTexture(id, ScriptingObjectToObject<Texture>(texture));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::GetTexture", ScriptObject*, (ScriptObject* self, int32_t id)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Self(self).GetTexture(id));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::Internal_GetTextureOffset", void, (ScriptObject* self, ScriptString* name, Vector2f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetTextureOffset(ORVEX_FILE_ID::PropertyID(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::Internal_GetTextureScale", void, (ScriptObject* self, ScriptString* name, Vector2f* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetTextureScale(ORVEX_FILE_ID::PropertyID(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::INTERNAL_CALL_SetTextureOffset", void,
                    (ScriptObject* self, ScriptString* name, Vector2f* value)) {
    // Both axes are written together: a value of (0.5, 0) also sets y to 0, so a caller changing
    // one axis has to supply the current value of the other.
    ORVEX_FILE_ID::Self(self).SetTextureOffset(ORVEX_FILE_ID::PropertyID(name), value->x, value->y);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::INTERNAL_CALL_SetTextureScale", void,
                    (ScriptObject* self, ScriptString* name, Vector2f* value)) {
    ORVEX_FILE_ID::Self(self).SetTextureScale(ORVEX_FILE_ID::PropertyID(name), value->x, value->y);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::INTERNAL_CALL_SetMatrix", void, (ScriptObject* self, int32_t id, Matrix4x4f* matrix)) {
    ORVEX_FILE_ID::Self(self).SetMatrix(id, matrix->m_Data);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::SetFloat", void, (ScriptObject* self, int32_t id, float value)) {
    ORVEX_FILE_ID::Self(self).SetFloat(id, value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::GetFloat", float, (ScriptObject* self, int32_t id)) {
    return ORVEX_FILE_ID::Self(self).GetFloat(id);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::HasProperty", bool, (ScriptObject* self, int32_t id)) {
    return ORVEX_FILE_ID::Self(self).HasProperty(id);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::get_passCount", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetPassCount();
}
// A negative pass is refused like one past the end: both lie outside the pass list.
ORVEX_INTERNAL_CALL("OrvexEngine.Material::SetPass", bool, (ScriptObject* self, int32_t pass)) {
    Material& material = ORVEX_FILE_ID::Self(self);
    const int count = material.GetPassCount();
    // With three passes, 0 to 2 go on, while 3 and -1 log the error and return false with the
    // device and the immediate state untouched.
    if (pass < 0 || pass >= count) {
        ErrorStringObject(FormatString("Trying to access pass %d, but material '%s' subshader (0) has only %d valid passes.",
                                       pass, material.GetName(), count),
                          material.GetInstanceID());
        return false;
    }
    Shader* shader = material.GetShader();
    // A pass refused for quality returns false without a message. This happens before SetPass, so
    // the pass applied earlier stays current.
    if (shader == nullptr || !ORVEX_FILE_ID::PassAllowedByQuality(*shader, pass)) return false;
    // The index is applied to the active sub-shader, the same one the quality check looked at.
    const ChannelBindingSet* channels = material.SetPass(pass, shader->GetActiveSubShaderIndex());
    // The state is stored even when the channels are null, so a pass that failed to apply replaces
    // the earlier bindings instead of leaving them for the next immediate draw.
    SetImmediatePassState(shader, channels);
    return channels != nullptr;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Material::CopyPropertiesFromMaterial", void, (ScriptObject* self, ScriptObject* other)) {
    Material& material = ORVEX_FILE_ID::Self(self);
    Material* source = ScriptingObjectToObject<Material>(other);
    // The copy takes a reference, so a null source must stop here; the target keeps its values.
    if (source == nullptr) {
        ErrorStringObject("Trying to copy properties from null material.", material.GetInstanceID());
        return;
    }
    material.CopyPropertiesFromMaterial(*source);
}
