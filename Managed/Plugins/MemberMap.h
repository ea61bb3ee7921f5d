// One member of a type as the reflection writer reads it: its reflection info, its value type
// and the getter and setter built for it (either may be absent).
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace System { class Type; }
namespace System::Reflection { class FieldInfo; class MemberInfo; class PropertyInfo; }

namespace Plugins {

class MemberGetter;
class MemberSetter;

class MemberMap final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MemberMap);
public:
    // From the get and set accessors, public or not.
    void ctor(const ScriptRef<System::Reflection::PropertyInfo>& property);
    // No setter for a read-only field or a constant.
    void ctor(const ScriptRef<System::Reflection::FieldInfo>& field);

    ScriptRef<System::Reflection::MemberInfo> MemberInfo;
    ScriptRef<System::Type> Type;
    ScriptRef<MemberGetter> Getter;
    ScriptRef<MemberSetter> Setter;
};

}  // namespace Plugins
