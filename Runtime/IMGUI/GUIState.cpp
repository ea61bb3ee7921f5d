#include "Runtime/IMGUI/GUIState.h"

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/Text/NamedControlTable.h"

namespace { namespace ORVEX_FILE_ID {
// No GUI windows exist: every control is drawn outside them, and focusing a window changes nothing.
constexpr int kNoWindow = -1;
}}  // namespace ::ORVEX_FILE_ID

GUIState::GUIState() = default;
GUIState::~GUIState() = default;

ObjectGUIState* GUIState::BeginOnGUI(ObjectGUIState& state) {
    ObjectGUIState* previous = m_ObjectState;
    m_ObjectState = &state;
    m_Color = m_BackgroundColor = m_ContentColor = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
    m_Enabled = true;
    m_Changed = false;
    m_Depth = 1;
    m_NextControlID = 0;
    const Rectf& window = GetRenderManager().GetWindowRect();
    m_VisibleRect = Rectf(0.0f, 0.0f, window.width, window.height);
    ++m_NestingCount;
    return previous;
}

void GUIState::EndOnGUI(ObjectGUIState* previous) {
    m_NextControlName.reset();
    m_MouseTooltip.reset();
    m_KeyboardTooltip.reset();
    m_ObjectState = previous;
    --m_NestingCount;
}

int GUIState::GetControlID(int hint, int focusType) {
    (void)hint;
    if (m_CurrentEvent->type == kGUIEventUsed) return -1;
    const int controlID = ++m_NextControlID;
    NameHandedOutControl(controlID, focusType);
    return controlID;
}

uint32_t GUIState::GetEventTypeForControl(int controlID) const {
    const uint32_t type = m_CurrentEvent->type;
    // While a control holds the mouse, mouse events are its own.
    const bool mouse = type == kInputEventMouseDown || type == kInputEventMouseUp || type == kInputEventMouseDrag;
    if (mouse && m_HotControl != 0 && m_HotControl != controlID) return kInputEventIgnore;
    return type;
}

bool GUIState::IsMouseInsideVisibleRect() const {
    const float x = m_CurrentEvent->mousePosition[0], y = m_CurrentEvent->mousePosition[1];
    const Rectf& v = m_VisibleRect;
    return v.x <= x && x < v.x + v.width && v.y <= y && y < v.y + v.height;
}

void GUIState::NameHandedOutControl(int controlID, int focusType) {
    if (m_ObjectState == nullptr || focusType == kGUIFocusPassive || !m_NextControlName) return;
    if (!m_NamedControls) m_NamedControls = std::make_unique<NamedControlTable>();
    m_NamedControls->SetNamedControl(*m_NextControlName, controlID, ORVEX_FILE_ID::kNoWindow);
    m_NextControlName.reset();
}

std::string GUIState::GetNameOfFocusedControl() const {
    return m_NamedControls ? m_NamedControls->GetNameOfControl(m_KeyboardControl) : std::string();
}

void GUIState::FocusControl(const std::string& name) {
    const std::optional<NamedControl> found = m_NamedControls ? m_NamedControls->FindNamedControl(name) : std::nullopt;
    m_KeyboardControl = found ? found->controlID : 0;
}

GUIState& GetGUIState() { return GetGUIManager().GetState(); }
