// A full-screen interstitial ad presented from a view controller. The engine pauses while the
// ad covers the game view and resumes when the game view returns. Nothing in the game creates
// one; a script binding can.
#pragma once
#include <cstdint>

#include "Platform/Services/AdInterstitial.h"

class ViewController;

// The process-wide presentation state.
enum OrvexInterstitialState { kInterstitialIdle = 0, kInterstitialPresenting = 1, kInterstitialCovering = 2 };
OrvexInterstitialState OrvexInterstitialPresentationState();

class OrvexInterstitialAd final : public AdInterstitialDelegate {
public:
    OrvexInterstitialAd(ViewController* controller, bool autoReload);
    ~OrvexInterstitialAd() override;
    OrvexInterstitialAd(const OrvexInterstitialAd&) = delete;
    OrvexInterstitialAd& operator=(const OrvexInterstitialAd&) = delete;

    void show();
    void unloadAD();
    void reloadAD();
    AdInterstitial* view() const { return _view; }

    bool ActionShouldBegin(AdInterstitial& ad, bool willLeaveApplication) override;
    void DidFail(AdInterstitial& ad, const DeviceError& error) override;
    void DidUnload(AdInterstitial& ad) override;
    void ActionDidFinish(AdInterstitial& ad) override;
    void DidLoad(AdInterstitial& ad) override;

private:
    void viewDidDisappear();
    void viewWillAppear();
    void FinishOrReload();

    AdInterstitial* _view = nullptr;
    ViewController* _presentController = nullptr;
    bool _autoReload = false;
    uint64_t _mainViewObservers[2] = {0, 0};
};
