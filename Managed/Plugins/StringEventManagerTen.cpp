#include "Managed/Plugins/StringEventManagerTen.h"

#include "Managed/Plugins/PluginsImage.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void StringEventManagerTen::EnsureManager() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] { Initialize(System::Type::Of(StaticClass())); });
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::StringEventManagerTen, Plugins::kPluginsImage, "", "StringEventManagerTen") {
    c.ORVEX_STRING_EVENT_OF(First).ORVEX_STRING_EVENT_OF(Second)
     .ORVEX_STRING_EVENT_OF(Third).ORVEX_STRING_EVENT_OF(Fourth)
     .ORVEX_STRING_EVENT_OF(Fifth).ORVEX_STRING_EVENT_OF(Sixth)
     .ORVEX_STRING_EVENT_OF(Seventh).ORVEX_STRING_EVENT_OF(Eighth)
     .ORVEX_STRING_EVENT_OF(Ninth).ORVEX_STRING_EVENT_OF(Tenth);
}
