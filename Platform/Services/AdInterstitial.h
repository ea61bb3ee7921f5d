// The interstitial stand-in: a full-screen ad whose loading, failure, closing and unloading
// are scripted (the event file's `ad interstitial` events or the calls below). Presented, it
// covers its window with a view in the device model until it is closed.
#pragma once
#include <functional>

#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceValues.h"

struct AdInterstitial;

class AdInterstitialDelegate {
public:
    virtual ~AdInterstitialDelegate() = default;
    virtual bool ActionShouldBegin(AdInterstitial& ad, bool willLeaveApplication) = 0;
    virtual void DidFail(AdInterstitial& ad, const DeviceError& error) = 0;
    virtual void DidUnload(AdInterstitial& ad) = 0;
    virtual void ActionDidFinish(AdInterstitial& ad) = 0;
    virtual void DidLoad(AdInterstitial& ad) = 0;
};

// What the presenting side hears: true once the ad covers the window, false once it is gone.
using AdCoverCallback = std::function<void(bool covering)>;

struct AdInterstitial {
    AdInterstitialDelegate* delegate = nullptr;
    bool loaded = false;
    DeviceWindow* window = nullptr;  // while presented
    DeviceView* view = nullptr;      // owned by the window, while presented
    AdCoverCallback cover;
};

AdInterstitial* CreateAdInterstitial(AdInterstitialDelegate* delegate);
// Takes a presented ad off its window without telling anyone, and forgets it.
void DestroyAdInterstitial(AdInterstitial* ad);
// Covers the window with the ad (loaded or not, as the platform does); false when it is
// presented already.
bool PresentAdInterstitial(AdInterstitial& ad, DeviceWindow* window, AdCoverCallback cover);

// The scripted outcomes. Closing takes a presented ad off the window and then finishes its
// action; a failure or an unload takes a presented ad off first too; a click asks the delegate
// whether the action may begin.
void LoadAdInterstitial(AdInterstitial& ad);
void FailAdInterstitial(AdInterstitial& ad, const DeviceError& error);
void ClickAdInterstitial(AdInterstitial& ad);
void CloseAdInterstitial(AdInterstitial& ad);
void UnloadAdInterstitial(AdInterstitial& ad);

// The newest interstitial, or null: what the event file's `ad interstitial` events act on.
AdInterstitial* FrontAdInterstitial();
