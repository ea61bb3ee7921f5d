/*
 * Turns ad events into single log lines. Each handler starts with the object's own text, adds the
 * location and any number the event brings, and sends the result through one shared helper.
 */
#include "Managed/Plugins/AdEventLogger.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Plugins/AdLocation.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

void LogLine(const std::string& line) { OrvexEngine::Debug::Log(ScriptString::FromUtf8(line)); }

// A null location gets a placeholder, so events that come without one can still be logged.
std::string Where(const Plugins::AdEventLogger::Location& location) { return location ? ToUtf8(location->ToString()) : "(no location)"; }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

bool AdEventLogger::AnswerShouldDisplay(const Location& location) {
    ORVEX_FILE_ID::LogLine(ToUtf8(text) + " at " + ORVEX_FILE_ID::Where(location));
    // The answer does not depend on the location or on the text, so this handler never holds an ad
    // back.
    return true;
}

void AdEventLogger::LogPlain(const Location& location) { ORVEX_FILE_ID::LogLine(ToUtf8(text) + " at " + ORVEX_FILE_ID::Where(location)); }

void AdEventLogger::LogFailure(const Location& location, AdManager::Error error) {
    // The error is written as its number, not its name: text "Failed", location "Home" and error 6
    // give "Failed at Home, error 6".
    ORVEX_FILE_ID::LogLine(ToUtf8(text) + " at " + ORVEX_FILE_ID::Where(location) + ", error " + std::to_string(static_cast<int32_t>(error)));
}

void AdEventLogger::LogReward(const Location& location, int32_t reward) {
    ORVEX_FILE_ID::LogLine(ToUtf8(text) + " at " + ORVEX_FILE_ID::Where(location) + ", reward " + std::to_string(reward));
}

// For events without arguments: the line is the text alone.
void AdEventLogger::LogBare() { ORVEX_FILE_ID::LogLine(ToUtf8(text)); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::AdEventLogger, Plugins::kPluginsImage, "", "AdEventLogger") {
    c.field(ORVEX_FIELD(Public, text))
     .method(ORVEX_METHOD(Public, AnswerShouldDisplay), {"location"}).method(ORVEX_METHOD(Public, LogPlain), {"location"})
     .method(ORVEX_METHOD(Public, LogFailure), {"location", "error"}).method(ORVEX_METHOD(Public, LogReward), {"location", "reward"})
     .method(ORVEX_METHOD(Public, LogBare));
}
