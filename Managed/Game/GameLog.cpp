/*
 * Turns UTF-8 text into a managed string and hands it, as a plain script object, to the engine's
 * log at one of three severities: message, warning or error.
 */
#include "Managed/Game/GameLog.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

void LogLine(const std::string& text) {
    OrvexEngine::Debug::Log(ScriptRef<ScriptObject>::FromObject(ScriptString::FromUtf8(text).Object()));
}

void LogWarningLine(const std::string& text) {
    OrvexEngine::Debug::LogWarning(ScriptRef<ScriptObject>::FromObject(ScriptString::FromUtf8(text).Object()));
}

void LogErrorLine(const std::string& text) {
    OrvexEngine::Debug::LogError(ScriptRef<ScriptObject>::FromObject(ScriptString::FromUtf8(text).Object()));
}

}  // namespace Game
