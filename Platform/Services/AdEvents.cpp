/*
 * Takes the device's scripted ad events and turns each into a call on the newest banner or
 * interstitial. The handler is registered with the device once; it picks the ad type by the
 * event's index, and the deliver functions pick the call by its action. An event that finds no ad
 * is logged and dropped.
 */
#include "Platform/Services/AdEvents.h"

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Services/AdBanner.h"
#include "Platform/Services/AdInterstitial.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

DeviceError ScriptedAdError(const std::string& description) {
    DeviceError error;
    // An event without text keeps the description a DeviceError starts with.
    if (!description.empty()) error.localizedDescription = description;
    return error;
}

void DeliverBannerEvent(const DeviceEvent& event) {
    AdBanner* banner = FrontAdBanner();
    if (banner == nullptr) {
        LogString("Scripted banner event without a banner to take it: ignored");
        return;
    }
    if (event.action == kDeviceAdLoad) LoadAdBanner(*banner);
    if (event.action == kDeviceAdFail) FailAdBanner(*banner, ScriptedAdError(event.text));
    // The event's text depends on the action: for a failure it is the error description, for a
    // click the word "leave" means that the ad would leave the application.
    if (event.action == kDeviceAdClick) ClickAdBanner(*banner, event.text == "leave");
}

void DeliverInterstitialEvent(const DeviceEvent& event) {
    AdInterstitial* ad = FrontAdInterstitial();
    if (ad == nullptr) {
        LogString("Scripted interstitial event without an interstitial to take it: ignored");
        return;
    }
    if (event.action == kDeviceAdLoad) LoadAdInterstitial(*ad);
    if (event.action == kDeviceAdFail) FailAdInterstitial(*ad, ScriptedAdError(event.text));
    if (event.action == kDeviceAdClick) ClickAdInterstitial(*ad);
    if (event.action == kDeviceAdClose) CloseAdInterstitial(*ad);
    if (event.action == kDeviceAdUnload) UnloadAdInterstitial(*ad);
}

}}  // namespace ::ORVEX_FILE_ID

void InstallAdEventHandler() {
    // The initializer of a function-local static runs once, even when threads race to it, so later
    // calls register nothing.
    static const bool installed = [] {
        GetDevice().SetServiceEventHandler(DeviceEventKind::kAd, [](const DeviceEvent& event) {
            if (event.index == kDeviceAdBanner) ORVEX_FILE_ID::DeliverBannerEvent(event);
            else ORVEX_FILE_ID::DeliverInterstitialEvent(event);
        });
        return true;
    }();
    (void)installed;
}
