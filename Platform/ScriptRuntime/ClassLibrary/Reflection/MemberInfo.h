// System.Reflection.MemberInfo: what the class records describe, seen from managed code, and
// the binding flags that choose members.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System { class Type; }

namespace System::Reflection {

enum class BindingFlags : int32_t {
    Default = 0, IgnoreCase = 1, DeclaredOnly = 2, Instance = 4, Static = 8, Public = 16, NonPublic = 32, FlattenHierarchy = 64,
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) { return BindingFlags(int32_t(a) | int32_t(b)); }
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) { return (int32_t(flags) & int32_t(flag)) != 0; }
// What the lookups take when given no flags.
constexpr BindingFlags kDefaultLookup = BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static;

enum class MemberTypes : int32_t { Constructor = 1, Event = 2, Field = 4, Method = 8, Property = 16, TypeInfo = 32 };

class MemberInfo : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MemberInfo);
public:
    virtual ScriptRef<ScriptString> get_Name() = 0;
    virtual ScriptRef<Type> get_DeclaringType() = 0;
    virtual MemberTypes get_MemberType() = 0;
};

// Whether a member of `declaring`, seen from `looked` (itself or a subclass), is chosen by the
// flags: the access and static flags must ask for it; inherited private members never show and
// inherited static ones only with FlattenHierarchy.
bool BindingChooses(BindingFlags flags, bool isPublic, bool isPrivate, bool isStatic, bool inherited);

}  // namespace System::Reflection
