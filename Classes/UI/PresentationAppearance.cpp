#include "Classes/UI/PresentationAppearance.h"

#include "Classes/UI/ViewController.h"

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
