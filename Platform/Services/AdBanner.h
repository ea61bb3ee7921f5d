// The ad banner stand-in: a banner view in the device model whose ads load, fail or are
// clicked as scripted (the event file's `ad banner` events or the calls below). Nothing is
// fetched; an ad's action shows nothing and ends at once.
#pragma once
#include <cstdint>

#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceValues.h"

constexpr int kAdTypeBanner = 0;
constexpr int kAdTypeMediumRectangle = 1;

struct AdBanner;

class AdBannerDelegate {
public:
    virtual ~AdBannerDelegate() = default;
    virtual bool ActionShouldBegin(AdBanner& banner, bool willLeaveApplication) = 0;
    virtual void ActionDidFinish(AdBanner& banner) = 0;
    virtual void DidLoadAd(AdBanner& banner) = 0;
    virtual void DidFailToReceiveAd(AdBanner& banner, const DeviceError& error) = 0;
};

struct AdBanner {
    DeviceWindow* window = nullptr;
    DeviceView* view = nullptr;  // owned by the window
    int adType = kAdTypeBanner;
    AdBannerDelegate* delegate = nullptr;
    bool loaded = false;
};

// A banner of the ad type (anything but a medium rectangle is a standard banner) in the
// window, in no parent yet, of the size it fits into the window's screen.
AdBanner* CreateAdBanner(DeviceWindow* window, int adType);
// Removes its view from the window and forgets it.
void DestroyAdBanner(AdBanner* banner);
// The size the banner takes in a parent of the size: a standard banner the parent's width and
// 50 points (32 when the parent is wider than high), a medium rectangle 300 by 250.
void AdBannerSizeThatFits(const AdBanner& banner, float parentWidth, float parentHeight, float& width, float& height);

// The scripted outcomes.
void LoadAdBanner(AdBanner& banner);
void FailAdBanner(AdBanner& banner, const DeviceError& error);
// Asks the delegate; when it lets the action begin, the action runs and finishes.
void ClickAdBanner(AdBanner& banner, bool leavesApplication);

// The newest banner, or null: what the event file's `ad banner` events act on.
AdBanner* FrontAdBanner();
