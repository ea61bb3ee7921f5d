// The closure behind a member getter or setter: the accessor method or the field it captured.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace System::Reflection { class FieldInfo; class MethodInfo; }

namespace Plugins {

class MemberAccessor final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MemberAccessor);
public:
    ScriptRef<System::Reflection::MethodInfo> method;
    ScriptRef<System::Reflection::FieldInfo> field;

    // The accessor method invoked with no argument, or with the value as its one argument.
    ScriptRef<ScriptObject> CallGetter(const ScriptRef<ScriptObject>& source);
    void CallSetter(const ScriptRef<ScriptObject>& source, const ScriptRef<ScriptObject>& value);
    ScriptRef<ScriptObject> ReadField(const ScriptRef<ScriptObject>& source);
    void WriteField(const ScriptRef<ScriptObject>& source, const ScriptRef<ScriptObject>& value);
};

}  // namespace Plugins
