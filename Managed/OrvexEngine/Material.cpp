/*
 * Carries material calls from scripts to the engine. The main colour and texture accessors supply
 * a fixed property name and call the string overloads; most of those look up an identifier with
 * Shader::PropertyToID and call the integer overload, which makes the engine call. Texture offset
 * and scale have no integer form and send the name itself. No property value is cached here, so
 * each read asks the engine again.
 */
#include "Managed/OrvexEngine/Material.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The fixed names behind the color and mainTexture accessors. A shader that names its main colour
// or texture differently has to be reached through GetColor, GetTexture and their setters with its
// own name.
ScriptRef<ScriptString> MainColorName() { return "_Color"_s; }
ScriptRef<ScriptString> MainTextureName() { return "_MainTex"_s; }

// Reads a two-component property through an out pointer. The entry point name is a template
// argument, so each use is bound to its own engine call at compile time.
template <Orvex::Script::LiteralText Name> OrvexEngine::Vector2 GetNamedVector(ScriptObject* self, const ScriptRef<ScriptString>& name) {
    // Zeroed first, so the result is (0, 0) if the engine writes nothing.
    OrvexEngine::Vector2 value{};
    ORVEX_ICALL(Name, void(ScriptObject*, ScriptString*, OrvexEngine::Vector2*))(self, name.Get(), &value);
    return value;
}
template <Orvex::Script::LiteralText Name>
void SetNamedVector(ScriptObject* self, const ScriptRef<ScriptString>& name, OrvexEngine::Vector2 value) {
    // value is this function's own copy, so the engine gets a pointer that lasts for the call and
    // cannot change the caller's vector.
    ORVEX_ICALL(Name, void(ScriptObject*, ScriptString*, OrvexEngine::Vector2*))(self, name.Get(), &value);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace InternalCallForms;

// The ctor overloads run on an object that already exists, so this can be handed to the engine,
// which attaches the native material. The type of the argument alone picks the entry point: shader
// text, a shader, or a material to start from.
void Material::ctor(const ScriptRef<ScriptString>& contents) {
    ORVEX_ICALL("OrvexEngine.Material::Internal_CreateWithString", void(ScriptObject*, ScriptString*))(this, contents.Get());
}
void Material::ctor(const ScriptRef<Shader>& shader) {
    ObjectArgument<"OrvexEngine.Material::Internal_CreateWithShader">(this, shader);
}
void Material::ctor(const ScriptRef<Material>& source) {
    ObjectArgument<"OrvexEngine.Material::Internal_CreateWithMaterial">(this, source);
}

ScriptRef<Shader> Material::get_shader() { return ObjectResult<Shader, "OrvexEngine.Material::get_shader">(this); }
void Material::set_shader(const ScriptRef<Shader>& value) {
    ObjectArgument<"OrvexEngine.Material::set_shader">(this, value);
}
// Takes two steps to the engine: GetColor by name finds the identifier, then GetColor by
// identifier reads the value. The other colour and texture accessors here work the same way.
Color Material::get_color() { return GetColor(ORVEX_FILE_ID::MainColorName()); }
void Material::set_color(Color value) { SetColor(ORVEX_FILE_ID::MainColorName(), value); }
ScriptRef<Texture> Material::get_mainTexture() { return GetTexture(ORVEX_FILE_ID::MainTextureName()); }
void Material::set_mainTexture(const ScriptRef<Texture>& value) { SetTexture(ORVEX_FILE_ID::MainTextureName(), value); }
// Unlike mainTexture, this sends the name straight to the engine and skips PropertyToID.
Vector2 Material::get_mainTextureOffset() { return GetTextureOffset(ORVEX_FILE_ID::MainTextureName()); }
void Material::set_mainTextureOffset(Vector2 value) { SetTextureOffset(ORVEX_FILE_ID::MainTextureName(), value); }
Vector2 Material::get_mainTextureScale() { return GetTextureScale(ORVEX_FILE_ID::MainTextureName()); }
void Material::set_mainTextureScale(Vector2 value) { SetTextureScale(ORVEX_FILE_ID::MainTextureName(), value); }

// The name is looked up again on every call. Code that sets the same property often can keep the
// identifier and call the integer overload directly.
void Material::SetColor(const ScriptRef<ScriptString>& propertyName, Color color) { SetColor(Shader::PropertyToID(propertyName), color); }
void Material::SetColor(int32_t nameID, Color color) {
    ORVEX_ICALL("OrvexEngine.Material::INTERNAL_CALL_SetColor", void(ScriptObject*, int32_t, Color*))(this, nameID, &color);
}
Color Material::GetColor(const ScriptRef<ScriptString>& propertyName) { return GetColor(Shader::PropertyToID(propertyName)); }
Color Material::GetColor(int32_t nameID) {
    // Starts zeroed, since the engine reports the colour through the pointer and gives no sign of
    // success.
    Color color{};
    ORVEX_ICALL("OrvexEngine.Material::GetColor", void(ScriptObject*, int32_t, Color*))(this, nameID, &color);
    return color;
}
void Material::SetVector(const ScriptRef<ScriptString>& propertyName, Vector4 vector) {
    // Vectors share the colour path, component by component in order: (0.5, 2, 0, 1) becomes
    // Color{0.5, 2, 0, 1}, with no clamping here. The engine therefore cannot tell a vector from a
    // colour set under the same name.
    SetColor(propertyName, Color{vector.x, vector.y, vector.z, vector.w});
}
void Material::SetTexture(const ScriptRef<ScriptString>& propertyName, const ScriptRef<Texture>& texture) {
    SetTexture(Shader::PropertyToID(propertyName), texture);
}
void Material::SetTexture(int32_t nameID, const ScriptRef<Texture>& texture) {
    // Object() gives the untyped pointer that the entry point's signature asks for.
    ORVEX_ICALL("OrvexEngine.Material::SetTexture", void(ScriptObject*, int32_t, ScriptObject*))(this, nameID, texture.Object());
}
ScriptRef<Texture> Material::GetTexture(const ScriptRef<ScriptString>& propertyName) {
    return GetTexture(Shader::PropertyToID(propertyName));
}
ScriptRef<Texture> Material::GetTexture(int32_t nameID) {
    // The engine hands back an untyped object; FromObject gives it the Texture type again.
    return ScriptRef<Texture>::FromObject(
        ORVEX_ICALL("OrvexEngine.Material::GetTexture", ScriptObject*(ScriptObject*, int32_t))(this, nameID));
}
void Material::SetTextureOffset(const ScriptRef<ScriptString>& propertyName, Vector2 offset) {
    // Offset and scale differ only in the entry point named in the template argument. The set and
    // get names follow different patterns (INTERNAL_CALL_ and Internal_), so one cannot be derived
    // from the other.
    ORVEX_FILE_ID::SetNamedVector<"OrvexEngine.Material::INTERNAL_CALL_SetTextureOffset">(this, propertyName, offset);
}
Vector2 Material::GetTextureOffset(const ScriptRef<ScriptString>& propertyName) {
    return ORVEX_FILE_ID::GetNamedVector<"OrvexEngine.Material::Internal_GetTextureOffset">(this, propertyName);
}
void Material::SetTextureScale(const ScriptRef<ScriptString>& propertyName, Vector2 scale) {
    ORVEX_FILE_ID::SetNamedVector<"OrvexEngine.Material::INTERNAL_CALL_SetTextureScale">(this, propertyName, scale);
}
Vector2 Material::GetTextureScale(const ScriptRef<ScriptString>& propertyName) {
    return ORVEX_FILE_ID::GetNamedVector<"OrvexEngine.Material::Internal_GetTextureScale">(this, propertyName);
}
void Material::SetMatrix(const ScriptRef<ScriptString>& propertyName, Matrix4x4 matrix) {
    SetMatrix(Shader::PropertyToID(propertyName), matrix);
}
void Material::SetMatrix(int32_t nameID, Matrix4x4 matrix) {
    // The matrix is a by-value parameter; the engine reads this copy through the pointer during
    // the call.
    ORVEX_ICALL("OrvexEngine.Material::INTERNAL_CALL_SetMatrix", void(ScriptObject*, int32_t, Matrix4x4*))(this, nameID, &matrix);
}
void Material::SetFloat(const ScriptRef<ScriptString>& propertyName, float value) { SetFloat(Shader::PropertyToID(propertyName), value); }
void Material::SetFloat(int32_t nameID, float value) {
    ORVEX_ICALL("OrvexEngine.Material::SetFloat", void(ScriptObject*, int32_t, float))(this, nameID, value);
}
float Material::GetFloat(const ScriptRef<ScriptString>& propertyName) { return GetFloat(Shader::PropertyToID(propertyName)); }
float Material::GetFloat(int32_t nameID) {
    // Returns the engine's number directly, with no separate sign for a missing property;
    // HasProperty is the call that tells the two apart.
    return ORVEX_ICALL("OrvexEngine.Material::GetFloat", float(ScriptObject*, int32_t))(this, nameID);
}
bool Material::HasProperty(const ScriptRef<ScriptString>& propertyName) { return HasProperty(Shader::PropertyToID(propertyName)); }
bool Material::HasProperty(int32_t nameID) {
    return ORVEX_ICALL("OrvexEngine.Material::HasProperty", bool(ScriptObject*, int32_t))(this, nameID);
}
int32_t Material::get_passCount() { return CountResult<"OrvexEngine.Material::get_passCount">(this); }
// Test the result before drawing: a refused pass shows up only as false and in the log.
bool Material::SetPass(int32_t pass) { return ORVEX_ICALL("OrvexEngine.Material::SetPass", bool(ScriptObject*, int32_t))(this, pass); }
void Material::CopyPropertiesFromMaterial(const ScriptRef<Material>& mat) {
    // This material is the target and mat the source.
    ObjectArgument<"OrvexEngine.Material::CopyPropertiesFromMaterial">(this, mat);
}

}  // namespace OrvexEngine

