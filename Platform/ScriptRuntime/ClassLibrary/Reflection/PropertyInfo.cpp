/*
 * Exposes a property to scripts by way of its getter and setter methods. For ties the object to
 * the property record and its declaring class. GetValue and SetValue fetch the matching accessor,
 * build one argument array from the index values and any new value, and hand over to
 * MethodInfo::Invoke, which does the target checks, argument checks and exception wrapping.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/PropertyInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {
// Accepts null, which simply counts as not public.
bool IsPublic(const ScriptMethod* m) { return m && (m->access & 0xF) == kAccessPublic; }

ScriptRef<System::Reflection::MethodInfo> Accessor(const ScriptMethod* m, bool nonPublic) {
    if (!m || (!nonPublic && !IsPublic(m))) return nullptr;
    // The cast holds because MethodBase::For makes a MethodInfo for a record not named ".ctor".
    return ScriptRef<System::Reflection::MethodInfo>::FromObject(System::Reflection::MethodBase::For(m).Object());
}

using Arguments = ScriptArrayOf<ScriptRef<ScriptObject>>;
// The index arguments, then the value for a setter.
ScriptRef<Arguments> Join(const ScriptRef<Arguments>& index, const ScriptRef<ScriptObject>* value) {
    // A plain property may pass a null index, which counts as no index arguments.
    const int32_t count = index ? index->GetLength() : 0;
    // A null pointer means there is no value to add, as for a getter; a pointer to a null
    // reference still takes a slot, so a property can be set to null. Index [2] gives [2] for a
    // getter and [2, value] for a setter.
    auto args = Arguments::Create(count + (value ? 1 : 0));
    for (int32_t i = 0; i < count; ++i) args->Set(i, index->Get(i));
    if (value) args->Set(count, *value);
    return args;
}
}}  // namespace ::ORVEX_FILE_ID

namespace System::Reflection {

ScriptRef<PropertyInfo> PropertyInfo::For(const ScriptProperty* property, ScriptClass* declaringClass) {
    auto info = ScriptRef<PropertyInfo>::FromObject(CreateScriptObject(StaticClass()).Object());
    info->m_Property = property;
    // Kept here because get_DeclaringType answers from this class and not from the property
    // record.
    info->m_DeclaringClass = declaringClass;
    return info;
}

ScriptRef<ScriptString> PropertyInfo::get_Name() { return ScriptString::FromUtf8(m_Property->name); }
ScriptRef<Type> PropertyInfo::get_DeclaringType() { return Type::Of(m_DeclaringClass); }
ScriptRef<Type> PropertyInfo::get_PropertyType() {
    // The getter's return type decides when there is a getter, even if a setter exists too.
    if (const ScriptMethod* g = m_Property->getter)
        return Type::Of(g->resolveReturnClass ? g->resolveReturnClass() : Orvex::Script::GetPrimitiveClass(g->returnKind));
    // Without a getter the setter must exist and have at least one parameter. Its last one is the
    // value, so a setter taking (Int32, String) means a String property.
    const ScriptParam& value = m_Property->setter->params.back();
    return Type::Of(value.resolveClass ? value.resolveClass() : Orvex::Script::GetPrimitiveClass(value.kind));
}
bool PropertyInfo::get_CanRead() { return m_Property->getter != nullptr; }
bool PropertyInfo::get_CanWrite() { return m_Property->setter != nullptr; }
ScriptRef<MethodInfo> PropertyInfo::GetGetMethod(bool nonPublic) { return ORVEX_FILE_ID::Accessor(m_Property->getter, nonPublic); }
ScriptRef<MethodInfo> PropertyInfo::GetSetMethod(bool nonPublic) { return ORVEX_FILE_ID::Accessor(m_Property->setter, nonPublic); }

ScriptRef<ScriptObject> PropertyInfo::GetValue(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>>& index) {
    // Passing true admits non-public accessors, so reading a value works through a private getter
    // that GetGetMethod(false) would not return.
    ScriptRef<MethodInfo> getter = GetGetMethod(true);
    if (!getter) RaiseSystemException("ArgumentException", "Get Method not found for '" + m_Property->name + "'");
    return getter->Invoke(target, ORVEX_FILE_ID::Join(index, nullptr));
}

void PropertyInfo::SetValue(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptObject>& value,
                            const ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>>& index) {
    ScriptRef<MethodInfo> setter = GetSetMethod(true);
    // A read-only property stops here, before the target or the value is examined.
    if (!setter) RaiseSystemException("ArgumentException", "Set Method not found for '" + m_Property->name + "'");
    // The index values go first and the new value last, the order get_PropertyType also relies on.
    // The call's result is dropped.
    setter->Invoke(target, ORVEX_FILE_ID::Join(index, &value));
}

}  // namespace System::Reflection

// The target is registered under the parameter name obj, although the C++ methods call it target.
ORVEX_REGISTER(System::Reflection::PropertyInfo, kCoreLibraryImage, "System.Reflection", "PropertyInfo") {
    c.method(ORVEX_METHOD(Public, get_Name)).method(ORVEX_METHOD(Public, get_DeclaringType)).method(ORVEX_METHOD(Public, get_MemberType))
     .method(ORVEX_METHOD(Public, get_PropertyType)).method(ORVEX_METHOD(Public, get_CanRead)).method(ORVEX_METHOD(Public, get_CanWrite))
     .method(ORVEX_METHOD(Public, GetGetMethod), {"nonPublic"}).method(ORVEX_METHOD(Public, GetSetMethod), {"nonPublic"})
     .method(ORVEX_METHOD(Public, GetValue), {"obj", "index"}).method(ORVEX_METHOD(Public, SetValue), {"obj", "value", "index"});
}
