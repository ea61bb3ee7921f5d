/*
 * Routes every static method of the class to one helper that raises, so no status, record or text
 * is ever returned.
 */
#include "Managed/Plugins/OutsideServiceStatus.h"

#include "Managed/Plugins/OutsideServiceRecord.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The noreturn mark lets the methods below that declare a result leave out a return statement.
[[noreturn]] void NotCarried() { RaiseSystemException("Exception", "The outside service is not carried by this player."); }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

// This raises as well instead of answering false, so a caller cannot use it as a harmless probe
// before the others.
bool OutsideServiceStatus::IsAvailable() { ORVEX_FILE_ID::NotCarried(); }
ScriptRef<OutsideServiceRecord> OutsideServiceStatus::CurrentRecord() { ORVEX_FILE_ID::NotCarried(); }
// The record is ignored, so a null one gives the same failure.
OutsideServiceStatus::Str OutsideServiceStatus::FirstStatus(const ScriptRef<OutsideServiceRecord>&) { ORVEX_FILE_ID::NotCarried(); }
OutsideServiceStatus::Str OutsideServiceStatus::SecondStatus(const ScriptRef<OutsideServiceRecord>&) { ORVEX_FILE_ID::NotCarried(); }
void OutsideServiceStatus::StartAction() { ORVEX_FILE_ID::NotCarried(); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::OutsideServiceStatus, Plugins::kPluginsImage, "", "OutsideServiceStatus") {
    c.method(ORVEX_STATIC_METHOD(Public, IsAvailable)).method(ORVEX_STATIC_METHOD(Public, CurrentRecord))
     .method(ORVEX_STATIC_METHOD(Public, FirstStatus), {"record"}).method(ORVEX_STATIC_METHOD(Public, SecondStatus), {"record"})
     .method(ORVEX_STATIC_METHOD(Public, StartAction));
}
