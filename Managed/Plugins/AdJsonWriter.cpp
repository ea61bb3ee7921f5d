/*
 * Collects JSON text in a StringBuilder, each writeValue adding one complete value through the
 * WordJsonText code and the shapes of AdJson.
 */
#include "Managed/Plugins/AdJsonWriter.h"

#include "Managed/Plugins/AdJson.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/WordJsonText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void AdJsonWriter::ctor() { builder = New<System::Text::StringBuilder>(); }

// Builds the whole text in a local first, so if WriteValue throws, nothing partial reaches the
// builder. Repeated calls join their texts with no separator.
void AdJsonWriter::writeValue(const ScriptRef<ScriptObject>& value) {
    std::u16string text;
    WordJsonText::WriteValue(value, AdJson::Shapes(), text);
    builder->Append(ScriptString::FromUtf16(text.data(), int32_t(text.size())));
}

// Leaves the builder as it is, so later values add to the same text.
ScriptRef<ScriptString> AdJsonWriter::ToString() { return builder->ToString(); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::AdJsonWriter, Plugins::kPluginsImage, "", "AdJsonWriter") {
    c.field(ORVEX_FIELD(Private, builder)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, writeValue), {"value"})
     .method(ORVEX_METHOD(Public, ToString));
}
