#include "Managed/Plugins/GamesJsonWriter.h"

#include "Managed/Plugins/GamesJson.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/WordJsonText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void GamesJsonWriter::ctor() { builder = New<System::Text::StringBuilder>(); }

void GamesJsonWriter::writeValue(const ScriptRef<ScriptObject>& value) {
    std::u16string text;
    WordJsonText::WriteValue(value, GamesJson::Shapes(), text);
    builder->Append(ScriptString::FromUtf16(text.data(), int32_t(text.size())));
}

ScriptRef<ScriptString> GamesJsonWriter::ToString() { return builder->ToString(); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::GamesJsonWriter, Plugins::kPluginsImage, "", "GamesJsonWriter") {
    c.field(ORVEX_FIELD(Private, builder)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, writeValue), {"value"})
     .method(ORVEX_METHOD(Public, ToString));
}
