/*
 * Makes the appearance calls when a full-screen controller covers another one, all at once when
 * presenting but partly through the main queue when dismissing.
 */
#include "Classes/UI/PresentationAppearance.h"

#include "Classes/UI/ViewController.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/MainThreadQueue.h"

void CoverPresentingController(ViewController* presenter, bool covering) {
    if (presenter == nullptr) return;
    if (covering) {
        presenter->ViewWillDisappear(true);
        presenter->ViewDidDisappear(true);
    } else {
        presenter->ViewWillAppear(true);
        presenter->ViewDidAppear(true);
    }
}

void PresentFullScreenController(ViewController* presenter, const std::shared_ptr<ViewController>& presented, DeviceWindow* window) {
    if (!presented || window == nullptr) return;
    presented->ViewWillAppear(true);
    if (DeviceView* view = presented->Record()->view) window->AddSubview(nullptr, view);
    // The presenter hears its calls between the presented controller's will and did appear, once
    // the new view is in the window.
    CoverPresentingController(presenter, true);
    presented->ViewDidAppear(true);
}

void DismissFullScreenController(ViewController* presenter, const std::shared_ptr<ViewController>& presented, DeviceWindow* window) {
    if (!presented) return;
    presented->ViewWillDisappear(true);
    if (DeviceView* view = presented->Record()->view; view != nullptr && window != nullptr) window->RemoveFromSuperview(view);
    // This copy keeps the presented controller alive until the queued call has run. The presenter
    // is captured as a plain pointer and must live that long by itself.
    std::shared_ptr<ViewController> held = presented;
    GetMainThreadQueue().Post([presenter, held] {
        held->ViewDidDisappear(true);
        CoverPresentingController(presenter, false);
    });
}
