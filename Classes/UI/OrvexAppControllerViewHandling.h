// The application controller's view handling: the main view, the root view and controller,
// the splash screen and activity indicator at launch, the hand-over to the game view, and the
// orientation the engine forces.
#pragma once
#include <memory>

class OrvexView;
class ViewController;
struct DeviceView;
struct DeviceWindow;

struct OrvexViewHierarchy {
    std::unique_ptr<OrvexView> orvexView;
    DeviceWindow* window = nullptr;
    DeviceView* rootView = nullptr;
    std::unique_ptr<ViewController> rootController;
};
OrvexViewHierarchy& GetOrvexViewHierarchy();

// Makes the main view in the window (its screen's bounds and scale, flexible size) and keeps
// it as the hierarchy's main view; the main display connection calls it.
OrvexView* InitOrvexView(DeviceWindow* window);
// Root view = the main view, root controller = a default view controller; then the window is
// shown with the splash screen and (per the bundle's setting) the activity indicator.
void CreateViewHierarchyImpl();
void CreateViewHierarchy();
// Removes the activity indicator and the splash screen.
void ReleaseViewHierarchy();
// Forgets the whole hierarchy (tests and shutdown).
void ResetViewHierarchy();

// The view part of showing the game: splash and indicator go, the orientation follows the
// root controller, the surface is built and the root view and controller are installed. The
// controller then sets its engine-started flag and runs the first frames.
void ShowGameUIViews();
void UpdateOrientationFromController(const ViewController* controller);
void OrientOrvex(int orientation);
void OnForcedOrientation(int orientation);

// The root controller and the main view's content orientation (1 when there is none).
ViewController* OrvexGetRootViewController();
int OrvexGetContentOrientation();
