/*
 * Wraps one native in-play ad: the constructor copies the app name and icon into script objects,
 * show and click hand the same native handle back to the plugin, and Finalize releases it.
 */
#include "Managed/Plugins/AdInPlay.h"

#include <cstdint>
#include <cstring>

#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

PluginEntry<int32_t(void*)> s_GetAppIconSize("_adNetworkInPlayGetAppIconSize");
PluginEntry<char*(void*)> s_GetAppName("_adNetworkInPlayGetAppName");
PluginEntry<const uint8_t*(void*)> s_GetAppIcon("_adNetworkInPlayGetAppIcon");
PluginEntry<void(void*)> s_Show("_adNetworkInPlayShow");
PluginEntry<void(void*)> s_Click("_adNetworkInPlayClick");
PluginEntry<void(void*)> s_Free("_adNetworkFreeInPlayObject");

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins::AdNetworkSDK {

using namespace ORVEX_FILE_ID;

void AdInPlay::ctor(void* handle) {
    nativeHandle = handle;
    const int32_t size = s_GetAppIconSize.Get()(handle);
    appName = TakePluginString(s_GetAppName.Get()(handle));
    const uint8_t* bytes = s_GetAppIcon.Get()(handle);
    // A size of zero or less, or a null icon pointer, gives an empty array, so nothing is read
    // through null. With a size of 1200 and a valid pointer the array holds 1200 bytes.
    ScriptRef<ScriptArrayOf<uint8_t>> data = ScriptArrayOf<uint8_t>::Create(size > 0 && bytes != nullptr ? size : 0);
    // Taking the address of element 0 needs at least one element, hence the length test.
    if (data->GetLength() > 0) std::memcpy(&(*data)[0], bytes, size_t(data->GetLength()));
    // The texture is made even without icon data, so appIcon is set either way.
    appIcon = New<OrvexEngine::Texture2D>(4, 4);
    appIcon->LoadImage(data);
}

void AdInPlay::show() { s_Show.Get()(nativeHandle); }
void AdInPlay::click() { s_Click.Get()(nativeHandle); }

void AdInPlay::Finalize() {
    // A null handle has nothing to free.
    if (nativeHandle != nullptr) s_Free.Get()(nativeHandle);
}

}  // namespace Plugins::AdNetworkSDK

ORVEX_REGISTER(Plugins::AdNetworkSDK::AdInPlay, Plugins::kPluginsImage, "AdNetworkSDK", "AdInPlay") {
    c.field(ORVEX_FIELD(Public, appIcon)).field(ORVEX_FIELD(Public, appName)).field(ORVEX_FIELD(Private, nativeHandle))
     .ctor(ORVEX_METHOD(Public, ctor), {"handle"}).method(ORVEX_METHOD(Public, show)).method(ORVEX_METHOD(Public, click))
     .method(ORVEX_METHOD(Private, Finalize));
}
