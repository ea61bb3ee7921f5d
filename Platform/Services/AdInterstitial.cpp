/*
 * Keeps the process's interstitials in one list and moves each between hidden and presented. A
 * non-null view is the mark of a presented ad, and it is set and cleared together with the window.
 * Two parties listen: the presenter, through the cover callback, learns when the ad covers and
 * uncovers the window, and the delegate learns about loading, failing, closing and unloading. When
 * an ad is taken down, the presenter hears of it before the delegate does.
 */
#include "Platform/Services/AdInterstitial.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Services/AdEvents.h"

namespace { namespace ORVEX_FILE_ID {

std::vector<std::unique_ptr<AdInterstitial>>& Interstitials() {
    static std::vector<std::unique_ptr<AdInterstitial>> ads;
    return ads;
}

void TakeOffWindow(AdInterstitial& ad) {
    // The model is asked first because the window may be gone already, and its views with it.
    if (ad.view != nullptr && GetDevice().Model().HasWindow(ad.window)) ad.window->DestroyView(ad.view);
    ad.view = nullptr;
    ad.window = nullptr;
}

// A presented ad leaves its window and its presenter hears that it shows again: an ad taken away
// without that word would leave whoever paused for it paused. False when it was not presented.
bool TakeDown(AdInterstitial& ad) {
    if (ad.view == nullptr) return false;
    TakeOffWindow(ad);
    // Moved out and cleared before the call, so a callback that presents the ad again can set a
    // new cover without losing it here.
    const AdCoverCallback cover = std::move(ad.cover);
    ad.cover = nullptr;
    if (cover) cover(false);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

AdInterstitial* CreateAdInterstitial(AdInterstitialDelegate* delegate) {
    InstallAdEventHandler();
    auto ad = std::make_unique<AdInterstitial>();
    ad->delegate = delegate;
    ORVEX_FILE_ID::Interstitials().push_back(std::move(ad));
    return ORVEX_FILE_ID::Interstitials().back().get();
}

void DestroyAdInterstitial(AdInterstitial* ad) {
    auto& ads = ORVEX_FILE_ID::Interstitials();
    const auto it = std::find_if(ads.begin(), ads.end(), [&](const auto& entry) { return entry.get() == ad; });
    if (it == ads.end()) return;
    ORVEX_FILE_ID::TakeOffWindow(*ad);
    ads.erase(it);
}

bool PresentAdInterstitial(AdInterstitial& ad, DeviceWindow* window, AdCoverCallback cover) {
    if (ad.view != nullptr || window == nullptr) return false;
    ad.window = window;
    ad.cover = std::move(cover);
    ad.view = window->CreateView("ADInterstitialView", window->frame, nullptr);
    window->AddSubview(nullptr, ad.view);
    // Called once window, view and cover are all set, so a callback that closes the ad at once
    // finds it presented.
    if (ad.cover) ad.cover(true);
    return true;
}

void LoadAdInterstitial(AdInterstitial& ad) {
    ad.loaded = true;
    if (ad.delegate != nullptr) ad.delegate->DidLoad(ad);
}

void FailAdInterstitial(AdInterstitial& ad, const DeviceError& error) {
    ad.loaded = false;
    ORVEX_FILE_ID::TakeDown(ad);
    if (ad.delegate != nullptr) ad.delegate->DidFail(ad, error);
}

void ClickAdInterstitial(AdInterstitial& ad) {
    // The delegate's answer changes nothing here; ActionDidFinish comes from closing the ad.
    if (ad.delegate != nullptr) ad.delegate->ActionShouldBegin(ad, false);
}

void CloseAdInterstitial(AdInterstitial& ad) {
    // Closing an ad that is not presented is silent, so the delegate gets one finish per
    // presentation closed. `loaded` stays as it was.
    if (!ORVEX_FILE_ID::TakeDown(ad)) return;
    if (ad.delegate != nullptr) ad.delegate->ActionDidFinish(ad);
}

void UnloadAdInterstitial(AdInterstitial& ad) {
    ad.loaded = false;
    // The result is not needed: an unload is reported whether or not the ad was presented.
    ORVEX_FILE_ID::TakeDown(ad);
    if (ad.delegate != nullptr) ad.delegate->DidUnload(ad);
}

AdInterstitial* FrontAdInterstitial() {
    auto& ads = ORVEX_FILE_ID::Interstitials();
    return ads.empty() ? nullptr : ads.back().get();
}
