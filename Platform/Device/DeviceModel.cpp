#include "Platform/Device/DeviceModel.h"

DeviceView* DeviceWindow::CreateView(const std::string& name, const DeviceRect& viewFrame, DeviceView* parent) {
    views.push_back(std::make_unique<DeviceView>());
    DeviceView* view = views.back().get();
    view->name = name;
    view->frame = viewFrame;
    view->contentScale = screen ? screen->scale : 1.0f;
    view->parent = parent;
    if (parent) parent->children.push_back(view);
    return view;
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

void DeviceModel::Clear() {
    windows.clear();
    screens.clear();
}
