// The data model both backends share: screens, windows, views and view controllers. Tests
// inspect it; the shell's classes hang their state off these records.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DeviceRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct DeviceViewController;

// A view's affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct DeviceTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// Autoresizing mask bits: 2 flexible width, 16 flexible height.
enum DeviceAutoresizing { kDeviceFlexibleWidth = 2, kDeviceFlexibleHeight = 16 };

struct DeviceView {
    std::string name;
    DeviceRect frame;            // points, in the parent's coordinates
    DeviceRect bounds;           // points, in the view's own coordinates (its layer's size)
    DeviceTransform transform;
    float contentScale = 1.0f;   // pixels per point of the view's layer
    int autoresizingMask = 0;
    bool hidden = false;
    bool multipleTouch = false;
    bool exclusiveTouch = false;
    float backgroundColor[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    float cornerRadius = 0;
    bool clipsToBounds = false;
    float shadowOffset[2] = {0, 0};
    float shadowRadius = 0;
    float shadowOpacity = 0;
    std::string title;  // a button's title for the normal state
    DeviceView* parent = nullptr;
    std::vector<DeviceView*> children;  // not owned: views belong to their window
};

struct DeviceViewController {
    std::string name;
    DeviceView* view = nullptr;
    int interfaceOrientation = 1;      // 1 portrait, 2 upside down, 3 landscape left, 4 landscape right
    bool wantsFullScreenLayout = true;
    DeviceViewController* presentedController = nullptr;  // shown modally over this one
};

struct DeviceScreen {
    DeviceRect bounds;       // points, portrait
    float scale = 1.0f;
    bool isMain = false;
};

struct DeviceWindow {
    DeviceScreen* screen = nullptr;
    DeviceRect frame;
    DeviceViewController* rootViewController = nullptr;
    bool keyAndVisible = false;
    std::vector<DeviceView*> subviews;  // the views shown in the window itself, back to front
    std::vector<std::unique_ptr<DeviceView>> views;  // every view created in this window
    std::vector<std::unique_ptr<DeviceViewController>> controllers;

    DeviceView* CreateView(const std::string& name, const DeviceRect& frame, DeviceView* parent);
    // Makes the view a child of `parent` (last, so in front), or of the window itself when
    // `parent` is null, leaving wherever it was.
    void AddSubview(DeviceView* parent, DeviceView* view);
    void RemoveFromSuperview(DeviceView* view);
    // Moves the view to the front of its parent's (or the window's) views.
    void BringToFront(DeviceView* view);
    bool ShowsInWindow(const DeviceView* view) const;
    // Makes the view and its children part of no window hierarchy and forgets it.
    void DestroyView(DeviceView* view);
    void DestroyController(DeviceViewController* controller);
    DeviceViewController* CreateController(const std::string& name, DeviceView* view);
};

class DeviceWebViewDelegate;

// A web view: the requests it was asked to load and the text it was given. Page content is
// never fetched or run; how a load ends is scripted (DeviceWebView.h).
struct DeviceWebView {
    DeviceWindow* window = nullptr;
    DeviceView* view = nullptr;  // owned by the window
    DeviceWebViewDelegate* delegate = nullptr;
    std::string url;             // the page shown or loading
    std::string html;            // the text given with LoadDeviceWebHTML
    std::vector<std::string> loadedURLs;  // every request it started, in order
    bool loading = false;
    bool scrollEnabled = true;
    bool scalesPageToFit = false;
};

struct DeviceAlert {
    std::string title, message;
    std::vector<std::string> buttons;
};

// Posted with the screen as the object: after it is added, before it is removed.
extern const char* const kScreenDidConnectNotification;
extern const char* const kScreenDidDisconnectNotification;

// Screens and windows of the device; screen 0 is the main screen.
struct DeviceModel {
    std::vector<std::unique_ptr<DeviceScreen>> screens;
    std::vector<std::unique_ptr<DeviceWindow>> windows;
    int deviceOrientation = 1;
    int statusBarHeight = 20;
    bool statusBarHidden = false;
    int statusBarOrientation = 1;  // interface orientation
    bool viewAnimationsEnabled = true;
    // What the application asked of the system; recorded, never acted on outside the process.
    std::vector<std::unique_ptr<DeviceWebView>> webViews;
    std::vector<DeviceAlert> alerts;
    std::vector<std::string> openedURLs;
    uint32_t remoteNotificationTypes = 0;  // 1 badge, 2 sound, 4 alert; 0 until registered

    DeviceScreen* MainScreen() const { return screens.empty() ? nullptr : screens[0].get(); }
    // The key window, or the first window when none is key; null when there is none.
    DeviceWindow* KeyWindow() const;
    bool HasWindow(const DeviceWindow* window) const;
    DeviceWindow* CreateWindow(DeviceScreen* screen);
    // A screen plugged in or out while running. The main screen is never removed; windows on a
    // removed screen are left without one.
    DeviceScreen* ConnectScreen(std::unique_ptr<DeviceScreen> screen);
    void DisconnectScreen(DeviceScreen* screen);
    void Clear();
};
