#include "Classes/UI/ActivityIndicator.h"

#include <memory>

#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// The platform's sizes: the large white style (0) and the two small ones.
constexpr float kLargeSide = 37;
constexpr float kSmallSide = 20;

std::unique_ptr<ActivityIndicator> s_Indicator;

DeviceWindow* WindowOf(const DeviceView* view) {
    for (const std::unique_ptr<DeviceWindow>& window : GetDevice().Model().windows) {
        for (const std::unique_ptr<DeviceView>& v : window->views) {
            if (v.get() == view) return window.get();
        }
    }
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

ActivityIndicator::ActivityIndicator(DeviceWindow* window, int style, float scale) : m_Window(window), m_Style(style) {
    const float side = style == 0 ? ORVEX_FILE_ID::kLargeSide : ORVEX_FILE_ID::kSmallSide;
    m_View = window->CreateView("ActivityIndicator", {0, 0, side, side}, nullptr);
    m_View->contentScale = scale;
}

ActivityIndicator* ActivityIndicator::Instance() { return ORVEX_FILE_ID::s_Indicator.get(); }

void ActivityIndicator::Show(DeviceView* parent) {
    m_Parent = parent;
    m_Window->AddSubview(parent, m_View);
    m_Animating = true;
    LayoutSubviews();
}

void ActivityIndicator::LayoutSubviews() {
    if (!m_Parent) return;
    m_Center[0] = m_Parent->bounds.width / 2;
    m_Center[1] = m_Parent->bounds.height / 2;
    m_View->frame.x = m_Center[0] - m_View->frame.width / 2;
    m_View->frame.y = m_Center[1] - m_View->frame.height / 2;
}

void OrvexShowActivityIndicator(DeviceView* view, int style) {
    using namespace ORVEX_FILE_ID;
    if (s_Indicator || style < 0 || !view) return;
    DeviceWindow* window = WindowOf(view);
    if (!window) return;
    const DeviceScreen* screen = GetDevice().Model().MainScreen();
    s_Indicator = std::make_unique<ActivityIndicator>(window, style, screen ? screen->scale : 1.0f);
    s_Indicator->Show(view);
    LogString(FormatString("Activity indicator shown (style %i)", style));
}

void OrvexHideActivityIndicator() {
    using namespace ORVEX_FILE_ID;
    if (!s_Indicator) return;
    s_Indicator->StopAnimating();
    if (DeviceWindow* window = WindowOf(s_Indicator->View())) window->DestroyView(s_Indicator->View());
    s_Indicator.reset();
}
