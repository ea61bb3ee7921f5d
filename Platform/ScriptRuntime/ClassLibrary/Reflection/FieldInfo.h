// System.Reflection.FieldInfo over a field record: boxed reads and writes through the one
// refcount-aware store.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MemberInfo.h"

struct ScriptField;

namespace System::Reflection {

class FieldInfo final : public MemberInfo {
    ORVEX_SCRIPT_CLASS(FieldInfo);
public:
    static ScriptRef<FieldInfo> For(const ScriptField* field);
    const ScriptField* GetRecord() const { return m_Field; }

    ScriptRef<ScriptString> get_Name() override;
    ScriptRef<Type> get_DeclaringType() override;
    MemberTypes get_MemberType() override { return MemberTypes::Field; }
    ScriptRef<Type> get_FieldType();
    bool get_IsPublic();
    bool get_IsPrivate();
    bool get_IsStatic();
    bool get_IsInitOnly();
    bool get_IsLiteral();
    bool get_IsNotSerialized();
    // The value boxed; `target` is ignored for static fields. TargetException for a null
    // target of an instance field, ArgumentException for a target of another class.
    ScriptRef<ScriptObject> GetValue(const ScriptRef<ScriptObject>& target);
    // ArgumentException when the value does not fit the field; FieldAccessException for a constant.
    void SetValue(const ScriptRef<ScriptObject>& target, const ScriptRef<ScriptObject>& value);

private:
    void* Address(ScriptObject* target);
    const ScriptField* m_Field;
};

}  // namespace System::Reflection
