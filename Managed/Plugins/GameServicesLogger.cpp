/*
 * Prefixes messages with a shared tag and sends them to the engine's log. Only debug lines depend
 * on the enable flag, which starts false as a static, so they are dropped until something sets it.
 */
#include "Managed/Plugins/GameServicesLogger.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace GameServices {

using System::String::Concat;

GameServicesLogger::Str GameServicesLogger::Tag() {
    // Made on first use and then kept in the static field, so log calls must go through Tag and
    // not read logTag directly.
    if (!logTag) logTag = "[GameServices] "_s;
    return logTag;
}

void GameServicesLogger::DebugLine(const Str& message) {
    // The flag saves the joining and the logging, but the caller has already built the message by
    // then.
    if (debugLogEnabled) OrvexEngine::Debug::Log(Concat(Tag(), message));
}

void GameServicesLogger::WarningLine(const Str& message) { OrvexEngine::Debug::LogWarning(Concat(Tag(), " !!! WARNING: "_s, message)); }

// Uses the same engine call as WarningLine, so the marker in the text is what tells the two apart.
void GameServicesLogger::ErrorLine(const Str& message) { OrvexEngine::Debug::LogWarning(Concat(Tag(), " *** ERROR: "_s, message)); }

// Gives the length and never the contents: a 16-byte array becomes "byte[16]", and null becomes
// "(null)".
GameServicesLogger::Str GameServicesLogger::DescribeBytes(const ScriptRef<ScriptArray>& bytes) {
    if (!bytes) return "(null)"_s;
    return ScriptString::FromUtf8("byte[" + std::to_string(bytes->GetLength()) + "]");
}

}  // namespace GameServices

ORVEX_REGISTER(GameServices::GameServicesLogger, Plugins::kPluginsImage, "GameServices", "GameServicesLogger") {
    c.field(ORVEX_FIELD(Private, logTag)).field(ORVEX_FIELD(Private, debugLogEnabled))
     .method(ORVEX_STATIC_METHOD(Public, DebugLine), {"message"}).method(ORVEX_STATIC_METHOD(Public, WarningLine), {"message"})
     .method(ORVEX_STATIC_METHOD(Public, ErrorLine), {"message"}).method(ORVEX_STATIC_METHOD(Public, DescribeBytes), {"bytes"})
     .property("DebugLogEnabled", ORVEX_STATIC_METHOD(Public, get_DebugLogEnabled), ORVEX_STATIC_METHOD(Public, set_DebugLogEnabled));
}