// Exposes the class to scripts. Overloaded methods are listed once per signature, and the aliases
// below keep those signatures short. The names in braces follow the order of the C++ parameters,
// so a change to a parameter list has to be made in both places.
ORVEX_REGISTER(OrvexEngine::Material, kEngineImage, "OrvexEngine", "Material") {
    using namespace OrvexEngine;
    using Name = const ScriptRef<ScriptString>&;
    using TextureRef = const ScriptRef<Texture>&;
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void(Name)), {"contents"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<Shader>&)), {"shader"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<Material>&)), {"source"})
     .property("shader", ORVEX_METHOD(Public, get_shader), ORVEX_METHOD(Public, set_shader))
     .property("color", ORVEX_METHOD(Public, get_color), ORVEX_METHOD(Public, set_color))
     .property("mainTexture", ORVEX_METHOD(Public, get_mainTexture), ORVEX_METHOD(Public, set_mainTexture))
     .property("mainTextureOffset", ORVEX_METHOD(Public, get_mainTextureOffset), ORVEX_METHOD(Public, set_mainTextureOffset))
     .property("mainTextureScale", ORVEX_METHOD(Public, get_mainTextureScale), ORVEX_METHOD(Public, set_mainTextureScale))
     .method(ORVEX_OVERLOAD(Public, SetColor, void(Name, Color)), {"propertyName", "color"})
     .method(ORVEX_OVERLOAD(Public, SetColor, void(int32_t, Color)), {"nameID", "color"})
     .method(ORVEX_OVERLOAD(Public, GetColor, Color(Name)), {"propertyName"})
     .method(ORVEX_OVERLOAD(Public, GetColor, Color(int32_t)), {"nameID"})
     .method(ORVEX_METHOD(Public, SetVector), {"propertyName", "vector"})
     .method(ORVEX_OVERLOAD(Public, SetTexture, void(Name, TextureRef)), {"propertyName", "texture"})
     .method(ORVEX_OVERLOAD(Public, SetTexture, void(int32_t, TextureRef)), {"nameID", "texture"})
     .method(ORVEX_OVERLOAD(Public, GetTexture, ScriptRef<Texture>(Name)), {"propertyName"})
     .method(ORVEX_OVERLOAD(Public, GetTexture, ScriptRef<Texture>(int32_t)), {"nameID"})
     .method(ORVEX_METHOD(Public, SetTextureOffset), {"propertyName", "offset"})
     .method(ORVEX_METHOD(Public, GetTextureOffset), {"propertyName"})
     .method(ORVEX_METHOD(Public, SetTextureScale), {"propertyName", "scale"})
     .method(ORVEX_METHOD(Public, GetTextureScale), {"propertyName"})
     .method(ORVEX_OVERLOAD(Public, SetMatrix, void(Name, Matrix4x4)), {"propertyName", "matrix"})
     .method(ORVEX_OVERLOAD(Public, SetMatrix, void(int32_t, Matrix4x4)), {"nameID", "matrix"})
     .method(ORVEX_OVERLOAD(Public, SetFloat, void(Name, float)), {"propertyName", "value"})
     .method(ORVEX_OVERLOAD(Public, SetFloat, void(int32_t, float)), {"nameID", "value"})
     .method(ORVEX_OVERLOAD(Public, GetFloat, float(Name)), {"propertyName"})
     .method(ORVEX_OVERLOAD(Public, GetFloat, float(int32_t)), {"nameID"})
     .method(ORVEX_OVERLOAD(Public, HasProperty, bool(Name)), {"propertyName"})
     .method(ORVEX_OVERLOAD(Public, HasProperty, bool(int32_t)), {"nameID"})
     .property("passCount", ORVEX_METHOD(Public, get_passCount), kNoAccessor)
     .method(ORVEX_METHOD(Public, SetPass), {"pass"})
     .method(ORVEX_METHOD(Public, CopyPropertiesFromMaterial), {"mat"});
}
