/*
 * Prefixes a message with a fixed tag and hands it to the engine log, but only while the static
 * flag is set; the registration lets the script runtime find both members by name.
 */
#include "Managed/GamesServiceHelper/HelperLogger.h"

#include "Managed/GamesServiceHelper/GamesServiceHelperImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace GamesServiceHelper {

void HelperLogger::DebugLine(const ScriptRef<ScriptString>& message) {
    if (debugLogEnabled) OrvexEngine::Debug::Log(System::String::Concat("[GameServicesHelper] "_s, message));
}

}  // namespace GamesServiceHelper

ORVEX_REGISTER(GamesServiceHelper::HelperLogger, GamesServiceHelper::kGamesServiceHelperImage, "GameServices", "HelperLogger") {
    c.field(ORVEX_FIELD(Private, debugLogEnabled)).method(ORVEX_STATIC_METHOD(Private, DebugLine), {"message"});
}
