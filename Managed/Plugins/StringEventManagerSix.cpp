#include "Managed/Plugins/StringEventManagerSix.h"

#include "Managed/Plugins/PluginsImage.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void StringEventManagerSix::EnsureManager() {
    ORVEX_FILE_ID::s_StaticInit.Run([] { Initialize(System::Type::Of(StaticClass())); });
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::StringEventManagerSix, Plugins::kPluginsImage, "", "StringEventManagerSix") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, FirstEvent)).event(ORVEX_STATIC_EVENT_OF(Public, SecondEvent))
     .event(ORVEX_STATIC_EVENT_OF(Public, ThirdEvent)).event(ORVEX_STATIC_EVENT_OF(Public, FourthEvent))
     .event(ORVEX_STATIC_EVENT_OF(Public, FifthEvent)).event(ORVEX_STATIC_EVENT_OF(Public, SixthEvent))
     .method(ORVEX_METHOD(Public, First), {"text"}).method(ORVEX_METHOD(Public, Second), {"text"})
     .method(ORVEX_METHOD(Public, Third), {"text"}).method(ORVEX_METHOD(Public, Fourth), {"text"})
     .method(ORVEX_METHOD(Public, Fifth), {"text"}).method(ORVEX_METHOD(Public, Sixth), {"text"});
}
