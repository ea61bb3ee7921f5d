#include "Managed/OrvexEngine/OrvexString.h"

#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

ScriptRef<ScriptString> OrvexString::Format(const ScriptRef<ScriptString>& fmt, const ScriptRef<ScriptArray>& args) {
    return System::String::Format(fmt, args);
}

ScriptRef<ScriptString> FormatComponents(const ScriptRef<ScriptString>& format, std::initializer_list<float> components) {
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(int32_t(components.size()));
    int32_t i = 0;
    for (float c : components) args->Set(i++, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &c));
    return OrvexString::Format(format, ScriptRef<ScriptArray>::FromObject(args.Object()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::OrvexString, kEngineImage, "OrvexEngine", "OrvexString") {
    c.method(ORVEX_STATIC_METHOD(Public, Format), {"fmt", "args"});
}
