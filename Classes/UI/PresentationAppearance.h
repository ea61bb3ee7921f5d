// Full-screen presentations over the game (an interstitial, a movie): the appearance calls the
// platform makes on the controller whose view is covered and on the one presented.
#pragma once
#include <memory>

class ViewController;
struct DeviceWindow;

// Covering: will and did disappear; uncovering: will and did appear. A null controller hears nothing.
void CoverPresentingController(ViewController* presenter, bool covering);
// Puts the presented controller's view in front of the window's views and makes it appear
// over the presenter.
void PresentFullScreenController(ViewController* presenter, const std::shared_ptr<ViewController>& presented, DeviceWindow* window);
// Animated: the view leaves the window now; the presented controller's disappearance and the
// presenter's appearance follow on the next main-queue pass, the controller held until then.
void DismissFullScreenController(ViewController* presenter, const std::shared_ptr<ViewController>& presented, DeviceWindow* window);
