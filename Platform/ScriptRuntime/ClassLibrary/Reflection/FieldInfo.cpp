/*
 * Lets scripts inspect, read and write a field through its metadata record. For binds an object to
 * the record, and the property getters answer straight from it. GetValue and SetValue deal with
 * constants first, then ask Address for the storage, which also validates the target. Loads box
 * the stored value; stores split into a reference path and a boxed-value path.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace System::Reflection {

// Keeps the record pointer without copying the record, so the record must outlive the returned
// object.
ScriptRef<FieldInfo> FieldInfo::For(const ScriptField* field) {
    auto info = ScriptRef<FieldInfo>::FromObject(CreateScriptObject(StaticClass()).Object());
    info->m_Field = field;
    return info;
}

ScriptRef<ScriptString> FieldInfo::get_Name() { return ScriptString::FromUtf8(m_Field->name); }
ScriptRef<Type> FieldInfo::get_DeclaringType() { return Type::Of(m_Field->declaringClass); }
ScriptRef<Type> FieldInfo::get_FieldType() { return Type::Of(m_Field->GetFieldClass()); }
bool FieldInfo::get_IsPublic() { return m_Field->IsPublic(); }
// The low four bits of access hold one access level, compared as a whole; flags such as
// kFieldInitOnly are tested as bits instead.
bool FieldInfo::get_IsPrivate() { return (m_Field->access & 0xF) == kAccessPrivate; }
bool FieldInfo::get_IsStatic() { return m_Field->isStatic; }
bool FieldInfo::get_IsInitOnly() { return (m_Field->access & kFieldInitOnly) != 0; }
bool FieldInfo::get_IsLiteral() { return m_Field->isLiteral; }
bool FieldInfo::get_IsNotSerialized() { return m_Field->notSerialized; }

void* FieldInfo::Address(ScriptObject* target) {
    // Static storage needs no object, so the target is not even checked.
    if (m_Field->isStatic) return m_Field->staticAddress;
    if (!target) RaiseScriptException(kCoreLibraryImage, "System.Reflection", "TargetException", "Non-static field requires a target");
    // Must pass before the address is computed, since the field's location has meaning only inside
    // an object that has the field.
    if (!target->GetClass()->IsSubclassOf(m_Field->declaringClass))
        RaiseSystemException("ArgumentException",
                             FormatExceptionMessage("Field %s defined on type %s is not a field on the target object which is of type %s.",
                                                    m_Field->name.c_str(), m_Field->declaringClass->GetFullName().c_str(),
                                                    target->GetClass()->GetFullName().c_str()));
    return MemberFieldAddress(target, *m_Field);
}

ScriptRef<ScriptObject> FieldInfo::GetValue(const ScriptRef<ScriptObject>& target) {
    // Constants are answered from the enum's table and never reach Address, so the target is
    // ignored for them.
    if (m_Field->isLiteral) {
        // An enum constant: its value in the enum's own type.
        ScriptClass* k = m_Field->GetFieldClass();
        for (const auto& [name, value] : k->enumConstants)
            if (name == m_Field->name) return Orvex::Script::BoxValue(k, &value);
        // Reached when the field's class lists no constant of that name.
        return nullptr;
    }
    return LoadBoxedValue(m_Field->kind, m_Field->GetFieldClass(), Address(target.Object()));
}

void FieldInfo::SetValue(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptObject>& value) {
    if (m_Field->isLiteral) RaiseSystemException("FieldAccessException", "Cannot set a constant field");
    // Resolved before the value is looked at, so a bad target is reported ahead of a bad value,
    // even on the reference path, which does not use the address.
    void* address = Address(target.Object());
    ScriptClass* k = m_Field->GetFieldClass();
    // True when the target is itself a boxed value type. Its reference fields skip
    // StoreReferenceField and are written by address below.
    const bool boxed = target && target->GetClass()->isValueType;
    if (!k->isValueType && !boxed) {
        // References go through the one refcount-aware store, once they are known to fit.
        if (!IsAssignable(k, value.Object()))
            RaiseSystemException("ArgumentException", FormatExceptionMessage("Object type %s cannot be converted to target type: %s",
                                                                             value->GetClass()->GetFullName().c_str(), k->GetFullName().c_str()));
        StoreReferenceField(target.Object(), *m_Field, value.Object());
        return;
    }
    // Takes value-type fields, and also reference fields inside a boxed value type.
    StoreBoxedValue(m_Field->kind, k, value.Object(), address);
}

}  // namespace System::Reflection

ORVEX_REGISTER(System::Reflection::FieldInfo, kCoreLibraryImage, "System.Reflection", "FieldInfo") {
    c.method(ORVEX_METHOD(Public, get_Name)).method(ORVEX_METHOD(Public, get_DeclaringType)).method(ORVEX_METHOD(Public, get_MemberType))
     .method(ORVEX_METHOD(Public, get_FieldType)).method(ORVEX_METHOD(Public, get_IsPublic)).method(ORVEX_METHOD(Public, get_IsPrivate))
     .method(ORVEX_METHOD(Public, get_IsStatic)).method(ORVEX_METHOD(Public, get_IsInitOnly)).method(ORVEX_METHOD(Public, get_IsLiteral))
     .method(ORVEX_METHOD(Public, get_IsNotSerialized))
     .method(ORVEX_METHOD(Public, GetValue), {"obj"}).method(ORVEX_METHOD(Public, SetValue), {"obj", "value"});
}
