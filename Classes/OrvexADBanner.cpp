/*
 * Keeps one ad view placed over its parent and passes its events on to the shell. A new layout
 * code, user centre or visibility and a finished rotation all end in layoutBannerImpl, which works
 * out the frame anew from the parent's present bounds. The ad view can be null when none could be
 * made, and layout then does nothing.
 */
#include "Classes/OrvexADBanner.h"

#include <cstdio>

#include "Classes/ShellEngine.h"
#include "Classes/ShellPendingEvents.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexView.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kManualLayout = -1;
constexpr int kTouchesInMainViewCoordinates = 1;

// Compares the views each window owns with this exact pointer; null when no window owns it.
DeviceWindow* WindowOf(const DeviceView* view) {
    for (const std::unique_ptr<DeviceWindow>& window : GetDevice().Model().windows)
        for (const std::unique_ptr<DeviceView>& owned : window->views)
            if (owned.get() == view) return window.get();
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

OrvexADBanner::OrvexADBanner(DeviceView* parent, int layout, int type) {
    DeviceWindow* window = ORVEX_FILE_ID::WindowOf(parent);
    _view = CreateAdBanner(window, type);
    // Without an ad view no delegate, observer or touch mode is set, and the destructor returns
    // early to match.
    if (_view == nullptr) return;
    DeviceView* banner = _view->view;
    const DeviceScreen* screen = GetDevice().Model().MainScreen();
    banner->contentScale = screen != nullptr ? screen->scale : 1.0f;
    banner->bounds = parent->bounds;
    banner->autoresizingMask = kDeviceFlexibleWidth | kDeviceFlexibleHeight;
    _view->delegate = this;
    _bannerLayout = layout;
    // Not showing yet, so the first layout below puts the banner under the parent's bottom edge.
    _showingBanner = false;
    window->AddSubview(parent, banner);
    layoutBannerImpl();
    NotificationCenter& center = GetNotificationCenter();
    _rotationObservers[0] = center.AddObserver(kOrvexViewWillRotate, [this](const std::string&, const void*) { orientationWillChange(); });
    _rotationObservers[1] = center.AddObserver(kOrvexViewDidRotate, [this](const std::string&, const void*) { orientationDidChange(); });
    SetViewTouchProcessing(banner, ORVEX_FILE_ID::kTouchesInMainViewCoordinates);
}

OrvexADBanner::~OrvexADBanner() {
    if (_view == nullptr) return;
    // The observers capture this object and the ad view points to it as its delegate, so both
    // links are cut before the view is destroyed.
    for (uint64_t token : _rotationObservers) GetNotificationCenter().RemoveObserver(token);
    ForgetViewTouchProcessing(_view->view);
    _view->delegate = nullptr;
    DestroyAdBanner(_view);
}

void OrvexADBanner::layoutBanner(int layout) {
    _bannerLayout = layout;
    layoutBannerImpl();
}

void OrvexADBanner::positionForUserLayout(float x, float y) {
    _userLayoutCenter[0] = x;
    _userLayoutCenter[1] = y;
    layoutBannerImpl();
}

void OrvexADBanner::showBanner(bool show) {
    if (_view == nullptr) return;
    _view->view->hidden = false;
    _showingBanner = show;
    layoutBannerImpl();
}

float OrvexADBanner::layoutXImpl(const DeviceView& parent) const {
    const float p = parent.bounds.width, b = _view->view->bounds.width;
    if (!IsMediumRectangle()) return p * 0.5f;
    if (_bannerLayout == ORVEX_FILE_ID::kManualLayout) return _userLayoutCenter[0];
    // Code 6 is binary 0110, so bits 2-3 give 1 (right) and bits 0-1 give 2 (centre). A rectangle
    // 300 wide in a parent 320 wide then has its centre at 320 - 150 = 170.
    switch ((_bannerLayout >> 2) & 3) {
        case 0: return b * 0.5f;
        case 1: return p - b * 0.5f;
        case 2: return p * 0.5f;
        default: return _userLayoutCenter[0];
    }
}

float OrvexADBanner::layoutYImpl(const DeviceView& parent) const {
    const float p = parent.bounds.height, b = _view->view->bounds.height;
    // A centre at p + b leaves the whole banner below the parent: with heights 480 and 50 the
    // centre is 530 and the top edge 505.
    if (!_showingBanner) return p + b;
    // Tested before the bits, since -1 & 1 is 1 and would send a standard banner to the bottom.
    if (_bannerLayout == ORVEX_FILE_ID::kManualLayout) return _userLayoutCenter[1];
    switch (_bannerLayout & (IsMediumRectangle() ? 3 : 1)) {
        case 0: return b * 0.5f;
        case 1: return p - b * 0.5f;
        case 2: return p * 0.5f;
        default: return _userLayoutCenter[1];
    }
}

void OrvexADBanner::layoutBannerImpl() {
    if (_view == nullptr || _view->view->parent == nullptr) return;
    DeviceView* banner = _view->view;
    const DeviceView& parent = *banner->parent;
    float width = 0, height = 0;
    AdBannerSizeThatFits(*_view, parent.bounds.width, parent.bounds.height, width, height);
    // The centre first, as it was measured with the banner's current size, then the size.
    const float x = layoutXImpl(parent), y = layoutYImpl(parent);
    banner->bounds.width = width;
    banner->bounds.height = height;
    banner->frame = DeviceRect{x - width * 0.5f, y - height * 0.5f, width, height};
}

void OrvexADBanner::orientationWillChange() {
    if (_view != nullptr) _view->view->hidden = true;
}

void OrvexADBanner::orientationDidChange() {
    if (_view == nullptr) return;
    // A banner that is not showing stays hidden after the rotation, until showBanner clears the
    // flag.
    if (_showingBanner) _view->view->hidden = false;
    layoutBannerImpl();
}

bool OrvexADBanner::ActionShouldBegin(AdBanner&, bool willLeaveApplication) {
    // An action that stays in the application pauses the game until ActionDidFinish; one that
    // leaves it is not paused here.
    if (!willLeaveApplication) ShellSetPaused(true);
    return true;
}

void OrvexADBanner::ActionDidFinish(AdBanner&) {
    UpdateOrientationFromController(OrvexGetRootViewController());
    ShellSetPaused(false);
    RaiseShellPendingEvent(kPendingBannerClicked);
}

void OrvexADBanner::DidLoadAd(AdBanner&) { RaiseShellPendingEvent(kPendingBannerLoaded); }

void OrvexADBanner::DidFailToReceiveAd(AdBanner&, const DeviceError& error) {
    std::printf("ADBannerView error: %s\n", error.localizedDescription.value_or("").c_str());
    std::fflush(stdout);
    // The failed banner moves below the parent. DidLoadAd does not bring it back; that takes
    // another showBanner(true).
    _showingBanner = false;
    layoutBannerImpl();
}
