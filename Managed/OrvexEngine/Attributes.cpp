/*
 * Registers the attribute classes and the serialization interface with the script runtime under
 * their engine names. An empty body registers the class without listing any members. Bodies with
 * content add a callable constructor, the required component types or the interface's two methods.
 */
#include "Managed/OrvexEngine/Attributes.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace { namespace ORVEX_FILE_ID {
using TypeRef = const ScriptRef<System::Type>&;
}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER(OrvexEngine::SerializeField, kEngineImage, "OrvexEngine", "SerializeField") {}
ORVEX_REGISTER(OrvexEngine::HideInInspector, kEngineImage, "OrvexEngine", "HideInInspector") {}
ORVEX_REGISTER(OrvexEngine::SerializePrivateVariables, kEngineImage, "OrvexEngine", "SerializePrivateVariables") {}
ORVEX_REGISTER(OrvexEngine::RPC, kEngineImage, "OrvexEngine", "RPC") {}
// Unlike the empty entries above, this one lists its constructor, so the runtime has a method
// entry for it.
ORVEX_REGISTER(OrvexEngine::ImageEffectOpaque, kEngineImage, "OrvexEngine", "ImageEffectOpaque") { c.ctor(ORVEX_METHOD(Public, ctor)); }
ORVEX_REGISTER(OrvexEngine::ImageEffectTransformsToLDR, kEngineImage, "OrvexEngine", "ImageEffectTransformsToLDR") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
ORVEX_REGISTER(OrvexEngine::WrapperlessIcall, kEngineImage, "OrvexEngine", "WrapperlessIcall") {}
ORVEX_REGISTER(OrvexEngine::WritableAttribute, kEngineImage, "OrvexEngine", "WritableAttribute") {}
ORVEX_REGISTER(OrvexEngine::RequiredComponentAttribute, kEngineImage, "OrvexEngine", "RequiredComponentAttribute") {
    using ORVEX_FILE_ID::TypeRef;
    // The three constructors share the name ctor, so each needs its signature spelled out to
    // select an overload. The shorter ones leave later fields unset: one argument fills m_Type0
    // only, and GetRequiredComponents handles the remaining nulls.
    c.field(ORVEX_FIELD(Internal, m_Type0)).field(ORVEX_FIELD(Internal, m_Type1)).field(ORVEX_FIELD(Internal, m_Type2))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(TypeRef)), {"requiredComponent"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(TypeRef, TypeRef)), {"requiredComponent", "requiredComponent2"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(TypeRef, TypeRef, TypeRef)),
           {"requiredComponent", "requiredComponent2", "requiredComponent3"});
}
// AttributeHelperEngine tests only for the presence of this attribute and the next one, so neither
// needs fields.
ORVEX_REGISTER(OrvexEngine::DisallowMultipleAttribute, kEngineImage, "OrvexEngine", "DisallowMultipleAttribute") {}
ORVEX_REGISTER(OrvexEngine::EditorScriptAttribute, kEngineImage, "OrvexEngine", "EditorScriptAttribute") {}
ORVEX_REGISTER(OrvexEngine::ISerializationCallbackReceiver, kEngineImage, "OrvexEngine", "ISerializationCallbackReceiver") {
    // Both methods are pure virtual, so they are registered as interface methods and a receiver
    // must implement the pair.
    c.method(ORVEX_INTERFACE_METHOD(OnBeforeSerialize)).method(ORVEX_INTERFACE_METHOD(OnAfterDeserialize));
}
