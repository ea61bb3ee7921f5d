// The data model both backends share: screens, windows, views and view controllers. Tests
// inspect it; the shell's classes hang their state off these records.
#pragma once
#include <memory>
#include <string>
#include <vector>

struct DeviceRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct DeviceViewController;

struct DeviceView {
    std::string name;
    DeviceRect frame;            // points, in the parent's coordinates
    float contentScale = 1.0f;   // pixels per point of the view's layer
    bool hidden = false;
    bool multipleTouch = false;
    DeviceView* parent = nullptr;
    std::vector<DeviceView*> children;  // not owned: views belong to their window
};

struct DeviceViewController {
    std::string name;
    DeviceView* view = nullptr;
    int interfaceOrientation = 1;      // 1 portrait, 2 upside down, 3 landscape left, 4 landscape right
    bool wantsFullScreenLayout = true;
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
    std::vector<std::unique_ptr<DeviceView>> views;  // every view created in this window
    std::vector<std::unique_ptr<DeviceViewController>> controllers;

    DeviceView* CreateView(const std::string& name, const DeviceRect& frame, DeviceView* parent);
    DeviceViewController* CreateController(const std::string& name, DeviceView* view);
};

// Screens and windows of the device; screen 0 is the main screen.
struct DeviceModel {
    std::vector<std::unique_ptr<DeviceScreen>> screens;
    std::vector<std::unique_ptr<DeviceWindow>> windows;
    int deviceOrientation = 1;
    int statusBarHeight = 20;
    bool statusBarHidden = false;

    DeviceScreen* MainScreen() const { return screens.empty() ? nullptr : screens[0].get(); }
    DeviceWindow* CreateWindow(DeviceScreen* screen);
    void Clear();
};
