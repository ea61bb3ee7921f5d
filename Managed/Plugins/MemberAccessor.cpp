/*
 * Forwards member reads and writes to reflection: the Call methods go through the captured
 * accessor method, ReadField and WriteField through the captured field. MemberMap fills only the
 * one that the bound method uses and leaves the other null, so the two kinds of call cannot be
 * mixed on one instance.
 */
#include "Managed/Plugins/MemberAccessor.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using Arguments = ScriptArrayOf<ScriptRef<ScriptObject>>;

ScriptRef<ScriptObject> MemberAccessor::CallGetter(const ScriptRef<ScriptObject>& source) { return method->Invoke(source, Arguments::Create(0)); }

void MemberAccessor::CallSetter(const ScriptRef<ScriptObject>& source, const ScriptRef<ScriptObject>& value) {
    // Invoke takes its arguments as an object array, so the value travels in slot 0 of a
    // one-element array.
    ScriptRef<Arguments> arguments = Arguments::Create(1);
    arguments->Set(0, value);
    method->Invoke(source, arguments);
}

ScriptRef<ScriptObject> MemberAccessor::ReadField(const ScriptRef<ScriptObject>& source) { return field->GetValue(source); }

void MemberAccessor::WriteField(const ScriptRef<ScriptObject>& source, const ScriptRef<ScriptObject>& value) { field->SetValue(source, value); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::MemberAccessor, Plugins::kPluginsImage, "", "MemberAccessor") {
    c.field(ORVEX_FIELD(Public, method)).field(ORVEX_FIELD(Public, field))
     .method(ORVEX_METHOD(Public, CallGetter), {"source"}).method(ORVEX_METHOD(Public, CallSetter), {"source", "value"})
     .method(ORVEX_METHOD(Public, ReadField), {"source"}).method(ORVEX_METHOD(Public, WriteField), {"source", "value"});
}
