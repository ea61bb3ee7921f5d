#include "Managed/Plugins/GamesJsonReader.h"

#include "Managed/Plugins/GamesJson.h"
#include "Managed/Plugins/GamesJsonToken.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/WordJsonText.h"
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void GamesJsonReader::ctor(const ScriptRef<ScriptString>& json) { reader = New<System::IO::StringReader>(json); }

ScriptRef<ScriptObject> GamesJsonReader::readValue() {
    WordJsonText::Reader text(*reader, GamesJson::Shapes());
    ScriptRef<ScriptObject> value = text.ReadValue();
    tooDeep = text.TooDeep();
    return value;
}

GamesJsonToken GamesJsonReader::readToken() {
    WordJsonText::Reader text(*reader, GamesJson::Shapes());
    return GamesJsonToken(text.ReadToken());
}

void GamesJsonReader::Dispose() {
    if (reader) reader->Dispose();
    reader = nullptr;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::GamesJsonToken, Plugins::kPluginsImage, "", "GamesJsonToken") {
    c.constant("None", 0).constant("ObjectOpen", 1).constant("ObjectClose", 2).constant("ArrayOpen", 3).constant("ArrayClose", 4)
     .constant("Colon", 5).constant("Comma", 6).constant("String", 7).constant("Number", 8).constant("True", 9).constant("False", 10)
     .constant("Null", 11);
}

ORVEX_REGISTER(Plugins::GamesJsonReader, Plugins::kPluginsImage, "", "GamesJsonReader") {
    c.implements<System::IDisposable>().field(ORVEX_FIELD(Private, reader)).field(ORVEX_FIELD(Private, tooDeep))
     .ctor(ORVEX_METHOD(Public, ctor), {"json"}).method(ORVEX_METHOD(Public, readValue)).method(ORVEX_METHOD(Public, readToken))
     .method(ORVEX_METHOD(Public, Dispose));
}
