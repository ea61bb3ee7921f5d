/*
 * Keeps the windows, their view trees and the list of screens. A window owns its views and
 * controllers, while parents, children and subviews are plain pointers that own nothing. A view
 * changes place through RemoveFromSuperview and AddSubview, which BringToFront reuses with the
 * same parent. Screens come and go with a notification, posted while the screen is in the list so
 * that listeners can still read it.
 */
#include "Platform/Device/DeviceModel.h"

#include <algorithm>

#include "Platform/Device/NotificationCenter.h"

const char* const kScreenDidConnectNotification = "DeviceScreenDidConnect";
const char* const kScreenDidDisconnectNotification = "DeviceScreenDidDisconnect";

// Without a parent the view is owned by the window but shown nowhere; it joins no list until
// AddSubview puts it in one.
DeviceView* DeviceWindow::CreateView(const std::string& name, const DeviceRect& viewFrame, DeviceView* parent) {
    views.push_back(std::make_unique<DeviceView>());
    DeviceView* view = views.back().get();
    view->name = name;
    view->frame = viewFrame;
    // A frame of {10, 20, 100, 50} gives bounds of {0, 0, 100, 50}.
    view->bounds = {0, 0, viewFrame.width, viewFrame.height};
    view->contentScale = screen ? screen->scale : 1.0f;
    view->parent = parent;
    if (parent) parent->children.push_back(view);
    return view;
}

void DeviceWindow::AddSubview(DeviceView* parent, DeviceView* view) {
    if (!view || parent == view) return;
    // Leaving the old place first keeps a view from being listed twice; adding it again to the
    // same parent moves it to the end.
    RemoveFromSuperview(view);
    view->parent = parent;
    (parent ? parent->children : subviews).push_back(view);
}

void DeviceWindow::RemoveFromSuperview(DeviceView* view) {
    if (!view) return;
    std::vector<DeviceView*>& siblings = view->parent ? view->parent->children : subviews;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), view), siblings.end());
    view->parent = nullptr;
}

void DeviceWindow::BringToFront(DeviceView* view) {
    // A view shown nowhere stays so; without this test AddSubview, given a null parent, would put
    // it in the window.
    if (!view || (!view->parent && !ShowsInWindow(view))) return;
    // Read before the removal, which clears it. With children A, B, C, bringing A to the front
    // leaves B, C, A.
    DeviceView* parent = view->parent;
    RemoveFromSuperview(view);
    AddSubview(parent, view);
}

bool DeviceWindow::ShowsInWindow(const DeviceView* view) const {
    return std::find(subviews.begin(), subviews.end(), view) != subviews.end();
}

void DeviceWindow::DestroyView(DeviceView* view) {
    if (!view) return;
    RemoveFromSuperview(view);
    // The children stay owned by the window and lose only the pointer to the parent about to be
    // freed.
    for (DeviceView* child : view->children) child->parent = nullptr;
    for (std::unique_ptr<DeviceViewController>& controller : controllers) {
        if (controller->view == view) controller->view = nullptr;
    }
    views.erase(std::remove_if(views.begin(), views.end(), [view](const std::unique_ptr<DeviceView>& v) { return v.get() == view; }),
                views.end());
}

void DeviceWindow::DestroyController(DeviceViewController* controller) {
    if (rootViewController == controller) rootViewController = nullptr;
    controllers.erase(std::remove_if(controllers.begin(), controllers.end(),
                                     [controller](const std::unique_ptr<DeviceViewController>& c) { return c.get() == controller; }),
                      controllers.end());
}

DeviceViewController* DeviceWindow::CreateController(const std::string& name, DeviceView* view) {
    controllers.push_back(std::make_unique<DeviceViewController>());
    DeviceViewController* controller = controllers.back().get();
    controller->name = name;
    controller->view = view;
    return controller;
}

DeviceWindow* DeviceModel::CreateWindow(DeviceScreen* screen) {
    windows.push_back(std::make_unique<DeviceWindow>());
    DeviceWindow* window = windows.back().get();
    window->screen = screen;
    if (screen) window->frame = screen->bounds;
    return window;
}

DeviceWindow* DeviceModel::KeyWindow() const {
    for (const std::unique_ptr<DeviceWindow>& window : windows)
        if (window->keyAndVisible) return window.get();
    return windows.empty() ? nullptr : windows.front().get();
}

bool DeviceModel::HasWindow(const DeviceWindow* window) const {
    // Compares addresses without reading through the pointer, so it may be one whose window is
    // already gone.
    return std::any_of(windows.begin(), windows.end(), [window](const auto& w) { return w.get() == window; });
}

DeviceScreen* DeviceModel::ConnectScreen(std::unique_ptr<DeviceScreen> screen) {
    if (!screen) return nullptr;
    // Tested before the push, so the first screen of an empty list becomes the main one and later
    // ones do not.
    screen->isMain = screens.empty();
    screens.push_back(std::move(screen));
    DeviceScreen* connected = screens.back().get();
    GetNotificationCenter().Post(kScreenDidConnectNotification, connected);
    return connected;
}

void DeviceModel::DisconnectScreen(DeviceScreen* screen) {
    // The list is searched before the screen is read, so a null or unknown pointer ends here.
    const bool known = std::any_of(screens.begin(), screens.end(), [screen](const auto& s) { return s.get() == screen; });
    if (!known || screen->isMain) return;
    GetNotificationCenter().Post(kScreenDidDisconnectNotification, screen);
    for (const std::unique_ptr<DeviceWindow>& window : windows)
        if (window->screen == screen) window->screen = nullptr;
    std::erase_if(screens, [screen](const std::unique_ptr<DeviceScreen>& s) { return s.get() == screen; });
}

void DeviceModel::Clear() {
    // Web views point at windows and windows at screens, so the holders of the pointers go first.
    // No disconnect notification is posted.
    webViews.clear();
    alerts.clear();
    openedURLs.clear();
    remoteNotificationTypes = 0;
    windows.clear();
    screens.clear();
    deviceOrientation = 1;
    statusBarHidden = false;
    statusBarOrientation = 1;
    viewAnimationsEnabled = true;
}
