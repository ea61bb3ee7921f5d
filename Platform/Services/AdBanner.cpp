/*
 * Keeps the process's ad banners in one list in order of creation and gives each a view in its
 * window. Creating the first banner also hooks up the scripted ad events, which act on the last
 * entry of the list. The load, fail and click calls update the banner and then tell its delegate,
 * if it has one.
 */
#include "Platform/Services/AdBanner.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Services/AdEvents.h"

namespace { namespace ORVEX_FILE_ID {

// Holds pointers, not banners, so an AdBanner* handed out stays valid while the list grows.
std::vector<std::unique_ptr<AdBanner>>& Banners() {
    static std::vector<std::unique_ptr<AdBanner>> banners;
    return banners;
}

}}  // namespace ::ORVEX_FILE_ID

AdBanner* CreateAdBanner(DeviceWindow* window, int adType) {
    if (window == nullptr) return nullptr;
    InstallAdEventHandler();
    auto banner = std::make_unique<AdBanner>();
    banner->window = window;
    banner->adType = adType == kAdTypeMediumRectangle ? kAdTypeMediumRectangle : kAdTypeBanner;
    float width = 0, height = 0;
    // A window without a screen is measured by its own frame instead.
    const DeviceRect screen = window->screen != nullptr ? window->screen->bounds : window->frame;
    AdBannerSizeThatFits(*banner, screen.width, screen.height, width, height);
    banner->view = window->CreateView("ADBannerView", DeviceRect{0, 0, width, height}, nullptr);
    ORVEX_FILE_ID::Banners().push_back(std::move(banner));
    return ORVEX_FILE_ID::Banners().back().get();
}

void DestroyAdBanner(AdBanner* banner) {
    auto& banners = ORVEX_FILE_ID::Banners();
    // Compares addresses only, so null or a banner already destroyed is not dereferenced and the
    // call does nothing.
    const auto it = std::find_if(banners.begin(), banners.end(), [&](const auto& entry) { return entry.get() == banner; });
    if (it == banners.end()) return;
    // The device may have let its windows go first (shutdown).
    if (GetDevice().Model().HasWindow(banner->window)) banner->window->DestroyView(banner->view);
    // Comes last because it frees the banner, whose window and view are still needed above.
    banners.erase(it);
}

void AdBannerSizeThatFits(const AdBanner& banner, float parentWidth, float parentHeight, float& width, float& height) {
    if (banner.adType == kAdTypeMediumRectangle) {
        width = 300;
        height = 250;
        return;
    }
    width = parentWidth;
    // A parent of 568 by 320 gives 568 by 32; a square one counts as upright and gets 50.
    height = parentWidth > parentHeight ? 32.0f : 50.0f;
}

void LoadAdBanner(AdBanner& banner) {
    banner.loaded = true;
    if (banner.delegate != nullptr) banner.delegate->DidLoadAd(banner);
}

void FailAdBanner(AdBanner& banner, const DeviceError& error) {
    banner.loaded = false;
    if (banner.delegate != nullptr) banner.delegate->DidFailToReceiveAd(banner, error);
}

void ClickAdBanner(AdBanner& banner, bool leavesApplication) {
    // Without a delegate nobody can allow the action, so the click ends here.
    if (banner.delegate == nullptr || !banner.delegate->ActionShouldBegin(banner, leavesApplication)) return;
    banner.delegate->ActionDidFinish(banner);
}

AdBanner* FrontAdBanner() {
    auto& banners = ORVEX_FILE_ID::Banners();
    return banners.empty() ? nullptr : banners.back().get();
}
