// System.Type: each class has one Type object, made on first request, that stands for it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

template <class E> class ScriptArrayOf;
class ScriptString;
namespace System::Reflection {
enum class BindingFlags : int32_t;
class Assembly;
class FieldInfo;
class MemberInfo;
class MethodInfo;
class PropertyInfo;
}  // namespace System::Reflection

namespace System {
class Type final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Type);
public:
    // The class's one Type object (null for a null class). It lives as long as the class.
    static Type* Of(ScriptClass* klass);
    // The class this object stands for.
    ScriptClass* GetTypeClass() const { return m_Class; }

    // Reflection over the class's members (defined with the reflection classes). Lookups
    // without flags take the public instance and static members.
    ScriptRef<ScriptString> get_Name();
    ScriptRef<ScriptString> get_FullName();
    ScriptRef<Reflection::Assembly> get_Assembly();
    ScriptRef<Reflection::FieldInfo> GetField(const ScriptRef<ScriptString>& name);
    ScriptRef<Reflection::FieldInfo> GetField(const ScriptRef<ScriptString>& name, Reflection::BindingFlags flags);
    ScriptRef<ScriptArrayOf<ScriptRef<Reflection::FieldInfo>>> GetFields();
    ScriptRef<ScriptArrayOf<ScriptRef<Reflection::FieldInfo>>> GetFields(Reflection::BindingFlags flags);
    ScriptRef<Reflection::PropertyInfo> GetProperty(const ScriptRef<ScriptString>& name);
    ScriptRef<Reflection::PropertyInfo> GetProperty(const ScriptRef<ScriptString>& name, Reflection::BindingFlags flags);
    ScriptRef<ScriptArrayOf<ScriptRef<Reflection::PropertyInfo>>> GetProperties();
    ScriptRef<ScriptArrayOf<ScriptRef<Reflection::PropertyInfo>>> GetProperties(Reflection::BindingFlags flags);
    // AmbiguousMatchException when several methods have the name.
    ScriptRef<Reflection::MethodInfo> GetMethod(const ScriptRef<ScriptString>& name);
    ScriptRef<Reflection::MethodInfo> GetMethod(const ScriptRef<ScriptString>& name, Reflection::BindingFlags flags);
    ScriptRef<ScriptArrayOf<ScriptRef<Reflection::MethodInfo>>> GetMethods();
    ScriptRef<ScriptArrayOf<ScriptRef<Reflection::MethodInfo>>> GetMethods(Reflection::BindingFlags flags);
    // Fields, properties and methods of the name, in that order.
    ScriptRef<ScriptArrayOf<ScriptRef<Reflection::MemberInfo>>> GetMember(const ScriptRef<ScriptString>& name);
    ScriptRef<ScriptArrayOf<ScriptRef<Reflection::MemberInfo>>> GetMember(const ScriptRef<ScriptString>& name, Reflection::BindingFlags flags);
    // "Namespace.Name", "Namespace.Outer+Nested", optionally followed by ", Assembly"; null
    // when no loaded image has it.
    static ScriptRef<Type> GetType(const ScriptRef<ScriptString>& typeName);

private:
    ScriptClass* m_Class;
};
}  // namespace System

// The class a Type object stands for; null for null or for an object that is no Type.
ScriptClass* GetClassOfTypeObject(const ScriptObject* object);
