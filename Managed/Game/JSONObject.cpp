/*
 * Decodes JSON text into a field map and encodes that same map on request, so changes to the
 * fields show in the text.
 */
#include "Managed/Game/JSONObject.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Plugins/GamesJson.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

void JSONObject::ctor(const ScriptRef<ScriptString>& text) {
    // The cast yields null for a decoded value of another type, so the one test below covers it.
    fields = as_cast<Fields>(Plugins::GamesJson::decode(text));
    if (!fields) RaiseSystemException("FormatException", "The text is no JSON object.");
}

ScriptRef<ScriptString> JSONObject::ToString() { return Plugins::GamesJson::encode(fields); }

}  // namespace Game

ORVEX_REGISTER(Game::JSONObject, Game::kGameImage, "", "JSONObject") {
    c.field(ORVEX_FIELD(Public, fields)).ctor(ORVEX_METHOD(Public, ctor), {"text"})
     .method(ORVEX_METHOD(Public, ToString));
}
