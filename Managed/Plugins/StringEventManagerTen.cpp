#include "Managed/Plugins/StringEventManagerTen.h"

#include "Managed/Plugins/PluginsImage.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void StringEventManagerTen::EnsureManager() {
    ORVEX_FILE_ID::s_StaticInit.Run([] { Initialize(System::Type::Of(StaticClass())); });
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::StringEventManagerTen, Plugins::kPluginsImage, "", "StringEventManagerTen") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, FirstEvent)).event(ORVEX_STATIC_EVENT_OF(Public, SecondEvent))
     .event(ORVEX_STATIC_EVENT_OF(Public, ThirdEvent)).event(ORVEX_STATIC_EVENT_OF(Public, FourthEvent))
     .event(ORVEX_STATIC_EVENT_OF(Public, FifthEvent)).event(ORVEX_STATIC_EVENT_OF(Public, SixthEvent))
     .event(ORVEX_STATIC_EVENT_OF(Public, SeventhEvent)).event(ORVEX_STATIC_EVENT_OF(Public, EighthEvent))
     .event(ORVEX_STATIC_EVENT_OF(Public, NinthEvent)).event(ORVEX_STATIC_EVENT_OF(Public, TenthEvent))
     .method(ORVEX_METHOD(Public, First), {"text"}).method(ORVEX_METHOD(Public, Second), {"text"})
     .method(ORVEX_METHOD(Public, Third), {"text"}).method(ORVEX_METHOD(Public, Fourth), {"text"})
     .method(ORVEX_METHOD(Public, Fifth), {"text"}).method(ORVEX_METHOD(Public, Sixth), {"text"})
     .method(ORVEX_METHOD(Public, Seventh), {"text"}).method(ORVEX_METHOD(Public, Eighth), {"text"})
     .method(ORVEX_METHOD(Public, Ninth), {"text"}).method(ORVEX_METHOD(Public, Tenth), {"text"});
}
