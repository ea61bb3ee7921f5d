// System.Reflection.PropertyInfo over a property record (its getter and setter methods).
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MemberInfo.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

struct ScriptProperty;

namespace System::Reflection {

class MethodInfo;

class PropertyInfo final : public MemberInfo {
    ORVEX_SCRIPT_CLASS(PropertyInfo);
public:
    static ScriptRef<PropertyInfo> For(const ScriptProperty* property, ScriptClass* declaringClass);
    const ScriptProperty* GetRecord() const { return m_Property; }

    ScriptRef<ScriptString> get_Name() override;
    ScriptRef<Type> get_DeclaringType() override;
    MemberTypes get_MemberType() override { return MemberTypes::Property; }
    ScriptRef<Type> get_PropertyType();
    bool get_CanRead();
    bool get_CanWrite();
    // The accessor; a non-public one only when `nonPublic` is set. Null when there is none.
    ScriptRef<MethodInfo> GetGetMethod(bool nonPublic);
    ScriptRef<MethodInfo> GetSetMethod(bool nonPublic);
    // Through the accessors, as MethodInfo.Invoke does; ArgumentException when there is none.
    ScriptRef<ScriptObject> GetValue(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>>& index);
    void SetValue(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptObject>& value,
                  const ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>>& index);

private:
    const ScriptProperty* m_Property;
    ScriptClass* m_DeclaringClass;
};

}  // namespace System::Reflection
