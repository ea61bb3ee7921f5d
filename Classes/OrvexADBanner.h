// A banner ad over the game view, placed by a small layout code: -1 manual (the user centre),
// else bits 0-1 the vertical place and bits 2-3 the horizontal one (0 top or left, 1 bottom or
// right, 2 centre, 3 the user centre's coordinate). A standard banner is always centred
// horizontally and uses only bit 0. Nothing in the game creates one; a script binding can.
#pragma once
#include <cstdint>

#include "Platform/Services/AdBanner.h"

class OrvexADBanner final : public AdBannerDelegate {
public:
    OrvexADBanner(DeviceView* parent, int layout, int type = kAdTypeBanner);
    ~OrvexADBanner() override;
    OrvexADBanner(const OrvexADBanner&) = delete;
    OrvexADBanner& operator=(const OrvexADBanner&) = delete;

    void layoutBanner(int layout);
    void positionForUserLayout(float x, float y);
    // Shows the view either way, so that a hidden banner moves below its parent.
    void showBanner(bool show);
    bool adVisible() const { return _showingBanner; }
    DeviceView* view() const { return _view != nullptr ? _view->view : nullptr; }
    AdBanner* ad() const { return _view; }

    bool ActionShouldBegin(AdBanner& banner, bool willLeaveApplication) override;
    void ActionDidFinish(AdBanner& banner) override;
    void DidLoadAd(AdBanner& banner) override;
    void DidFailToReceiveAd(AdBanner& banner, const DeviceError& error) override;

private:
    bool IsMediumRectangle() const { return _view->adType == kAdTypeMediumRectangle; }
    float layoutXImpl(const DeviceView& parent) const;
    float layoutYImpl(const DeviceView& parent) const;
    void layoutBannerImpl();
    void orientationWillChange();
    void orientationDidChange();

    AdBanner* _view = nullptr;
    float _userLayoutCenter[2] = {0, 0};
    int _bannerLayout = 0;
    bool _showingBanner = false;
    uint64_t _rotationObservers[2] = {0, 0};
};
