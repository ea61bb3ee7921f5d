#include "Managed/Plugins/StringEventManagerSix.h"

#include "Managed/Plugins/PluginsImage.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void StringEventManagerSix::EnsureManager() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] { Initialize(System::Type::Of(StaticClass())); });
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::StringEventManagerSix, Plugins::kPluginsImage, "", "StringEventManagerSix") {
    c.ORVEX_STRING_EVENT_OF(First).ORVEX_STRING_EVENT_OF(Second)
     .ORVEX_STRING_EVENT_OF(Third).ORVEX_STRING_EVENT_OF(Fourth)
     .ORVEX_STRING_EVENT_OF(Fifth).ORVEX_STRING_EVENT_OF(Sixth);
}
