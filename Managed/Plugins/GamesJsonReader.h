// Reads one value of the games-service JSON codec from a text reader over the input; objects are dictionaries whose keys keep their insertion order, arrays lists.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::IO { class TextReader; }

namespace Plugins {

enum class GamesJsonToken : int32_t;

class GamesJsonReader final : public ScriptObject, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(GamesJsonReader);
public:
    void ctor(const ScriptRef<ScriptString>& json);
    // Null where the text is malformed; a \u escape with other than hexadecimal digits raises FormatException.
    ScriptRef<ScriptObject> readValue();
    GamesJsonToken readToken();
    // Drops the text reader.
    void Dispose() override;

    ScriptRef<System::IO::TextReader> reader;
    // Set when the text nested past the limit.
    bool tooDeep;
};

}  // namespace Plugins
