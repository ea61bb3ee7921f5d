#include "Libraries/NativePluginEntries.h"

#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/Services/AdNetworkNatives.h"
#include "Platform/Services/AnalyticsNatives.h"
#include "Platform/Services/CloudStoreNatives.h"

namespace { namespace ORVEX_FILE_ID {

template <class F> Orvex::Script::PluginFunction Entry(F* function) { return reinterpret_cast<Orvex::Script::PluginFunction>(function); }

}}  // namespace ::ORVEX_FILE_ID

// The analytics group comes before the cloud store's and the ad network's after the maker SDK's,
// with their service bindings.
void RegisterNativePluginEntries() {
    using ORVEX_FILE_ID::Entry;
    RegisterAnalyticsEntries();
    RegisterCloudStoreEntries();
    RegisterPluginEntry("_ShowNotice", Entry(&BrindlecapShowNotice));
    RegisterPluginEntry("_OpenWebView", Entry(&BrindlecapOpenWebView));
    RegisterPluginEntry("_GetLaunchArguments", Entry(&BrindlecapGetLaunchArguments));
    RegisterPluginEntry("_GetPushIdentifier", Entry(&BrindlecapGetPushIdentifier));
    RegisterPluginEntry("_IsNetworkReachable", Entry(&BrindlecapIsNetworkReachable));
    RegisterPluginEntry("_GetDeviceIdentifier", Entry(&BrindlecapGetDeviceIdentifier));
    RegisterAdNetworkEntries();
}
